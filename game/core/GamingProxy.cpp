#include "game/core/GamingProxy.h"

#include <charconv>
#include <string>

#include "engine/io/Log.h"
#include "engine/time/Timer.h"
#include "game/core/GameFacade.h"
#include "game/services/AnalyticsManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

void GamingProxy::SetLevelData() {
    if (GameData::GameTest == GameTestMode::NoTest) {
        std::string ab = AnalyticsManager::Instance().GetABTestKey(GameData::REVIVE_STATE_KEY);
        if (!ab.empty()) {
            int v = 0;
            auto res = std::from_chars(ab.data(), ab.data() + ab.size(), v);
            // A malformed A/B answer must not stop the level; the stored revive type stays.
            if (res.ec == std::errc() && res.ptr == ab.data() + ab.size())
                GameData::ReviveType = static_cast<::ReviveType>(v);
            else
                engine::Log::Error(std::string("A/B value of ") + GameData::REVIVE_STATE_KEY +
                                   " is not an integer: " + ab);
        }
        switch (GameData::ReviveType) {
            case ::ReviveType::UnLimite: GameData::ReviveCountMax = 99999; break;
            case ::ReviveType::Three: GameData::ReviveCountMax = 3; break;
            default: GameData::ReviveCountMax = 1; break;
        }
    }
    const auto& levels = ConfigManager::Instance().LevelJson;
    // A negative saved level is as much outside the table as one past its end.
    if (GameData::CurLevel >= 0 && GameData::CurLevel < static_cast<int>(levels.size())) {
        const LevelStruct& row = levels[static_cast<size_t>(GameData::CurLevel)];
        GameData::LevelType = static_cast<::LevelType>(row.Type);
        _levelReady = true;
        GameFacade::Instance().Battle().BallInit(GameData::CurLevel, row);
    } else {
        _levelReady = false;
        engine::Log::Error("levelJson is null:" + std::to_string(GameData::CurLevel));
    }
}

void GamingProxy::Start() {
    // Without a level row there is nothing to spawn; starting the spawner would read past the table.
    if (!_levelReady) return;
    engine::Timer::Register(1.0f, [] { GameFacade::Instance().Battle().BallStart(); });
}
