/*
 * Keeps a list of levels in memory and mirrors it to Prefs as JSON; LoadNpcLevelID must run before
 * the first save, since a save overwrites the stored text with the list in memory.
 */
#include "game/data/NpcData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"

void NpcData::LoadNpcLevelID() {
    npcLevelIDList.clear();
    std::string text = engine::Prefs::GetString("NpcLevelID", "");
    if (text.empty()) return;
    // With exceptions off, malformed text comes back as a discarded value, which is not an array.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) {
        engine::Log::Error("[NpcData] NpcLevelID is not an array of levels: " + text);
        return;
    }
    for (const auto& v : parsed)
        if (v.is_number_integer()) npcLevelIDList.push_back(v.get<int>());
}

bool NpcData::Contains(int level) const {
    return std::find(npcLevelIDList.begin(), npcLevelIDList.end(), level) != npcLevelIDList.end();
}

void NpcData::SaveNpcLevelID(int level) {
    if (Contains(level)) return;
    npcLevelIDList.push_back(level);
    engine::Prefs::SetString("NpcLevelID", nlohmann::json(npcLevelIDList).dump());
}
