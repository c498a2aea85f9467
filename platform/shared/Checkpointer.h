#pragma once

#include <filesystem>
#include <future>

struct sqlite3;

namespace platform {

/// Folds a database's write-ahead log into its file on another thread. Left to itself, SQLite does that inside
/// whichever write fills the log, and the frame then waits for the disk for up to a tenth of a second.
class Checkpointer {
public:
    /// Has to end before the connection does.
    Checkpointer(sqlite3* database, std::filesystem::path file);
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    ~Checkpointer();

private:
    void AfterCommit(int pagesInLog);

    sqlite3* m_database;
    std::filesystem::path m_file;
    std::future<void> m_running;
};

}  // namespace platform
