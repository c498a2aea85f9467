/*
 * Shows HouseAds cards in the running game and checks when they can be closed, what they block and
 * what they call. Every callback adds its word to m_heard, so the string gives their order. Show
 * and Close each let half a second pass, which counts towards a card's countdown.
 */
#include "online/ads/HouseAds.h"

#include <set>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Ui.h"
#include "online/ads/HouseCard.h"
#include "tests/play/GameTest.h"

namespace {

using platform::AdKind;

class HouseAdsTest : public GameTest {
protected:
    void Show(AdKind kind) {
        // Makes a callback that takes any arguments, since one helper has to serve all four
        // callbacks.
        const auto note = [this](const char* what) { return [=, this](auto...) { m_heard += what; }; };
        m_house.Show(kind, "", {note("opened "), note("rewarded "), note("closed"), note("error ")});
        m_driver.Wait(0.5);
    }
    void Close() {
        m_driver.Tap("ad_close");
        m_driver.Wait(0.5);
    }
    // Null when no card is in the scene.
    static HouseCard* Card() { return engine::Scene().FindFirst<HouseCard>(); }

    HouseAds m_house;
    std::string m_heard;
};

TEST_F(HouseAdsTest, ARewardedCardPaysOnlyAfterItsCountdown) {
    Start();
    Show(AdKind::Rewarded);
    // Together with the half second in Show this stops 0.15 seconds short of the countdown, so the
    // card closes without paying.
    m_driver.Wait(HouseCard::kRewardedSeconds - 0.65);
    Close();
    EXPECT_EQ(std::exchange(m_heard, {}), "opened closed");

    Show(AdKind::Rewarded);
    m_driver.Away(60);
    EXPECT_EQ(m_heard, "opened ") << "time away does not count";
    m_driver.Wait(HouseCard::kRewardedSeconds);
    Close();
    EXPECT_EQ(m_heard, "opened rewarded closed");
    EXPECT_FALSE(Card());
}

TEST_F(HouseAdsTest, AnInterstitialHasToBeWaitedOutAndSurvivesASceneLoad) {
    Start();
    Show(AdKind::Interstitial);
    // Until its time is up an interstitial offers no close button to tap.
    EXPECT_THROW(m_driver.Tap("ad_close"), playtest::Failure);
    // The card has to outlive the change of scene and still be there to close.
    App().StartLoadScene("map", true);
    m_driver.Wait(HouseCard::kInterstitialSeconds + 3);
    Close();
    EXPECT_EQ(m_heard, "opened closed");
}

TEST_F(HouseAdsTest, NothingBeneathTheCardSeesInput) {
    using enum platform::InputEvent::Type;
    // Sends a press, a release and a key, and reads each state right after the event that would
    // set it. True if the game noticed at least one.
    const auto seesInput = [this] {
        m_driver.Send({.type = PointerDown, .x = 5, .y = 5});
        bool seen = engine::Input().WasPressed() || engine::Input().IsHeld();
        m_driver.Send({.type = PointerUp, .x = 5, .y = 5});
        seen |= engine::Input().WasReleased();
        m_driver.Send({.type = KeyDown, .key = platform::Key::Escape});
        return seen || engine::Input().WasKeyPressed(platform::Key::Escape);
    };
    Start();
    Show(AdKind::Rewarded);
    EXPECT_FALSE(seesInput());
    // The card itself has to be what the pointer hits, even near the corner of the screen.
    const engine::Object* hit = engine::Ui().HitTest(m_driver.FromPixel({5, 5}));
    EXPECT_TRUE(hit && hit->IsInside(Card()->GetObject()));
    Close();
    // The same probe succeeds once the card is gone, which shows that it can detect input at all.
    EXPECT_TRUE(seesInput());
}

TEST_F(HouseAdsTest, OneCardAtATimeAndARestartMakesRoomForTheNext) {
    Start();
    Show(AdKind::Rewarded);
    // Refused with an error while the first card stays up. The restart then removes that card
    // without a "closed", so the last "opened closed" belongs to the third show.
    Show(AdKind::Interstitial);
    Restart();
    Show(AdKind::Rewarded);
    Close();
    EXPECT_EQ(m_heard, "opened error opened closed");
}

TEST_F(HouseAdsTest, TheWordsFitInEveryLanguage) {
    Start();
    std::set<std::string> titles;
    for (const char* language : {"_fa", "_en", "_ru", "_de", "_fr"}) {
        App().GameLangWasChanged(language);
        Show(AdKind::Rewarded);
        // The labels are checked as they stand once the countdown has run out.
        m_driver.Wait(HouseCard::kRewardedSeconds);
        for (const engine::Label* label : Card()->GetObject().GetAllBelow<engine::Label>()) {
            EXPECT_FALSE(label->Overflows()) << language << ": " << label->Text();
        }
        titles.insert(Card()->GetObject().Find<engine::Label>("card/title")->Text());
        Close();
    }
    // Five different titles mean that no language fell back on the text of another.
    EXPECT_EQ(titles.size(), 5u);
}

}  // namespace
