#include "game/battle/BattleWarmup.h"

#include "engine/render/Warm.h"
#include "game/battle/BallManager.h"

void WarmBattleTemplates() {
    // Loaded once; a later level finds everything cached.
    static bool warmed = false;
    if (warmed) return;
    warmed = true;
    for (int kind = 0; kind <= 11; ++kind) engine::WarmTemplate(BallManager::GetVenomPath(kind));
    static const char* const kEffects[] = {
        "GameEffect/Venom/Bomb/eff_venom_bomb",          "GameEffect/Venom/Bomb/eff_venom_bomb_chip",
        "GameEffect/Venom/Bomb/eff_venom_bomb_light",    "GameEffect/HitEffect/eff_player_main1_hit",
        "GameEffect/HitEffect/eff_player_weapon1_hit",   "GameEffect/HitEffect/eff_player_weapon2_hit",
        "GameEffect/HitEffect/eff_player_weapon3_hit",   "GameEffect/HitEffect/eff_player_weapon4_hit",
        "GameEffect/HitEffect/eff_player_weapon5_hit",
        // The special kinds: the heal particle a link puts on its target, the blaster's explosion.
        "GameEffect/Venom/HealParticle",                 "GameEffect/BlasterExplo",
    };
    for (const char* path : kEffects) engine::WarmTemplate(path);
}
