#pragma once
// Enumerations shared by the game state, the battle and the screens. They live here, in the lowest game
// library, because the state store holds values of every one of them.
#include <cstdint>

enum class GameStateType : std::int32_t { Main = 0, Gaming = 1, Pass = 2, Result = 3 };

enum class TutorialStateType : std::int32_t { HowToPlay = 0, OpenUpGradeView = 1, UpGradePower = 2, Finish = 3 };

enum class ReviveType : std::int32_t { UnLimite = 0, One = 1, Three = 3 };

enum class LevelType : std::int32_t { Common = 0, Reward = 1, Boss = 2 };

enum class GameTestMode : std::int32_t { NoTest = 0, Record = 1, RecordUnlimitCoin = 2, GreenColor = 3 };

/// Kind of a bullet: its pool key and the selector of a virus's hit reaction.
enum class BulletType : std::int32_t {
    SmallBullet = 0,
    EnhancedSmallBullet = 1,
    GreenBall = 2,
    FireBall = 3,
    Lase = 4,
    Rocket = 5,
    RocketBomb = 6,
    Thunder = 7,
    ThunderBomb = 8,
    Boomerang = 9,
    DefenseBullet = 10,
};

/// Pick-up item kinds; the drop arrays of a level row are indexed by value - 1.
enum class ItemKind : std::int32_t {
    ITEM_INDEX = 0,
    WeakenVenom = 1,
    FastFireRate = 2,
    EnhanceBulletDamage = 3,
    CoinBullet = 4,
    SlowPlayer = 5,
    EnhanceVenom = 6,
    ExpandVenom = 7,
    ItemWingman = 8,
    COUNT = 9,
    NONE = 10,
};
