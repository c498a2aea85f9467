#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/profile/ProfileData.h"

// The XML document that a profile is saved as; docs/formats.md shows one. Time stamps are `Platform::LocalTimeMs`.

std::string WriteProfileXml(const ProfileData& profile, std::int64_t timeStamp);

struct ProfileReading {
    /// Why the text is no profile; nothing of it has been applied then. Empty on success.
    std::string error;
    std::optional<std::int64_t> timeStamp;
};

/// What the document leaves out keeps the value that `profile` has. A number that cannot be read counts as 0, and one
/// out of range as the nearest in range.
ProfileReading ReadProfileXml(std::string_view xml, ProfileData& profile);
