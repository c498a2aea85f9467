/*
 * Checks the card that ends a chapter and the gift that follows it, above all when a tap closes
 * them and when the reward is paid. OpenGift shows a gift box on the map, and TapAfter waits, taps
 * the centre and reports whether the dialog began to leave. A place of 1 stands for a tournament
 * prize, -1 for a chapter's gift.
 */
#include "engine/resources/Resources.h"
#include "story/chapter/ChapterGiftDialog.h"
#include "story/chapter/EndChapterDialog.h"
#include "story/map/MapBoard.h"
#include "tests/play/GameTest.h"

namespace {

class ChapterDialogsTest : public GameTest {
protected:
    Dialog& OpenGift(int place) {
        engine::Object& box = engine::Instantiate("Prefabs/gift_box", App().m_mapBoard->m_dialogsLayer);
        return *App().CreateChapterGiftBoxDialog(box, place);
    }

    /// Returns whether the dialog leaves for it.
    bool TapAfter(double seconds, const Dialog& dialog) {
        m_driver.Wait(seconds);
        m_driver.Tap(engine::Vec2(0, 0));
        return dialog.m_onClose;
    }

    // Sums several kinds because a gift may pay different boosters; tests compare the total with
    // the one before.
    static int Boosters() {
        int count = 0;
        for (const char* name : {"rocket", "comboshield", "undo", "joker", "joker_start", "buy_5_cards"}) {
            count += Profile().GetBoosterCount(name);
        }
        return count;
    }
};

TEST_F(ChapterDialogsTest, ATournamentGiftIgnoresAnEarlyTapAndPaysItsPlaceOnce) {
    Start();
    const int before = Boosters();
    Dialog& gift = OpenGift(1);
    EXPECT_FALSE(TapAfter(1.3, gift));
    gift.MakeShowMovement(0.5f, 0, {});
    EXPECT_TRUE(TapAfter(2, gift));
    // This second tap reaches a gift already on its way out and must not pay again: the total
    // stays at 12 boosters and one hour of hearts.
    TapAfter(0.1, gift);
    m_driver.Wait(2);
    EXPECT_EQ(Boosters(), before + 12);
    EXPECT_NEAR(Profile().m_unlimitedHeartsTimeLeft, 3600, 3);
}

TEST_F(ChapterDialogsTest, TheCardHandsItsHeadingToTheGiftWhichTakesItAway) {
    Start();
    const engine::Object& layer = *App().m_mapBoard->m_dialogsLayer;
    const Dialog& card = *App().CreateEndChapterDialog();
    EXPECT_EQ(Profile().GetFlag("last_chapter_dlg_id"), "1");
    EXPECT_FALSE(TapAfter(2, card));
    EXPECT_TRUE(TapAfter(0.3, card));
    m_driver.Wait(2);
    // These references become empty when their objects are destroyed, so the last check can tell
    // that the gift removed both.
    const engine::Ref<engine::Object> header = layer.Find(EndChapterDialog::kHeaderName);
    const engine::Ref<engine::Object> hint = layer.Find(EndChapterDialog::kTapHintName);
    EXPECT_TRUE(header && hint);

    EXPECT_TRUE(TapAfter(2, OpenGift(-1)));
    m_driver.Wait(7);
    EXPECT_FALSE(header || hint || Globals::gNeedDarkDialogFadeColor);
}

TEST_F(ChapterDialogsTest, WheneverTheGameEndsAGiftIsEitherPaidOrStillDue) {
    Start();
    const int before = Boosters();
    // The game is closed at several moments after the tap, to catch any point where the flag is
    // cleared without the reward being saved, or the reverse.
    for (const double secondsAfterTap : {0.0, 0.45, 0.8, 1.1}) {
        SCOPED_TRACE(secondsAfterTap);
        Profile().SetFlag("completed_ap_count", "1");
        EXPECT_TRUE(TapAfter(2, OpenGift(-1)));
        m_driver.Wait(secondsAfterTap);
        Restart();
        const bool writtenOff = Profile().GetFlag("completed_ap_count").empty();
        // The total is compared with the one before the loop, so once a round has paid, every
        // later round must clear its flag as well.
        EXPECT_EQ(Boosters() > before, writtenOff);
        EXPECT_EQ(Profile().m_unlimitedHeartsTimeLeft > 0, writtenOff);
    }
    EXPECT_THAT(Boosters() - before, testing::AnyOf(1, 2));
    EXPECT_THAT(Profile().m_unlimitedHeartsTimeLeft,
                testing::AnyOf(testing::DoubleNear(900, 20), testing::DoubleNear(1200, 20)));
}

}  // namespace
