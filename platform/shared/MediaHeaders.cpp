/*
 * Finds a picture's size or a sound's length by walking the headers of the file. The two public
 * functions choose a reader by the first bytes, and formats they do not recognise give nothing.
 * Reads go through ByteAt and HasTag, which accept positions past the end, so a file that is cut
 * short needs no separate checks.
 */
#include "platform/shared/MediaHeaders.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr std::uint64_t kLongestPictureSide = 16384;

// Zero past the end also stops the loops below that wait for a marker.
std::uint64_t ByteAt(std::string_view bytes, std::size_t at) {
    return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

// The bytes 01 02 give 258; LittleEndian makes 513 of them.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | ByteAt(bytes, at + i);
    return value;
}

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value |= ByteAt(bytes, at + i) << 8 * i;
    return value;
}

bool HasTag(std::string_view bytes, std::size_t at, std::string_view tag) {
    // The position is compared first because substr throws when it starts past the end.
    return at <= bytes.size() && bytes.substr(at).starts_with(tag);
}

std::optional<Size> CheckedSize(std::uint64_t width, std::uint64_t height) {
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestPictureSide) return std::nullopt;
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Size> PngSize(std::string_view bytes) {
    // IHDR is the first chunk and IEND the last, so finding both suggests that the file was not
    // cut off.
    const bool isWhole = HasTag(bytes, 12, "IHDR") && bytes.rfind("IEND") != bytes.npos;
    return isWhole ? CheckedSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)) : std::nullopt;
}

std::optional<Size> JpegSize(std::string_view bytes) {
    // Segments begin after the two bytes of the start marker.
    for (std::size_t at = 2; ByteAt(bytes, at) == 0xFF;) {
        const auto marker = ByteAt(bytes, at + 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        // After the marker come a length of two bytes and a precision of one, then the height
        // before the width.
        if (startsFrame) return CheckedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        const bool isPadding = marker == 0xFF;
        // The length counts its own two bytes but not the marker's, hence the 2. A padding byte is
        // stepped over singly.
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<SoundHeader> WavHeader(std::string_view bytes) {
    std::uint64_t bytesPerSecond = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t body = at + 8;
        // Limited to what the file holds, so a wrong length cannot inflate the duration.
        const auto length = std::min<std::uint64_t>(LittleEndian(bytes, at + 4, 4), bytes.size() - body);
        if (HasTag(bytes, at, "fmt ")) bytesPerSecond = LittleEndian(bytes, body + 8, 4);
        // Needs the format chunk to have come first. 176400 bytes at 88200 a second last 2
        // seconds.
        if (HasTag(bytes, at, "data") && bytesPerSecond > 0) return SoundHeader{double(length) / bytesPerSecond, false};
        // Chunks of odd length are followed by a padding byte.
        at = body + length + length % 2;
    }
    return std::nullopt;
}

/// Each page tells how many samples there are up to its end.
std::optional<SoundHeader> VorbisHeader(std::string_view bytes) {
    constexpr std::size_t kPageHeader = 27;
    // The last byte of the fixed header counts the segments, whose lengths follow it, one byte
    // each.
    const auto segmentsOf = [bytes](std::size_t page) { return ByteAt(bytes, page + kPageHeader - 1); };

    const std::size_t firstPacket = kPageHeader + segmentsOf(0);
    const auto samplesPerSecond = LittleEndian(bytes, firstPacket + 12, 4);
    if (!HasTag(bytes, firstPacket, "\x01vorbis") || samplesPerSecond == 0) return std::nullopt;

    std::int64_t samples = 0;
    for (std::size_t page = 0; HasTag(bytes, page, "OggS");) {
        // A page on which no packet ends says -1, which the maximum passes over.
        samples = std::max(samples, static_cast<std::int64_t>(LittleEndian(bytes, page + 6, 8)));
        std::size_t length = kPageHeader + segmentsOf(page);
        // The segment lengths add up to the page's body, after which the next page begins.
        for (std::size_t i = 0; i < segmentsOf(page); ++i) length += ByteAt(bytes, page + kPageHeader + i);
        page += length;
    }
    return SoundHeader{double(samples) / samplesPerSecond, true};
}

}  // namespace

std::optional<Size> ReadPictureSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return PngSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
    return std::nullopt;
}

std::optional<SoundHeader> ReadSoundHeader(std::string_view bytes) {
    if (bytes.starts_with("RIFF") && HasTag(bytes, 8, "WAVE")) return WavHeader(bytes);
    if (bytes.starts_with("OggS")) return VorbisHeader(bytes);
    return std::nullopt;
}

}  // namespace platform
