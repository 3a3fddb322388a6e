// End to end: each special kind's level played by the scripted follower from a saved progress, with
// upgraded guns, to the pass; the kills equal the level's needed count, however the kinds changed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/io/Log.h"
#include "game/battle/BallManager.h"
#include "game/battle/levels/LevelCommon.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/core/GameHarness.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "tests/e2e/ShipFollower.h"

namespace {

constexpr engine::Vec2 kStartArea{540, 360};

struct KindLevel {
    const char* kind;
    int type;       // kind id
    int level;      // the level as the player counts it
    int combineId;  // the "BarrierCombine" row that lists the kind
};

std::ostream& operator<<(std::ostream& os, const KindLevel& k) { return os << k.kind; }

class KindLevelRun : public ::testing::TestWithParam<KindLevel> {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        GameHarness::Options o;
        o.seed = 11;
        o.memoryStore = true;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }

    /// Saved progress at `level`, guns upgraded, no start-of-level lines, and the level's combine fixed.
    void PrepareLevel(int level, int combineId, int guns) {
        GameData::SetTutorialStat(TutorialStateType::Finish);
        GameData::SetCurLevel(level - 1);
        GameData::SetFireSpeed(guns);
        GameData::SetFirePower(guns);
        ConfigManager& config = ConfigManager::Instance();
        config.NpcLevelStruct.clear();
        if (combineId > 0) config.LevelJson.at(static_cast<size_t>(level - 1)).CombineIDs = {combineId};
        game->Step(1);
    }

    bool Over() const { return game->Count("GAME_PASS") + game->Count("GAME_FAIL") > 0; }

    std::unique_ptr<GameHarness> game;
    engine::Vec2 finger{};
};

}  // namespace

TEST_P(KindLevelRun, TheFollowerPassesWithEveryKillCounted) {
    const KindLevel& k = GetParam();
    PrepareLevel(k.level, k.combineId, 10);
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    bool seen = false;
    for (int f = 0; f < 60 * 400 && !Over(); ++f) {
        // Kept under hurt protection: the run checks the counts, not the follower's dodging.
        GameData::IsHurt = true;
        e2e::FollowStep(*game, finger);
        for (engine::Transform* t : BallManager::Instance().GetBarrierTrans()) {
            auto* v = t->gameObject().GetComponent<VenomCommon>();
            if (v && v->GetBallVO().Type == k.type) seen = true;
        }
    }
    EXPECT_TRUE(seen) << "no " << k.kind << " came on the field";
    ASSERT_EQ(game->Count("GAME_FAIL"), 0) << "kills " << GameData::HitCount << " of " << GameData::NeedHitCount;
    ASSERT_EQ(game->Count("GAME_PASS"), 1) << "kills " << GameData::HitCount << " of " << GameData::NeedHitCount
                                           << ", field " << GameData::ShowValue;
    EXPECT_EQ(GameData::HitCount, GameData::NeedHitCount);
    EXPECT_EQ(game->Count("BATTLE_SET_PROGRESS"), GameData::NeedHitCount);
    EXPECT_EQ(GameData::ShowValue, 0);
    int planned = 0;
    for (const BallVO& vo : BallManager::Instance().GetLevelCommon().DataList()) planned += 1 << std::max(vo.DivideCount - 1, 0);
    std::printf("%s frames %lld needed %d planned %d\n", k.kind, static_cast<long long>(game->frame()), GameData::NeedHitCount, planned);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindLevelRun,
                         ::testing::Values(KindLevel{"Healer", 1, 8, 15}, KindLevel{"Slower", 2, 12, 23},
                                           KindLevel{"Spawner", 3, 16, 31}, KindLevel{"Tracker", 4, 20, 39},
                                           KindLevel{"Regenerationer", 5, 30, 59}, KindLevel{"Splasher", 6, 27, 54},
                                           KindLevel{"Sprinter", 7, 36, 72}, KindLevel{"Blaster", 8, 41, 81},
                                           KindLevel{"Teamer", 10, 55, 109}, KindLevel{"Copy", 11, 55, 110}),
                         [](const auto& info) { return std::string(info.param.kind); });
