/*
 * Gathers resource paths and sound names as compile-time strings, so callers can share one
 * spelling. Nothing here loads or checks a resource: a wrong string compiles and shows up only
 * when it is looked up. Some entries are whole paths, some are prefixes or bare names that have to
 * be joined first, and one holds a placeholder. Because the members are static constexpr, they are
 * inline and the header can be included in many sources without a separate definition.
 */
#pragma once
// Resource paths and sound names of the game.
#include <array>

struct ResPath {
    // Pick-up items.
    static constexpr const char* ITEM_WEAKEN_VENOM = "GameObject/Item/ItemWeakenVenom";
    static constexpr const char* ITEM_FAST_FIRERATE = "GameObject/Item/ItemFastFireRate";
    static constexpr const char* ITEM_ENHANCED_BULLET_DAMAGE = "GameObject/Item/ItemEnhancedBulletDamage";
    static constexpr const char* ITEM_COIN_BULLET = "GameObject/Item/ItemCoinBullet";
    static constexpr const char* ITEM_SLOW_PLAYER = "GameObject/Item/ItemSlowPlayer";
    static constexpr const char* ITEM_ENHANCE_VENOM = "GameObject/Item/ItemEnhanceVenom";
    static constexpr const char* ITEM_EXPAND_VENOM = "GameObject/Item/ItemExpandVenom";
    static constexpr const char* ITEM_WINGMAN = "GameObject/Item/ItemWingman";
    // An index into this list picks an item: 0 is ITEM_WEAKEN_VENOM, 7 is ITEM_WINGMAN. Reordering
    // changes what an index means, and the constants must stay declared above the array that uses
    // them. The size is spelled out: too many entries fail to compile, while too few leave null
    // pointers at the end.
    static constexpr std::array<const char*, 8> ITEM_LIST = {
        ITEM_WEAKEN_VENOM, ITEM_FAST_FIRERATE, ITEM_ENHANCED_BULLET_DAMAGE, ITEM_COIN_BULLET,
        ITEM_SLOW_PLAYER,  ITEM_ENHANCE_VENOM, ITEM_EXPAND_VENOM,           ITEM_WINGMAN};

    // Flying rewards.
    static constexpr const char* FLOATCOIN = "GameObject/Item/FloatCoin";
    // LuckyDrawManager spells the flying-reward paths out as literals, so a renamed path has to
    // change there as well.
    static constexpr const char* FLOATDIAMOND = "GameObject/Item/FloatDiamond";
    static constexpr const char* FLOATPROP = "GameObject/Item/FloatProp";

    // Viruses.
    static constexpr const char* BARRIER = "Ball";
    static constexpr const char* VENOM_0 = "GameObject/Venom/Venom0";
    static constexpr const char* VENOM_HEALER = "GameObject/Venom/VenomHealer";
    static constexpr const char* VENOM_SLOWER = "GameObject/Venom/VenomSlower";
    static constexpr const char* VENOM_SPAWNER = "GameObject/Venom/VenomSpawner";
    static constexpr const char* VENOM_TRACKER = "GameObject/Venom/VenomTracker";
    static constexpr const char* VENOM_REGENERATIONER = "GameObject/Venom/VenomRegenerationer";
    static constexpr const char* VENOM_SPLASHER = "GameObject/Venom/VenomSplasher";
    static constexpr const char* VENOM_SPRINTER = "GameObject/Venom/VenomSprinter";
    static constexpr const char* VENOM_BLASTER = "GameObject/Venom/VenomBlaster";
    static constexpr const char* VENOM_OBSTACLE = "GameObject/Venom/VenomObstacle";
    static constexpr const char* VENOM_TEAMER = "GameObject/Venom/VenomTeamer";
    static constexpr const char* VENOM_COPY = "GameObject/Venom/VenomCopy";

    // Player.
    static constexpr const char* PLAYER = "GameObject/Player/player_plane";
    static constexpr const char* SHIELD = "GameObject/Player/player_shield";
    // The text holds the placeholder {0}, so it names no resource until a value is put in: with 2
    // it becomes GameObject/Player/player_weapon_2.
    static constexpr const char* WEAPON = "GameObject/Player/player_weapon_{0}";
    static constexpr const char* WINGMAN = "GameObject/Player/player_wingman";

