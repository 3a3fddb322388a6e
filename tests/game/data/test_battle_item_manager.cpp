/*
 * Tests how battle items are loaded, stocked, used and given away through BattleItemManager and
 * BattleItemData. The fixture prepares the economy state and the player preferences, and its
 * accessors look up the manager and the data on each call, so the tests keep no reference across
 * Restart or ResetState. Most tests change the stock, act through the manager, then compare the
 * count in memory with the saved "BattleItem" preference.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "game/data/BattleItemData.h"
#include "game/data/BattleItemManager.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

class BattleItems : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        GameData::InitPlayerPrefs();
    }
    BattleItemManager& bm() { return BattleItemManager::Instance(); }
    BattleItemData& data() { return *GameData::BattleItemData; }
    // The cast is unchecked and the result is dereferenced at once, so this works only for an id
    // whose boost was built as a FakeBoost.
    FakeBoost& boost(int id) { return *static_cast<FakeBoost*>(bm().GetBattleItem(id)); }
};

TEST_F(BattleItems, LoadsOneCountPerRow) {
    // The preferences are written before Restart because the load reads them. Id 4 then starts
    // with 3, while id 9, which has no row, reads as 0.
    Prefs::SetInt("BattleItem4", 3);
    Prefs::SetInt("IsGiveProps", 1);
    Restart();
    EXPECT_EQ(data().OwnBattleItemDic.size(), 5u);
    EXPECT_EQ(data().GetOwnBattleItem(4), 3);
    EXPECT_EQ(data().GetOwnBattleItem(9), 0);
    EXPECT_TRUE(data().IsGiveProps());
    EXPECT_EQ(data().BattleItemLimitTimes, 2);
    EXPECT_EQ(bm().battleItemsDict.size(), 5u);
    EXPECT_EQ(bm().battleItemStructs.size(), 5u);
}

// Both have and delta go through the same adding call, starting from an empty stock: 3 and then -1
// must leave 2.
struct StockCase {
    int have, delta, after;
};

class Stock : public BattleItems, public ::testing::WithParamInterface<StockCase> {};

TEST_P(Stock, NeverGoesBelowZero) {
    data().SaveOwnBattleItem(2, GetParam().have);
    data().SaveOwnBattleItem(2, GetParam().delta);
    EXPECT_EQ(data().GetOwnBattleItem(2), GetParam().after);
    EXPECT_EQ(Prefs::GetInt("BattleItem2", -1), GetParam().after);
}

// Taking 5 from 3 would give -2 and is held at 0. Twice 2147483000 is 4294966000, past the range
// of a 32-bit int, so the sum must stop at 2147483647 and not wrap to a negative count.
INSTANTIATE_TEST_SUITE_P(Cases, Stock,
                         ::testing::Values(StockCase{3, -5, 0}, StockCase{3, -3, 0}, StockCase{3, -1, 2},
                                           StockCase{3, 4, 7}, StockCase{2147483000, 2147483000, 2147483647}));

class UnlawfulId : public BattleItems, public ::testing::WithParamInterface<int> {};

TEST_P(UnlawfulId, IsLoggedAndChangesNothing) {
    const int id = GetParam();
    engine::LogCapture log;
    data().SaveOwnBattleItem(id, 2);
    EXPECT_TRUE(log.Contains("[BattleItemData] SaveOwnBattleItem  Key is unlawful id: " + std::to_string(id)));
    EXPECT_FALSE(Prefs::HasKey("BattleItem" + std::to_string(id)));
    EXPECT_FALSE(bm().ConsumeItem(id));
    EXPECT_TRUE(log.Contains("[BattleItemManager] ConsumeItem ID is Unlawful id:" + std::to_string(id)));
    EXPECT_FALSE(bm().CheckItemStateReady(id));
    EXPECT_EQ(bm().GetOwnBattleItem(id), 0);
}

// The rows use ids 1 to 5, so 0 and 6 sit just outside each end.
INSTANTIATE_TEST_SUITE_P(Cases, UnlawfulId, ::testing::Values(0, 6, -1, 100));

TEST_F(BattleItems, UsingAnItemNeedsStockABattleAndAnIdleBoost) {
    GameData::GameState = GameStateType::Gaming;
    EXPECT_FALSE(bm().ConsumeItem(4));  // none owned
    EXPECT_EQ(boost(4).employed, 0);

    data().SaveOwnBattleItem(4, 3);
    // Stock is present now, so the game state alone causes the refusal, and a refused use must not
    // cost an item.
    GameData::GameState = GameStateType::Main;
    EXPECT_FALSE(bm().ConsumeItem(4));
    EXPECT_EQ(data().GetOwnBattleItem(4), 3);

    GameData::GameState = GameStateType::Gaming;
    EXPECT_TRUE(bm().ConsumeItem(4));
    EXPECT_EQ(boost(4).employed, 1);
    EXPECT_EQ(data().GetOwnBattleItem(4), 2);
    EXPECT_EQ(Prefs::GetInt("BattleItem4", -1), 2);
    // The used id takes the first slot; 0 marks a slot that is still empty.
    EXPECT_EQ(bm().GetUseItems(), (std::array<int, 2>{4, 0}));

    // The shield still runs.
    EXPECT_FALSE(bm().CheckItemStateReady(4));
    EXPECT_FALSE(bm().ConsumeItem(4));
    EXPECT_EQ(data().GetOwnBattleItem(4), 2);
}

TEST_F(BattleItems, TwoUseSlots) {
    bm().AddUseItem(1);
    bm().AddUseItem(3);
    // Both slots are taken by now, so the third id is dropped and replaces neither 1 nor 3.
    bm().AddUseItem(5);
    EXPECT_EQ(bm().GetUseItems(), (std::array<int, 2>{1, 3}));
    bm().CleanUseItem();
    EXPECT_EQ(bm().GetUseItems(), (std::array<int, 2>{0, 0}));
}

TEST_F(BattleItems, StarterGiftHintsThreeTimes) {
    data().SetIsGiveProps(true);
    EXPECT_EQ(Prefs::GetInt("IsGiveProps", 0), 1);
    // Clearing after the flag is set leaves only the messages that GivePropsFree sends, one for
    // each of the ids 1, 2 and 3.
    bodies.clear();
    bm().GivePropsFree();
    for (int id : {1, 2, 3}) EXPECT_EQ(data().GetOwnBattleItem(id), 2);
    EXPECT_EQ(data().GetOwnBattleItem(4), 0);
    ASSERT_EQ(bodies.size(), 3u);
    for (const auto& [name, body] : bodies) {
        EXPECT_EQ(name, "MAIN_PROPSHOP_TIP");
        EXPECT_TRUE(std::any_cast<bool>(body));
    }
}

TEST_F(BattleItems, ASilentGiftSendsNoHint) {
    bm().SetBattleItemNumber(5, 3, true);
    EXPECT_EQ(data().GetOwnBattleItem(5), 3);
    EXPECT_EQ(Count("MAIN_PROPSHOP_TIP"), 0);
}

TEST_F(BattleItems, RowsByPositionAndIdAreChecked) {
    // Positions count from 0 and ids from 1. A failed lookup gives a row whose ID is 0, which no
    // real row uses.
    EXPECT_EQ(bm().GetBattleItemStructByIndex(0).ID, 1);
    EXPECT_EQ(bm().GetBattleItemStructByIndex(4).Price, 25);
    EXPECT_EQ(bm().GetBattleItemStructByItemId(3).EnName, "item3");
    engine::LogCapture log;
    EXPECT_EQ(bm().GetBattleItemStructByIndex(5).ID, 0);
    EXPECT_EQ(bm().GetBattleItemStructByIndex(-1).ID, 0);
    EXPECT_EQ(bm().GetBattleItemStructByItemId(8).ID, 0);
    EXPECT_TRUE(log.Contains("[BattleItemManager] GetBattleItemStructByIndex: no row 5"));
}

TEST_F(BattleItems, RowsWithoutABoostAreLeftOut) {
    BattleItemManager::BoostFactory = [](const BattleItemStruct& row) -> std::shared_ptr<BattleItemBoost> {
        if (row.ID == 2) return nullptr;
        return std::make_shared<FakeBoost>(row.ID);
    };
    // The new factory must be in place first, since ResetState builds the boosts from it.
    bm().ResetState();
    EXPECT_EQ(bm().battleItemsDict.size(), 4u);
    EXPECT_EQ(bm().battleItemsDataDict.count(2), 0u);
    EXPECT_EQ(bm().battleItemStructs.size(), 5u);
    // With stock and a running battle both given, only the absent boost can make ConsumeItem
    // refuse id 2.
    data().SaveOwnBattleItem(2, 1);
    GameData::GameState = GameStateType::Gaming;
    EXPECT_FALSE(bm().ConsumeItem(2));
}

}  // namespace
