/*
 * Drives the investigation book with real drags and taps and checks where its seven pages and its
 * row of chapter icons come to rest. Open puts handmade settings in place of the first case and
 * then creates the dialog; the other helpers find pages, icons and loaded content below it. Page
 * and icon numbers start at 1, but ActiveChapter counts from 0.
 */
#include "story/book/InvestigationBookDialog.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "story/book/InvestigationBookChapterVisual.h"
#include "story/book/InvestigationBookSettings.h"
#include "tests/play/GameTest.h"

using engine::Object;
using testing::ElementsAre;

namespace {

class InvestigationBookDialogTest : public GameTest {
protected:
    /// Opens the book at that scene of a first case whose chapters consist of those scenes.
    void Open(const std::vector<std::string>& chapterScenes, int scene) {
        // The order matters: Start comes first, and the cached settings and the scene flag must be
        // in place before the dialog is created, since it is built from them. The wait lets it
        // finish opening.
        Start();
        auto& settings = Object::Create("settings").Add<InvestigationBookSettings>();
        settings.m_investigationId = 1;
        settings.m_textId = settings.m_descriptionTextId = 1000;
        for (const std::string& scenes : chapterScenes) settings.m_chaptersSettings.push_back({1000, 1001, 1, scenes});
        Globals::gCachedBookSettings[1] = &settings;
        Profile().SetFlag("active_scene", std::to_string(scene));

        m_book = &App().CreateInvestigationBookDialog()->GetObject();
        m_driver.Wait(1.2);
    }

    Object& Page(int number) { return *m_book->Find("page_" + std::to_string(number)); }
    auto& Content(int number) { return *Page(number).GetAllBelow<InvestigationBookChapterVisual>().at(0); }
    Object& Icon(int number) { return *Page(1).FindBelow("chapter_" + std::to_string(number)); }

    // A page counts as loaded when it has children; the page objects themselves exist all along.
    std::vector<int> LoadedPages() {
        std::vector<int> loaded;
        for (int number = 1; number <= 7; ++number) {
            if (!Page(number).Children().empty()) loaded.push_back(number);
        }
        return loaded;
    }

    /// Returns the page that comes to rest in the centre.
    float Swipe(float distance, double seconds) {
        m_driver.Drag({-distance / 2, -380}, {distance / 2, -380}, seconds);
        m_driver.Wait(3);
        // Pages stand 1370 apart, so the first page's offset tells which one is central: at -4110
        // the result is 1 + 3 = 4. A row stopped between pages gives a fraction and fails the
        // comparison.
        return 1 - Page(1).LocalPosition().x / 1370;
    }

    engine::Ref<Object> m_book;
};

TEST_F(InvestigationBookDialogTest, SwipesSettleOnAPageAndStopAtTheEnds) {
    Open({"0"}, 0);
    EXPECT_THAT(LoadedPages(), ElementsAre(1, 2));
    // A slow drag settles on the nearest page: 500 is about 0.36 of a page and falls back, 900 is
    // about 0.66 and moves on. The quick flick of 350 after them carries the row two pages, from 2
    // to 4.
    EXPECT_FLOAT_EQ(Swipe(-500, 1), 1);
    EXPECT_FLOAT_EQ(Swipe(-900, 1), 2);
    EXPECT_FLOAT_EQ(Swipe(-350, 0.1), 4);
    EXPECT_THAT(LoadedPages(), ElementsAre(3, 4, 5));
    EXPECT_FALSE(Page(4).FindBelow("button_info")->IsActive());

    // From page 4 this flick runs to the last page, and the next one back to the first; neither
    // overshoots.
    EXPECT_FLOAT_EQ(Swipe(-1000, 0.1), 7);
    EXPECT_EQ(Page(7).FindBelow("title")->Get<engine::Label>()->Text(), "Coming soon");
    EXPECT_FLOAT_EQ(Swipe(1400, 0.1), 1);

    // The first page was unloaded meanwhile, and so starts on its summary again.
    EXPECT_FALSE(Content(1).IsInChapterView());
    m_driver.Tap(*Page(1).FindBelow("button_info"));
    EXPECT_TRUE(Content(1).IsInChapterView());

    m_driver.Tap(*m_book->Find("button_close"));
    m_driver.Wait(1.5);
    EXPECT_EQ(App().GetDialogsCount(), 0);
}

TEST_F(InvestigationBookDialogTest, ATapOnTheMovingRowDoesNotLeaveItBetweenPages) {
    Open({"0"}, 0);
    m_driver.Drag({450, -380}, {-450, -380}, 1);
    // The tap lands while the released row is still gliding, and must not stop it short of page 2.
    m_driver.Tap(engine::Vec2(0, -380));
    m_driver.Wait(1);
    EXPECT_NEAR(Page(2).LocalPosition().x, 0, 0.01);
}

TEST_F(InvestigationBookDialogTest, OnlyATapOnAReachedChapterSelectsIt) {
    // No chapter lists scene 3. The third, which lists the earlier scene 2, is active, and the
    // fourth, with scenes 4 and 5, is not reached yet, so it shows an empty frame.
    Open({"0", "1", "4 2", "4 5", "6"}, 3);
    EXPECT_EQ(Content(1).ActiveChapter(), 2);
    EXPECT_NEAR(Icon(3).WorldPosition().x, 0, 1);
    EXPECT_EQ(Icon(4).Get<engine::Image>()->GetSprite().Name(), "case_empty_frame");

    m_driver.Tap(Icon(4));
    EXPECT_EQ(Content(1).ActiveChapter(), 2);
    m_driver.Tap(Icon(2));
    EXPECT_EQ(Content(1).ActiveChapter(), 1);

    // A drag that starts on the icons scrolls their row without selecting a chapter or moving the
    // page underneath.
    m_driver.Drag(Icon(3).WorldPosition(), Icon(3).WorldPosition() + engine::Vec2(200, 0), 0.3);
    EXPECT_EQ(Content(1).ActiveChapter(), 1);
    EXPECT_GT(Icon(3).WorldPosition().x, 100);
    EXPECT_FLOAT_EQ(Page(1).LocalPosition().x, 0);
}

TEST_F(InvestigationBookDialogTest, ALoneChapterStandsInTheMiddle) {
    Open({"0"}, 0);
    EXPECT_NEAR(Icon(1).WorldPosition().x, 0, 1);
}

TEST_F(InvestigationBookDialogTest, ACaseWithoutChaptersStaysOnItsSummary) {
    Open({}, 0);
    EXPECT_FALSE(Content(1).IsInChapterView());
    EXPECT_FALSE(Page(1).FindBelow("button_info")->IsActive());
}

}  // namespace