    // Bullets.
    static constexpr const char* BULLET_SMALL = "GameObject/Bullet/bullet_main1";
    // The plain and enhanced small bullets differ only in the last digit, main1 and main2; the
    // weapon numbers below run from 1 to 7 in declaration order, followed by the two _bomb
    // variants of 4 and 5.
    static constexpr const char* BULLET_SMALL_ENHANCED = "GameObject/Bullet/bullet_main2";
    static constexpr const char* BULLET_GREEN_BALL = "GameObject/Bullet/bullet_weapon1";
    static constexpr const char* BULLET_FIRE_BULLET = "GameObject/Bullet/bullet_weapon2";
    static constexpr const char* BULLET_LASER = "GameObject/Bullet/bullet_weapon3";
    static constexpr const char* BULLET_ROCKET = "GameObject/Bullet/bullet_weapon4";
    static constexpr const char* BULLET_THUNDER = "GameObject/Bullet/bullet_weapon5";
    static constexpr const char* BULLET_BOOMERANG = "GameObject/Bullet/bullet_weapon6";
    static constexpr const char* BULLET_DEFENSE = "GameObject/Bullet/bullet_weapon7";
    static constexpr const char* BULLET_ROCKET_BOMB = "GameObject/Bullet/bullet_weapon4_bomb";
    static constexpr const char* BULLET_THUNDER_NET = "GameObject/Bullet/bullet_weapon5_bomb";

    // Effects.
    static constexpr const char* VENOM_BOMB_EFFECT_ROOT = "GameEffect/Venom/Bomb/";
    // A bare name that needs its root in front: VENOM_BOMB_EFFECT_ROOT ends in a slash, so plain
    // joining gives GameEffect/Venom/Bomb/eff_venom_bomb.
    static constexpr const char* VENOM_BOMB_EFFECT = "eff_venom_bomb";
    static constexpr const char* BOMB_EFFECT_CHIP = "eff_venom_bomb_chip";
    static constexpr const char* BOMB_EFFECT_LIGHT = "eff_venom_bomb_light";
    static constexpr const char* PLAYER_EFFECT_UPGRADE_ROOT = "GameEffect/Player/UpGrade/";
    // The string has to match the resource name letter for letter, so its spelling can change only
    // together with the resource.
    static constexpr const char* PLAYER_EFFECT_UPGRADE = "eff_player_upgarde";
    static constexpr const char* PLAYER_EFFECT_DIE_ROOT = "GameEffect/Player/Die/";
    static constexpr const char* PLAYER_EFFECT_DIE_SMOKE = "eff_player_die_smoke";
    static constexpr const char* ImpactWave = "GameEffect/revive";
    static constexpr const char* HIT_EFFECT_ROOT = "GameEffect/HitEffect/";
    // The constant's number is not the weapon number in the string: HIT_EFFECT_0 is main1,
    // HIT_EFFECT_1 to HIT_EFFECT_4 are weapon2 to weapon5, and HIT_EFFECT_5 is weapon1. Code that
    // computes one from the other has to follow this mapping.
    static constexpr const char* HIT_EFFECT_0 = "eff_player_main1_hit";
    static constexpr const char* HIT_EFFECT_1 = "eff_player_weapon2_hit";
    static constexpr const char* HIT_EFFECT_2 = "eff_player_weapon3_hit";
    static constexpr const char* HIT_EFFECT_3 = "eff_player_weapon4_hit";
    static constexpr const char* HIT_EFFECT_4 = "eff_player_weapon5_hit";
    static constexpr const char* HIT_EFFECT_5 = "eff_player_weapon1_hit";
    static constexpr const char* BLASTER_EXPLO = "GameEffect/BlasterExplo";

    // Atlases and backgrounds.
    static constexpr const char* WEAPONATLAS = "GameAtlas/WeaponAtlas";
    static constexpr const char* MAINATLAS = "GameAtlas/MainAtlas";
    static constexpr const char* UI_ICON_ATLAS = "GameAtlas/BattleItemUIIconAtlas";
    // A prefix, not a whole path: it ends in an underscore and needs a suffix.
    static constexpr const char* BACKGROUND_ITEM = "GameUI/BackgroundView/ui_bg_";
    // Index 0 is background_1 and index 6 is background_7, so the number in the name is index + 1.
    // An index taken from a growing counter has to be wrapped or clamped to 0..6.
    static constexpr std::array<const char*, 7> BACKGROUNDS = {
        "GameAtlas/background_1", "GameAtlas/background_2", "GameAtlas/background_3", "GameAtlas/background_4",
        "GameAtlas/background_5", "GameAtlas/background_6", "GameAtlas/background_7"};

