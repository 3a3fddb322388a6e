/*
 * Takes the game from command-line options to a running scene and back down again. DeclareFlags
 * fills GameOptions, Prepare secures the data folder, tables and preferences, and Boot calls
 * Prepare before it installs the services and connections and creates the GameManager. AfterFrame
 * writes out the trace, Shutdown releases what a run holds, and ResetProcessState also clears the
 * singletons so another run can start in the same process. The folder lock and the prepared flag
 * are process-wide, so only one game at a time fits this design.
 */
#include "game/core/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/io/InstanceLock.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "game/core/AudioManager.h"
#include "game/battle/BattleConnections.h"
#include "game/core/CoreConnections.h"
#include "game/core/GameFacade.h"
#include "game/core/GameFlowCommand.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/EconomyManagers.h"
#include "game/data/GameData.h"
#include "game/data/LanguageManager.h"
#include "game/screens/widgets/SmallWidgets.h"
#include "game/services/CallbackHandler.h"
#include "game/services/GameSettings.h"
#include "game/services/ServiceOptions.h"
#include "game/services/Services.h"
#include "game/services/UrlController.h"

// The handlers capture `options` by reference, so it must outlive the parsing. For options with a
// value, an empty return string means accepted and other text is the error.
void GameApp::DeclareFlags(engine::CommandLine& cl, GameOptions& options) {
    cl.AddSwitch("tester", "tester build: the tester panel and the test weapon table", [&options] {
        options.tester = true;
    });
    // An unknown name is refused and leaves testMode unset, so the scene's own test state stays in
    // force.
    cl.AddOption("test-mode", "NAME", "NoTest, Record, RecordUnlimitCoin or GreenColor",
                 [&options](std::string_view v) -> std::string {
                     auto mode = StartSceneSettings::ParseTestMode(v);
                     if (!mode) return "unknown test mode '" + std::string(v) + "'";
                     options.testMode = mode;
                     return {};
                 });
    // The code is checked here already, so a wrong one is reported at the command line; the text
    // itself is kept and applied later through GameManager.
    cl.AddOption("lang", "CODE", "language of the texts (default: the system's)",
                 [&options](std::string_view v) -> std::string {
                     if (LanguageManager::ParseLanguageCode(v) == SystemLanguage::Unknown)
                         return "unusable language code '" + std::string(v) + "'";
                     options.lang = std::string(v);
                     return {};
                 });
    cl.AddOption("trace", "FILE", "every notification as a JSON line", [&options](std::string_view v) -> std::string {
        if (v.empty()) return "empty trace file name";
        options.traceFile = std::string(v);
        return {};
    });
    ServiceOptions::Current().Declare(cl);
}

// Settings given in the options replace the file altogether, and the flags are then laid on top.
// The tester switch can only turn the test build on: without it, an isTest already set in the
// scene stays true.
StartSceneSettings GameApp::SceneSettings(const GameOptions& options) {
    StartSceneSettings s = options.scene ? *options.scene : StartSceneSettings::FromFile(StartSceneSettings::DefaultPath());
    if (options.tester) s.isTest = true;
    if (options.testMode) s.testState = *options.testMode;
    return s;
}

std::string GameApp::PrefsPath(const engine::Application& app) {
    return (std::filesystem::path(app.options().ResolvedDataDir()) / "prefs.sqlite").string();
}

namespace {
// Held from Prepare until Shutdown or ResetProcessState; it stays null with a memory store, which
// uses no folder.
std::unique_ptr<engine::InstanceLock> g_folderLock;
bool g_prepared = false;

// Start-up refusals and notices go to stderr as well as the log: no screen shows them.
void Tell(const std::string& text) {
    std::fprintf(stderr, "cellburst: %s\n", text.c_str());
}
}  // namespace

