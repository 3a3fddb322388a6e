// The built binary refusing what it cannot run with: bad flags and scripts (exit 2), broken tables, a
// second game on the same folder and a locked store (exit 1), each with a message, before any window.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/MediaFaults.h"
#include "game/app/GameHarness.h"
#include "game/data/GameData.h"

namespace {
namespace fs = std::filesystem;

// The game is looked up one folder above the test binaries' folder, so this path follows the
// layout of the build tree.
fs::path Binary() { return fs::path(CELLBURST_TEST_BINARY_DIR) / ".." / "cellburst"; }

// Owns a fresh, empty folder for as long as the object lives, and takes everything written into it
// away at the end.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter keeps
        // the folders of one process apart: process 4242 gets cellburst-refusals-4242-0, then
        // cellburst-refusals-4242-1.
        _path = fs::temp_directory_path() /
                ("cellburst-refusals-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A killed run with the same process id may have left its folder behind. Removing a path
        // that does not exist is no error.
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code reports a failed removal instead of throwing, which a
        // destructor must not do.
        fs::remove_all(_path, ec);
    }
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

// Reads in binary so that two reads of the store can be compared byte for byte. A file that cannot
// be opened gives an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the game and returns at once with its process id; the caller has to wait for it. The args
// leave out the program name, which is put in front here. Standard output is dropped and standard
// error goes to errFile.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& errFile) {
    pid_t pid = ::fork();
    if (pid == 0) {
        // Truncating matters because several runs in one test write to the same file, and each
        // must show its own messages only.
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int null = ::open("/dev/null", O_WRONLY);
        if (err >= 0) ::dup2(err, 2);
        if (null >= 0) ::dup2(null, 1);
        std::vector<char*> argv;
        std::string exe = Binary().string();
        argv.push_back(exe.data());
        // execv takes pointers to writable characters, so the const arguments are copied. argv
        // only points into exe and copy, so both must stay unchanged until the call.
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        // execv finds the end of the list by this null. It returns only when it fails, and the
        // child then leaves through _exit with 127, which skips the exit handlers and buffered
        // output inherited from the test process.
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// The peak memory a refused start may reach. Under the sanitizers the binary's allocator and shadow
// memory take about 200 MB of their own before any game code runs, so the bound leaves room for them;
// a table value that sized anything by itself would still need gigabytes.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kRefusalRssLimitKb = 400 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, while GCC defines __SANITIZE_ADDRESS__, so the same bound
// stands in two branches. The check is nested because a compiler without __has_feature could not
// parse it in the outer condition.
constexpr long kRefusalRssLimitKb = 400 * 1024;
#else
constexpr long kRefusalRssLimitKb = 200 * 1024;
#endif
#else
constexpr long kRefusalRssLimitKb = 200 * 1024;
#endif

struct Ran {
    int code = -1;          // exit status, -1 when killed
    long maxRssKb = 0;      // peak memory of the run
    std::string stderrText;
};

// Blocks until the game ends, so the args must make it end by itself, through a refusal or a small
// --frames count. The scratch folder must exist, and its stderr.txt is overwritten by the next
// run.
Ran RunGame(const std::vector<std::string>& args, const fs::path& scratch) {
    fs::path errFile = scratch / "stderr.txt";
    pid_t pid = Spawn(args, errFile);
    Ran r;
    int status = 0;
    struct rusage usage {};
    // wait4 is used because it also returns the resource usage of this one child. A game ended by
    // a signal has no exit status, so code keeps its -1 and matches neither an expected 0 nor a
    // refusal's 1 or 2.
    if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) r.code = WEXITSTATUS(status);
    // Linux counts ru_maxrss in kilobytes, the unit of kRefusalRssLimitKb.
    r.maxRssKb = usage.ru_maxrss;
    r.stderrText = ReadAll(errFile);
    return r;
}

class StartRefusals : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so a build without the game reports
    // skipped tests and not failed ones.
    void SetUp() override {
        if (!fs::exists(Binary())) GTEST_SKIP() << "cellburst is not built";
    }
    // Puts the flags common to these runs before the test's own. The data folder lies inside the
    // test's temporary folder and is not created here: that is left to the game, and one test
    // checks that a refused start leaves no store in it.
    std::vector<std::string> Headless(std::vector<std::string> more) const {
        std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // GoogleTest builds a new fixture for each test, so runs within one test share this folder and
    // its saved data, while separate tests do not.
    TempFolder dir;
};

struct FlagCase {
    const char* name;
    // A function and not a plain list, because some flags name paths in the scratch folder, which
    // exists only once the test runs. It may also create the file it names.
    std::function<std::vector<std::string>(const fs::path& scratch)> args;
    int code;
    const char* message;  // part of stderr
};

// StartRefusals is already a Test, so only the parameter interface is added; TestWithParam would
// bring in Test a second time.
class BadFlags : public StartRefusals, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(BadFlags, ExitWithTheirCodeAndAMessage) {
    const FlagCase& c = GetParam();
    Ran r = RunGame(Headless(c.args(dir.path())), dir.path());
    EXPECT_EQ(r.code, c.code) << r.stderrText;
    EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << r.stderrText;
    EXPECT_LT(r.maxRssKb, kRefusalRssLimitKb);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFlags,
    ::testing::Values(
        FlagCase{"InputFromADevice", [](const fs::path&) { return std::vector<std::string>{"--input", "/dev/zero"}; },
                 2, "is not a regular file"},
        FlagCase{"InputNamingAFolder",
                 [](const fs::path& s) { return std::vector<std::string>{"--input", s.string()}; }, 2,
                 "is not a regular file"},
        FlagCase{"InputMissing",
                 [](const fs::path& s) { return std::vector<std::string>{"--input", (s / "none.jsonl").string()}; },
                 2, "cannot read input file"},
        FlagCase{"InputLineTooLong",
                 [](const fs::path& s) {
                     std::ofstream(s / "long.jsonl") << "{\"frame\": 1, \"event\": \"down\", \"x\": 1, \"y\": 1}\n"
                                                     << std::string(5000, ' ') << "\n";
                     return std::vector<std::string>{"--input", (s / "long.jsonl").string()};
                 },
                 2, "input line 2: longer than 4096 bytes"},
        FlagCase{"ClockAtInt64Max",
                 [](const fs::path&) { return std::vector<std::string>{"--clock-ms", "9223372036854775807"}; }, 2,
                 "the year 3000"},
        FlagCase{"ClockPastTheYear3000",
                 [](const fs::path&) { return std::vector<std::string>{"--clock-ms", "32503680000001"}; }, 2,
                 "the year 3000"},
        FlagCase{"ClockWithJunk", [](const fs::path&) { return std::vector<std::string>{"--clock-ms", "1700000000000ms"}; },
                 2, "bad value '1700000000000ms'"},
        FlagCase{"SeedPast64Bits",
                 [](const fs::path&) { return std::vector<std::string>{"--seed", "18446744073709551616"}; }, 2,
                 "bad value '18446744073709551616' for '--seed'"},
        FlagCase{"SeedWithJunk", [](const fs::path&) { return std::vector<std::string>{"--seed", "7x"}; }, 2,
                 "bad value '7x'"},
        FlagCase{"NegativeSeed", [](const fs::path&) { return std::vector<std::string>{"--seed", "-1"}; }, 2,
                 "bad value '-1'"},
        FlagCase{"FramesWithJunk", [](const fs::path&) { return std::vector<std::string>{"--frames", "5 "}; }, 2,
                 "bad value '5 '"},
        FlagCase{"SecondsWithJunk", [](const fs::path&) { return std::vector<std::string>{"--seconds", "1.5s"}; }, 2,
                 "bad value '1.5s'"},
        FlagCase{"AssetsNotAFolder",
                 [](const fs::path& s) { return std::vector<std::string>{"--assets", (s / "none").string()}; }, 2,
                 "expected a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepted side of two limits in the cases above: 18446744073709551615 is the largest 64-bit
// value, one below the refused seed, and 32503680000000 is one millisecond before the refused
// clock.
TEST_F(StartRefusals, TheWholeSeedRangeAndTheLastClockMillisecondRun) {
    Ran r = RunGame(Headless({"--frames", "3", "--seed", "18446744073709551615", "--clock-ms", "32503680000000"}),
                dir.path());
    EXPECT_EQ(r.code, 0) << r.stderrText;
}

// A copy of the committed tables with faults in some of them, found by the game through --assets.
TEST_F(StartRefusals, BrokenTablesInACopyOfTheAssetsAreEachNamedAndTheGameExits1) {
    fs::path assets = dir.path() / "assets";
    fs::create_directories(assets / "GameJson");
    for (const auto& e : fs::directory_iterator(fs::path(CELLBURST_SOURCE_DIR) / "assets" / "GameJson"))
        fs::copy_file(e.path(), assets / "GameJson" / e.path().filename());
    // Parses a table of the copy, lets the caller change it and writes it back in place. The
    // result is always well-formed JSON, so the cut-off Venom table below has to be written by
    // hand.
    auto edit = [&](const std::string& table, const std::function<void(nlohmann::json&)>& change) {
        fs::path file = assets / "GameJson" / (table + ".json");
        nlohmann::json doc = nlohmann::json::parse(ReadAll(file));
        change(doc);
        std::ofstream(file) << doc.dump();
    };
    // Rows count from 0, in the file as in the message: t[3] is reported as row 3. The number is
    // the largest 32-bit int, so it is the 1 ... 1000 range that refuses it.
    edit("FireSpeed", [](nlohmann::json& t) { t[3]["Count"] = 2147483647; });
    edit("Coin", [](nlohmann::json& t) { t[1].erase("Cost"); });
    std::ofstream(assets / "GameJson" / "Venom.json") << "[{\"Type\": 0,";

    // The frame count ends the run even if the tables were accepted. The log goes to a file of its
    // own so that each message can be looked for both there and on standard error.
    Ran r = RunGame(Headless({"--frames", "5", "--assets", assets.string(), "--log", (dir.path() / "log.txt").string()}),
                dir.path());
    EXPECT_EQ(r.code, 1) << r.stderrText;
    const std::string log = ReadAll(dir.path() / "log.txt");
    // Three faults of different kinds, a value out of range, a missing field and broken syntax,
    // must all come out of one run, so the checks may not stop at the first.
    for (const std::string& want :
         {std::string("balance table FireSpeed row 3 field Count: 2147483647 outside 1 ... 1000 (in ") +
              (assets / "GameJson" / "FireSpeed.json").string() + ")",
          std::string("balance table Coin row 1 field Cost: missing (in ") + (assets / "GameJson" / "Coin.json").string(),
          std::string("balance table Venom: malformed JSON in GameJson/Venom at byte")}) {
        EXPECT_NE(r.stderrText.find(want), std::string::npos) << want << "\n" << r.stderrText;
        EXPECT_NE(log.find(want), std::string::npos) << want << "\n" << log;
    }
    // Good tables, including those that read the broken ones, are not blamed.
    for (const char* good : {"table Level", "table BarrierCombine", "table FirePower", "table Language"})
        EXPECT_EQ(r.stderrText.find(good), std::string::npos) << good << "\n" << r.stderrText;
    EXPECT_LT(r.maxRssKb, kRefusalRssLimitKb) << "a huge count is refused before anything is sized by it";
    EXPECT_FALSE(fs::exists(dir.path() / "data" / "prefs.sqlite")) << "nothing is written before the checks pass";
}

// Tries to take the lock without waiting: EWOULDBLOCK means another open file holds it. A lock
// file that does not exist yet counts as not held, which lets the caller poll during start-up.
bool LockHeldByOther(const fs::path& lockFile) {
    int fd = ::open(lockFile.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

TEST_F(StartRefusals, ASecondGameOnTheSameFolderExits1AndAKilledGameNeverBlocksTheNext) {
    fs::path lock = dir.path() / "data" / "cellburst.lock";
    // The frame count is far beyond what the test waits for, so this game keeps running until it
    // is killed.
    pid_t first = Spawn(Headless({"--frames", "100000000"}), dir.path() / "first.txt");
    // Whatever fails below, the first game does not outlive the test.
    std::shared_ptr<void> reaper(nullptr, [first](void*) {
        // A shared_ptr runs its deleter even for a null pointer, which makes it a scope guard.
        // Once the test has waited for the process itself, kill fails and the second wait is left
        // out.
        if (::kill(first, SIGKILL) == 0) ::waitpid(first, nullptr, 0);
    });
    bool held = false;
    // At most 3000 tries with 5 ms between them, so about 15 seconds before the test gives up.
    for (int i = 0; i < 3000 && !held; ++i) {  // waits for the first game's start-up, not for a duration
        held = LockHeldByOther(lock);
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(held) << ReadAll(dir.path() / "first.txt");

    Ran second = RunGame(Headless({"--frames", "5"}), dir.path());
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.stderrText.find("another Cellburst is already running on the data folder " +
                                     (dir.path() / "data").string()),
              std::string::npos)
        << second.stderrText;

    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    // Shows that the game was still running when the signal came. Having been waited for, it is
    // gone and the kernel has dropped its lock, so the lock file left behind must not stop the
    // next start.
    ASSERT_TRUE(WIFSIGNALED(status));
    Ran next = RunGame(Headless({"--frames", "5"}), dir.path());
    EXPECT_EQ(next.code, 0) << next.stderrText;
}

TEST_F(StartRefusals, AStoreLockedByAnotherProgramExits1NamingItAndIsLeftAsItIs) {
    // A normal run first, so that there is a store to lock.
    ASSERT_EQ(RunGame(Headless({"--frames", "5"}), dir.path()).code, 0);
    const fs::path store = dir.path() / "data" / "prefs.sqlite";
    ASSERT_TRUE(fs::exists(store));
    // Read first: closing any descriptor of the file drops this process's locks on it.
    const std::string before = ReadAll(store);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
    // In exclusive locking mode SQLite keeps its file lock after COMMIT, until the connection
    // closes. The store therefore stays locked during the game's run with no transaction open.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs; COMMIT;", nullptr, nullptr, nullptr),
              SQLITE_OK);

    Ran r = RunGame(Headless({"--frames", "5"}), dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.stderrText.find("preference store " + store.string() + " is locked by another program"),
              std::string::npos)
        << r.stderrText;
    sqlite3_close(other);
    EXPECT_EQ(ReadAll(store), before);
    // A locked store must not be handled as a damaged one, so no file with .corrupt- in its name
    // may appear.
    for (const auto& e : fs::directory_iterator(dir.path() / "data"))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
}

// The whole game on a store it cannot write: it plays with the saved progress and leaves the file alone.
struct MediaCase {
    // More than a label: the test compares it with "ReadOnlyFile" and "ReadOnlyFolder" to choose
    // what becomes read-only, so a case renamed only in the list would run without its fault.
    const char* name;
    bool fullDisk;
};

class UnwritableStore : public ::testing::TestWithParam<MediaCase> {};

TEST_P(UnwritableStore, TheGameStartsWithTheSavedValuesAndNeverWritesTheFile) {
    TempFolder dir;
    const fs::path data = dir.path() / "data";
    std::unique_ptr<iotest::SmallDisk> disk;
    if (GetParam().fullDisk) {
        // Set up before the first game so that the store is created on the small disk. It is
        // declared after dir and so destroyed before the folder is removed.
        disk = std::make_unique<iotest::SmallDisk>(data, 1024 * 1024);
        if (!disk->ok()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    }
    GameHarness::Options options;
    options.dataDir = data.string();
    {
        // This game lives in its own block: it must be gone before the store's bytes are read and
        // the file or folder is made read-only.
        GameHarness game(options);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        GameData::SetCurCoin(321);
        GameData::SetCurLevel(4);
    }
    const fs::path store = data / "prefs.sqlite";
    ASSERT_TRUE(fs::exists(store));
    const std::string before = ReadAll(store);
    std::unique_ptr<iotest::ReadOnlyPath> readOnly;
    if (std::string(GetParam().name) == "ReadOnlyFile") readOnly = std::make_unique<iotest::ReadOnlyPath>(store);
    if (std::string(GetParam().name) == "ReadOnlyFolder") readOnly = std::make_unique<iotest::ReadOnlyPath>(data);
    if (readOnly && !readOnly->ok()) GTEST_SKIP() << "cannot make the store read-only here";
    if (GetParam().fullDisk) {
        std::FILE* f = std::fopen((data / "filler").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::string block(4096, 'x');
        // fwrite may only fill a buffer, so each block is flushed to make the full disk show up
        // here. At 4096 bytes a block, 1 MB is used up after at most 256 rounds.
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }
    {
        // Declared before the game so that it catches the messages of Boot and outlives the game.
        engine::LogCapture log;
        GameHarness game(options);
        ASSERT_TRUE(game.Boot()) << log.Text();
        game.Step(2);
        EXPECT_EQ(GameData::CurCoin, 321.0f);
        EXPECT_EQ(GameData::CurLevel, 4);
        EXPECT_TRUE(log.Contains("preference store " + store.string() + " cannot be written")) << log.Text();
        // Setting a value must still work in memory when it cannot be saved. The comparison with
        // the earlier bytes below then shows that the 7 never reached the file.
        GameData::SetCurCoin(7);
        EXPECT_EQ(GameData::CurCoin, 7.0f);
    }
    // Ended before the store is read again and before TempFolder removes the folder.
    readOnly.reset();
    EXPECT_EQ(ReadAll(store), before);
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    // Only the full-disk case made this file; in the others there is nothing to remove, and the
    // result is ignored.
    std::error_code ec;
    fs::remove(data / "filler", ec);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableStore,
                         ::testing::Values(MediaCase{"ReadOnlyFile", false}, MediaCase{"ReadOnlyFolder", false},
                                           MediaCase{"FullDisk", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
