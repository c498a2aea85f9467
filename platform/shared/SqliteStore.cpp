#include "platform/shared/SqliteStore.h"

#include <sqlite3.h>

#include <map>

#include "engine/base/Log.h"
#include "platform/shared/Checkpointer.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr int kLockPatienceMs = 500;

// In WAL mode, NORMAL keeps each commit whole through a kill or a power cut without waiting for the disk.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)";

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

bool IsBroken(int status) {
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_CANTOPEN || status == SQLITE_ERROR;
}

bool LacksRoom(int status) {
    return status == SQLITE_FULL || status == SQLITE_IOERR;
}

std::string ColumnText(const Statement& row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void BindText(const Statement& statement, int place, std::string_view text) {
    sqlite3_bind_text64(statement.get(), place, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

/// Renames the file and its journals to the first free name.
bool SetAside(const fs::path& file) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.broken-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) return false;
    for (const char* journal : {"-wal", "-shm", "-journal"})
        fs::rename(file.string() + journal, aside + journal, error);
    engine::LogWarning("{} cannot be opened and is kept as {}", file.string(), aside);
    return true;
}

/// Reads every value when it opens, so that damage shows then and not as an absent key later.
class SqliteStore : public KeyValueStore {
public:
    explicit SqliteStore(fs::path file) : m_file(std::move(file)) {
        int status = Open(kSetUp);
        if (IsBroken(status) && SetAside(m_file)) status = Open(kSetUp);
        if (status == SQLITE_OK) m_checkpointer.emplace(m_database.get(), m_file);
        // Without sharing there is no index file to make, so the progress can be read even on a full disk.
        if (LacksRoom(status)) status = Open(fmt::format("PRAGMA locking_mode = EXCLUSIVE; {}", kSetUp));
        if (status != SQLITE_OK) engine::LogWarning("{} cannot be opened: {}", m_file.string(), sqlite3_errstr(status));
    }

    std::string Get(std::string_view key) override {
        const auto found = m_values.find(key);
        return found != m_values.end() ? found->second : std::string();
    }

    bool Set(std::string_view key, std::string_view value) override {
        const int status = m_write ? Write(key, value) : SQLITE_CANTOPEN;
        if (status != SQLITE_DONE) {
            engine::LogWarning("{}: \"{}\" cannot be written: {}", m_file.string(), key, sqlite3_errstr(status));
            return false;
        }
        m_values.insert_or_assign(std::string(key), value);
        return true;
    }

private:
    int Open(const std::string& setUp) {
        sqlite3* database = nullptr;
        int status = sqlite3_open(m_file.c_str(), &database);
        m_database.reset(database);
        if (status == SQLITE_OK) {
            sqlite3_busy_timeout(database, kLockPatienceMs);
            KeepJournalOnClose(true);
            status = sqlite3_exec(database, setUp.c_str(), nullptr, nullptr, nullptr);
            // The file itself is open. A journal that cannot be made beside it, as on a full disk, is no damage.
            if (status == SQLITE_CANTOPEN) status = SQLITE_IOERR;
        }
        if (status == SQLITE_OK) status = ReadAll();
        if (status == SQLITE_OK) status = Prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", m_write);

        if (status == SQLITE_OK) {
            KeepJournalOnClose(false);
        } else {
            m_values.clear();
            m_database.reset();
        }
        return status;
    }

    /// Closing would fold the journal into a broken file, and it may hold the only good copy.
    void KeepJournalOnClose(bool keep) {
        sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{keep}, nullptr);
    }

    int Prepare(const char* sql, Statement& statement) {
        sqlite3_stmt* prepared = nullptr;
        const int status = sqlite3_prepare_v2(m_database.get(), sql, -1, &prepared, nullptr);
        statement.reset(prepared);
        return status;
    }

    int ReadAll() {
        Statement rows(nullptr, sqlite3_finalize);
        int status = Prepare("SELECT key, value FROM kv", rows);
        if (status != SQLITE_OK) return status;
        while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) m_values[ColumnText(rows, 0)] = ColumnText(rows, 1);
        return status == SQLITE_DONE ? SQLITE_OK : status;
    }

    int Write(std::string_view key, std::string_view value) {
        BindText(m_write, 1, key);
        BindText(m_write, 2, value);
        const int status = sqlite3_step(m_write.get());
        sqlite3_reset(m_write.get());
        return status;
    }

    fs::path m_file;
    Database m_database{nullptr, sqlite3_close_v2};
    Statement m_write{nullptr, sqlite3_finalize};
    std::optional<Checkpointer> m_checkpointer;
    std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace

std::unique_ptr<KeyValueStore> OpenSqliteStore(const fs::path& folder) {
    std::error_code reportedByTheStore;
    fs::create_directories(folder, reportedByTheStore);
    return std::make_unique<SqliteStore>(folder / "store.db");
}

}  // namespace platform
