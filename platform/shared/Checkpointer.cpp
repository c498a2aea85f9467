#include "platform/shared/Checkpointer.h"

#include <sqlite3.h>

namespace platform {
namespace {

constexpr int kPagesToFold = 1000;
/// The log only starts afresh in a pause between writes. If none comes, the writer has to wait after all.
constexpr int kMostPages = 8 * kPagesToFold;

/// A failure costs nothing: the log stays as it is, and the next commit tries again.
void FoldLog(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // The first write to a folded log waits for the disk too, so one that changes nothing is made here.
        sqlite3_exec(database, "PRAGMA synchronous = NORMAL; PRAGMA wal_checkpoint(PASSIVE); PRAGMA user_version = 0",
                     nullptr, nullptr, nullptr);
    }
    sqlite3_close(database);
}

}  // namespace

Checkpointer::Checkpointer(sqlite3* database, std::filesystem::path file)
    : m_database(database), m_file(std::move(file)) {
    const auto hook = [](void* self, sqlite3*, const char*, int pagesInLog) {
        static_cast<Checkpointer*>(self)->AfterCommit(pagesInLog);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(m_database, hook, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(m_database, nullptr, nullptr);
}

void Checkpointer::AfterCommit(int pagesInLog) {
    if (pagesInLog < kPagesToFold) return;
    if (pagesInLog >= kMostPages) {
        if (m_running.valid()) m_running.wait();
        sqlite3_wal_checkpoint(m_database, nullptr);
    } else if (!m_running.valid() || m_running.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        m_running = std::async(std::launch::async, FoldLog, m_file);
    }
}

}  // namespace platform
