#pragma once
// The game on top of the engine's application: its command-line flags, the start scene (camera, main
// canvas and the GameManager), the saved-progress store, the trace, and the per-frame and shutdown
// hooks. main() and the GameHarness both use it.
#include <optional>
#include <string>

#include "game/core/StartSceneSettings.h"
#include "game/data/GameEnums.h"

namespace engine {
class Application;
class CommandLine;
}  // namespace engine

struct GameOptions {
    bool tester = false;                     // --tester
    std::optional<GameTestMode> testMode;    // --test-mode NAME
    std::string lang;                        // --lang CODE
    std::string traceFile;                   // --trace FILE
    // --platform, --svc and --events belong to the services (ServiceOptions::Current()).
    // Harness choices.
    bool memoryStore = false;                // an in-memory store instead of <data dir>/prefs.sqlite
    bool recordingServices = false;          // the services' recording stand-ins instead of the desktop ones
    bool keepTrace = false;                  // every notification stays readable in GameTrace::Entries()
    std::optional<StartSceneSettings> scene;  // instead of settings/game.json
};

class GameApp {
public:
    static void DeclareFlags(engine::CommandLine& cl, GameOptions& options);
    /// Before the window opens: takes the data folder's one-game lock, loads and checks the balance
    /// tables and opens the saved-progress store. False (each reason logged and printed to stderr) stops
    /// the start with exit code 1. Boot runs it when the caller has not.
    static bool Prepare(engine::Application& app, const GameOptions& options);
    /// Builds the start scene; false stops the run.
    static bool Boot(engine::Application& app, const GameOptions& options);
    static void AfterFrame(engine::Application& app);
    static void Shutdown(engine::Application& app);
    /// Forgets the game's process-wide state (facade, managers, game state, tables, trace) so a new boot
    /// starts like a fresh process.
    static void ResetProcessState();
    /// The start-scene settings of a run: the file's, then the flags.
    static StartSceneSettings SceneSettings(const GameOptions& options);
    static std::string PrefsPath(const engine::Application& app);
};
