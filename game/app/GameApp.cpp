/*
 * Takes the game from its command-line options to a running start scene and down again. Boot goes
 * through Prepare, which locks the data folder, loads the balance tables and opens the preference
 * store, and then sets up tracing, services and connections before it creates the GameManager. The
 * modules reach each other through links to the objects in OwnSides or to fakes from the options.
 * Shutdown and ResetProcessState both drop the prepared flag and the folder lock, so the next Boot
 * prepares afresh.
 */
#include "game/app/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/io/InstanceLock.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "game/battle/BattleConnections.h"
#include "game/core/AudioManager.h"
#include "game/core/CoreConnections.h"
#include "game/core/GameFacade.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/data/ConfigManager.h"
#include "game/data/EconomyManagers.h"
#include "game/data/GameData.h"
#include "game/data/LanguageManager.h"
#include "game/data/ResetRegistry.h"
#include "game/screens/widgets/SmallWidgets.h"
#include "game/services/CallbackHandler.h"
#include "game/services/GameSettings.h"
#include "game/services/ServiceOptions.h"
#include "game/services/Services.h"
#include "game/screens/ScreenConnections.h"
#include "game/services/UrlController.h"

namespace {

// The game's own side of every connection, alive from one boot to the next reset.
struct OwnSides {
    BattleSide battle;
    BattleGameSide battleGame;
    ItemsSide items;
    BoostsSide boosts;
    ScreensSide screens;
    DataServicesSide dataServices;
};
// Holds null before the first ConnectAll and again after DisconnectAll.
std::unique_ptr<OwnSides>& Own() {
    static std::unique_ptr<OwnSides> sides;
    return sides;
}

// A fake given in the options wins over the game's own side. The result is a reference, so the
// fake has to outlive the connection.
template <class T>
T& Pick(T* fake, T& own) {
    return fake ? *fake : own;
}

// The compiler holds every real side to its whole interface: none of them may stay abstract.
static_assert(!std::is_abstract_v<BattleSide> && !std::is_abstract_v<BattleGameSide> &&
              !std::is_abstract_v<ScreensSide> && !std::is_abstract_v<DataServicesSide> &&
              !std::is_abstract_v<ItemsSide> && !std::is_abstract_v<BoostsSide>);

void ConnectAll(const GameConnectionFakes& f) {
    auto& own = Own();
    // All real sides are built, even those a fake replaces.
    own = std::make_unique<OwnSides>();
    // The casts are needed because Pick deduces one T from both arguments: a DataToServices
    // pointer beside a plain DataServicesSide would not compile. The one screens object serves two
    // links, here as DataToScreens and below as CoreToScreens.
    EconomyManagers::Connect(Pick(f.dataToServices, static_cast<DataToServices&>(own->dataServices)),
                             Pick(f.dataToScreens, static_cast<DataToScreens&>(own->screens)));
    GameFacade::Instance().Connect(Pick(f.coreToBattle, static_cast<CoreToBattle&>(own->battle)),
                                   Pick(f.coreToScreens, static_cast<CoreToScreens&>(own->screens)));
    BattleConnections::Connect(Pick(f.battleToGame, static_cast<BattleToGame&>(own->battleGame)),
                               Pick(f.battleToItems, static_cast<BattleToItems&>(own->items)),
                               Pick(f.battleToBoosts, static_cast<BattleToBoosts&>(own->boosts)));
}

// Both modules are disconnected before the sides are destroyed, or their links would be left
// pointing at freed objects.
void DisconnectAll() {
    EconomyManagers::Disconnect();
    BattleConnections::Disconnect();
    Own().reset();
}
// The variable exists only so that its initialiser registers the reset during static
// initialisation; ResetProcessState later triggers it through ResetAll.
[[maybe_unused]] const bool kReset = ResetRegistry::Add(ResetRegistry::kConnections, "connections", [] { DisconnectAll(); });

// A readable class name for the connection list ("BattleSide", or the mangled name of a test's fake).
template <class T>
std::string ImplementerName(const T* side) {
    // An unconnected link has no side, and typeid of a dereferenced null pointer would throw.
    if (!side) return {};
    // Applied to the object, typeid gives the dynamic class, so a fake behind an interface pointer
    // is reported as itself. The known classes are spelled out because the text of
    // type_info::name() depends on the compiler.
    const std::type_info& t = typeid(*side);
    if (t == typeid(BattleSide)) return "BattleSide";
    if (t == typeid(BattleGameSide)) return "BattleGameSide";
    if (t == typeid(ItemsSide)) return "ItemsSide";
    if (t == typeid(BoostsSide)) return "BoostsSide";
    if (t == typeid(ScreensSide)) return "ScreensSide";
    if (t == typeid(DataServicesSide)) return "DataServicesSide";
    return t.name();
}

template <class T>
ConnectionState State(const Link<T>& link) {
    ConnectionState s;
    s.name = link.Name();
    s.connected = link.Connected();
    s.implementer = ImplementerName(link.Peek());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "PendingItems" is interim, "ItemsPending" is not.
    s.interim = s.implementer.rfind("Pending", 0) == 0;
    return s;
}

}  // namespace

