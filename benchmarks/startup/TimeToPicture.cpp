// time_to_picture SCREEN_FILE PROGRAM [ARGUMENT...]: prints the milliseconds from the program's start until the black
// screen of an Xvfb (run with -fbdir) shows something. Watching from outside treats every program alike.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = 20s;
constexpr auto kPollInterval = 500us;

/// Looks at the end of the bottom row, which is written last.
bool ShowsPicture(int screen) {
    std::array<std::uint32_t, 256> pixels{};
    const off_t at = lseek(screen, 0, SEEK_END) - sizeof pixels;
    return pread(screen, pixels.data(), sizeof pixels, at) > 0 &&
           std::ranges::any_of(pixels, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
}

bool WaitUntil(int screen, bool showsPicture) {
    const auto deadline = Clock::now() + kPatience;
    while (ShowsPicture(screen) != showsPicture) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

int Fail(const char* reason) {
    std::fprintf(stderr, "time_to_picture: %s\n", reason);
    return 1;
}

}  // namespace

int main(int count, char** arguments) {
    const int screen = count >= 3 ? open(arguments[1], O_RDONLY | O_CLOEXEC) : -1;
    if (screen < 0) return Fail("give a screen file and a program");
    if (!WaitUntil(screen, false)) return Fail("the screen is not black");

    const auto start = Clock::now();
    pid_t program = 0;
    if (posix_spawn(&program, arguments[2], nullptr, nullptr, arguments + 2, environ) != 0)
        return Fail("no such program");
    const bool appeared = WaitUntil(screen, true);
    const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);

    if (!appeared) return Fail("no picture appeared");
    std::printf("%.1f\n", taken.count());
    return 0;
}
