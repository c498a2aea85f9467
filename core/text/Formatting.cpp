/*
 * Turns seconds into clock forms or forms with unit words, and does small jobs on strings. The
 * worded forms are put together from stored, unshaped texts and go through `FixForDisplay` once,
 * as a whole; `ConvertTimeToStrForComposing` leaves that last step to its caller. Functions that
 * take a double pass it through `WholeSeconds` before any integer arithmetic.
 */
#include "core/text/Formatting.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/app/GameApp.h"
#include "core/text/Language.h"
#include "engine/Engine.h"
#include "engine/text/Unicode.h"
#include "platform/Platform.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr int kHoursText = 13;
constexpr int kMinutesText = 14;
constexpr int kDaysText = 37;

/// Timers come from the save, where any number may stand.
int WholeSeconds(double seconds) {
    // Casting NaN or a number outside the range of int is undefined behaviour, so both are dealt
    // with before the cast. The fraction is dropped: 59.9 gives 59.
    return std::isnan(seconds) ? 0 : static_cast<int>(std::clamp<double>(seconds, INT32_MIN, INT32_MAX));
}

std::string TwoDigits(int number) {
    // The width includes the minus sign, so 5 becomes "05" and -5 becomes "-05".
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

// These three are in reading order. A label is fixed as a whole, so that in Persian each number precedes its unit.

std::string Days(int seconds) {
    return std::to_string(seconds / kDay) + App().GetStoredText(kDaysText);
}

std::string Hours(int seconds) {
    return std::to_string(seconds / kHour) + App().GetStoredText(kHoursText);
}

std::string Minutes(int seconds) {
    return TwoDigits(seconds / kMinute) + App().GetStoredText(kMinutesText);
}

}  // namespace

namespace CommonFunctions {

std::string ConvertTimeToStrForTextLabel(double seconds, bool addMinitsToHours) {
    return FixForDisplay(ConvertTimeToStrForComposing(seconds, addMinitsToHours));
}

std::string ConvertTimeToStrForComposing(double seconds, bool addMinitsToHours) {
    // Exactly 3600 seconds still take the clock form and read "60:00".
    if (seconds <= kHour) return ConvertTimeToHeartsToStr(seconds);
    const int whole = WholeSeconds(seconds);
    // 190,800 seconds are 2 days with 18,000 left over, which make 5 hours. Exactly one day is not
    // past the limit and shows as 24 hours.
    if (seconds > kDay) return Days(whole) + ' ' + Hours(whole % kDay);
    return addMinitsToHours ? Hours(whole) + ' ' + Minutes(whole % kHour) : Hours(whole);
}

std::string ConvertTimeToHeartsToStr(double seconds) {
    const int whole = WholeSeconds(seconds);
    return TwoDigits(whole / kMinute) + ':' + TwoDigits(whole % kMinute);
}

std::string ConvertUnlimitedTimeToStr(int seconds) {
    if (seconds < kHour) return FixForDisplay(Minutes(seconds));
    const int leftOver = seconds % kHour;
    // Less than a minute left over is not shown: 3630 seconds give the hour alone, 5400 give the
    // hour and 30 minutes.
    return FixForDisplay(leftOver >= kMinute ? Hours(seconds) + Minutes(leftOver) : Hours(seconds));
}

std::string GetTimeStr(int seconds) {
    const int hours = seconds / kHour;
    const std::string rest = ConvertTimeToHeartsToStr(seconds % kHour);
    // The hours are not padded: 3725 seconds are 1 hour and 125 seconds, so "1:02:05".
    return hours == 0 ? rest : fmt::format("{}:{}", hours, rest);
}

double TimeUntilEndOfDay() {
    constexpr std::int64_t kDayMs = kDay * 1000;
    // Exactly at midnight the remainder is 0 and the result is a full 86,400 seconds, not 0.
    return static_cast<double>(kDayMs - engine::Device().LocalTimeMs() % kDayMs) / 1000;
}

std::string SeparateDigits(std::string_view text, std::string_view separator) {
    constexpr std::size_t kGroupSize = 3;
    // Decoded first, so groups are counted in characters; digits of other scripts take several
    // bytes each.
    const std::u32string digits = engine::DecodeUtf8(text);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // In "150000" the separator comes at index 3, where three digits remain. The test for
        // index 0 keeps it from leading the text.
        if (i > 0 && (digits.size() - i) % kGroupSize == 0) grouped += separator;
        grouped += engine::EncodeUtf8(digits[i]);
    }
    return grouped;
}

std::string ReturnNoSpecialCharacters(std::string_view text) {
    std::u32string characters = engine::DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return !engine::IsLetterOrDigit(character); });
    return engine::EncodeUtf8(characters);
}

int GetSubstringsCountInTheString(std::string_view text, std::string_view part) {
    // An empty part would be found again at the same place without end.
    if (part.empty()) return 0;
    int count = 0;
    // The search resumes after the whole match, so "aa" is counted twice in "aaaa".
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::string GetFileNameFromPath(std::string_view path) {
    if (const std::size_t slash = path.find_last_of("/\\"); slash != path.npos) path.remove_prefix(slash + 1);
    // The folders are gone by now, so a dot in a folder name does no harm. Only the last extension
    // goes: "b.tar.gz" gives "b.tar".
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace CommonFunctions
