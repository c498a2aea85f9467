#pragma once

#include <string>
#include <string_view>

/// Times, numbers and names as the player reads them. What has a word in it comes ready for a label.
namespace CommonFunctions {

/// "59:30" up to an hour, "5h 07m" or "5h" up to a day, then "2d 5h".
std::string ConvertTimeToStrForTextLabel(double seconds, bool addMinitsToHours);
/// The same, as it is written, to be composed with other text and then given to `FixForDisplay`.
std::string ConvertTimeToStrForComposing(double seconds, bool addMinitsToHours);
/// "04:30"; the minutes may pass 59.
std::string ConvertTimeToHeartsToStr(double seconds);
/// "15m", "1h" or "1h30m".
std::string ConvertUnlimitedTimeToStr(int seconds);
/// "01:05" or "1:02:05".
std::string GetTimeStr(int seconds);
/// Seconds until the next local midnight.
double TimeUntilEndOfDay();

/// Groups of three from the right: "150 000".
std::string SeparateDigits(std::string_view text, std::string_view separator = " ");
/// Keeps the letters and digits, of any script.
std::string ReturnNoSpecialCharacters(std::string_view text);
/// Occurrences that do not overlap.
int GetSubstringsCountInTheString(std::string_view text, std::string_view part);
/// Without folders and extension.
std::string GetFileNameFromPath(std::string_view path);

}  // namespace CommonFunctions
