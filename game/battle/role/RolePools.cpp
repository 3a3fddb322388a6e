#include "game/battle/role/RolePools.h"

#include <map>
#include <string>

#include "game/battle/levels/LevelCommon.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/AudioManager.h"

void FillRolePools(LevelCommon& level, bool wingmanCanDrop) {
    // Every virus of the field may die at once, each with its sound, over the pool's own sources.
    const std::map<std::string, int> viruses = level.VirusesAtMost();
    int field = 0;
    for (const auto& [path, count] : viruses) field += count;
    AudioManager& audio = AudioManager::Instance();
    audio.ReserveSoundSources(audio.baseSoundSources() + field);
    if (wingmanCanDrop) RoleManager::Instance().ReserveWingman();
}
