#pragma once
// The four settings of the start scene, read from settings/game.json ("urlController", "isTest",
// "withOutSDK", "testState") and overridable from the command line.
#include <optional>
#include <string>
#include <string_view>

#include "game/data/GameEnums.h"

struct StartSceneSettings {
    bool urlController = true;  // the scene carries the web-service client
    bool isTest = false;
    bool withOutSDK = false;
    GameTestMode testState = GameTestMode::NoTest;

    /// The settings file's values; defaults for missing keys, an error line for malformed ones.
    static StartSceneSettings FromFile(const std::string& path);
    static StartSceneSettings FromJsonText(std::string_view text, const std::string& source);
    /// The build's settings file (settings/game.json).
    static std::string DefaultPath();
    /// "NoTest" | "Record" | "RecordUnlimitCoin" | "GreenColor" (or the number).
    static std::optional<GameTestMode> ParseTestMode(std::string_view text);
};
