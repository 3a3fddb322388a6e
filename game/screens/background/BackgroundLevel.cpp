/*
 * Turns the current level into a background id for both background mediators, which clamp the
 * result to the range they can show.
 */
#include "game/screens/background/BackgroundLevel.h"

#include <string>

#include "engine/io/Log.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

int LevelBgID() {
    const auto& rows = ConfigManager::Instance().LevelJson;
    int level = GameData::CurLevel;
    // With 40 rows, levels 0 to 39 pass; 40 or -1 logs the error and yields 0.
    if (level < 0 || static_cast<size_t>(level) >= rows.size()) {
        engine::Log::Error("[Background] no Level row for CurLevel " + std::to_string(level));
        return 0;
    }
    return rows[static_cast<size_t>(level)].BgID;
}
