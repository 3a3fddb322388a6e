/*
 * Tests the preference stores through the PrefStore interface. One set of contract tests runs
 * against both the memory and the SQLite store; the tests after it cover what only a file can
 * show: reopening, a killed process and damaged databases. Most of these write through one store,
 * close or kill it, then open a second one on the same path and read back. The last test covers
 * the Prefs facade, whose installed store is shared by the whole process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Leaves out the -wal and -shm companions that SQLite keeps beside a database, so one damaged
// store counts once even if its companions were moved with it.
std::vector<fs::path> CorruptCopies(const fs::path& dir, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string f = e.path().filename().string();
        if (f.starts_with(name + ".corrupt-") && !f.ends_with("-wal") && !f.ends_with("-shm")) found.push_back(e.path());
    }
    return found;
}

// Behaviour both stores share, run against each.
struct StoreKind {
    // Becomes the suffix of the test name, so it must be unique in its suite and made of letters
    // and digits.
    const char* name;
    // Gets the test's own folder; the memory store ignores it.
    std::function<std::unique_ptr<PrefStore>(const iotest::TempDir&)> open;
};

class PrefStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().open(dir); }
    // Declared before the store, because members are destroyed in reverse order: the store closes
    // before its folder object goes.
    iotest::TempDir dir;
    std::unique_ptr<PrefStore> store;
};

TEST_P(PrefStoreContract, MissingKeysReadTheDefault) {
    EXPECT_FALSE(store->HasKey("nothing"));
    EXPECT_EQ(store->GetInt("nothing", 42), 42);
    EXPECT_EQ(store->GetFloat("nothing", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("nothing", "dflt"), "dflt");
}

// Each value keeps the type it was set with. No getter converts: an int read as a float gives the
// caller's default, although the key exists.
TEST_P(PrefStoreContract, AGetterOfAnotherTypeReadsTheDefault) {
    store->SetInt("i", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "12");
    EXPECT_TRUE(store->HasKey("i"));
    EXPECT_EQ(store->GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);  // no parsing of "12"
    EXPECT_EQ(store->GetFloat("s", -1.f), -1.f);
    EXPECT_EQ(store->GetInt("i", 0), 7);
    EXPECT_EQ(store->GetFloat("f", 0), 2.5f);
    EXPECT_EQ(store->GetString("s", ""), "12");
}

TEST_P(PrefStoreContract, OverwriteReplacesValueAndType) {
    store->SetInt("k", 1);
    store->SetInt("k", 2);
    EXPECT_EQ(store->GetInt("k", 0), 2);
    store->SetString("k", "now text");
    // The old integer must be gone as well as hidden, so the default comes back and not 2.
    EXPECT_EQ(store->GetInt("k", -5), -5);
    EXPECT_EQ(store->GetString("k", ""), "now text");
}

TEST_P(PrefStoreContract, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that was never set must do nothing and leave "b" alone.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b", 0), 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_P(PrefStoreContract, FloatsRoundTripBitExact) {
    // Covers values that a detour through decimal text or a narrower range could change. 16777217
    // is 2^24 + 1, which a float cannot hold, so the literal is already rounded to 16777216 before
    // it is stored.
    const float values[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            16777217.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float v : values) {
        store->SetFloat("f", v);
        // Compares bits because == treats -0.0f and 0.0f as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f", 9)), std::bit_cast<std::uint32_t>(v)) << v;
    }
    // NaN is unequal to itself, so it is tested apart, and only for still being a NaN.
    store->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store->GetFloat("f", 0)));
}

TEST_P(PrefStoreContract, IntLimitsAndAwkwardStringsAndKeys) {
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetInt("max", std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max", 0), std::numeric_limits<int>::max());

    // The explicit length 10 keeps the bytes after the embedded NUL; built from the plain literal,
    // the string would end after "nul".
    const std::string texts[] = {"", "Привет, 世界", std::string("nul\0inside", 10), "it's \"quoted\"",
                                 std::string(100000, 'x')};
    for (const auto& t : texts) {
        store->SetString("t", t);
        // For the empty text this also shows that a stored empty string differs from a missing
        // key, which would read "default".
        EXPECT_EQ(store->GetString("t", "default"), t);
    }
    // Keys are parameters, never SQL text.
    const std::string key = "'); DROP TABLE prefs; --";
    store->SetInt(key, 5);
    EXPECT_EQ(store->GetInt(key, 0), 5);
    // A value stored earlier is still there, so the odd key did no harm to the table.
    EXPECT_EQ(store->GetInt("max", 0), std::numeric_limits<int>::max());
    // The empty string is a key like others.
    store->SetInt("", 3);
    EXPECT_EQ(store->GetInt("", 0), 3);
}

TEST_P(PrefStoreContract, ManyKeys) {
    for (int i = 0; i < 2000; ++i) store->SetInt("key" + std::to_string(i), i * 3);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(store->GetInt("key" + std::to_string(i), -1), i * 3);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreContract,
                         ::testing::Values(StoreKind{"Memory", [](const iotest::TempDir&) { return MakeMemoryPrefStore(); }},
                                           StoreKind{"Sqlite",
                                                     [](const iotest::TempDir& d) {
                                                         return OpenSqlitePrefStore(d / "prefs.db");
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefs, ValuesSurviveReopen) {
    iotest::TempDir dir;
    const std::string path = dir / "prefs.db";
    {
        auto s = OpenSqlitePrefStore(path);
        // The letter repeats every 26 keys: k0 and k26 hold 64 times 'a', k27 holds 64 times 'b'.
        for (int i = 0; i < 3000; ++i) s->SetString("k" + std::to_string(i), std::string(64, char('a' + i % 26)));
        s->SetFloat("f", 0.3f);
        s->DeleteKey("k7");
    }
    auto s = OpenSqlitePrefStore(path);
    for (int i = 0; i < 3000; ++i) {
        // k7 was deleted before the store closed; it is checked on its own below.
        if (i == 7) continue;
        ASSERT_EQ(s->GetString("k" + std::to_string(i), ""), std::string(64, char('a' + i % 26)));
    }
    EXPECT_FALSE(s->HasKey("k7"));
    EXPECT_EQ(s->GetFloat("f", 0), 0.3f);
}

TEST(SqlitePrefs, CreatesMissingFolders) {
    iotest::TempDir dir;
    const std::string path = dir / "a/b/c/prefs.db";
    // The temporary store closes at the end of the statement, so the next line reads from the file
    // and not from a store that is still open.
    OpenSqlitePrefStore(path)->SetInt("x", 1);
    EXPECT_EQ(OpenSqlitePrefStore(path)->GetInt("x", 0), 1);
}

TEST(SqlitePrefs, FallsBackToMemoryWhenNothingCanBeCreated) {
    iotest::TempDir dir;
    iotest::WriteFile(dir.Path() / "plainfile", "x");
    LogCapture log;
    // A regular file stands where a folder is needed, so neither the folder nor the database can
    // be made. The caller still gets a working store, and the reason is logged as an error.
    auto s = OpenSqlitePrefStore(dir / "plainfile/sub/prefs.db");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log.Contains("[error] preference store")) << log.Text();
    s->SetInt("still", 4);
    EXPECT_EQ(s->GetInt("still", 0), 4);
    EXPECT_EQ(iotest::ReadFile(dir.Path() / "plainfile"), "x");
}

// --- A killed process keeps what a setter wrote ------------------------------------------------

struct KillCase {
    const char* name;
    // Runs in the child process, while check runs in the parent on a store opened after the child
    // is dead.
    std::function<void(PrefStore&)> set;
    std::function<void(PrefStore&)> check;
};

class PrefsKilled : public ::testing::TestWithParam<KillCase> {};

TEST_P(PrefsKilled, ValueIsThereAfterSigkill) {
    iotest::TempDir dir;
    const std::string path = dir / "prefs.db";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // Opened after the fork, since an SQLite connection must not be carried from one process
        // into another.
        auto store = OpenSqlitePrefStore(path);
        GetParam().set(*store);
        // Sent only once the setter has returned, so the kill cannot hit a write that is still
        // under way.
        char done = 'k';
        (void)!::write(fds[1], &done, 1);
        for (;;) ::pause();  // wait for the kill, with the store still open
    }
    ::close(fds[1]);
    char got = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0
    // instead of waiting for ever.
    ASSERT_EQ(::read(fds[0], &got, 1), 1) << "child died before signalling";
    ::close(fds[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure the child did not exit normally, which could have given the store a chance to
    // close.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The commit lived only in the write-ahead log when the process died.
    EXPECT_TRUE(fs::exists(path + "-wal"));

    // Recovering the write-ahead log is part of an ordinary open and must not be logged as an
    // error.
    LogCapture log;
    auto store = OpenSqlitePrefStore(path);
    GetParam().check(*store);
    EXPECT_FALSE(log.Contains("[error]")) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Types, PrefsKilled,
    ::testing::Values(
        KillCase{"Int", [](PrefStore& s) { s.SetInt("coins", 123456); },
                 [](PrefStore& s) { EXPECT_EQ(s.GetInt("coins", -1), 123456); }},
        KillCase{"Float", [](PrefStore& s) { s.SetFloat("volume", 0.7f); },
                 [](PrefStore& s) { EXPECT_EQ(s.GetFloat("volume", -1), 0.7f); }},
        KillCase{"String",
                 [](PrefStore& s) {
                     // Two writes to one key: the later one has to be the one that survives.
                     s.SetString("name", "first");
                     s.SetString("name", "Игрок 1");
                 },
                 [](PrefStore& s) { EXPECT_EQ(s.GetString("name", ""), "Игрок 1"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Unusable files are moved aside, never deleted --------------------------------------------

std::string RealDatabaseBytes(const iotest::TempDir& dir) {
    const std::string path = dir / "source.db";
    {
        // The inner scope closes the store, so the bytes read afterwards come from a finished
        // database file.
        auto s = OpenSqlitePrefStore(path);
        // 400 values of 300 bytes make at least 120000 bytes, well above the 40000 that the
        // corruption test asks for.
        for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(300, 'v'));
    }
    return iotest::ReadFile(path);
}

struct CorruptCase {
    const char* name;
    // Turns the bytes of a healthy database into the damaged file; a case may ignore its input.
    std::function<std::string(const std::string& realDb)> bytes;
};

class PrefsCorrupt : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(PrefsCorrupt, IsMovedAsideAndAFreshStoreIsUsed) {
    iotest::TempDir dir;
    const std::string real = RealDatabaseBytes(dir);
    // Half of such a file is still more than 20000 bytes, so the cut and the overwriting hit pages
    // well behind the header.
    ASSERT_GT(real.size(), 40000u);
    const std::string bad = GetParam().bytes(real);
    const std::string path = dir / "prefs.db";
    iotest::WriteFile(path, bad);

    LogCapture log;
    auto store = OpenSqlitePrefStore(path);
    auto copies = CorruptCopies(dir.Path(), "prefs.db");
    ASSERT_EQ(copies.size(), 1u) << log.Text();
    // The copy must match the damaged file byte for byte, so whatever can be rescued from it is
    // kept.
    EXPECT_EQ(iotest::ReadFile(copies[0]), bad);
    EXPECT_TRUE(log.Contains("[error] preference store " + path)) << log.Text();
    EXPECT_TRUE(log.Contains(copies[0].string())) << log.Text();

    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_EQ(store->GetString("key1", "fresh"), "fresh");
    store->SetInt("after", 9);
    // Closes the fresh store and clears the log, so the next open is judged on its own: it must
    // find the new value and log no error.
    store.reset();
    log.Clear();
    EXPECT_EQ(OpenSqlitePrefStore(path)->GetInt("after", 0), 9);
    EXPECT_FALSE(log.Contains("[error]")) << log.Text();
}

// The cases fail at different depths: Garbage has no SQLite header, TruncatedHeader keeps 60 of
// the header's 100 bytes, and the other two keep a complete header in front of missing or broken
// pages.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsCorrupt,
    ::testing::Values(CorruptCase{"Garbage",
                                  [](const std::string&) {
                                      std::string s;
                                      for (int i = 0; i < 300; ++i) s += "this is not a database ";
                                      return s;
                                  }},
                      CorruptCase{"TruncatedToHalf", [](const std::string& r) { return r.substr(0, r.size() / 2); }},
                      CorruptCase{"TruncatedHeader", [](const std::string& r) { return r.substr(0, 60); }},
                      CorruptCase{"PagesOverwritten",
                                  [](const std::string& r) {
                                      std::string s = r;
                                      // Starts at offset 4104, so the header stays readable and
                                      // the damage lies further in. From there every seventh byte
                                      // changes: 4104, 4111, 4118 and so on.
                                      for (std::size_t i = 4096 + 8; i < s.size(); i += 7) s[i] = char(0xA5);
                                      return s;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The game's store ---------------------------------------------------------------------------

TEST(PrefsFacade, DefaultsToMemoryAndUsesTheInstalledStore) {
    // Installing null gives a new, empty memory store, which also clears what an earlier test may
    // have left in this shared state.
    Prefs::Install(nullptr);
    Prefs::SetInt("x", 3);
    EXPECT_EQ(Prefs::GetInt("x"), 3);
    // Without a default argument, a missing key reads as zero or as the empty string.
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.f);
    EXPECT_EQ(Prefs::GetString("missing"), "");

    iotest::TempDir dir;
    Prefs::Install(OpenSqlitePrefStore(dir / "prefs.db"));
    // Values are not carried over from the store that was installed before.
    EXPECT_FALSE(Prefs::HasKey("x"));
    Prefs::SetString("name", "n");
    Prefs::Install(nullptr);
    EXPECT_FALSE(Prefs::HasKey("name"));
    // Read through a separate store, which shows that the facade's write reached the file.
    EXPECT_EQ(OpenSqlitePrefStore(dir / "prefs.db")->GetString("name", ""), "n");
}

}  // namespace
