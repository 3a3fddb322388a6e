// The level base: the pool, pause and continue, stop and clean.
#include <filesystem>
#include <fstream>

#include "BattleFixture.h"
#include "engine/io/Resources.h"
#include "game/battle/viruses/VenomHealer.h"

using namespace battletest;

namespace {

// A kind whose end makes another virus, as spawning kinds do.
class SpawnOnEndHealer : public VenomHealer {
protected:
    // This also runs while the level is being cleaned, so a new virus enters the pool in the
    // middle of the clean-up.
    void OnDie() override { BallManager::Instance().CreateOne(transform().localPosition(), 1, 5, 0); }
};

}  // namespace

// No level is chosen here, so the manager has to answer with zero or null. Callers can ask for
// progress before a battle starts.
TEST_F(BattleTest, ProgressBeforeTheFirstBattle) {
    EXPECT_EQ(BallManager::Instance().GetProgress(), 0);
    EXPECT_FLOAT_EQ(BallManager::Instance().GetCurProgress(), 0);
    EXPECT_EQ(BallManager::Instance().GetBarrierTran(), nullptr);
    EXPECT_EQ(BallManager::Instance().CreateOne({0, 0, 0}, 1, 5, 0), nullptr);
}

// The pool reuses before it creates: with one object free it returns that one, and with both free
// the earlier one, so the count stays at 2 throughout.
TEST_F(BattleTest, PoolHandsOutTheFirstInactiveObject) {
    UseLevel();
    const std::string path = BallManager::GetVenomPath(0);
    VenomCommon* a = Level().GetBall<VenomCommon>(path);
    VenomCommon* b = Level().GetBall<VenomCommon>(path);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(Level().PoolObjects(path).size(), 2u);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Level().GetBall<VenomCommon>(path), b);
    a->gameObject().SetActive(false);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Level().GetBall<VenomCommon>(path), a);
    EXPECT_EQ(Level().PoolObjects(path).size(), 2u);
    // Not of the asked class: none.
    a->gameObject().SetActive(false);
    // An inactive common virus is available, but the class asked for must match, so the result is
    // null and not an object of the wrong kind.
    EXPECT_EQ(Level().GetBall<VenomHealer>(path), nullptr);
}

TEST_F(BattleTest, PauseReachesParkedVirusesContinueOnlyActiveOnes) {
    VenomCommon* live = SpawnRow(1, 5, {0, 0});
    VenomCommon* gone = SpawnRow(1, 5, {1, 0});
    gone->Clean();
    BallManager::Instance().Pause();
    EXPECT_TRUE(live->GetIsPause());
    EXPECT_TRUE(gone->GetIsPause());
    BallManager::Instance().Continue();
    EXPECT_FALSE(live->GetIsPause());
    // A parked virus keeps its pause flag, because Continue, and Stop after it, touch only the
    // active ones.
    EXPECT_TRUE(gone->GetIsPause());
    BallManager::Instance().Pause();
    BallManager::Instance().Stop();  // the viruses move on behind the result screen
    EXPECT_FALSE(live->GetIsPause());
    EXPECT_TRUE(gone->GetIsPause());
}

TEST_F(BattleTest, StopCancelsTheClockAndKeepsVirusesMoving) {
    UseLevel();
    BarrierCombineStruct c;
    c.BallID = {1, 1, 1};
    c.HitCont = {"5", "5", "5"};
    c.Dir = {0, 0, 0};
    c.Coin = {1, 1, 1};
    c.Rounds = {1, 1, 1};
    // A copy, so changing the type below leaves the shared configuration as it was for other
    // tests.
    LevelStruct row = ConfigManager::Instance().LevelJson.at(0);
    row.Type = 1;
    Level().SetLevelCombine(c, row);
    Frame();
    BallManager::Instance().Start();
    Frames(2);
    ASSERT_EQ(BallManager::Instance().GetProgress(), 1);
    BallManager::Instance().Stop();
    engine::Vec3 at = BallManager::Instance().GetBarrierTran()->localPosition();
    // More than three seconds of frames. The progress stays at 1 because no further round is
    // released, while the changed position shows that the virus is still updated.
    Frames(200);
    EXPECT_EQ(BallManager::Instance().GetProgress(), 1);
    EXPECT_NE(BallManager::Instance().GetBarrierTran()->localPosition(), at);
}

TEST_F(BattleTest, CleanLeavesNothingOnTheField) {
    // Shadow the healer template with one whose end spawns a common virus.
    engine::ComponentRegistry::Register<SpawnOnEndHealer>("TestSpawnOnEndHealer");
    const auto dir = std::filesystem::path(CELLBURST_TEST_BINARY_DIR) / "battle_clean_assets";
    std::filesystem::create_directories(dir / "GameObject/Venom");
    {
        auto node = engine::Resources::LoadJson("GameObject/Venom/VenomHealer");
        ASSERT_TRUE(node.has_value());
        (*node)["components"][1]["type"] = "TestSpawnOnEndHealer";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(dir / "GameObject/Venom/VenomHealer.json") << node->dump();
    }
    const std::vector<std::filesystem::path> roots = engine::Resources::Roots();
    // The test's folder goes first so that its healer template wins; everything else is still
    // found in the usual roots behind it.
    std::vector<std::filesystem::path> shadowed = {dir};
    shadowed.insert(shadowed.end(), roots.begin(), roots.end());
    engine::Resources::SetRoots(shadowed);
    // A healer template loaded earlier would otherwise come from the cache and hide the
    // replacement.
    engine::Templates::ClearCache();

    UseLevel();
    for (int i = 0; i < 4; ++i) {
        VenomCommon* v = Level().GetVenomState(1);
        ASSERT_NE(dynamic_cast<SpawnOnEndHealer*>(v), nullptr);
        BallVO vo;
        vo.Type = 1;
        // One generation only, so any virus that appears during the clean-up comes from OnDie and
        // not from a split.
        vo.DivideCount = 1;
        vo.HitCount = 5;
        vo.MoveSpeed = 1;
        vo.Scale = 0.6f;
        v->Spawn(vo);
    }
    SpawnRow(1, 5, {0, 0});
    Frame();
    ASSERT_EQ(BallManager::Instance().GetBarrierTrans().size(), 5u);

    BallManager::Instance().Clean();
    EXPECT_TRUE(BallManager::Instance().GetBarrierTrans().empty());
    // The four healers each spawned one on their way out, and those were cleaned too.
    EXPECT_GE(Level().PoolObjects(BallManager::GetVenomPath(0)).size(), 1u);
    // A few more frames would reveal a virus that was spawned late or left half cleaned.
    Frames(5);
    EXPECT_TRUE(BallManager::Instance().GetBarrierTrans().empty());

    // The roots and the cache are shared by the whole process, so both are reset, or later tests
    // would get the altered healer.
    engine::Resources::SetRoots(roots);
    engine::Templates::ClearCache();
    std::filesystem::remove_all(dir);
}
