// Level balancing and level set-up from the committed tables.
#include <cmath>
#include <set>

#include "BattleFixture.h"
#include "game/battle/levels/BarrierCombineHandle.h"
#include "game/data/GameUtils.h"

using namespace battletest;

namespace {

// Fills in only the inputs of balancing; the per-virus arrays stay empty until
// RefreshBarrierCombineJson writes them. The total is text with a unit, so "1K" means 1000. A boss
// id of 0 means no boss.
BarrierCombineStruct Combine(std::string totalHp, std::vector<int> ids, std::vector<int> weights, int boss = 0,
                             double bossMul = 0) {
    BarrierCombineStruct c;
    c.CoinNum = 10;
    c.VenomIDs = std::move(ids);
    c.VenomWeights = std::move(weights);
    c.TotalHp = std::move(totalHp);
    c.BossID = boss;
    c.BossHPMul = bossMul;
    return c;
}

// Fire speed count 10 and power "10": dps 100.
BarrierCombineHandle Handle(BarrierCombineStruct c) {
    // One row per table, so the level indices 0, 0 given to Init are the only valid ones. Below
    // the bend the speed factor equals the count, so dps is 10 x 10 = 100.
    BarrierCombineHandle h({{10, "1"}}, {{"10", "1"}}, std::move(c));
    h.Init(0, 0);
    return h;
}

// What each leaf of a coin breakdown is worth.
template <class Leaves>
std::vector<int> LeafValues(const Leaves& leaves) {
    // Takes any nested range of CoinVO, so a fresh breakdown and a kept CoinBreakdowns can be
    // compared by worth. A leaf without coins gives 0, which keeps the number of leaves visible.
    std::vector<int> out;
    for (const auto& leaf : leaves) {
        int v = 0;
        for (const CoinVO& c : leaf) v += c.Cost * c.Count;
        out.push_back(v);
    }
    return out;
}

}  // namespace

// Counts up to 50 go in whole, those from 51 to 100 by half, and the rest add nothing: 51 gives 50
// + 0.5, 100 gives 50 + 25 = 75, and 500 is still 75.
TEST(Balance, SpeedFactorBends) {
    struct Case {
        int count;
        float f;
    } cases[] = {{0, 0}, {50, 50}, {51, 50.5f}, {100, 75}, {101, 75}, {500, 75}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BarrierCombineHandle::SpeedFactor(c.count), c.f) << c.count;
}

TEST(Balance, CumulativeWeightsAndPick) {
    BarrierCombineHandle h = Handle(Combine("1K", {1, 2}, {50, 50}));
    ASSERT_EQ(h.VenomWeights().size(), 2u);
    EXPECT_FLOAT_EQ(h.VenomWeights()[0], 50);
    EXPECT_FLOAT_EQ(h.VenomWeights()[1], 100);
    // A draw of 0..50 picks the first id, 51..99 the second: over many draws both show up in about
    // 51:49 proportion.
    int first = 0;
    for (int i = 0; i < 2000; ++i) first += h.PickId() == 1;
    // Over 2000 draws the standard error is about 0.011, so a tolerance of 0.04 leaves room for
    // more than three of them.
    EXPECT_NEAR(first / 2000.0, 0.51, 0.04);
}

TEST(Balance, HitPointsOfIds) {
    BarrierCombineHandle h = Handle(Combine("1K", {1}, {1}));
    EXPECT_FLOAT_EQ(h.GetSingleHp(3, 10), 30);
    EXPECT_FLOAT_EQ(h.GetSingleHp(27, 10), 25);  // splasher: 10 + 15
    // The way back from hit points to a hit count rounds up: 7 / 3 = 2.33 becomes 3.
    EXPECT_FLOAT_EQ(h.SingleHpToHitCount(3, 7), 3);
    EXPECT_FLOAT_EQ(h.GetSingleHp(5, 10), 0);  // no generations: outside the data model
}

