/*
 * Turns a profile into the text of a small XML document and back again. Both directions walk one
 * table that pairs attribute names with profile fields and their limits, so a field added there is
 * written and read alike. The writer builds its text by hand; the reader has pugixml split the
 * document with escapes left alone and then resolves the references in each value itself. Reading
 * changes the given profile in place, and a bad value inside a well-formed document is reported
 * and replaced or passed over while the rest is still read.
 */
#include "core/profile/SaveFormat.h"

#include <fmt/core.h>

#include <charconv>
#include <pugixml.hpp>

#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/text/Unicode.h"

namespace {

/// Visits the root's attributes in the order in which they are written, each with the most it may hold.
template <class Profile, class Visit>
void ForEachAttribute(Profile& profile, Visit visit) {
    constexpr int kAnyCount = std::numeric_limits<int>::max();
    constexpr double kAnyTime = ProfileData::kLongestTime;
    visit("coins", profile.m_coins, kAnyCount);
    visit("stars", profile.m_stars, kAnyCount);
    visit("cat_stars", profile.m_catStars, kAnyCount);
    visit("ad_3_card_time", profile.m_timeFromLastAd3Carsd, kAnyTime);
    visit("time_from_offer", profile.m_ingameTimeFromLastOffer, kAnyTime);
    visit("last_lucky_time", profile.m_timeFromLastLucky, kAnyTime);
    visit("free_spin_time_left", profile.m_timToFreeSpinLeft, kAnyTime);
    visit("low_coins_time", profile.m_lowCoinsCountTime, kAnyTime);
    visit("unlimited_hearts_time", profile.m_unlimitedHeartsTimeLeft, kAnyTime);
    visit("hearts", profile.m_hearts, kAnyCount);
    visit("time_to_heart", profile.m_timeToHeart, Globals::gHeartChargeTime);
}

// References are written and resolved here, not by the parser, which would end a value at its first zero byte.

constexpr std::pair<char, std::string_view> kEntities[] = {
    {'&', "amp"}, {'<', "lt"}, {'>', "gt"}, {'"', "quot"}, {'\'', "apos"}};

void AppendAttribute(std::string& xml, std::string_view name, std::string_view value) {
    xml.append(" ").append(name).append("=\"");
    // Bytes from 0x80 up belong to UTF-8 sequences and go out unchanged. The cast to unsigned
    // keeps them from counting as negative, and so as control characters, where char is signed.
    for (const char c : value) {
        const auto* entity = std::ranges::find(kEntities, c, [](const auto& entry) { return entry.first; });
        if (entity != std::end(kEntities)) {
            xml.append("&").append(entity->second).append(";");
        } else if (static_cast<unsigned char>(c) < ' ') {
            // A line break becomes "&#10;"; written raw, it would come back from the parser as a
            // space. The conversion to int makes fmt print the code and not the character.
            xml += fmt::format("&#{};", int{c});
        } else {
            xml += c;
        }
    }
    xml += '"';
}

/// The character for what stands between "&" and ";".
std::optional<char32_t> Resolve(std::string_view reference) {
    constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
    for (const auto& [character, name] : kEntities) {
        if (reference == name) return character;
    }
    if (!reference.starts_with('#')) return std::nullopt;

    const bool hex = reference.starts_with("#x");
    const char* end = reference.data() + reference.size();
    std::uint32_t code = 0;
    // "#10" and "#xA" both give 10. Parsing must stop exactly at the end, so "#65a" is refused, as
    // are a bare "#" and a number too large for 32 bits.
    const auto [stop, error] = std::from_chars(reference.data() + (hex ? 2 : 1), end, code, hex ? 16 : 10);
    if (error != std::errc() || stop != end || code > kLastCodePoint) return std::nullopt;
    return code;
}

// Goes through the raw value once: "a&amp;b" gives "a&b". What a reference yields is not looked at
// again, so "&amp;lt;" becomes the text "&lt;" and not "<". An absent attribute gives an empty
// string.
std::string ValueOf(pugi::xml_attribute attribute) {
    // Counts the "&" and the ";" too. The limit keeps a stray "&" from being paired with a
    // semicolon far behind it.
    constexpr size_t kLongestReference = 12;
    std::string value;
    for (std::string_view rest = attribute.value(); !rest.empty();) {
        const size_t end = rest.front() == '&' ? rest.substr(0, kLongestReference).find(';') : rest.npos;
        const std::optional<char32_t> character = end != rest.npos ? Resolve(rest.substr(1, end - 1)) : std::nullopt;
        value += character ? engine::EncodeUtf8(*character) : std::string(1, rest.front());
        // A reference is skipped together with its ";". An "&" that starts none was copied as it
        // stands, and the scan goes on with the very next character.
        rest.remove_prefix(character ? end + 1 : 1);
    }
    return value;
}

template <class T>
T ReadNumber(pugi::xml_attribute attribute, T most) {
    std::optional<T> number;
    if constexpr (std::is_integral_v<T>) {
        number = ParseInt(ValueOf(attribute));
    } else {
        number = ParseNumber(ValueOf(attribute));
    }
    myassert(number && *number >= 0 && *number <= most, fmt::format("bad \"{}\" in the save", attribute.name()));
    // The type is spelled out because the 0 is an int and would not match a limit of type double.
    return std::clamp<T>(number.value_or(0), 0, most);
}

// The field's own type picks the parser in ReadNumber. A name that is not in the table is reported
// and leaves the profile as it was.
void ReadAttribute(pugi::xml_attribute attribute, ProfileData& profile) {
    bool known = false;
    ForEachAttribute(profile, [&](std::string_view name, auto& field, auto most) {
        if (name != attribute.name()) return;
        field = ReadNumber(attribute, most);
        known = true;
    });
    myassert(known, "unknown attribute in the save");
}

std::optional<std::int64_t> ReadTimeStamp(pugi::xml_attribute attribute) {
    const std::optional<std::int64_t> stamp = ParseInt64(ValueOf(attribute));
    // A time is not pulled into range as other numbers are: a bad one counts as absent.
    return myassert(stamp && *stamp >= 0, "bad \"time_stamp\" in the save") ? stamp : std::nullopt;
}

void ReadFlag(pugi::xml_node flag, ProfileData& profile) {
    // Here empty() asks whether the attribute is missing, not whether its text is empty.
    if (!myassert(!flag.attribute("name").empty(), "flag without a name in the save")) return;
    const std::string name = ValueOf(flag.attribute("name"));
    if (std::string value = ValueOf(flag.attribute("value")); value.empty()) {
        // A flag written with an empty value removes one that the profile already had, in line
        // with SetFlag.
        profile.m_flags.erase(name);
    } else {
        profile.m_flags[name] = std::move(value);
    }
}

}  // namespace

