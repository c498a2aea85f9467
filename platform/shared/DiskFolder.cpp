/*
 * Stores files under one root folder, on POSIX calls and std::filesystem. Paths from callers pass
 * through ContainedPath before they are joined to the root. Write goes through a draft that is
 * renamed into place, while Append adds to the file itself and cuts it back on failure. List
 * leaves out the drafts that an interrupted write may have left.
 */
#include "platform/shared/DiskFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

/// Marks a file that is still being written.
constexpr std::string_view kDraftEnding = ".draft~";

// Owns one descriptor, hence no copies: two owners would close it twice. A failed open shows up as
// a failed Write.
class OutputFile {
public:
    OutputFile(const fs::path& file, int flags)
        : m_descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666)) {}
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() {
        if (m_descriptor >= 0) close(m_descriptor);
    }

    bool Write(std::string_view bytes) const {
        if (m_descriptor < 0) return false;
        // The system may take fewer bytes than offered, or be interrupted before taking one, so
        // the rest is offered again.
        while (!bytes.empty()) {
            const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    bool Sync() const { return fdatasync(m_descriptor) == 0; }

private:
    int m_descriptor;
};

void LogFailedWrite(const fs::path& file) {
    engine::LogWarning("{} cannot be written: {}", file.string(), std::strerror(errno));
}

}  // namespace

// Works on the text alone, without touching the disk: "a/../b.txt" becomes "b.txt", while
// "../b.txt" and "a/" are refused.
std::optional<std::string> ContainedPath(std::string_view path) {
    const fs::path normal = fs::path(path).lexically_normal();
    // An empty path has no file name and ends here, so the next line may look at its first part.
    if (path.find('\0') != path.npos || normal.is_absolute() || !normal.has_filename()) return std::nullopt;
    if (*normal.begin() == ".." || normal == ".") return std::nullopt;
    return normal.generic_string();
}

std::optional<std::string> DiskFolder::Read(std::string_view path) const {
    const auto contained = ContainedPath(path);
    if (!contained) return std::nullopt;
    const fs::path file = m_root / *contained;
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool DiskFolder::Write(std::string_view path, std::string_view bytes) {
    const auto file = PrepareToWrite(path);
    if (!file) return false;
    // Lies beside its target, so the rename stays within one file system. The process id keeps two
    // processes off the same draft.
    const fs::path draft = fmt::format("{}.{}{}", file->string(), getpid(), kDraftEnding);
    const OutputFile output(draft, O_TRUNC);
    // The order matters: the bytes reach the disk before the name points to them.
    if (output.Write(bytes) && output.Sync() && std::rename(draft.c_str(), file->c_str()) == 0) return true;

    // Logged before the unlink, which may change errno.
    LogFailedWrite(*file);
    unlink(draft.c_str());
    return false;
}

bool DiskFolder::Append(std::string_view path, std::string_view bytes) {
    const auto file = PrepareToWrite(path);
    if (!file) return false;
    std::error_code error;
    // Measured before the file is opened, since opening creates it.
    const auto oldSize = fs::exists(*file, error) ? fs::file_size(*file, error) : 0;
    if (OutputFile(*file, O_APPEND).Write(bytes)) return true;

    LogFailedWrite(*file);
    // If 20 of 50 bytes reached a file of 100, it goes back to 100. With its old size unknown it
    // is left alone.
    if (!error) fs::resize_file(*file, oldSize, error);
    return false;
}

std::vector<std::string> DiskFolder::List() const {
    // Counts the separator too: under "data", "data/a/b.txt" is cut after 5 characters to
    // "a/b.txt".
    const std::size_t rootLength = (m_root / "").native().size();
    std::vector<std::string> paths;
    std::error_code error, ignored;
    fs::recursive_directory_iterator entry(m_root, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != end(entry); entry.increment(error)) {
        const std::string& file = entry->path().native();
        // A failed query skips this entry without ending the walk, hence the second error code.
        if (entry->is_regular_file(ignored) && !file.ends_with(kDraftEnding)) paths.push_back(file.substr(rootLength));
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<fs::path> DiskFolder::PrepareToWrite(std::string_view path) const {
    const auto contained = ContainedPath(path);
    if (!contained) return std::nullopt;
    const fs::path file = m_root / *contained;
    // Not checked here, because opening the file then fails and is logged.
    std::error_code reportedByTheWrite;
    fs::create_directories(file.parent_path(), reportedByTheWrite);
    return file;
}

}  // namespace platform