TEST(Balance, BudgetsAndRanges) {
    BarrierCombineHandle h = Handle(Combine("1K", {1}, {1}));
    EXPECT_FLOAT_EQ(h.Dps(), 100);
    EXPECT_FLOAT_EQ(h.RedAve(), 270);
    ASSERT_EQ(h.RoundHps().size(), 3u);
    // The total of 1000 is split 20, 30 and 50 percent over the three rounds.
    EXPECT_FLOAT_EQ(h.RoundHps()[0], 200);
    EXPECT_FLOAT_EQ(h.RoundHps()[1], 300);
    EXPECT_FLOAT_EQ(h.RoundHps()[2], 500);
    const float ave = 270;
    const float mins[] = {0.01f, 0.1f, 0.2f}, maxs[] = {1.88f, 2.22f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        // Both limits are rounded up to whole hit points. For the first round 270 x 0.01 = 2.7
        // gives 3, and 270 x 1.88 = 507.6 gives 508.
        EXPECT_FLOAT_EQ(h.RoundHpRanges()[i].minHp, std::ceil(ave * mins[i]));
        EXPECT_FLOAT_EQ(h.RoundHpRanges()[i].maxHp, std::ceil(ave * maxs[i]));
    }
}

TEST(Balance, RoundsSpendTheirBudgetExactly) {
    for (int seed = 1; seed <= 20; ++seed) {
        // The seed is set before the handle is built, so a failing seed named in the message can
        // be replayed.
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        BarrierCombineHandle h = Handle(Combine("5K", {1, 2, 3, 4}, {10, 20, 30, 40}));
        h.SetRounds();
        ASSERT_EQ(h.Rounds().size(), 3u);
        for (int r = 0; r < 3; ++r) {
            const auto& round = h.Rounds()[static_cast<size_t>(r)];
            ASSERT_FALSE(round.empty());
            float sum = 0;
            for (const RoundBallVO& v : round) sum += v.hp;
            // The opening virus of rounds 1 and 2 is never clipped, so it alone may go over.
            if (round.size() == 1 && r < 2) {
                EXPECT_GE(sum, h.RoundHps()[static_cast<size_t>(r)]);
            } else {
                // Any other round must hit its budget exactly, which means its last virus is cut
                // to what remains. With 5K the budgets are 1000, 1500 and 2500.
                EXPECT_FLOAT_EQ(sum, h.RoundHps()[static_cast<size_t>(r)]) << "seed " << seed << " round " << r;
            }
            if (r < 2) {
                // The opening virus of the first two rounds is not random in strength: it takes
                // the round's minimum, which is 3 for the first round.
                EXPECT_FLOAT_EQ(round[0].hitCount, h.RoundHpRanges()[static_cast<size_t>(r)].minHp);
            }
        }
    }
}

TEST(Balance, RefreshWritesTheRowAndTheBoss) {
    struct Case {
        int boss;
        double mul;
    } cases[] = {{0, 0}, {5, 10}};
    for (const Case& c : cases) {
        BarrierCombineHandle h = Handle(Combine("1K", {1, 2}, {50, 50}, c.boss, c.mul));
        h.SetRounds();
        // Taken before the refresh, so the written row is compared with the plan as it stood
        // without a boss.
        std::vector<int> planned = h.GetRounds();
        size_t viruses = 0;
        for (const auto& r : h.Rounds()) viruses += r.size();
        BarrierCombineStruct out = h.RefreshBarrierCombineJson(7);
        // The four arrays run in parallel with one entry per virus, and a boss adds one more at
        // the end.
        const size_t n = viruses + (c.boss ? 1 : 0);
        ASSERT_EQ(out.BallID.size(), n);
        ASSERT_EQ(out.HitCont.size(), n);
        ASSERT_EQ(out.Dir.size(), n);
        ASSERT_EQ(out.Coin.size(), n);
        for (int d : out.Dir) EXPECT_TRUE(d == 0 || d == 1);
        // The boss joins the last round instead of opening a new one, so only the last count
        // grows.
        if (c.boss) planned.back() += 1;
        EXPECT_EQ(out.Rounds, planned);
        if (c.boss) {
            EXPECT_EQ(out.BallID.back(), 5);
            // ceil(10 x 0.27 x 100) = 270.
            EXPECT_EQ(out.HitCont.back(), "270");
        }
        EXPECT_EQ(out.TotalHp, "1K");
        EXPECT_EQ(out.BossID, c.boss);
    }
}

