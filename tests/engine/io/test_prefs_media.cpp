// The store under hostile surroundings: locks held by other programs, read-only media, a full disk.
// A healthy file is never moved aside and never rewritten by any of them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "MediaFaults.h"
#include "TempDir.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts companion files too, since the tests here expect to find nothing that was moved aside.
int CorruptCopies(const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().find(".corrupt-") != std::string::npos;
    return n;
}

// The store closes on return, which folds its log into the main file. Callers rely on that when
// they compare the file's bytes or open it from another connection.
void WriteSaved(const std::string& path) {
    auto s = OpenSqlitePrefStore(path);
    s->SetInt("coins", 1234);
    s->SetFloat("volume", 0.5f);
    s->SetString("name", "Ada");
}

// The defaults differ from the saved values, so a lost key fails here instead of passing by
// chance.
void ExpectSaved(PrefStore& s) {
    EXPECT_EQ(s.GetInt("coins", -1), 1234);
    EXPECT_EQ(s.GetFloat("volume", -1), 0.5f);
    EXPECT_EQ(s.GetString("name", ""), "Ada");
}

// A second connection, as another program would hold one.
struct Other {
    sqlite3* db = nullptr;
    explicit Other(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    // Closing the connection rolls back an open transaction and drops its locks, so the lifetime
    // of the object is the lifetime of the lock.
    ~Other() { sqlite3_close(db); }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Reads straight from the file's table, past the store and whatever it keeps in memory. The
    // result is -1 if the query fails or there is no such row.
    int Coins() {
        sqlite3_stmt* st = nullptr;
        int v = -1;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'coins'", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_int(st, 0);
        // Finalizing a null statement does nothing, so this also serves a failed prepare. A
        // statement left open would keep sqlite3_close from closing the connection.
        sqlite3_finalize(st);
        return v;
    }
};

// Opens means a normal store without messages. PlaysFromMemory gives a store that has the saved
// values but leaves the file alone, with a notice. Refuses gives no store at all, with an error.
enum class Outcome { Opens, PlaysFromMemory, Refuses };

struct MediaCase {
    const char* name;
    // Sets up the surroundings of an existing store; the returned object keeps them until it goes.
    std::function<std::shared_ptr<void>(const iotest::TempDir& dir, const std::string& path)> surround;
    Outcome outcome;
};

class PrefsMedia : public ::testing::TestWithParam<MediaCase> {};

TEST_P(PrefsMedia, LeaveTheSavedFileAsItIs) {
    const MediaCase& c = GetParam();
    iotest::TempDir dir;
    const fs::path folder = dir.Path() / "data";
    fs::create_directories(folder);
    std::shared_ptr<void> disk;
    // The disk has to be mounted before the store is written, because a mount hides what the
    // folder held before. That is why this case is prepared here and only its filling is left to
    // surround.
    if (std::string(c.name) == "FullDisk") {
        auto small = std::make_shared<iotest::SmallDisk>(folder, 512 * 1024);
        if (!small->ok()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        disk = small;
    }
    const std::string path = (folder / "prefs.sqlite").string();
    WriteSaved(path);
    ASSERT_FALSE(fs::exists(path + "-wal")) << "a closed store folds its log back";
    // Read first: closing any descriptor of the file drops this process's locks on it.
    const std::string before = iotest::ReadFile(path);
    std::shared_ptr<void> held = c.surround(dir, path);
    if (!held) GTEST_SKIP() << "cannot set up " << c.name << " here";

    LogCapture log;
    // Unlike OpenSqlitePrefStore, this returns the error and the notice beside the store, so the
    // test can check the messages as well as the log.
    PrefOpen opened = OpenPrefStore(path);
    EXPECT_EQ(iotest::ReadFile(path), before) << "opening writes nothing";
    switch (c.outcome) {
        case Outcome::Opens:
            ASSERT_NE(opened.store, nullptr) << log.Text();
            // With only a reader around, the caller has nothing to be told.
            EXPECT_TRUE(opened.error.empty() && opened.notice.empty()) << opened.error << opened.notice;
            ExpectSaved(*opened.store);
            break;
        case Outcome::PlaysFromMemory:
            ASSERT_NE(opened.store, nullptr) << log.Text();
            EXPECT_NE(opened.notice.find(path), std::string::npos) << opened.notice;
            EXPECT_NE(opened.notice.find("cannot be written"), std::string::npos) << opened.notice;
            EXPECT_TRUE(log.Contains(opened.notice)) << log.Text();
            ExpectSaved(*opened.store);
            opened.store->SetInt("coins", 99);  // the session plays on...
            // The new value is readable in the session; the byte comparison further down shows
            // that it stayed out of the file.
            EXPECT_EQ(opened.store->GetInt("coins", 0), 99);
            break;
        case Outcome::Refuses:
            EXPECT_EQ(opened.store, nullptr);
            EXPECT_NE(opened.error.find(path), std::string::npos) << opened.error;
            EXPECT_NE(opened.error.find("locked"), std::string::npos) << opened.error;
            EXPECT_TRUE(log.Contains(opened.error)) << log.Text();
            break;
    }
    // Closes the store before the comparison, because closing is a moment at which pending changes
    // could still be written.
    opened.store.reset();
    // A store in normal use may touch its file as it closes, so Opens is left out.
    if (c.outcome != Outcome::Opens) {
        EXPECT_EQ(iotest::ReadFile(path), before) << "...and never writes the saved file";
    }
    EXPECT_EQ(CorruptCopies(folder), 0) << log.Text();
    // Gives up the lock, the read-only state or the filler, so that the open below meets an
    // ordinary folder again.
    held.reset();
    // Once the surroundings are back to normal, the saved values are all there.
    if (c.outcome != Outcome::Opens) ExpectSaved(*OpenSqlitePrefStore(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsMedia,
    ::testing::Values(
        MediaCase{"AReaderInATransaction",
                  [](const iotest::TempDir&, const std::string& path) -> std::shared_ptr<void> {
                      auto o = std::make_shared<Other>(path);
                      // BEGIN alone takes no lock in SQLite. The read inside Coins starts the
                      // actual read transaction, which then stays open as long as the object
                      // lives.
                      if (!o->Exec("BEGIN") || o->Coins() != 1234) return nullptr;
                      return o;
                  },
                  Outcome::Opens},
        MediaCase{"AnExclusiveLockHolder",
                  [](const iotest::TempDir&, const std::string& path) -> std::shared_ptr<void> {
                      auto o = std::make_shared<Other>(path);
                      // In exclusive locking mode SQLite keeps its file locks after COMMIT, until
                      // the connection closes. The returned object therefore blocks others
                      // although no transaction is open.
                      if (!o->Exec("PRAGMA locking_mode=EXCLUSIVE") || !o->Exec("BEGIN EXCLUSIVE") ||
                          o->Coins() != 1234 || !o->Exec("COMMIT"))
                          return nullptr;
                      return o;
                  },
                  Outcome::Refuses},
        MediaCase{"AReadOnlyFile",
                  [](const iotest::TempDir&, const std::string& path) -> std::shared_ptr<void> {
                      auto ro = std::make_shared<iotest::ReadOnlyPath>(path);
                      return ro->ok() ? ro : nullptr;
                  },
                  Outcome::PlaysFromMemory},
        MediaCase{"AReadOnlyFolder",
                  [](const iotest::TempDir&, const std::string& path) -> std::shared_ptr<void> {
                      // The folder matters as well as the file: SQLite creates its -wal and -shm
                      // files beside the database.
                      auto ro = std::make_shared<iotest::ReadOnlyPath>(fs::path(path).parent_path());
                      return ro->ok() ? ro : nullptr;
                  },
                  Outcome::PlaysFromMemory},
        MediaCase{"FullDisk",
                  [](const iotest::TempDir&, const std::string& path) -> std::shared_ptr<void> {
                      // The disk (a small tmpfs mounted on the folder) is filled to the last block.
                      const fs::path filler = fs::path(path).parent_path() / "filler";
                      std::FILE* f = std::fopen(filler.c_str(), "wb");
                      if (!f) return nullptr;
                      std::string block(4096, 'x');
                      // fwrite may only fill the stdio buffer, so each block is flushed to make a
                      // full disk show up here and end the loop.
                      while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
                      }
                      std::fclose(f);
                      // Removing the filler afterwards gives the disk back.
                      return std::shared_ptr<void>(new int(0), [filler](void* p) {
                          // The int carries no meaning. It only makes the pointer non-null,
                          // because the test takes null for a setup that failed and skips.
                          delete static_cast<int*>(p);
                          fs::remove(filler);
                      });
                  },
                  Outcome::PlaysFromMemory}),
    [](const auto& info) { return std::string(info.param.name); });

// To SQLite a file of zero bytes is a valid, empty database, so it opens without an error; the
// message is what tells the user that nothing was in it.
TEST(PrefsMedia, AnEmptyFileIsSaidAndUsedAsANewStore) {
    iotest::TempDir dir;
    const std::string path = dir / "prefs.sqlite";
    iotest::WriteFile(path, "");
    LogCapture log;
    auto s = OpenSqlitePrefStore(path);
    EXPECT_TRUE(log.Contains("preference store " + path + " is an empty file (0 bytes)")) << log.Text();
    s->SetInt("coins", 3);
    s.reset();
    EXPECT_EQ(OpenSqlitePrefStore(path)->GetInt("coins", 0), 3);
}

TEST(PrefsMedia, AFileMovedAsideIsNamedAtEveryStartUntilItIsDeleted) {
    iotest::TempDir dir;
    const std::string path = dir / "prefs.sqlite";
    iotest::WriteFile(path, std::string(5000, 'j'));
    // This first open moves the junk aside and puts a fresh store in its place; the loop below
    // then opens that healthy store.
    OpenSqlitePrefStore(path).reset();
    fs::path aside;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside = e.path();
    ASSERT_FALSE(aside.empty());
    // Two rounds show that the reminder is repeated at each start. It is a warning and not an
    // error, since the store in use is fine.
    for (int start = 0; start < 2; ++start) {
        LogCapture log;
        OpenSqlitePrefStore(path).reset();
        EXPECT_TRUE(log.Contains("[warn] preference store: " + aside.string() + " is a damaged store moved aside"))
            << log.Text();
        EXPECT_FALSE(log.Contains("[error]")) << log.Text();
    }
    // Only the presence of the file drives the reminder: once it is gone, the next start is
    // silent.
    fs::remove(aside);
    LogCapture log;
    OpenSqlitePrefStore(path).reset();
    EXPECT_FALSE(log.Contains("moved aside")) << log.Text();
}

// Another connection takes the write lock, says so, and keeps it `holdMs`.
struct WriteLockHolder {
    // Set by the thread once it has the lock. The constructor waits for it, so the lock is taken
    // by the time the object exists.
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread thread;
    WriteLockHolder(const std::string& path, int holdMs) {
        thread = std::thread([this, path, holdMs] {
            Other o(path);
            // IMMEDIATE takes the write lock at once, without a write; a plain BEGIN would leave
            // the database open to other writers.
            if (!o.Exec("BEGIN IMMEDIATE")) return;
            held = true;
            auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMs);
            // Ends at the release or at the deadline, whichever comes first, looking every 2
            // milliseconds.
            while (!release && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            o.Exec("COMMIT");
        });
        while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~WriteLockHolder() {
        // Must come before the join, or a holder built with 60000 ms would keep the destructor
        // waiting for up to a minute.
        release = true;
        thread.join();
    }
};

TEST(PrefsLocks, ASaveWaitsForAWriteLockHeldForAMoment) {
    iotest::TempDir dir;
    const std::string path = dir / "prefs.sqlite";
    WriteSaved(path);
    auto store = OpenSqlitePrefStore(path);
    LogCapture log;
    {
        WriteLockHolder other(path, 30);
        store->SetInt("coins", 77);  // waits for the other connection to commit
        EXPECT_FALSE(log.Contains("[error]")) << log.Text();
    }
    // Read while the store is still open, so the value cannot have been written only at its
    // closing.
    EXPECT_EQ(Other(path).Coins(), 77) << "the value is in the file when the setter returns";
}

TEST(PrefsLocks, ASaveThatFindsTheLockStillTakenIsKeptAndWrittenLater) {
    iotest::TempDir dir;
    const std::string path = dir / "prefs.sqlite";
    WriteSaved(path);
    auto store = OpenSqlitePrefStore(path);
    LogCapture log;
    {
        WriteLockHolder other(path, 60000);  // until released below
        // The lock outlasts the setter's patience here. The setter still returns, and the value is
        // kept in memory until a later save gets through.
        store->SetInt("coins", 55);
        EXPECT_TRUE(log.Contains("keeping it in memory")) << log.Text();
        EXPECT_EQ(store->GetInt("coins", 0), 55) << "the game reads what it saved";
        EXPECT_TRUE(store->HasKey("coins"));
        store->SetFloat("volume", 0.25f);  // tried again at once, kept again
        EXPECT_EQ(store->GetFloat("volume", 0), 0.25f);
        EXPECT_EQ(log.Count("keeping it in memory"), 1) << "one line until the values are saved";
    }
    // The holder went with the scope above, so the write lock is free again.
    store->SetString("name", "Bea");  // the next save writes the kept value first
    EXPECT_EQ(Other(path).Coins(), 55);
    // Closing and opening again rules out values that only the first store remembered: both kept
    // ones and the new name must come from the file.
    store.reset();
    auto again = OpenSqlitePrefStore(path);
    EXPECT_EQ(again->GetInt("coins", 0), 55);
    EXPECT_EQ(again->GetString("name", ""), "Bea");
    EXPECT_EQ(again->GetFloat("volume", 0), 0.25f);
}

}  // namespace
