// End to end: the whole game headless, from an empty data folder to the main screen and into a level,
// across restarts, and the built binary with its trace file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "game/app/GameHarness.h"
#include "game/data/FirstNpcManager.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"

namespace {
/// Whether `expected` appears in `names` in order (other names may come between).
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& expected, std::string* missing) {
    // The cursor only moves forward, so this is one pass that matches a subsequence. With names A,
    // C, B the expected list A, B matches (C is skipped), while B, A fails: B is found at index 2
    // and no A follows it.
    size_t at = 0;
    for (const auto& want : expected) {
        while (at < names.size() && names[at] != want) ++at;
        // The names ran out, so the first expected name without a match is reported. On success
        // `missing` is left untouched.
        if (at == names.size()) {
            *missing = want;
            return false;
        }
        // Stepping past the match means a name expected twice must also occur twice.
        ++at;
    }
    return true;
}

// The fixture only quiets the console. Each test builds its own harness, because the options, the
// files on disk or the log capture must be in place before the game exists.
class GameStart : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
};
}  // namespace

TEST_F(GameStart, AFreshFirstStartReachesTheMainScreen) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Step(2);
    std::string missing;
    EXPECT_TRUE(InOrder(game.TraceNames(),
                        {"BG_INIT", "GAME_MAIN", "MAIN_INIT", "PORPERTY_SHOW", "BATTLE_INIT", "MAIN_TASK_TIP"},
                        &missing))
        << missing;
    // InOrder tolerates other names in front, so this pins BG_INIT as the very first notification,
    // sent on frame 0.
    EXPECT_EQ(game.Trace().front().name, "BG_INIT");
    EXPECT_EQ(game.Trace().front().frame, 0);
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
    UIManager& ui = UIManager::Instance();
    EXPECT_TRUE(ui.GetView<BaseView>(ViewNames::MAIN_VIEW)->IsShow());
    // The tutorial view exists for a new player, but no step has been set yet.
    EXPECT_TRUE(ui.HasView(ViewNames::TUTORIAL_VIEW));
    EXPECT_EQ(game.Count("TUTORIAL_SET_STEP"), 0);
    // Nothing more happens on an idle main screen.
    size_t n = game.Trace().size();
    game.Step(120);
    EXPECT_EQ(game.Trace().size(), n);
}

TEST_F(GameStart, APressOnTheMainScreenStartsTheLevel) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    // A new player who has already read the opening story.
    FirstNpcManager::Instance().SetShowFirstNpc();
    game.Step(2);
    // Start-up has already filled part of the trace. Only what follows this index can count as a
    // result of the tap.
    size_t from = game.Trace().size();
    game.Tap({540, 1100});
    std::vector<std::string> names;
    for (size_t i = from; i < game.Trace().size(); ++i) names.emplace_back(game.Trace()[i].name);
    std::string missing;
    EXPECT_TRUE(InOrder(names, {"GAME_START", "BATTLE_WALL_ACTIVE", "MAIN_HIDE", "DIALOGUE_CHECK_START", "BG_ZOOM",
                                "BATTLE_START_GAME"},
                        &missing))
        << missing;
    EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
    EXPECT_FALSE(UIManager::Instance().GetView<BaseView>(ViewNames::MAIN_VIEW)->IsShow());
    // Level 1 has a start-of-level line the first time.
    EXPECT_GE(game.IndexOf("SHOW_DIALOGUE", static_cast<int>(from)), 0);
}