TEST_F(BattleTest, LevelSetUpFromTheTables) {
    // The fire levels are set before Init, because Init builds the handle whose average is
    // compared below.
    GameData::FireSpeedLevel = 3;
    GameData::FirePowerLevel = 2;
    const LevelStruct& row = ConfigManager::Instance().LevelJson.at(0);
    BallManager::Instance().Init(0, row);
    LevelCommon& level = Level();
    ASSERT_NE(level.handle, nullptr);
    EXPECT_FLOAT_EQ(GameData::BallRedValue, level.handle->RedAve());

    const auto& records = level.DataList();
    int sum = 0;
    for (int r : level.Rounds()) sum += r;
    // Rounds holds counts that cut the flat record list into consecutive groups, so their sum must
    // equal its length.
    EXPECT_EQ(sum, static_cast<int>(records.size()));
    ASSERT_FALSE(records.empty());

    int need = 0;
    float hp = 0;
    for (const BallVO& vo : records) {
        // Virus ids start at 1 while the table starts at 0.
        const BarrierConfigStruct& v = ConfigManager::Instance().VenomJson.at(static_cast<size_t>(vo.BallID - 1));
        // A virus of g generations halves into 2^(g-1) last-generation ones, and those are what is
        // counted: 3 generations count 4. The coin breakdown below has one leaf for each of them.
        need += 1 << (v.DivideCount - 1);
        hp += vo.HitCount;
        EXPECT_EQ(vo.DivideCount, v.DivideCount);
        EXPECT_EQ(vo.Type, v.Type);
        EXPECT_FLOAT_EQ(vo.MoveSpeed, static_cast<float>(v.MoveSpeed));
        EXPECT_EQ(vo.DivideValue, 0);
        EXPECT_EQ(vo.Dir, 0);
        EXPECT_EQ(vo.CoinDatas.size(), static_cast<size_t>(1 << (v.DivideCount - 1)));
        EXPECT_TRUE(vo.InitPos.y == 9.3f || vo.InitPos.y == 10.0f || vo.InitPos.y == 10.2f);
    }
    EXPECT_EQ(GameData::NeedHitCount, need);
    EXPECT_FLOAT_EQ(GameData::HitCountHp, hp);
    EXPECT_EQ(BallManager::Instance().GetProgress(), 0);
    EXPECT_FLOAT_EQ(BallManager::Instance().GetCurProgress(), 0);
}

TEST_F(BattleTest, BadCombineLeavesNoRecords) {
    // A copy, so the broken id does not reach the shared table.
    LevelStruct row = ConfigManager::Instance().LevelJson.at(0);
    row.CombineIDs = {100000};
    BallManager::Instance().Init(0, row);
    EXPECT_TRUE(Level().DataList().empty());
    EXPECT_EQ(GameData::NeedHitCount, 0);

    // A combine whose arrays do not line up, and one naming a virus beyond the table.
    BarrierCombineStruct c;
    c.BallID = {1, 1};
    // Three hit counts stand against two ids, so the whole combine is refused instead of being
    // read up to the shorter length.
    c.HitCont = {"5", "5", "5"};
    c.Dir = {0, 0};
    c.Rounds = {2};
    Level().SetLevelCombine(c, ConfigManager::Instance().LevelJson.at(0));
    EXPECT_TRUE(Level().DataList().empty());
    // The lengths now agree, which leaves the unknown id as the only reason for refusal. The valid
    // first id is not kept either.
    c.HitCont = {"5", "5"};
    c.BallID = {1, 100000};
    Level().SetLevelCombine(c, ConfigManager::Instance().LevelJson.at(0));
    EXPECT_TRUE(Level().DataList().empty());
}

TEST_F(BattleTest, InitPositionsByGenerations) {
    LevelStruct row;
    row.InitPos = {2.5};
    struct Case {
        int generations;
        engine::Vec3 left, right;
    } cases[] = {{1, {-2.5f, 9.3f}, {2.5f, 10}}, {2, {-2.5f, 9.3f}, {2.5f, 10}}, {5, {0, 9.3f}, {0, 10}},
                 {3, {-2.5f, 10}, {2.5f, 10.2f}}, {4, {-2.5f, 10}, {2.5f, 10.2f}}};
    for (const Case& c : cases) {
        int left = 0;
        for (int i = 0; i < 400; ++i) {
            engine::Vec3 p = LevelCommon::GetInitPos(row, c.generations);
            ASSERT_TRUE(p == c.left || p == c.right) << c.generations << ": " << p.x << ", " << p.y;
            left += p == c.left;
        }
        // Either place should come up half the time; for 400 draws 0.1 is four standard
        // deviations.
        EXPECT_NEAR(left / 400.0, 0.5, 0.1);
    }
}

