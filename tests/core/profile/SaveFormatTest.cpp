#include "core/profile/SaveFormat.h"

#include <gtest/gtest.h>

#include "tests/support/LoggedErrors.h"

TEST(SaveFormat, KeepsItsLayout) {
    ProfileData profile;
    profile.m_flags = {{"a", "1<2"}};
    profile.m_stars = 1;
    profile.m_catStars = 2;
    profile.m_ingameTimeFromLastOffer = 3;
    profile.m_timeFromLastLucky = 12.5;
    profile.m_timToFreeSpinLeft = 0.0000001;
    profile.m_lowCoinsCountTime = 4;
    profile.m_unlimitedHeartsTimeLeft = 100000000;
    EXPECT_EQ(WriteProfileXml(profile, 63900000000000),
              R"(<?xml version="1.0" encoding="UTF-8"?><root time_stamp="63900000000000" coins="50" stars="1" )"
              R"(cat_stars="2" ad_3_card_time="99999" time_from_offer="3" last_lucky_time="12.5" )"
              R"(free_spin_time_left="0.0000001" low_coins_time="4" unlimited_hearts_time="100000000" hearts="5" )"
              R"(time_to_heart="900"><flags><flag name="a" value="1&lt;2" /></flags></root>)");
}

TEST(SaveFormat, AnyBytesSurviveButNoTruncationIsApplied) {
    ProfileData profile;
    std::string bytes = " &amp; &#65; \r\n  ";
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    profile.m_flags[bytes] = bytes;
    profile.m_coins = std::numeric_limits<int>::max();
    profile.m_timeToHeart = 1.0 / 3;
    const std::string xml = WriteProfileXml(profile, 7);

    ProfileData read;
    for (size_t length = 0; length < xml.size(); ++length) {
        ASSERT_NE(ReadProfileXml(xml.substr(0, length), read).error, "") << length;
    }
    EXPECT_EQ(read, ProfileData());
    EXPECT_EQ(ReadProfileXml(xml, read).timeStamp, 7);
    EXPECT_EQ(read, profile);
}

TEST(SaveFormat, BadValuesBecomeSafeOnes) {
    const LoggedErrors quiet;
    ProfileData read;
    const ProfileReading reading = ReadProfileXml(
        R"(<root time_stamp="-9223372036854775808" coins="99999999999" stars="-4" what="1" time_from_offer="NaN"
                 time_to_heart="5000" unlimited_hearts_time="99999999999999999999999" low_coins_time="-1">
             <flags><flag value="x"/><flag name="active_scene" value=""/><flag name="a" value="&#x41;&no;&"/></flags>
           </root>)",
        read);

    ProfileData expected;
    expected.m_coins = 0;
    expected.m_ingameTimeFromLastOffer = 0;
    expected.m_unlimitedHeartsTimeLeft = ProfileData::kLongestTime;
    expected.m_flags.erase("active_scene");
    expected.m_flags["a"] = "A&no;&";
    EXPECT_EQ(read, expected);
    EXPECT_FALSE(reading.timeStamp);
    EXPECT_NE(ReadProfileXml("<other coins='1'/>", read).error, "");
}
