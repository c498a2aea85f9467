/*
 * Tests that saved data survives what can happen to a disk and a process: damaged files, locks, a
 * full disk, a kill in the middle of writing, and paths that try to leave their folder. Each test
 * works in a temporary folder of its own process, which the fixture deletes at the end. OpenStore
 * opens the same database anew each time, so a write through one store and a read through the next
 * stand for two runs of the game.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <thread>

#include "platform/headless/LayeredResources.h"
#include "platform/shared/SqliteStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// While it lives no file can grow past `bytes`, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // Only the soft limit is lowered. The hard one stays as it was, or the process might not
        // be able to raise the limit again.
        const rlimit limit{bytes, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns, so no write can raise the signal in
        // between.
        setrlimit(RLIMIT_FSIZE, &m_usual);
        signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_usual;
    // By default this signal ends the process. Ignored, a write past the limit just fails with an
    // error, as the tests need.
    sighandler_t m_handler = signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public testing::Test {
protected:
    ~StorageTest() override { fs::remove_all(m_root); }

    // Used as a temporary, the store closes at the end of the statement, so each such line is a
    // run of its own.
    std::unique_ptr<KeyValueStore> OpenStore() { return OpenSqliteStore(m_root); }

    // Must be declared before m_folder, which is built from it.
    fs::path m_root = fs::temp_directory_path() / ("quendrix-storage-" + std::to_string(getpid()));
    DiskFolder m_folder{m_root};
};

TEST_F(StorageTest, StoreKeepsAnyBytesAcrossRuns) {
    // The key would end the statement if it were pasted into SQL text. The value holds a zero and
    // a byte that is not UTF-8, and its length is given because the zero would cut it short.
    const std::string key = "'; DROP TABLE kv; --", value("a\0\xFF", 3);
    EXPECT_TRUE(OpenStore()->Set(key, "old"));
    EXPECT_TRUE(OpenStore()->Set(key, value));
    EXPECT_EQ(OpenStore()->Get(key), value);
    EXPECT_EQ(OpenStore()->Get("absent"), "");
}

TEST_F(StorageTest, BrokenStoresAreSetAsideWithTheirJournals) {
    // The second round shows that an earlier broken store is kept and the next one gets a new
    // number.
    for (const std::string number : {"1", "2"}) {
        m_folder.Write("store.db", "no database " + number);
        m_folder.Write("store.db-wal", "journal " + number);
        EXPECT_TRUE(OpenStore()->Set("save", number));
        EXPECT_EQ(OpenStore()->Get("save"), number);
    }
    EXPECT_EQ(m_folder.Read("store.db.broken-1"), "no database 1");
    EXPECT_EQ(m_folder.Read("store.db.broken-1-wal"), "journal 1");
    EXPECT_EQ(m_folder.Read("store.db.broken-2"), "no database 2");
}

TEST_F(StorageTest, LockedStoreIsNeitherSetAsideNorOverwritten) {
    OpenStore()->Set("save", "progress");
    sqlite3* other = nullptr;
    sqlite3_open((m_root / "store.db").c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), 0);
    auto lockedOut = OpenStore();
    // The lock is gone before Set is tried, so its refusal comes from the failed opening and not
    // from the lock itself.
    sqlite3_close(other);

    EXPECT_FALSE(lockedOut->Set("save", "a fresh profile"));
    EXPECT_EQ(OpenStore()->Get("save"), "progress");
    // Neither a broken copy nor a journal is left beside the database.
    EXPECT_THAT(m_folder.List(), ElementsAre("store.db"));
}

TEST_F(StorageTest, SoundStoreStaysWhenItsJournalCannotBeMade) {
    OpenStore()->Set("save", "progress");
    const fs::path journal = m_root / "store.db-wal";
    // The link points into a folder that does not exist, so the journal can be neither opened nor
    // created under its name.
    fs::create_symlink("no/such/folder", journal);
    EXPECT_FALSE(OpenStore()->Set("save", "a fresh profile"));

    fs::remove(journal);
    EXPECT_EQ(OpenStore()->Get("save"), "progress");
}

TEST_F(StorageTest, FullDiskLeavesTheLastGoodValues) {
    const std::string tooMuch(1'000'000, 'x');
    OpenStore()->Set("save", "good");
    m_folder.Write("file", "good");
    {
        // The values written so far are short; the million bytes below cannot fit under 8192.
        const FullDisk full(8192);
        const auto store = OpenStore();
        EXPECT_FALSE(store->Set("save", tooMuch));
        EXPECT_EQ(store->Get("save"), "good");
        EXPECT_FALSE(m_folder.Write("file", tooMuch));
        // An append that fails halfway must also be undone, or the file would read "good" followed
        // by a piece of the rest.
        EXPECT_FALSE(m_folder.Append("file", tooMuch));
    }
    EXPECT_EQ(OpenStore()->Get("save"), "good");
    EXPECT_EQ(m_folder.Read("file"), "good");
}

TEST_F(StorageTest, JournalStaysBoundedAndLosesNothingUnderCeaselessWrites) {
    constexpr std::size_t kLength = 1'000'000;
    auto store = OpenStore();
    for (char fill = 1; fill <= 60; ++fill) ASSERT_TRUE(store->Set("save", std::string(kLength, fill)));
    // Sixty values of a million bytes have passed through, so a journal under forty million must
    // have been reused on the way. It is measured while the store is open, since closing the last
    // connection removes it.
    EXPECT_LT(fs::file_size(m_root / "store.db-wal"), 40 * kLength);

    store.reset();
    // Compared inside EXPECT_TRUE, so a failure does not print a million characters.
    EXPECT_TRUE(OpenStore()->Get("save") == std::string(kLength, 60));
}

TEST_F(StorageTest, KillLeavesAWholeValueNoOlderThanTheLastCommit) {
    constexpr std::size_t kLength = 200'000;
    for (int round = 0; round < 8; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const auto store = OpenStore();
            // Each byte is reported only after its value is committed, so the parent knows the
            // least it must find.
            for (char fill = 0; store->Set("save", std::string(kLength, fill)); ++fill) {
                if (write(pipeEnds[1], &fill, 1) != 1) break;
            }
            // Leaves at once, without running the rest of the test in the child process.
            _exit(1);
        }
        // With its own writing end open, the parent would wait forever below, as the pipe would
        // not end with the child.
        close(pipeEnds[1]);
        char committed = 0;
        // Waits for the first commit, so there is a value from this round before the kill.
        EXPECT_EQ(read(pipeEnds[0], &committed, 1), 1);
        // A longer delay in each round, from 0 to 4900 microseconds, moves the kill to different
        // points of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(pipeEnds[0], &committed, 1) == 1) continue;
        close(pipeEnds[0]);

        const std::string value = OpenStore()->Get("save");
        // The kill may fall between a commit and its report. If 7 was the last reported, the store
        // may hold all sevens or all eights, but no mixture and nothing older.
        EXPECT_TRUE(value == std::string(kLength, committed) || value == std::string(kLength, committed + 1));
    }
}

TEST_F(StorageTest, NoPathLeavesItsFolder) {
    m_folder.Write("secret", "kept");
    DiskFolder disk(m_root / "inner");
    MemoryFolder memory;
    // The first three lead to the file that exists outside the inner folder, so a read would
    // succeed if they were let through. The empty path and the dot mean the folder itself, and the
    // zero byte would cut the last path to "a".
    const std::string escapes[] = {"../secret", "a/../../secret", m_root / "secret", "", ".", std::string("a\0b", 3)};
    for (Folder* folder : std::initializer_list<Folder*>{&disk, &memory}) {
        EXPECT_TRUE(folder->Write("a/b.txt", "one"));
        EXPECT_TRUE(folder->Append("a/./b.txt", " two"));
        for (const std::string& path : escapes) {
            // Passes only if reading, writing and appending all refuse.
            EXPECT_FALSE(folder->Read(path) || folder->Write(path, "x") || folder->Append(path, "x")) << path;
        }
        EXPECT_EQ(folder->Read("a/b.txt"), "one two");
        // A folder is not a file, so reading it gives nothing rather than an empty text.
        EXPECT_EQ(folder->Read("a"), std::nullopt);
        EXPECT_THAT(folder->List(), ElementsAre("a/b.txt"));
    }
    EXPECT_EQ(m_folder.Read("secret"), "kept");
}

TEST_F(StorageTest, OverlayHidesResourcesWhateverTheirCase) {
    // Each file contains its own path, so what is read tells which folder it came from.
    for (const char* path : {"base/A", "base/b", "base/c", "over/a", "over/b"}) m_folder.Write(path, path);
    const LayeredResources resources(m_root / "base", m_root / "over/");
    // "base/A" and "over/a" count as one name, listed in lower case.
    EXPECT_THAT(resources.List(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(resources.Read("b"), "over/b");
    EXPECT_EQ(resources.Read("c"), "base/c");
}

}  // namespace
}  // namespace platform
