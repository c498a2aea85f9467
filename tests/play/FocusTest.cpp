/*
 * Uses the countdown to the free spin as a clock, to check that time away from the game is counted
 * once and that losing focus or quitting writes the save. SetUp notes the countdown after the
 * start, and SecondsCounted tells how far it has fallen since, even across a restart.
 */
#include "tests/play/GameTest.h"

namespace {

using enum platform::InputEvent::Type;

class FocusTest : public GameTest {
protected:
    void SetUp() override {
        Start({.attributes = R"(free_spin_time_left="10000")"});
        m_spinTimeAtStart = Profile().m_timToFreeSpinLeft;
    }

    double SecondsCounted() const { return m_spinTimeAtStart - Profile().m_timToFreeSpinLeft; }

private:
    double m_spinTimeAtStart = 0;
};

TEST_F(FocusTest, TimeAwayCountsOnceOnTheSecondFrameBack) {
    m_driver.Away(600);
    EXPECT_LT(SecondsCounted(), 1);
    m_driver.Frame();
    EXPECT_NEAR(SecondsCounted(), 600, 0.2);

    // Gaining focus without having lost it must add nothing: 600 and the second waited make 601.
    App().OnFocus(true);
    m_driver.Wait(1);
    EXPECT_NEAR(SecondsCounted(), 601, 0.2);

    m_driver.Away(100);
    m_driver.Frame();
    EXPECT_NEAR(SecondsCounted(), 701, 0.3);
}

TEST_F(FocusTest, LeavingAgainBeforeTheCatchUpKeepsTheFirstAbsence) {
    m_driver.Away(600);
    m_driver.Away(300);
    m_driver.Frame();
    EXPECT_NEAR(SecondsCounted(), 900, 0.2);
}

TEST_F(FocusTest, APendingSaveIsWrittenAsTheGameQuitsOrFocusGoes) {
    Profile().SetFlag("clue", "lamp");
    Restart();
    EXPECT_EQ(Profile().GetFlag("clue"), "lamp");

    Profile().SetFlag("clue", "key");
    // No frame follows, so the save has to be written while the event is handled.
    m_driver.Send({.type = FocusLost});
    EXPECT_THAT(SavedXml(), testing::HasSubstr(R"(name="clue" value="key")"));
}

TEST_F(FocusTest, QuittingWhileAwayLosesNoTime) {
    Profile().SetFlag("clue", "lamp");
    m_driver.Send({.type = FocusLost});
    m_driver.Device().AdvanceClock(600);
    Restart(300);
    // 600 seconds away and 300 between the runs make 900; the wide tolerance leaves room for the
    // start-up, during which the countdown runs too.
    EXPECT_NEAR(SecondsCounted(), 900, 3);
}

}  // namespace
