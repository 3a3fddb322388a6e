/*
 * Runs the game headless inside the calling process and advances it frame by frame on request. The
 * constructor settles the options and the data folder; Boot clears process-wide state, starts a
 * fresh engine::Application and boots the game on it, and Step drives both. Pointer calls only
 * queue script events, which take effect once a later Step runs a frame. The options and the
 * folder outlive a Stop, which lets Restart come back on the same store.
 */
#include "game/app/GameHarness.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/io/Prefs.h"
#include "game/data/NpcData.h"
#include "game/data/ConfigManager.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GameData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/services/DesktopVideoService.h"
#include "game/services/Services.h"

namespace {
// The process id keeps parallel test processes apart and the counter keeps harnesses within one
// process apart: process 4242 tries cellburst-harness-4242-0 first, then cellburst-harness-4242-1.
std::string MakeTempDir() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path dir =
            base / ("cellburst-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // create_directories returns true only when it made the folder, so a leftover one of the
        // same name is passed over and the next number is tried.
        if (std::filesystem::create_directories(dir, ec)) return dir.string();
    }
    return (base / "cellburst-harness").string();
}
}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : _options(std::move(options)) {
    if (!_options.game.scene) {
        StartSceneSettings scene;
        scene.urlController = false;
        _options.game.scene = scene;
    }
    _options.game.memoryStore = _options.memoryStore;
    _options.game.recordingServices = true;
    _options.game.keepTrace = true;
    _dataDir = _options.dataDir;
    // Ownership is taken only of a folder made here, so the destructor leaves a caller's dataDir
    // in place. With a memory store and no dataDir the path stays empty.
    if (_dataDir.empty() && !_options.memoryStore) {
        _dataDir = MakeTempDir();
        _ownsDir = true;
    }
}

GameHarness::~GameHarness() {
    Stop();
    GameApp::ResetProcessState();
    engine::Prefs::Install(nullptr);  // closes the store file before its folder goes
    if (_ownsDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

bool GameHarness::Boot() {
    Stop();
    GameApp::ResetProcessState();
    engine::EventSystem::Reset();  // no press or hover may outlive the scene it belonged to
    _app = std::make_unique<engine::Application>();
    engine::AppOptions o;
    o.headless = true;
    o.seed = _options.seed;
    o.clockMs = _options.clockMs;
    o.dataDir = _dataDir;
    if (!_app->Start(o)) return false;
    // Set before the game boots, so that if GameApp::Boot fails the next Stop still shuts down the
    // engine that has started.
    _running = true;
    if (!GameApp::Boot(*_app, _options.game)) return false;
    // Init has run; JumpToGame, which reads these, runs with the first frame.
    if (_options.introDone && !_introMarked) MarkIntroDone();
    // Set after the first successful boot even without introDone, so a Restart does not mark the
    // progress again.
    _introMarked = true;
    return true;
}

GameHarness::Options GameHarness::ReturningPlayer() {
    Options o;
    o.introDone = true;
    return o;
}

void GameHarness::MarkIntroDone() {
    FirstNpcManager::Instance().SetShowFirstNpc();
    GameData::SetTutorialStat(TutorialStateType::Finish);
    for (const NpcLevelStruct& row : ConfigManager::Instance().NpcLevelStruct)
        if (row.Repeat == 0 && GameData::NpcData) GameData::NpcData->SaveNpcLevelID(row.ID);
}

// The condition is checked before each frame and once after the last: a limit of 3 runs at most 3
// frames and 4 checks, and a limit of 0 only checks.
bool GameHarness::StepUntil(const std::function<bool()>& done, int limit) {
    for (int f = 0; f < limit; ++f) {
        if (done()) return true;
        Step(1);
    }
    return done();
}

void GameHarness::Step(int frames) {
    if (!_running) return;
    for (int i = 0; i < frames; ++i) {
        _app->Frame(engine::Application::kFixedStep);
        GameApp::AfterFrame(*_app);
    }
}

bool GameHarness::Restart() {
    Stop();
    return Boot();
}

// The game shuts down while the engine is still up, and the application is freed last. A repeated
// call returns at once, so Boot, Restart and the destructor can all call it.
void GameHarness::Stop() {
    if (!_running) return;
    GameApp::Shutdown(*_app);
    _app->Stop();
    _app.reset();
    _running = false;
}

std::int64_t GameHarness::frame() const { return _app ? _app->frame() : 0; }

void GameHarness::Down(engine::Vec2 pos) {
    if (_running) _app->Script().Add({_app->frame(), engine::Input::Edge::Down, pos});
}
void GameHarness::Move(engine::Vec2 pos) {
    if (_running) _app->Script().Add({_app->frame(), engine::Input::Edge::Move, pos});
}
void GameHarness::Up(engine::Vec2 pos) {
    if (_running) _app->Script().Add({_app->frame(), engine::Input::Edge::Up, pos});
}

void GameHarness::Tap(engine::Vec2 pos) {
    Down(pos);
    Step(1);
    Up(pos);
    Step(1);
}

std::vector<std::string> GameHarness::TraceNames() const {
    std::vector<std::string> names;
    for (const auto& e : Trace()) names.emplace_back(e.name);
    return names;
}

int GameHarness::IndexOf(const std::string& name, int from) const {
    const auto& t = Trace();
    // The clamp comes before the cast, as a negative start would turn into a huge size_t and skip
    // every entry.
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < t.size(); ++i)
        if (t[i].name == name) return static_cast<int>(i);
    return -1;
}

int GameHarness::Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : Trace()) n += e.name == name ? 1 : 0;
    return n;
}

std::map<std::string, std::string> GameHarness::SavedKeys() const {
    std::map<std::string, std::string> rows;
    if (_options.memoryStore || _dataDir.empty()) return rows;
    std::string file = (std::filesystem::path(_dataDir) / "prefs.sqlite").string();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it is closed here too; closing
        // null does nothing.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto text = [st](int i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string("NULL");
            };
            rows[text(0)] = text(1) + ":" + text(2);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

double GameHarness::SavedNumber(const std::string& key, double def) const {
    auto rows = SavedKeys();
    auto it = rows.find(key);
    if (it == rows.end()) return def;
    const std::string& v = it->second;
    const size_t colon = v.find(':');
    if (colon == std::string::npos) return def;
    const std::string number = v.substr(colon + 1);
    char* end = nullptr;
    const double d = std::strtod(number.c_str(), &end);
    // The whole text after the colon must parse: 12.5 gives 12.5, while a quoted text value stops
    // strtod at its first quote and gives def.
    return end && *end == '\0' && end != number.c_str() ? d : def;
}

void GameHarness::SetVideo(VideoMode mode) {
    if (auto* video = dynamic_cast<DesktopVideoService*>(&Services::Video())) video->SetMode(mode);
}