// Can be called ahead of Boot, which calls it again: after a success the flag makes the second
// call return at once. The steps run from lock to tables to preferences, so a broken table stops
// the start before the preference store is opened.
bool GameApp::Prepare(engine::Application& app, const GameOptions& options) {
    if (g_prepared) return true;
    if (!options.memoryStore) {
        std::string error, warning;
        // Acquire reports in two ways: a null lock with an error ends the start, while a lock with
        // a warning lets it go on.
        g_folderLock = engine::InstanceLock::Acquire(app.options().ResolvedDataDir(), error, warning);
        if (!g_folderLock) {
            engine::Log::Error(error);
            Tell(error);
            return false;
        }
        if (!warning.empty()) {
            engine::Log::Warn(warning);
            Tell(warning);
        }
    }
    std::string tables, testTable;
    bool good = ConfigManager::Instance().Init(&tables);  // logs each fault
    // The tester build also reads its weapon presets.
    if (SceneSettings(options).isTest && !ConfigManager::Instance().InitTest(&testTable)) {
        // Gathers both fault texts so that one message shows them together. The line break is
        // added only when the first text is not empty.
        tables += (tables.empty() ? "" : "\n") + testTable;
        good = false;
    }
    if (!good) {
        Tell("the balance tables are broken, the game cannot start:\n" + tables);
        return false;
    }
    // The memory store leaves nothing on disk, so a run with it neither reads nor changes the
    // player's saved preferences.
    if (options.memoryStore) {
        engine::Prefs::Install(engine::MakeMemoryPrefStore());
    } else {
        engine::PrefOpen store = engine::OpenPrefStore(PrefsPath(app));
        if (!store.store) {
            Tell(store.error);
            return false;
        }
        // A notice comes with a usable store, so it is shown and the start continues, unlike the
        // error above.
        if (!store.notice.empty()) Tell(store.notice);
        engine::Prefs::Install(std::move(store.store));
    }
    g_prepared = true;
    return true;
}

// The order matters: preferences come before anything that reads them, and the facade, services
// and connections come before GameManager, whose construction sets off the rest of the game. A
// false return means that preparation or the trace file failed, and no scene object has been
// created yet.
bool GameApp::Boot(engine::Application& app, const GameOptions& options) {
    if (!Prepare(app, options)) return false;
    engine::RegisterUiComponents();
    RegisterSmallWidgets();

    // The game's facade first, so nothing creates a plain framework facade before it.
    GameFacade::Instance();
    // The data layer sends notifications through these two functions, so it does not have to know
    // the facade that lies above it.
    GameData::Notifier = [](const std::string& name) { GameFacade::Instance().SendNotification(name); };
    GameData::BodyNotifier = [](const std::string& name, const std::any& body) {
        GameFacade::Instance().SendNotification(name, body);
    };
    GameTrace::RegisterBodySummaries();
    // The trace starts before the services and the scene, so notifications sent while they are set
    // up can be recorded too.
    if (!GameTrace::Start(options.traceFile, options.keepTrace)) return false;

    if (options.recordingServices)
        Services::InstallRecording(ServiceOptions::Current());
    else
        Services::InstallDesktop(ServiceOptions::Current(), !app.headless());
    GameSettings::ApplyToGameData();
    EconomyManagers::Install();
    CoreConnections::Install();
    BattleConnections::Install();

    // The start scene: camera, main canvas, then the manager that builds everything else.
    engine::GameObject::Create("MainCamera");
    engine::GameObject* canvas = engine::GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();

    // The object's name can be set in the game settings, with the handler's default as the
    // fallback, because the host addresses its callbacks to an object by name.
    engine::GameObject::Create(GameSettings::String("hostReceiverObject", CallbackHandler::kDefaultObjectName))
        ->AddComponent<CallbackHandler>();

    StartSceneSettings scene = SceneSettings(options);
    // Stays null when the scene does not ask for a UrlController, so GameManager has to accept a
    // null pointer.
    UrlController* url = nullptr;
    if (scene.urlController) url = engine::GameObject::Create("UrlController")->AddComponent<UrlController>();
    engine::GameObject* manager = engine::GameObject::Create("GameManager");
    manager->AddComponent<GameManager>(scene, url, options.lang);
    return true;
}

// Flushing after each frame keeps the trace file nearly complete even if the process ends
// abruptly.
void GameApp::AfterFrame(engine::Application& /*app*/) { GameTrace::Flush(); }

// Clearing the flag makes a later Boot prepare from the beginning and take the folder lock again.
void GameApp::Shutdown(engine::Application& /*app*/) {
    g_prepared = false;
    g_folderLock.reset();
    GameTrace::Stop();
    Services::Shutdown();
    // Sources belong to the audio system the engine closes next.
    AudioManager::ResetInstance();
}

// Goes further than Shutdown: it also drops the views, the facade, loaded tables, the language
// override and game data, so values from one run do not leak into the next. The installed
// preference store is not touched here; the next Prepare installs a new one.
void GameApp::ResetProcessState() {
    g_prepared = false;
    g_folderLock.reset();
    GameTrace::Stop();
    GameTrace::Clear();
    UIManager::ResetInstance();
    AudioManager::ResetInstance();
    ResourceManager::ResetInstance();
    engine::Facade::ResetInstance();
    Services::Reset();
    GameData::ResetToDefaults();
    EconomyManagers::ResetAll();
    CoreConnections::Clear();
    BattleConnections::Clear();
    LanguageManager::ClearLanguageOverride();
    ConfigManager::Instance().Clear();
    GameFlowData::Reset();
}
