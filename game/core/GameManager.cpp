/*
 * Brings an empty scene to the main screen in two stages. Init copies the scene's settings to
 * GameData, sets up language, saved values, views, audio and hit effects; JumpToGame then shows
 * the first views and sends GAME_MAIN, which GameFlowCommand answers. The order matters, because
 * JumpToGame shows views by the names Init registered and reads the test mode Init stored. The
 * test and tutorial views are registered only in JumpToGame, when their conditions hold.
 */
#include "game/core/GameManager.h"

#include "engine/io/Log.h"
#include "game/core/AudioManager.h"
#include "game/core/BattleHooks.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/ManagerHooks.h"
#include "game/core/ServiceShims.h"
#include "game/core/StubScreens.h"
#include "game/screens/exchange/ConversionView.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/itemshop/PropShopView.h"
#include "game/screens/luckydraw/LuckyDrawBoxView.h"
#include "game/screens/dialogue/DialogueView.h"
#include "game/screens/level/LevelView.h"
#include "game/screens/story/StoryView.h"
#include "game/screens/tutorial/TutorialView.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/screens/dialog/DialogView.h"
#include "game/screens/tasks/DailyTaskView.h"
#include "game/services/UrlController.h"

using VN = ViewNames;

GameManager::GameManager(const StartSceneSettings& settings, UrlController* url, std::string language)
    : urlController(url),
      isTest(settings.isTest),
      withOutSDK(settings.withOutSDK),
      testState(settings.testState),
      _language(std::move(language)) {
    // All the work happens in Awake and Start, so the component asks for no per-frame calls.
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

const std::vector<std::string>& GameManager::SoundNames() {
    // Built on the first call and kept until exit, so the returned reference stays valid. The
    // track that JumpToGame plays has to be in this list.
    static const std::vector<std::string> names = {"bgm_1", "coin", "die", "levelGrade", "win", "hit",
                                                   "fu1",   "fu2",  "fu3", "fu4",        "fu5", "bd1",
                                                   "bd2",   "bd3",  "bd4", "bd5",        "boss"};
    return names;
}

void GameManager::Awake() { StartCoroutine(Init()); }

void GameManager::Start() { StartCoroutine(JumpToGame()); }

engine::Routine GameManager::Init() {
    // Start of the load-time measurement; GameFlowCommand::GameMain subtracts it from the
    // timestamp on the first load.
    GameData::curTime = GameData::GetTimestamp();
    GameData::GameTest = testState;
    GameData::IsGameManagerTest = isTest;
    GameData::WithOutSDK = withOutSDK;
    // 60 frames per second and a single pointer are what the engine's loop and input already do.

    ServiceShims::Get().AnalyticsInit(false, true);

    // The balance tables were loaded and checked by GameApp::Prepare before the window opened.
    IManagerHooks::Get().LanguageInit(_language);
    GameData::InitPlayerPrefs();

    // A scene without a web client skips this. The callback is a static function, so it holds no
    // pointer to this component.
    if (urlController) {
        urlController->Init();
        urlController->GetConfig(GameData::gamePackName, &GameManager::TestAction);
    }

    UIManager& ui = UIManager::Instance();
    // Both variants take the same name, so code that shows the background need not know the
    // platform.
    if (ServiceShims::IsIPhone())
        ui.RegisterView(VN::BACKGROUND_VIEW, std::make_unique<BackgroundView>());
    else
        ui.RegisterView(VN::BACKGROUND_VIEW, std::make_unique<OldBackgroundView>());
    ui.RegisterView(VN::MAIN_VIEW, std::make_unique<MainView>());
    ui.RegisterView(VN::BATTLE_VIEW, std::make_unique<BattleView>());
    ui.RegisterView(VN::RESULT_VIEW, std::make_unique<ResultView>());
    ui.RegisterView(VN::PROPERTY_VIEW, std::make_unique<PropertyView>());
    ui.RegisterView(VN::DIALOG_VIEW, std::make_unique<DialogView>());
    ui.RegisterView(VN::GRADE_VIEW, std::make_unique<GradeView>());
    ui.RegisterView(VN::TASK_VIEW, std::make_unique<DailyTaskView>());
    ui.RegisterView(VN::TIP_VIEW, std::make_unique<TipView>());
    ui.RegisterView(VN::CONVERSION_VIEW, std::make_unique<ConversionView>());
    ui.RegisterView(VN::SHOP_VIEW, std::make_unique<ShopView>());
    ui.RegisterView(VN::PROPSHOP_VIEW, std::make_unique<PropShopView>());
    ui.RegisterView(VN::LUCK_BOX_DRAW_VIEW, std::make_unique<LuckyDrawBoxView>());
    ui.RegisterView(VN::DIALOGUE_VIEW, std::make_unique<DialogueView>());
    ui.RegisterView(VN::LEVEL_VIEW, std::make_unique<LevelView>());
    ui.RegisterView(VN::STORY_VIEW, std::make_unique<StoryView>());
    ui.Init();

    AudioManager::Instance().Init(SoundNames());
    if (GameData::GameTest != GameTestMode::NoTest) IManagerHooks::Get().TestDataInit();
    InitEff();
    // Set before the wait, so initDone() is true as soon as the body has run, not a frame later.
    _initDone = true;
    // Besides waiting, this makes the function a coroutine, which is why it needs no return
    // statement.
    co_await engine::NextFrame{};
}

engine::Routine GameManager::JumpToGame() {
    UIManager& ui = UIManager::Instance();
    ui.ShowView(VN::BACKGROUND_VIEW, UINotifications::BG_INIT);
    ui.ShowView(VN::TIP_VIEW);
    GameFacade::Instance().SendNotification(CommandNotifications::GAME_MAIN);
    if (GameData::GameTest == GameTestMode::NoTest) AudioManager::Instance().PlayBgm("bgm_1");
    // Comes after PlayBgm, so with music turned off the track is started but both volumes are set
    // to zero.
    if (!GameData::IsMusice) AudioManager::Instance().SetAllVolume(0, 0);
    if (isTest) {
        std::string error;
        // A table that fails to load is only logged; the test view opens all the same.
        if (!ConfigManager::Instance().InitTest(&error)) engine::Log::Error("test weapon table: " + error);
        ui.RegisterView(VN::TEST_VIEW, std::make_unique<TestView>());
        ui.ShowView(VN::TEST_VIEW);
    }
    if (GameData::IsTutorialNew()) {
        ui.RegisterView(VN::TUTORIAL_VIEW, std::make_unique<TutorialView>());
        // On the first load GameMain does not send this step, so it is sent from here, once the
        // view that shows it is registered.
        if (GameData::TutorialState == 1) GameFacade::Instance().SendNotification(CommandNotifications::TUTORIAL_SET_STEP);
    }
    IManagerHooks::Get().ReloadSetData();
    _jumpDone = true;
    co_await engine::NextFrame{};
}

void GameManager::TestAction(const std::string& link) {
    // An empty answer opens no dialog. Otherwise the link is stored before the view is told, so it
    // is in place when DIALOG_DOWNLOAD arrives.
    if (link.empty()) return;
    GameData::GARDE_URL = link;
    UIManager::Instance().ShowView(VN::DIALOG_VIEW);
    GameFacade::Instance().SendNotification(UINotifications::DIALOG_DOWNLOAD);
}

void GameManager::InitEff() {
    IBattleHooks& battle = IBattleHooks::Get();
    // The IDs do not follow the weapon numbers: weapon 2 has ID 3, weapon 5 has ID 6 and weapon 1
    // has ID 7.
    battle.AddEffAction(1, "VenomBombEffect");
    battle.AddEffAction(2, "MainHitEffAction");
    battle.AddEffAction(3, "Weapon2HitEffAction");
    battle.AddEffAction(4, "Weapon3HitEffAction");
    battle.AddEffAction(5, "Weapon4HitEffAction");
    battle.AddEffAction(6, "Weapon5HitEffAction");
    battle.AddEffAction(7, "Weapon1HitEffAction");
}
