/*
 * Checks the text and number helpers at their limits: which spellings are read, which are refused,
 * and that written numbers and split strings can be restored. A refused text gives an empty
 * result, not a zero.
 */
#include "core/util/Numbers.h"

#include <gmock/gmock.h>

TEST(Numbers, ReadsWhatIsStoredAndNothingElse) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // 2147483648 is one above the largest 32-bit int, so it is refused, not wrapped round.
    for (const char* text : {"", "+", "+-1", "2147483648", "1.5", "1,000", "1 2"}) EXPECT_FALSE(ParseInt(text)) << text;

    EXPECT_EQ(ParseNumber(" 1,234.5 "), 1234.5);
    EXPECT_EQ(ParseNumber("2.5-"), -2.5);
    EXPECT_EQ(ParseNumber("-.5"), -0.5);
    // Separators are refused at the start and after the decimal point, and exponents are not read
    // at all.
    for (const char* text : {"", "-", ".", "-1-", "1e5", "nan", "inf", "1.2.3", ",1", "1.0,0"}) {
        EXPECT_FALSE(ParseNumber(text)) << text;
    }
    // Four hundred nines exceed the range of a double, which ends near 1.8e308.
    EXPECT_FALSE(ParseNumber(std::string(400, '9')));
}

TEST(Numbers, StyleAndCultureSayWhatAStoredDecimalMayCarry) {
    const NumberStyle bare{.decimalPoint = true};
    for (const char* text : {" 1", "-1", "1-", "1,000"}) EXPECT_FALSE(ParseNumber(text, bare)) << text;
    EXPECT_EQ(ParseNumber("2.5", bare), 2.5);
    EXPECT_FALSE(ParseNumber("2.5", {}));

    const NumberCulture comma{.name = "de-DE", .decimalPoint = ',', .thousandsSeparator = '.'};
    EXPECT_EQ(ParseNumber("1.234,5", Globals::gTryParseNumberStyle, comma), 1234.5);
    // Here the comma is the decimal point, so the dot after it is a misplaced thousands separator.
    EXPECT_FALSE(ParseNumber("1,234.5", Globals::gTryParseNumberStyle, comma));
}

TEST(Numbers, EveryFiniteNumberIsReadBackExactly) {
    using Limits = std::numeric_limits<double>;
    for (const double value : {0.0, 1e-7, 172799.99, 1e22, Limits::lowest(), -Limits::min()}) {
        EXPECT_EQ(ParseNumber(FormatNumber(value)), value);
    }
    // NaN has no readable spelling, so it is written as zero.
    EXPECT_EQ(FormatNumber(Limits::quiet_NaN()), "0");
}

TEST(Numbers, SplitKeepsEmptyPieces) {
    EXPECT_THAT(Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
    EXPECT_EQ(Join(Split("|a||", '|'), '|'), "|a||");
}
