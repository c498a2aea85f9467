/*
 * Converts between UTF-8 and code points, and sorts characters into the classes that text layout
 * asks for, with utf8proc supplying the decoding and the categories. Both readers step through the
 * bytes with ReadCharacter and differ on bad input: IsValidUtf8 stops there, while DecodeUtf8 puts
 * in a replacement character and carries on.
 */
#include "engine/text/Unicode.h"

#include <utf8proc.h>

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

utf8proc_category_t Category(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

/// Its length in bytes, which is not positive when the text does not start with a character.
utf8proc_ssize_t ReadCharacter(std::string_view text, utf8proc_int32_t& character) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (utf8proc_int32_t character = 0; !text.empty();) {
        const auto length = ReadCharacter(text, character);
        if (length <= 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // Enough for any input, as each character takes at least one byte.
    characters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = ReadCharacter(text, character);
        characters += length > 0 ? static_cast<char32_t>(character) : kReplacement;
        // A bad byte is skipped alone, which keeps the loop moving and saves what follows: "a", a
        // stray 0xFF and "b" decode to three characters.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) bytes += EncodeUtf8(character);
    return bytes;
}

std::string EncodeUtf8(char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    utf8proc_uint8_t bytes[4];
    // Surrogates and values above 0x10FFFF have no UTF-8 form and become U+FFFD. What remains fits
    // the four bytes.
    return {bytes, bytes + utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : kReplacement, bytes)};
}

// Counts code points, so an accent stored as a separate combining mark counts by itself.
int CountCharacters(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    for (const char32_t character : DecodeUtf8(text)) {
        // The mapping below gives one character for one, so the letter that becomes two is handled
        // here. The result can be longer than the input: "Maß" becomes "MASS".
        if (character == U'ß') {
            upper += "SS";
        } else {
            upper += EncodeUtf8(static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character))));
        }
    }
    return upper;
}

bool IsLetterOrDigit(char32_t character) {
    const auto category = Category(character);
    // Relies on utf8proc numbering its letter categories in one unbroken run from LU to LO.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsControl(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_CC;
}

bool IsInvisible(char32_t character) {
    return IsControl(character) || Category(character) == UTF8PROC_CATEGORY_CF;
}

bool IsSpace(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_ZS;
}

bool IsBreakingSpace(char32_t character) {
    // The exceptions are the no-break, figure and narrow no-break spaces. A tab is a control
    // character, so it is no breaking space either.
    return IsSpace(character) && character != U'\u00A0' && character != U'\u2007' && character != U'\u202F';
}

bool HasArabicScript(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t c) { return (c >= 0x0600 && c <= 0x06FF) || IsShapedForm(c); });
}

bool IsShapedForm(char32_t character) {
    // Arabic Presentation Forms A and B. The second range ends before U+FEFF, the byte order mark.
    return (character >= 0xFB50 && character <= 0xFDFF) || (character >= 0xFE70 && character <= 0xFEFC);
}

}  // namespace engine