TEST_F(BattleTest, ItemsMarkedOnShuffledCandidates) {
    struct Case {
        // In these cases the number marked is half the candidates rounded up, capped by the
        // budget: 4 with budget 3 gives 2, 5 with budget 1 gives 1. A lone candidate gets none.
        int candidates, budget, marked;
    } cases[] = {{4, 3, 2}, {1, 5, 0}, {0, 5, 0}, {5, 0, 0}, {5, 1, 1}, {3, 5, 2}};
    for (const Case& c : cases) {
        // GenerateItem takes no budget argument; it reaches it through the connected hooks.
        hooks->dropItemCount = c.budget;
        // Candidates are indices into the records, so six records cover the largest case of five.
        std::vector<BallVO> records(6);
        std::vector<int> candidates;
        for (int i = 0; i < c.candidates; ++i) candidates.push_back(i);
        LevelCommon::GenerateItem(candidates, records);
        int marked = 0;
        for (const BallVO& r : records) marked += r.HasItem;
        EXPECT_EQ(marked, c.marked) << c.candidates << " candidates, budget " << c.budget;
    }
}

TEST_F(BattleTest, CoinBreakdowns) {
    // Three generations make four leaves. Five coins give one each with the remainder on the last
    // leaf, while two coins fill the first two leaves and leave the others at 0.
    EXPECT_EQ(LeafValues(LevelBase::GetCoinVO(5, 3)), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(LeafValues(LevelBase::GetCoinVO(2, 3)), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(LeafValues(LevelBase::GetCoinVO(7, 1)), (std::vector<int>{7}));
    std::vector<CoinStruct> rows = {{1, 1, 0, 0}, {2, 10, 0, 0}, {3, 100, 0, 0}};
    // The amount is broken into the largest coins first but listed in row order: 4 x 1 + 3 x 10 +
    // 2 x 100 = 234.
    std::vector<CoinVO> leaf = LevelBase::GetCoinCost(rows, 234);
    ASSERT_EQ(leaf.size(), 3u);
    EXPECT_EQ(leaf[0].Count, 4);
    EXPECT_EQ(leaf[1].Count, 3);
    EXPECT_EQ(leaf[2].Count, 2);
    EXPECT_EQ(leaf[2].ItemType, 3);
}

// A single extra virus (a spawner's child, a splasher's third child, a copy) carries one coin over its
// leaves: the level keeps one breakdown per generation, made at set-up, and every such virus shares it.
TEST_F(BattleTest, ExtraVirusesShareTheOneCoinBreakdownOfTheirGeneration) {
    UseLevel();
    const auto& rows = ConfigManager::Instance().VenomJson;
    std::set<int> generations;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int g = rows[i].DivideCount;
        // One row per generation count is enough, as rows with the same count share a breakdown.
        if (!generations.insert(g).second) continue;
        const CoinBreakdowns& kept = Level().OneCoinBreakdown(g);
        EXPECT_EQ(LeafValues(kept), LeafValues(CoinBreakdowns(LevelBase::GetCoinVO(1, g)))) << "generations " << g;
        // The same address on a second call shows that the breakdown is kept, not built anew.
        EXPECT_EQ(&Level().OneCoinBreakdown(g), &kept);
        VenomCommon* a = SpawnRow(static_cast<int>(i) + 1, 10, {0, 5, 0});
        ASSERT_NE(a, nullptr);
        ASSERT_FALSE(a->BallVORef().CoinDatas.empty());
        // Comparing the addresses of the first leaf tells sharing from an equal copy, which a
        // comparison by value could not.
        EXPECT_EQ(&a->BallVORef().CoinDatas[0], &kept[0]) << "row " << i + 1 << " has its own copy";
        a->Clean();
    }
    // Guards the loop itself: with too few different generation counts in the table it would prove
    // little.
    EXPECT_GE(generations.size(), 3u);
}

// One failure changes nothing, 4 take off a tenth, and even 20 take off no more than a fifth.
TEST(LowerHp, EasesAfterFailures) {
    GameData::FailCount = 1;
    EXPECT_FLOAT_EQ(LevelCommon::lowerHp(100), 100);
    GameData::FailCount = 4;
    EXPECT_FLOAT_EQ(LevelCommon::lowerHp(100), 90);
    GameData::FailCount = 20;
    EXPECT_FLOAT_EQ(LevelCommon::lowerHp(100), 80);
    // This test has no fixture to restore GameData, so the count is put back by hand; otherwise it
    // would carry over into whichever test runs next.
    GameData::FailCount = 0;
}