TEST_F(GameStart, ARestartKeepsEverySavedKey) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Step(2);
    // 1234.5 has an exact float representation, so the equality check after the restart needs no
    // tolerance.
    GameData::SetCurCoin(1234.5f);
    GameData::SetCurDiamond(42);
    GameData::SetCurLevel(7);
    GameData::SetFireSpeed(3);
    GameData::SetFirePower(2);
    GameData::SetSlotProgress(4);
    GameData::SetIsMusice(false);
    GameData::SetTutorialStat(TutorialStateType::Finish);
    // The value is far above the 32-bit range, so it survives only if the store keeps all 64 bits.
    GameData::SetLongPref("OfflineTimeRecord", 1767250000000);
    game.Step(1);
    auto before = game.SavedKeys();
    // Guards the comparison loop below, which would pass without checking anything if the snapshot
    // were empty.
    ASSERT_GT(before.size(), 8u);

    ASSERT_TRUE(game.Restart());
    game.Step(2);
    EXPECT_EQ(GameData::CurCoin, 1234.5f);
    EXPECT_EQ(GameData::CurDiamond, 42.0f);
    EXPECT_EQ(GameData::CurLevel, 7);
    EXPECT_EQ(GameData::FireSpeedLevel, 3);
    EXPECT_EQ(GameData::SlotProgress, 4);
    EXPECT_FALSE(GameData::IsMusice);
    EXPECT_FALSE(UIManager::Instance().HasView(ViewNames::TUTORIAL_VIEW));
    auto after = game.SavedKeys();
    // The comparison runs one way: a key saved before must come back with the same value, while
    // keys added by the restart are accepted.
    for (const auto& [key, value] : before) {
        auto it = after.find(key);
        ASSERT_NE(it, after.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
}

TEST_F(GameStart, TheBinaryWritesItsTraceOnAnEmptyDataFolder) {
    std::filesystem::path exe = std::filesystem::path(CELLBURST_TEST_BINARY_DIR) / ".." / "cellburst";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "cellburst is not built";
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("cellburst-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Only the parent folder is created here. The binary has to make this one itself, which the
    // check for prefs.sqlite confirms.
    std::filesystem::path data = dir / "D";
    std::filesystem::path trace = dir / "t.jsonl";
    // The single quotes keep paths with spaces whole in the shell.
    std::string cmd = "'" + exe.string() + "' --headless --frames 120 --trace '" + trace.string() + "' --data-dir '" +
                      data.string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code, so WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(trace);
    ASSERT_TRUE(in.good());
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, a malformed line parses to a discarded value. That is not an
        // object, so the next check fails and prints the line.
        auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(j.is_object()) << line;
        ASSERT_TRUE(j.contains("frame") && j.contains("time") && j.contains("body")) << line;
        names.push_back(j.value("name", ""));
    }
    std::string missing;
    EXPECT_TRUE(InOrder(names, {"BG_INIT", "GAME_MAIN", "MAIN_INIT", "PORPERTY_SHOW", "BATTLE_INIT"}, &missing))
        << missing;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));

    // A bad flag is refused with exit code 2.
    std::string bad = "'" + exe.string() + "' --headless --frames 1 --test-mode Loud --data-dir '" + data.string() +
                      "' 2>/dev/null";
    status = std::system(bad.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::filesystem::remove_all(dir);
}

TEST_F(GameStart, ACorruptStoreIsMovedAsideAndTheGameStartsFresh) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("cellburst-e2e-corrupt-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The enclosing block closes the stream, so the bytes are on disk before the game opens
        // the file.
        std::ofstream junk(dir / "prefs.sqlite", std::ios::binary);
        junk << "this is not a database, just bytes a crash might leave behind";
    }
    GameHarness::Options options;
    options.dataDir = dir.string();
    {
        // Declared before the game so that it captures the lines logged by Boot and outlives the
        // harness.
        engine::LogCapture log;
        GameHarness game(options);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        EXPECT_GE(game.IndexOf("MAIN_INIT"), 0);
        EXPECT_EQ(GameData::CurCoin, 0.0f);
        EXPECT_EQ(GameData::CurLevel, 0);
        EXPECT_TRUE(log.Contains("corrupt")) << log.Text();
        GameData::SetCurCoin(5);
        // The replacement store must also accept writes, not merely open.
        EXPECT_EQ(game.SavedKeys().count("CurCoin"), 1u);
    }
    int asides = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        // A find result of 0 means the name starts with this prefix. The fresh prefs.sqlite lacks
        // the suffix and is not counted.
        if (e.path().filename().string().find("prefs.sqlite.corrupt-") == 0) ++asides;
    }
    EXPECT_EQ(asides, 1) << "the damaged file is kept beside the fresh store";
    std::filesystem::remove_all(dir);
}

TEST_F(GameStart, ABadBalanceTableStopsTheStartAndOnlyItIsNamed) {
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("cellburst-e2e-tables-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "GameJson");
    {
        std::ofstream bad(root / "GameJson" / "Level.json");
        bad << "[{\"Id\": 1, ";  // cut off mid-row
    }
    // The roots are shared by the whole process, so they are put back at the end for the tests
    // that run later.
    const auto saved = engine::Resources::Roots();
    auto roots = saved;
    // The first root wins, so this Level.json hides the real one while the other tables still come
    // from the remaining roots.
    roots.insert(roots.begin(), root);
    engine::Resources::SetRoots(roots);
    {
        engine::LogCapture log;
        GameHarness game;
        // The checks in this block are EXPECTs, so a failed one still lets the test reach the line
        // that restores the roots.
        EXPECT_FALSE(game.Boot()) << "a game with a broken table never starts";
        EXPECT_TRUE(log.Contains("balance table Level: malformed JSON")) << log.Text();
        // The full path shows that the planted copy was the one read.
        EXPECT_TRUE(log.Contains((root / "GameJson" / "Level.json").string())) << log.Text();
        // The tables that read Level's rows are good and are not blamed.
        EXPECT_FALSE(log.Contains("balance table BarrierCombine")) << log.Text();
        EXPECT_FALSE(log.Contains("balance table Language")) << log.Text();
        EXPECT_EQ(UIManager::Instance().HasView(ViewNames::MAIN_VIEW), false);
    }
    engine::Resources::SetRoots(saved);
    std::filesystem::remove_all(root);
}
