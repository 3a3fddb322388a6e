#pragma once
// The main loop: a 540 x 960 window (letterboxed 9:16) or a headless run with exact 1/60 s steps.
//
// Frame order, fixed: input poll -> main-thread dispatcher -> UI pointer events -> collision pass ->
// timers -> Update -> routines -> tweens -> LateUpdate -> deferred destroys -> draw. UI events come before
// the updates so a button's handler runs before the ship reads the same release.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"

namespace engine {

class Scene;
class NullBackend;
class RenderBackend;
class RenderSystem;
class ScriptedInput;

class Application {
public:
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;
    static constexpr float kFixedStep = 1.0f / 60.0f;
    static constexpr float kMaxFrame = 0.1f;  // a long hitch never becomes a jump of more than 1/10 s

    struct Hooks {
        /// Adds the game's flags before parsing.
        std::function<void(CommandLine&)> declareFlags;
        /// Runs once the options are applied (log file, clock, seed, asset folders) and before the scene,
        /// the renderer and the window exist; false stops with exit code 1 (nothing ever shows).
        std::function<bool(Application&)> beforeWindow;
        /// Runs once the engine is up (scene, clock, audio, renderer); false stops with exit code 1.
        std::function<bool(Application&)> boot;
        /// Runs at the end of every frame, after the draw (e.g. to flush trace files).
        std::function<void(Application&)> afterFrame;
        /// Runs before the engine shuts down.
        std::function<void(Application&)> shutdown;
        /// Name and version for --help and --version.
        std::string program = "cellburst";
        std::string version = "0.1.0";
    };

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application, or null.
    static Application* Current();

    /// Parses the command line, starts the engine, runs the loop; returns the process exit code
    /// (0 done, 1 start-up failure, 2 bad command line, including an unusable --input file).
    int Run(int argc, const char* const* argv, const Hooks& hooks);

    // The pieces of Run, for tests and the game harness.
    bool Start(const AppOptions& options);
    /// One frame of `realSeconds` (already clamped by the caller for windows).
    void Frame(float realSeconds);
    void Stop();

    void RequestQuit() { _quit = true; }
    bool quitRequested() const { return _quit; }

    const AppOptions& options() const { return _options; }
    Scene& scene() { return *_scene; }
    RenderSystem& renderSystem() { return *_renderSystem; }
    RenderBackend* backend() { return _backend.get(); }
    bool headless() const { return _options.headless; }
    std::int64_t frame() const { return _frame; }
    /// Writes a PNG of the last drawn frame; false when it cannot.
    bool SaveScreenshot(const std::string& path);
    /// The scripted pointer fed at the start of each frame; created empty when no --input file was given,
    /// so harnesses can add steps while running.
    ScriptedInput& Script();

private:
    bool OpenWindow();
    void PollEvents();
    void Draw();
    bool Finished() const;

    AppOptions _options;
    Hooks _hooks;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<RenderSystem> _renderSystem;
    std::unique_ptr<RenderBackend> _backend;
    NullBackend* _nullBackend = nullptr;  // the headless back end without pixels, when that is the one
    std::unique_ptr<ScriptedInput> _script;
    void* _window = nullptr;  // SDL_Window
    bool _sdlVideo = false;
    bool _quit = false;
    bool _started = false;
    std::int64_t _frame = 0;
    double _loopSeconds = 0;
};

}  // namespace engine
