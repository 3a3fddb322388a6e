#include "game/battle/role/RolePools.h"

#include <map>
#include <string>
#include <string_view>

#include "game/battle/levels/LevelCommon.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/AudioManager.h"
#include "game/data/ResPath.h"

void FillRolePools(LevelCommon& level, bool wingmanCanDrop) {
    // Every virus of the field may die at once, each with its sound, over the pool's own sources.
    const std::map<std::string, int> viruses = level.VirusesAtMost();
    int field = 0;
    for (const auto& [path, count] : viruses) field += count;
    AudioManager& audio = AudioManager::Instance();
    audio.ReserveSoundSources(audio.baseSoundSources() + field);
    if (wingmanCanDrop) RoleManager::Instance().ReserveWingman();
    // Each slower of the field may hold the ship at once, by a key of its name and a 64-bit id.
    if (auto it = viruses.find(ResPath::VENOM_SLOWER); it != viruses.end())
        if (Player* ship = RoleManager::Instance().GetLeaderObj())
            ship->ReserveVenomSlows(it->second, std::string_view("VenomSlower_").size() + 20);
}
