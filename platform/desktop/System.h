#pragma once

// What the desktop asks of the operating system, past SDL.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Beside the program as it was built (bin/../resources), or as it was installed (bin/../share/games/quendrix).
std::filesystem::path FindResourceFolder();
std::filesystem::path FindDataFolder();
/// The window's icon, as the build draws it (bin/../icons) or as it was installed (bin/../share/icons); empty when
/// there is none.
std::filesystem::path FindWindowIcon();

std::int64_t SystemLocalTimeMs();
/// "de" for "de_DE.UTF-8"; empty for a locale without a country.
std::string CountryOfLocale(std::string_view locale);
std::string SystemCountryCode();
/// Starts the user's browser, without a shell and without waiting for it.
bool StartBrowser(std::string url);

}  // namespace platform
