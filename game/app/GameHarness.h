#pragma once
// The whole game, headless, for end-to-end tests: a temporary SQLite store (or an in-memory one), a
// fixed clock and seed, scripted pointer input, the notification trace, and access to saved keys and
// game state.
//
//   GameHarness game;
//   game.Boot();
//   game.Step(2);                                  // Init and JumpToGame have run
//   EXPECT_GE(game.IndexOf("MAIN_INIT"), 0);
//   game.Tap({540, 700});                          // a press and a release, one frame apart
//   game.Restart();                                // a new process on the same store
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Math.h"
#include "game/app/GameApp.h"
#include "game/core/GameTrace.h"
#include "game/services/ServiceOptions.h"

class GameHarness {
public:
    struct Options {
        std::int64_t clockMs = 1767258000000;  // 2026-01-01 09:00 UTC
        std::uint64_t seed = 1;
        /// Empty: a fresh temporary directory, removed with the harness.
        std::string dataDir;
        bool memoryStore = false;
        GameOptions game;  // flags; its `scene` defaults to no web client and no tester panel
        /// Boots the first time as a player who has seen the opening story, finished the tutorial and
        /// heard every once-only NPC line, so a test can go straight to the main road. Saved like any
        /// progress, so a Restart keeps it.
        bool introDone = false;
    };

    /// Options of a returning player (introDone).
    static Options ReturningPlayer();
    /// Marks the opening story, the tutorial and every once-only NPC line as done, through the game's
    /// own setters (the saved progress must be loaded).
    static void MarkIntroDone();

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Starts the engine and the game; false when either fails.
    bool Boot();
    /// Runs `frames` frames of 1/60 s.
    void Step(int frames = 1);
    /// Steps until `done` holds, at most `limit` frames; whether it holds at the end.
    bool StepUntil(const std::function<bool()>& done, int limit);
    /// Ends the run as a killed process would, then boots again on the same store.
    bool Restart();
    void Stop();

    // Pointer input in UI screen units, applied at the start of the next frame.
    void Down(engine::Vec2 pos);
    void Move(engine::Vec2 pos);
    void Up(engine::Vec2 pos);
    /// Down now, up one frame later; steps both frames.
    void Tap(engine::Vec2 pos);

    const std::vector<TraceEntry>& Trace() const { return GameTrace::Entries(); }
    std::vector<std::string> TraceNames() const;
    /// Index of the first entry named `name` at or after `from`; -1 when none.
    int IndexOf(const std::string& name, int from = 0) const;
    int Count(const std::string& name) const;

    /// Every row of the saved-progress store file: key -> "kind:value" (SQLite's quote() of the value);
    /// empty with an in-memory store.
    std::map<std::string, std::string> SavedKeys() const;
    /// A saved int or float key as a number, read back from the store file; `def` when it is missing
    /// or not a number.
    double SavedNumber(const std::string& key, double def = -1) const;

    /// Switches the rewarded-video stand-in, as `--svc video=...` does for the binary.
    void SetVideo(VideoMode mode);

    engine::Application& app() { return *_app; }
    const std::string& dataDir() const { return _dataDir; }
    std::int64_t frame() const;
    bool running() const { return _running; }

private:
    Options _options;
    std::unique_ptr<engine::Application> _app;
    std::string _dataDir;
    bool _ownsDir = false;
    bool _running = false;
    bool _introMarked = false;
};
