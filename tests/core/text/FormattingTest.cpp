#include "core/text/Formatting.h"

#include "core/text/Language.h"
#include "tests/play/GameTest.h"

namespace {

using namespace CommonFunctions;
using TimeLabelTest = GameTest;

TEST_F(TimeLabelTest, ChangesItsUnitsAtAnHourAndAtADay) {
    Start();
    const std::pair<double, const char*> timers[] = {{-5, "00:-05"},     {59.9, "00:59"},    {3600, "60:00"},
                                                     {3601, "1h 00m"},   {86400, "24h 00m"}, {90000, "1d 1h"},
                                                     {1e30, "24855d 3h"}};
    for (const auto& [seconds, label] : timers) EXPECT_EQ(ConvertTimeToStrForTextLabel(seconds, true), label);
    EXPECT_EQ(ConvertTimeToStrForTextLabel(9000, false), "2h");

    const std::pair<int, const char*> amounts[] = {{300, "05m"}, {3659, "1h"}, {3660, "1h01m"}, {90000, "25h"}};
    for (const auto& [seconds, label] : amounts) EXPECT_EQ(ConvertUnlimitedTimeToStr(seconds), label);

    EXPECT_EQ(GetTimeStr(65), "01:05");
    EXPECT_EQ(GetTimeStr(3725), "1:02:05");
}

TEST_F(TimeLabelTest, PersianReadsFromTheRightWithEachNumberBeforeItsUnit) {
    Start({.flags = {{"force_lang", "_fa"}}});
    const std::string hours = App().GetGameText(13);
    const std::string minutes = App().GetGameText(14);

    EXPECT_EQ(ConvertTimeToStrForTextLabel(12 * 3600 + 34 * 60, true), minutes + "34 " + hours + "12");
    EXPECT_EQ(ConvertUnlimitedTimeToStr(5400), minutes + "30" + hours + "1");
    EXPECT_EQ(ConvertTimeToStrForTextLabel(75, true), "01:15");
}

TEST_F(TimeLabelTest, TheDayEndsAtLocalMidnight) {
    Start();
    EXPECT_NEAR(TimeUntilEndOfDay(), 14 * 3600 - m_driver.Seconds(), 0.1);
}

TEST(FormattingTest, GroupsDigitsFromTheRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"999", "999"}, {"1000", "1 000"}, {"150000", "150 000"}, {"1234567", "1 234 567"}};
    for (const auto& [digits, grouped] : cases) EXPECT_EQ(SeparateDigits(digits, " "), grouped);
}

TEST(FormattingTest, PicksTextsApart) {
    EXPECT_EQ(ReturnNoSpecialCharacters("<Zoé> Ян_7 علی!\xFF"), "ZoéЯн7علی");
    EXPECT_EQ(GetSubstringsCountInTheString("aaaaa", "aa"), 2);
    EXPECT_EQ(GetFileNameFromPath("cards/v1.2\\ace.old.png"), "ace.old");
    EXPECT_EQ(GetFileNameFromPath("v1.2/ace"), "ace");
}

}  // namespace
