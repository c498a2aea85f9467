// The saved profile: read into a new profile, as at start-up, and written again as the next frame would.

#include "core/profile/SaveFormat.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    ProfileData profile;
    const ProfileReading reading = ReadProfileXml(fuzz::Text(data, size), profile);
    if (!reading.error.empty()) return 0;

    // What is written must read back as the same profile, which starts without a new profile's flags here.
    const std::string written = WriteProfileXml(profile, reading.timeStamp.value_or(0));
    ProfileData again;
    again.m_flags.clear();
    if (!ReadProfileXml(written, again).error.empty() || again.m_flags != profile.m_flags) __builtin_trap();
    return 0;
}
