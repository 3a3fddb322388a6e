#include "game/core/GameManager.h"

#include "engine/io/Log.h"
#include "engine/render/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/LanguageManager.h"
#include "game/data/ReloadDataManager.h"
#include "game/data/TestDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ServiceOptions.h"
#include "game/services/UrlController.h"

using VN = ViewNames;

GameManager::GameManager(const StartSceneSettings& settings, UrlController* url, std::string language)
    : urlController(url),
      isTest(settings.isTest),
      withOutSDK(settings.withOutSDK),
      testState(settings.testState),
      _language(std::move(language)) {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

const std::vector<std::string>& GameManager::SoundNames() {
    static const std::vector<std::string> names = {"bgm_1", "coin", "die", "levelGrade", "win", "hit",
                                                   "fu1",   "fu2",  "fu3", "fu4",        "fu5", "bd1",
                                                   "bd2",   "bd3",  "bd4", "bd5",        "boss"};
    return names;
}

void GameManager::Awake() { StartCoroutine(Init()); }

void GameManager::Start() { StartCoroutine(JumpToGame()); }

engine::Routine GameManager::Init() {
    GameData::curTime = GameData::GetTimestamp();
    GameData::GameTest = testState;
    GameData::IsGameManagerTest = isTest;
    GameData::WithOutSDK = withOutSDK;
    // 60 frames per second and a single pointer are what the engine's loop and input already do.

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.IsTestUm = false;
    analytics.SetUmDebug(true);
    analytics.Init();

    // The balance tables were loaded and checked by GameApp::Prepare before the window opened.
    if (!_language.empty() && !LanguageManager::SetLanguageOverride(_language))
        engine::Log::Error("unknown language code " + _language + ", using the system language");
    LanguageManager::Instance().Init();
    // Chinese, Traditional and Korean columns draw with the CJK font.
    engine::Fonts::SetLanguage(LanguageManager::Instance().CurrentColumn());
    GameData::InitPlayerPrefs();

    if (urlController) {
        urlController->Init();
        urlController->GetConfig(GameData::gamePackName, &GameManager::TestAction);
    }

    UIManager& ui = UIManager::Instance();
    GameFacade::Instance().Screens().RegisterViews(ui, ServiceOptions::Current().IsIPhone());
    ui.Init();

    AudioManager::Instance().Init(SoundNames());
    if (GameData::GameTest != GameTestMode::NoTest) TestDataManager::Instance().Init();
    InitEff();
    _initDone = true;
    co_await engine::NextFrame{};
}

engine::Routine GameManager::JumpToGame() {
    UIManager& ui = UIManager::Instance();
    ui.ShowView(VN::BACKGROUND_VIEW, UINotifications::BG_INIT);
    ui.ShowView(VN::TIP_VIEW);
    GameFacade::Instance().SendNotification(CommandNotifications::GAME_MAIN);
    if (GameData::GameTest == GameTestMode::NoTest) AudioManager::Instance().PlayBgm("bgm_1");
    if (!GameData::IsMusice) AudioManager::Instance().SetAllVolume(0, 0);
    if (isTest) {
        std::string error;
        if (!ConfigManager::Instance().InitTest(&error)) engine::Log::Error("test weapon table: " + error);
        GameFacade::Instance().Screens().RegisterTestView(ui);
        ui.ShowView(VN::TEST_VIEW);
    }
    if (GameData::IsTutorialNew()) {
        GameFacade::Instance().Screens().RegisterTutorialView(ui);
        if (GameData::TutorialState == 1) GameFacade::Instance().SendNotification(CommandNotifications::TUTORIAL_SET_STEP);
    }
    ReloadDataManager::Instance().SetData();
    _jumpDone = true;
    co_await engine::NextFrame{};
}

void GameManager::TestAction(const std::string& link) {
    if (link.empty()) return;
    GameData::GARDE_URL = link;
    UIManager::Instance().ShowView(VN::DIALOG_VIEW);
    GameFacade::Instance().SendNotification(UINotifications::DIALOG_DOWNLOAD);
}

void GameManager::InitEff() {
    CoreToBattle& battle = GameFacade::Instance().Battle();
    battle.AddEffAction(1, "VenomBombEffect");
    battle.AddEffAction(2, "MainHitEffAction");
    battle.AddEffAction(3, "Weapon2HitEffAction");
    battle.AddEffAction(4, "Weapon3HitEffAction");
    battle.AddEffAction(5, "Weapon4HitEffAction");
    battle.AddEffAction(6, "Weapon5HitEffAction");
    battle.AddEffAction(7, "Weapon1HitEffAction");
}
