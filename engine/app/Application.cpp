/*
 * Carries a run from the command line to the exit code. Run parses the flags, calls Start and the
 * boot hook, repeats Frame until Finished says so, then saves any screenshot and calls Stop. Start
 * chooses between a window, an offscreen software renderer and a null back end, and the frame code
 * works through whichever it made. Tests and harnesses may call Start, Frame and Stop themselves,
 * in that order. Clock, input, timers, tweens, camera and audio are reached through static calls,
 * so two applications running at once would share them.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {
// Not an owner. Start sets it and only the destructor clears it, so it still points at the
// application after Stop.
Application* g_current = nullptr;

// Headless screenshots are drawn at the window's size by the software renderer.
constexpr int kShotWidth = Application::kWindowWidth;
constexpr int kShotHeight = Application::kWindowHeight;
}  // namespace

Application::Application() = default;

Application::~Application() {
    // Covers callers that used Start directly and never called Stop; after Run this flag is
    // already false.
    if (_started) Stop();
    if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }

int Application::Run(int argc, const char* const* argv, const Hooks& hooks) {
    // Kept as a member because Start, Frame and Stop call the hooks later.
    _hooks = hooks;
    AppOptions options;
    CommandLine cl;
    options.Declare(cl);
    if (hooks.declareFlags) hooks.declareFlags(cl);
    std::string error;
    if (!cl.Parse(argc, argv, error)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", hooks.program.c_str(), error.c_str(),
                     hooks.program.c_str());
        return 2;
    }
    // Looked at only after the whole line has parsed, so --help next to an unknown flag still ends
    // with code 2.
    if (options.help) {
        std::fputs(cl.Help(hooks.program).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", hooks.program.c_str(), hooks.version.c_str());
        return 0;
    }
    if (!options.inputFile.empty()) {
        // A script is part of the command line: a bad one is refused like a bad flag.
        auto script = std::make_unique<ScriptedInput>();
        // Loading before Start gives a bad script exit code 2 instead of 1. Start then finds
        // _script set and does not read the file again.
        if (!script->LoadFile(options.inputFile, error)) {
            std::fprintf(stderr, "%s: bad --input file: %s\n", hooks.program.c_str(), error.c_str());
            return 2;
        }
        _script = std::move(script);
    }
    if (!Start(options)) return 1;
    if (_hooks.boot && !_hooks.boot(*this)) {
        Log::Error("start-up failed");
        Stop();
        return 1;
    }

    // Taken after the boot hook, so the time spent loading does not count towards the first frame.
    std::uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!Finished()) {
        float dt = kFixedStep;
        if (!_options.headless) {
            std::uint64_t now = SDL_GetPerformanceCounter();
            dt = static_cast<float>(static_cast<double>(now - last) / freq);
            last = now;
            // After a 2 s stall the game moves on by 0.1 s and the rest is dropped, since last has
            // already been set to now.
            dt = std::clamp(dt, 0.0f, kMaxFrame);
        }
        Frame(dt);
        if (!_options.headless) {
            // Without vsync, pace to about 60 frames per second.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
            // The time spent counts from the start of this frame. After 5 ms of work about 11.67
            // ms remain, and the cast makes that an 11 ms delay. Once less than 2 ms remain, as
            // when presenting has already waited for vsync, there is no delay at all.
            if (spent < kFixedStep - 0.002) SDL_Delay(static_cast<Uint32>((kFixedStep - spent) * 1000.0));
        }
    }
    int code = 0;
    // Has to come before Stop, which destroys the back end holding the picture. A failed write
    // changes the exit code but not the shutdown.
    if (!_options.screenshotFile.empty() && !SaveScreenshot(_options.screenshotFile)) code = 1;
    Stop();
    return code;
}

bool Application::Start(const AppOptions& options) {
    _options = options;
    g_current = this;
    _quit = false;
    _frame = 0;
    _loopSeconds = 0;
    Time::Reset();

    // Done before the other steps so that errors logged further down can reach the file.
    if (!_options.logFile.empty() && !Log::SetFile(_options.logFile)) {
        std::fprintf(stderr, "cannot open log file %s\n", _options.logFile.c_str());
        return false;
    }
    if (_options.clockMs) {
        // The offset is the one in force at the pinned time, not today's, so a pinned summer date
        // gets summer time where the local zone has it.
        int offset = SystemClock().UtcOffsetMinutesAt(*_options.clockMs);
        Clock::Use(std::make_unique<FixedClock>(*_options.clockMs, offset));
    }
    // Without --seed the system clock supplies the seed, even when --clock-ms has pinned the
    // game's clock; repeatable random numbers therefore need --seed.
    Random::Seed(_options.seed.value_or(static_cast<std::uint64_t>(SystemClock().UtcNowMs())));

    if (!_options.assetsDir.empty()) {
        std::vector<std::filesystem::path> roots = Resources::Roots();
        roots.insert(roots.begin(), _options.assetsDir);
        Resources::SetRoots(std::move(roots));
    }
    // Only for callers that come here directly; Run has loaded the script by now.
    if (!_options.inputFile.empty() && !_script) {
        _script = std::make_unique<ScriptedInput>();
        std::string error;
        if (!_script->LoadFile(_options.inputFile, error)) {
            std::fprintf(stderr, "bad --input file: %s\n", error.c_str());
            Log::Error("bad --input file: " + error);
            return false;
        }
    }
    Input::Reset();
    if (_hooks.beforeWindow && !_hooks.beforeWindow(*this)) return false;

    // Templates name engine components by type; the game registers its own in its boot hook.
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterPhysicsComponents();

    _scene = std::make_unique<Scene>();
    _renderSystem = std::make_unique<RenderSystem>();
    Physics2D::Reset();

    if (_options.headless) {
        // A screenshot needs real pixels, so this headless case gets the software renderer; other
        // headless runs draw nothing.
        if (!_options.screenshotFile.empty()) {
            _backend = SdlBackend::CreateOffscreen(kShotWidth, kShotHeight);
            if (!_backend) {
                Log::Error("cannot create the offscreen renderer for --screenshot");
                return false;
            }
        } else {
            auto null = std::make_unique<NullBackend>(kShotWidth, kShotHeight);
            // Taken before the move below empties the local pointer. _backend is the owner, and
            // Stop clears this alias before releasing it.
            _nullBackend = null.get();
            _backend = std::move(null);
        }
        AudioSystem::OpenMain(AudioMode::Recording);
    } else {
        if (!OpenWindow()) return false;
        AudioSystem::OpenMain(AudioMode::Device);
    }
    // The size comes from the back end, so this must follow its creation.
    Camera::Main().SetOutputSize(_backend->width(), _backend->height());
    // Set last, so Stop and the destructor treat the application as running only after every step
    // has succeeded.
    _started = true;
    return true;
}

bool Application::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
        std::fprintf(stderr, "cannot open a window: %s (try --headless)\n", SDL_GetError());
        return false;
    }
    // Records that the subsystem is up, so that Stop shuts down only what was started here.
    _sdlVideo = true;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as touch events, once
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_Window* window = SDL_CreateWindow("Cellburst", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("cannot create the window: ") + SDL_GetError());
        std::fprintf(stderr, "cannot open a window: %s (try --headless)\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window, 270, 480);
    _window = window;
    _backend = SdlBackend::CreateForWindow(window);
    if (!_backend) {
        Log::Error("cannot create the renderer");
        return false;
    }
    return true;
}

void Application::PollEvents() {
    // Headless runs do not start SDL video and have no window, so there is nothing to poll.
    if (!_sdlVideo) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // Only raises the flag: the rest of this frame still runs, and Run leaves the loop at
            // its next check.
            _quit = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Camera::Main().SetOutputSize(_backend->width(), _backend->height());
            continue;
        }
        // Mouse and touch positions come in window points, which differ from pixels on HiDPI screens.
        int w = 0, h = 0;
        SDL_GetWindowSize(static_cast<SDL_Window*>(_window), &w, &h);
        Input::HandleSdlEvent(e, w, h);
    }
}

// Game systems take their steps from Time, which BeginFrame has just set, while the clock, the
// audio and the loop's own total take realSeconds unchanged.
void Application::Frame(float realSeconds) {
    Time::BeginFrame(realSeconds);
    Clock::Current().Step(realSeconds);

    // Input poll.
    Input::BeginFrame();
    PollEvents();
    // _frame is still the number of the current frame here, so a script step for frame 0 acts in
    // the first one. Feeding after the poll puts scripted input behind real events of the same
    // frame.
    if (_script) _script->Feed(_frame);

    Dispatcher::Main().Drain();
    EventSystem::Dispatch();
    Physics2D::Step();
    Timers::Update(Time::deltaTime, Time::unscaledDeltaTime);
    _scene->RunUpdates();
    _scene->RunRoutines(Time::deltaTime, Time::unscaledDeltaTime);
    Tweens::Update(Time::deltaTime, Time::unscaledDeltaTime);
    _scene->RunLateUpdates();
    // Late enough that every update, routine and tween of the frame still finds its objects, and
    // early enough that destroyed ones are not drawn.
    _scene->FlushDestroys();
    AudioSystem::Main().Update(realSeconds);

    Draw();
    // Raised before the hook, so afterFrame sees the number of finished frames: 1 after the first.
    ++_frame;
    _loopSeconds += realSeconds;
    if (_hooks.afterFrame) _hooks.afterFrame(*this);
}

void Application::Draw() {
    // A headless back end that records nothing would throw the collected list away; it still counts
    // the frame.
    if (_nullBackend && !_nullBackend->record) {
        _nullBackend->Render(_renderSystem->drawList());
        return;
    }
    _renderSystem->Render(*_scene, *_backend);
    // A window shows the frame; a requested screenshot of it is taken at the end from the last frame.
    if (_window && !(_options.screenshotFile.size() && Finished())) _backend->Present();
}

// A negative limit is off, and with both limits set the first one reached ends the run. A limit of
// 0 ends it before any frame. The 1e-9 absorbs rounding in the summed steps, which could otherwise
// cost an extra frame. Headless with --seconds 1, the total is about 0.983 after 59 steps and just
// over 1 after 60, so 60 frames run.
bool Application::Finished() const {
    if (_quit) return true;
    if (_options.frames >= 0 && _frame >= _options.frames) return true;
    if (_options.seconds >= 0 && _loopSeconds + 1e-9 >= _options.seconds) return true;
    return false;
}

ScriptedInput& Application::Script() {
    if (!_script) _script = std::make_unique<ScriptedInput>();
    return *_script;
}

bool Application::SaveScreenshot(const std::string& path) {
    if (!_backend) return false;
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder and skips this. The error code keeps a failure from
    // throwing; if the folder is missing, the write below reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!_backend->SaveScreenshot(path)) {
        std::fprintf(stderr, "cannot write the screenshot %s\n", path.c_str());
        return false;
    }
    return true;
}

void Application::Stop() {
    // Makes repeated calls harmless, such as the destructor's after Run.
    if (!_started) return;
    // Runs first, while the scene, renderer and audio still exist for the game to use.
    if (_hooks.shutdown) _hooks.shutdown(*this);
    _started = false;
    // Tweens and timers can refer to scene objects, so they are dropped before the scene is.
    Tweens::KillAll();
    Timers::Clear();
    _scene.reset();
    Physics2D::Reset();
    AudioSystem::CloseMain();
    if (_options.clockMs) Clock::UseSystem();
    _nullBackend = nullptr;
    // The renderer was created for the window, so it is released before the window is destroyed.
    _backend.reset();
    _renderSystem.reset();
    _script.reset();
    if (_window) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
        _window = nullptr;
    }
    if (_sdlVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _sdlVideo = false;
    }
    Log::SetFile("");
}

}  // namespace engine