std::string WriteProfileXml(const ProfileData& profile, std::int64_t timeStamp) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><root)";
    AppendAttribute(xml, "time_stamp", std::to_string(timeStamp));
    ForEachAttribute(profile,
                     [&](std::string_view name, auto value, auto) { AppendAttribute(xml, name, FormatNumber(value)); });
    // The ">" ends the root's start tag, so the attributes have to be appended before this.
    xml += "><flags>";
    for (const auto& [name, value] : profile.m_flags) {
        xml += "<flag";
        AppendAttribute(xml, "name", name);
        AppendAttribute(xml, "value", value);
        xml += " />";
    }
    xml += "</flags></root>";
    return xml;
}

ProfileReading ReadProfileXml(std::string_view xml, ProfileData& profile) {
    ProfileReading reading;
    pugi::xml_document document;
    // Without parse_escapes "&#0;" stays as four plain characters until ValueOf turns it into a
    // zero byte. The buffer is copied, so the text need not outlive the call.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_escapes);
    const pugi::xml_node root = document.child("root");
    // Leaving here, before the first field is touched, is what keeps the profile whole when the
    // text cannot be parsed.
    if (!parsed || !root) {
        reading.error = parsed ? "Root element not found or xml doesn't load!" : parsed.description();
        return reading;
    }

    for (const pugi::xml_attribute attribute : root.attributes()) {
        // The time stamp belongs to the reading and not to the profile, so the table lacks it and
        // ReadAttribute would report it as unknown.
        if (attribute.name() == std::string_view("time_stamp")) {
            reading.timeStamp = ReadTimeStamp(attribute);
        } else {
            ReadAttribute(attribute, profile);
        }
    }
    for (const pugi::xml_node flag : root.child("flags").children()) ReadFlag(flag, profile);
    return reading;
}