// The handlers capture options by reference, so it has to live until the command line has been
// parsed. A value handler returns its error text, or an empty string once it has stored the value.
void GameApp::DeclareFlags(engine::CommandLine& cl, GameOptions& options) {
    cl.AddSwitch("tester", "tester build: the tester panel and the test weapon table", [&options] {
        options.tester = true;
    });
    cl.AddOption("test-mode", "NAME", "NoTest, Record, RecordUnlimitCoin or GreenColor",
                 [&options](std::string_view v) -> std::string {
                     auto mode = StartSceneSettings::ParseTestMode(v);
                     if (!mode) return "unknown test mode '" + std::string(v) + "'";
                     options.testMode = mode;
                     return {};
                 });
    cl.AddOption("lang", "CODE", "language of the texts (default: the system's)",
                 [&options](std::string_view v) -> std::string {
                     // Parsed only to reject bad codes; the text itself is stored and handed to
                     // GameManager in Boot.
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

StartSceneSettings GameApp::SceneSettings(const GameOptions& options) {
    // The settings file is read only when the options carry no scene of their own.
    StartSceneSettings s = options.scene ? *options.scene : StartSceneSettings::FromFile(StartSceneSettings::DefaultPath());
    // The switch can only turn the tester build on: without it, a true from the scene settings
    // stays. A test mode from the options replaces the one in the settings.
    if (options.tester) s.isTest = true;
    if (options.testMode) s.testState = *options.testMode;
    return s;
}

std::string GameApp::PrefsPath(const engine::Application& app) {
    // Lies in the same folder that Prepare locks, so the lock covers the database too.
    return (std::filesystem::path(app.options().ResolvedDataDir()) / "prefs.sqlite").string();
}

namespace {
// The lock is held as long as this pointer is set.
std::unique_ptr<engine::InstanceLock> g_folderLock;
bool g_prepared = false;

// Start-up refusals and notices go to stderr as well as the log: no screen shows them.
void Tell(const std::string& text) {
    std::fprintf(stderr, "cellburst: %s\n", text.c_str());
}
}  // namespace

bool GameApp::Prepare(engine::Application& app, const GameOptions& options) {
    // Lets a caller prepare ahead of Boot, which then does not lock, load or open anything twice.
    if (g_prepared) return true;
    // The memory store does not use the preference file, so no folder lock is taken for it.
    if (!options.memoryStore) {
        std::string error, warning;
        g_folderLock = engine::InstanceLock::Acquire(app.options().ResolvedDataDir(), error, warning);
        if (!g_folderLock) {
            engine::Log::Error(error);
            Tell(error);
            return false;
        }
        // A warning comes with a lock that was obtained, so it is passed on and start-up
        // continues.
        if (!warning.empty()) {
            engine::Log::Warn(warning);
            Tell(warning);
        }
    }
    std::string tables, testTable;
    // A fault here does not return at once: the tester tables are still read, so one run reports
    // the faults of both.
    bool good = ConfigManager::Instance().Init(&tables);  // logs each fault
    // The tester build also reads its weapon presets.
    if (SceneSettings(options).isTest && !ConfigManager::Instance().InitTest(&testTable)) {
        // The line break goes in only when the first text is not empty.
        tables += (tables.empty() ? "" : "\n") + testTable;
        good = false;
    }
    // Checked before the preference store is opened, so broken tables stop the start without
    // touching it.
    if (!good) {
        Tell("the balance tables are broken, the game cannot start:\n" + tables);
        return false;
    }
    if (options.memoryStore) {
        engine::Prefs::Install(engine::MakeMemoryPrefStore());
    } else {
        engine::PrefOpen store = engine::OpenPrefStore(PrefsPath(app));
        // A missing store stops the start with its error, while a notice comes beside a usable
        // store and is only shown.
        if (!store.store) {
            Tell(store.error);
            return false;
        }
        if (!store.notice.empty()) Tell(store.notice);
        engine::Prefs::Install(std::move(store.store));
    }
    // Set last, so a Prepare that failed runs in full when called again.
    g_prepared = true;
    return true;
}

bool GameApp::Boot(engine::Application& app, const GameOptions& options) {
    if (!Prepare(app, options)) return false;
    engine::RegisterUiComponents();
    RegisterSmallWidgets();

    // The game's facade first, so nothing creates a plain framework facade before it.
    GameFacade::Instance();
    // Both callbacks look the facade up at each call instead of keeping a reference to it.
    GameData::Notifier = [](const std::string& name) { GameFacade::Instance().SendNotification(name); };
    GameData::BodyNotifier = [](const std::string& name, const std::any& body) {
        GameFacade::Instance().SendNotification(name, body);
    };
    GameTrace::RegisterBodySummaries();
    // Started ahead of services, connections and managers, so notifications sent while those are
    // set up can be traced. A trace that cannot start ends the boot.
    if (!GameTrace::Start(options.traceFile, options.keepTrace)) return false;

    if (options.recordingServices)
        Services::InstallRecording(ServiceOptions::Current());
    else
        Services::InstallDesktop(ServiceOptions::Current(), !app.headless());
    GameSettings::ApplyToGameData();
    EconomyManagers::Install();
    ConnectAll(options.fakes);
    BattleConnections::Install();
    ScreensSide::Install();

    // The start scene: camera, main canvas, then the manager that builds everything else.
    engine::GameObject::Create("MainCamera");
    engine::GameObject* canvas = engine::GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();

    engine::GameObject::Create(GameSettings::String("hostReceiverObject", CallbackHandler::kDefaultObjectName))
        ->AddComponent<CallbackHandler>();

    StartSceneSettings scene = SceneSettings(options);
    // Stays null when the scene settings leave the controller out, and GameManager is then given
    // that null.
    UrlController* url = nullptr;
    if (scene.urlController) url = engine::GameObject::Create("UrlController")->AddComponent<UrlController>();
    engine::GameObject* manager = engine::GameObject::Create("GameManager");
    manager->AddComponent<GameManager>(scene, url, options.lang);
    return true;
}

void GameApp::AfterFrame(engine::Application& /*app*/) { GameTrace::Flush(); }

// The trace stops before the services do, so it does not cover their shutdown. The reset registry
// is not run from here, so this function does not itself drop the connections.
void GameApp::Shutdown(engine::Application& /*app*/) {
    g_prepared = false;
    g_folderLock.reset();
    GameTrace::Stop();
    Services::Shutdown();
    // Sources belong to the audio system the engine closes next.
    AudioManager::ResetInstance();
}

// Goes further than Shutdown by running every registered reset, among them the one that
// disconnects the modules and frees their sides. A later Boot then connects new ones.
void GameApp::ResetProcessState() {
    g_prepared = false;
    g_folderLock.reset();
    ResetRegistry::ResetAll();
}

// Returns a snapshot in fixed order: the two links of the facade, three of the battle and two of
// the economy managers. Later changes to a link do not show in a list already returned.
std::vector<ConnectionState> GameApp::Connections() {
    std::vector<ConnectionState> list;
    GameFacade& facade = GameFacade::Instance();
    list.push_back(State(facade.BattleLink()));
    list.push_back(State(facade.ScreensLink()));
    list.push_back(State(BattleConnections::GameLink()));
    list.push_back(State(BattleConnections::ItemsLink()));
    list.push_back(State(BattleConnections::BoostsLink()));
    list.push_back(State(EconomyManagers::ServicesLink()));
    list.push_back(State(EconomyManagers::ScreensLink()));
    return list;
}
