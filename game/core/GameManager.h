#pragma once
// The one object the game starts from. Its two routines bring an empty scene to the first main screen:
// `Init` runs when the component is created, `JumpToGame` before its first frame; each runs its whole
// body at once, waits one frame and ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/core/StartSceneSettings.h"
#include "game/data/GameEnums.h"

class UrlController;

class GameManager : public engine::Component {
public:
    /// `urlController` is the scene's web-service client (null when the scene has none); `language` is
    /// the --lang code ("" = the device's language).
    GameManager(const StartSceneSettings& settings, UrlController* urlController, std::string language = {});

    // Scene settings.
    UrlController* urlController = nullptr;
    bool isTest = false;
    bool withOutSDK = false;
    GameTestMode testState = GameTestMode::NoTest;

    void Awake() override;
    void Start() override;

    engine::Routine Init();
    engine::Routine JumpToGame();
    /// The web service's answer: a link opens the download dialog.
    static void TestAction(const std::string& link);
    void InitEff();

    /// The 17 clips loaded at start, in order.
    static const std::vector<std::string>& SoundNames();

    bool initDone() const { return _initDone; }
    bool jumpDone() const { return _jumpDone; }

private:
    std::string _language;
    bool _initDone = false;
    bool _jumpDone = false;
};
