#pragma once

#include <string>
#include <string_view>

namespace engine {

bool IsValidUtf8(std::string_view text);
/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeUtf8(char32_t character);
int CountCharacters(std::string_view text);
std::string ToUpper(std::string_view text);
bool IsLetterOrDigit(char32_t character);

bool IsControl(char32_t character);
/// Controls and format characters, such as the zero-width non-joiner, which have no picture and take no room.
bool IsInvisible(char32_t character);
/// A space of any width, no-break spaces included.
bool IsSpace(char32_t character);
bool IsBreakingSpace(char32_t character);
/// Whether any of it is in the script that Persian is written in, shaped or not.
bool HasArabicScript(std::u32string_view text);
/// One of the forms that shaping gives to the letters of that script.
bool IsShapedForm(char32_t character);

}  // namespace engine
