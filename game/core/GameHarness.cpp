/*
 * Runs the game headless inside the calling process: Boot starts a new Application and the game on
 * it, Step advances frames of fixed length, and pointer edges are scripted for the current frame.
 * Each boot first stops the running game and resets the process-wide state but leaves the data
 * folder alone, so a restart can find what was saved there. The trace queries search the recorded
 * notifications.
 */
#include "game/core/GameHarness.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "engine/io/Prefs.h"
#include "engine/ui/Input.h"

namespace {
std::string MakeTempDir() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path dir =
            base / ("cellburst-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // True only when the folder was newly made, so an existing one is passed over and the next
        // counter value is tried.
        if (std::filesystem::create_directories(dir, ec)) return dir.string();
    }
    return (base / "cellburst-harness").string();
}
}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : _options(std::move(options)) {
    // A scene from the caller is used unchanged; the default one runs without the web client.
    if (!_options.game.scene) {
        StartSceneSettings scene;
        scene.urlController = false;
        _options.game.scene = scene;
    }
    _options.game.memoryStore = _options.memoryStore;
    _options.game.recordingServices = true;
    _dataDir = _options.dataDir;
    if (_dataDir.empty() && !_options.memoryStore) {
        _dataDir = MakeTempDir();
        // Only a folder made here is removed by the destructor; one named by the caller stays.
        _ownsDir = true;
    }
}

GameHarness::~GameHarness() {
    // Shutdown still works with the game's state, so it has to run before the reset discards it.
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
    _app = std::make_unique<engine::Application>();
    engine::AppOptions o;
    o.headless = true;
    o.seed = _options.seed;
    o.clockMs = _options.clockMs;
    o.dataDir = _dataDir;
    if (!_app->Start(o)) return false;
    // Set before the game boots, so that Stop also shuts down a game whose boot failed.
    _running = true;
    return GameApp::Boot(*_app, _options.game);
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

// The step after each edge gives press and release different frames.
void GameHarness::Tap(engine::Vec2 pos) {
    Down(pos);
    Step(1);
    Up(pos);
    Step(1);
}

std::vector<std::string> GameHarness::TraceNames() const {
    std::vector<std::string> names;
    for (const auto& e : Trace()) names.push_back(e.name);
    return names;
}

int GameHarness::IndexOf(const std::string& name, int from) const {
    const auto& t = Trace();
    // A negative start counts as 0, and the start itself is included: in A, B, A a search for A
    // from 1 gives 2.
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < t.size(); ++i)
        if (t[i].name == name) return static_cast<int>(i);
    return -1;
}

int GameHarness::Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : Trace()) n += e.name == name ? 1 : 0;
    return n;
}
