/*
 * Finds the program's folders, the local time and the user's country, and passes addresses on to
 * the desktop's opener. Resources and the icon are looked for relative to the executable, the data
 * folder relative to the user's home or XDG_DATA_HOME. Nothing is cached or created here: each
 * call asks the system again.
 */
#include "platform/desktop/System.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "engine/base/Log.h"
#include "platform/shared/WallClock.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFolderName = "quendrix";

// An unset variable and an empty one read the same. The view points into the environment itself,
// so it holds only until that variable is changed.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path HomeFolder() {
    if (const auto home = Environment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

/// The folder above the program's own: the build folder, or the prefix it was installed under.
fs::path ProgramPrefix() {
    // A program at /opt/game/bin/run gives /opt/game. If the link cannot be read the prefix is
    // empty, and paths built on it are relative to the working folder.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
}

}  // namespace

fs::path FindResourceFolder() {
    std::error_code error;
    const fs::path prefix = ProgramPrefix();
    // Under share/games, so that a prefix of ~/.local keeps it apart from the data folder.
    const fs::path installed = prefix / "share/games" / kFolderName / "resources";
    // With the error argument a folder that cannot be examined counts as absent instead of
    // throwing.
    return fs::is_directory(installed, error) ? installed : prefix / "resources";
}

fs::path FindWindowIcon() {
    std::error_code error;
    const fs::path prefix = ProgramPrefix();
    for (const fs::path& icon :
         {prefix / "share/icons/hicolor/64x64/apps/quendrix.png", prefix / "icons/icon_64.png"}) {
        if (fs::is_regular_file(icon, error)) return icon;
    }
    return {};
}

fs::path FindDataFolder() {
    const fs::path chosen = Environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored just like an empty one; otherwise the saved data would
    // move with the working folder.
    return (chosen.is_absolute() ? chosen : HomeFolder() / ".local/share") / kFolderName;
}

std::int64_t SystemLocalTimeMs() {
    using namespace std::chrono;
    const auto now = floor<milliseconds>(system_clock::now());
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset is the one in force at this very moment, daylight saving included: at 12:00 UTC
    // an offset of 7200 seconds gives 14:00.
    return MsSinceYearOne(local_time<milliseconds>(now.time_since_epoch() + seconds(local.tm_gmtoff)));
}

std::string CountryOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.rfind('_');
    // "de_DE.UTF-8" is first cut to "de_DE"; its size 5 less the separator's place 2 is 3, the
    // underscore and two letters. "C" has no separator and gives an empty country.
    if (separator == locale.npos || locale.size() - separator != 3) return {};
    std::string country;
    for (const unsigned char letter : locale.substr(separator + 1)) {
        if (!std::isalpha(letter)) return {};
        country += static_cast<char>(std::tolower(letter));
    }
    return country;
}

std::string SystemCountryCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set decides, even without a country: LC_ALL=C gives an empty
        // code whatever LANG says.
        if (const auto locale = Environment(variable); !locale.empty()) return CountryOfLocale(locale);
    }
    return {};
}

bool StartBrowser(std::string url) {
    char opener[] = "xdg-open";
    char* const arguments[] = {opener, url.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself and leaves errno out of it. Success means that
    // the opener runs, not that a page was shown.
    if (const int error = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ)) {
        engine::LogWarning("{} cannot be started: {}", opener, std::strerror(error));
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    }).detach();
    return true;
}

}  // namespace platform
