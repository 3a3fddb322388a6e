// A real level played headless by the scripted follower with each side weapon the player can mount (the
// side-weapon tab's choice: one weapon id puts its kind on both slots) makes no heap allocation once the
// level has run its first second, and the gun pools the level's set-up fills are not grown by play.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/bullets/BulletManager.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/weapons/Shooter.h"
#include "game/battle/weapons/Weapon.h"
#include "tests/e2e/LevelPlay.h"
#include "tests/e2e/PlayExpectations.h"

namespace {

// Level 45: every side weapon is unlocked by then and the field is full enough for each to fire at will.
constexpr int kLevel = 45;

struct SideGunCase {
    const char* name;
    int weaponId;
};

void PrintTo(const SideGunCase& c, std::ostream* os) { *os << c.name << " (weapon " << c.weaponId << ")"; }

class SideGunAllocations : public ::testing::TestWithParam<SideGunCase> {};

const SideGunCase kGuns[] = {
    {"GreenBall", 0}, {"FireBall", 1}, {"Defense", 2}, {"Rocket", 3}, {"Thunder", 4},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Guns, SideGunAllocations, ::testing::ValuesIn(kGuns),
                         [](const ::testing::TestParamInfo<SideGunCase>& info) { return std::string(info.param.name); });

TEST_P(SideGunAllocations, MakeNoneAfterTheFirstSecond) {
    const SideGunCase& c = GetParam();
    const e2e::LevelPlay play = e2e::PlayLevel({.level = kLevel, .sideGun = c.weaponId}, 60);
    e2e::ExpectNoAllocations(c.name, play);
}

// The pools of the mounted gun's bullets (and of what they burst into) are filled at the level's set-up
// to what the gun can have in flight; play takes from them and never makes more.
TEST_P(SideGunAllocations, PoolsFilledAtSetUpAreNotGrownByPlay) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    GameHarness game(e2e::PlayOptions());
    ASSERT_TRUE(game.Boot());
    GameData::SetCurLevel(kLevel - 1);
    GameData::SetWeaponID(GetParam().weaponId, true);
    RoleManager::Instance().ChangeLeaderWeapon();
    game.Step(2);
    engine::Vec2 finger;
    ASSERT_TRUE(e2e::PressStartArea(game, finger, {540, 360}));
    Player* ship = RoleManager::Instance().GetLeaderObj();
    ASSERT_NE(ship, nullptr);
    Weapon* gun = ship->weapon(0);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->shooter(), nullptr);
    BulletManager& bullets = BulletManager::Instance();
    std::vector<BulletType> keys;
    BulletType key{};
    std::string_view path;
    ASSERT_TRUE(gun->shooter()->BulletPool(key, path));
    keys.push_back(key);
    if (gun->shooter()->BurstPool(key, path)) keys.push_back(key);
    std::vector<size_t> filled;
    for (BulletType k : keys) {
        filled.push_back(bullets.Pool(k).size() + static_cast<size_t>(bullets.SpareCount(k)));
        EXPECT_GT(bullets.SpareCount(k), 0) << static_cast<int>(k);
    }
    for (int f = 0; f < 60 * 60 && game.Count("GAME_PASS") == 0; ++f) {
        GameData::IsHurt = true;
        e2e::FollowStep(game, finger);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto k = keys[i];
        EXPECT_EQ(bullets.Pool(k).size() + static_cast<size_t>(bullets.SpareCount(k)), filled[i])
            << static_cast<int>(k) << ": play made bullets beyond what the set-up filled";
        EXPECT_LT(static_cast<size_t>(bullets.SpareCount(k)), filled[i]) << static_cast<int>(k) << ": the gun drew on its spares";
    }
}
