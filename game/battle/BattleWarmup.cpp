#include "game/battle/BattleWarmup.h"

#include "engine/render/Warm.h"
#include "game/battle/BallManager.h"
#include "game/data/ResPath.h"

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
        // The ship's and the side weapons' bullets, the wingman, the ship's own effects.
        "GameObject/Bullet/bullet_main1",                "GameObject/Bullet/bullet_main2",
        "GameObject/Bullet/bullet_weapon1",              "GameObject/Bullet/bullet_weapon2",
        "GameObject/Bullet/bullet_weapon3",              "GameObject/Bullet/bullet_weapon4",
        "GameObject/Bullet/bullet_weapon4_bomb",         "GameObject/Bullet/bullet_weapon5",
        "GameObject/Bullet/bullet_weapon5_bomb",         "GameObject/Bullet/bullet_weapon6",
        "GameObject/Bullet/bullet_weapon7",              "GameObject/Player/player_wingman",
        "GameEffect/Player/Die/eff_player_die_smoke",    "GameEffect/Player/UpGrade/eff_player_upgarde",
        // The coins and the strip icon of a picked-up item.
        ResPath::FLOATCOIN,                              ResPath::UI_ITEM_ICON,
    };
    for (const char* path : kEffects) engine::WarmTemplate(path);
    for (const char* path : ResPath::ITEM_LIST) engine::WarmTemplate(path);
}