    // Sounds.
    static constexpr const char* BGM_MIAN = "bgm_1";
    // Sounds are bare names without a folder, unlike most of the paths above.
    static constexpr const char* SOUND_COIN = "coin";
    static constexpr const char* SOUND_DIE = "die";
    static constexpr const char* SOUND_LEVELGRADE = "levelGrade";
    static constexpr const char* SOUND_WIN = "win";
    static constexpr const char* SOUND_MAIN_HIT = "hit";
    static constexpr const char* SOUND_WEAPON_1 = "fu1";
    static constexpr const char* SOUND_WEAPON_2 = "fu2";
    static constexpr const char* SOUND_WEAPON_3 = "fu3";
    static constexpr const char* SOUND_WEAPON_4 = "fu4";
    static constexpr const char* SOUND_WEAPON_5 = "fu5";
    // The number is the same in the constant and in the string, as in bd3 for SOUND_VENOM_DIE_3,
    // so both have to be renumbered together.
    static constexpr const char* SOUND_VENOM_DIE_1 = "bd1";
    static constexpr const char* SOUND_VENOM_DIE_2 = "bd2";
    static constexpr const char* SOUND_VENOM_DIE_3 = "bd3";
    static constexpr const char* SOUND_VENOM_DIE_4 = "bd4";
    static constexpr const char* SOUND_VENOM_DIE_5 = "bd5";
    static constexpr const char* SOUND_BOSS_TIPS = "boss";

    // Screens.
    static constexpr const char* BALLTE_VIEW = "GameUI/BattleView/ui_battleview";
    static constexpr const char* UI_ITEM_ICON = "GameUI/BattleView/ui_battleview_itemicon";
    static constexpr const char* MAIN_VIEW = "GameUI/MainView/ui_mainview";
    static constexpr const char* RESULT_VIEW = "GameUI/ResultView/ui_resultview";
    static constexpr const char* BACKGROUND_VIEW = "GameUI/BackgroundView/ui_backgroundview";
    static constexpr const char* OLDBACKGROUND_VIEW = "GameUI/BackgroundView/ui_oldbackgroundview";
    static constexpr const char* PROPERTY_VIEW = "GameUI/PropertyView/ui_propertyview";
    static constexpr const char* UI_WEAPON_ITEM = "GameUI/PropertyView/ui_propertyview_item_weapon";
    static constexpr const char* GRADE_VIEW = "GameUI/GradeView/ui_gradeview";
    static constexpr const char* DIALOG_VIEW = "GameUI/DialogView/ui_dialogview";
    static constexpr const char* TUTORIAL_VIEW = "GameUI/TutorialView/ui_tutorialview";
    static constexpr const char* SLOTS_VIEW = "GameUI/SlotsView/ui_slotsview";
    static constexpr const char* TEST_VIEW = "GameUI/TestView/ui_testview";
    static constexpr const char* TASK_VIEW = "GameUI/DailyTask/ui_dailytaskview";
    static constexpr const char* UI_TASK_ITEM = "GameUI/DailyTask/ui_dailytaskview_item_task";
    static constexpr const char* TIP_VIEW = "GameUI/TipView/ui_tipview";
    static constexpr const char* SHOP_VIEW = "GameUI/ShopView/ui_shopview";
    // The last part has a capital V where the other screens use lower case; a lookup that respects
    // case depends on it.
    static constexpr const char* CONVERSION_VIEW = "GameUI/ConversionView/ui_conversionView";
    static constexpr const char* LUCKYDRAWBOX_VIEW = "GameUI/LuckyDrawBox/ui_luckydrawboxview";
    static constexpr const char* PROPSHOP_VIEW = "GameUI/PropShopView/ui_propshopview";
    static constexpr const char* PROPSHOP_VIEW_ITEM = "GameUI/PropShopView/ui_propshopview_item";
};
