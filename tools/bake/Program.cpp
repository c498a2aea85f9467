/*
 * Starts a program with no input and both output streams in one log file, waits for its end and
 * reads the log back. That text is the result on success and part of the error message on failure.
 */
#include "tools/bake/Program.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/data/Words.h"
#include "tools/bake/Files.h"

namespace bake {
namespace {

pid_t Start(Command& command, const std::string& logFile) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The argument list of a new process must end with a null pointer.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Standard error shares the open log with standard output, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns its error code and does not promise to set errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    return child;
}

}  // namespace

std::string RunProgram(Command command) {
    const ScratchFolder scratch;
    const pid_t child = Start(command, scratch / "log");
    int status = 0;
    // A signal may interrupt the wait while the child still runs, so EINTR means another try.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot wait for " + command[0]);
    }
    std::string printed = ReadFile(scratch / "log");
    // The status is nonzero for a failing exit code and also for a death by signal.
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], engine::TrimSpace(printed)));
    return printed;
}

}  // namespace bake
