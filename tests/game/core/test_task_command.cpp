// The daily-task command: claims, the final mission after its video, and the counted events.
#include <gtest/gtest.h>

#include "CoreTestUtil.h"
#include "engine/io/Prefs.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/EconomyManagers.h"
#include "game/data/GameClock.h"
#include "game/data/GameData.h"
#include "game/data/TaskManager.h"
#include "game/services/RewardedVideoService.h"
#include "game/services/Services.h"

using namespace coretest;
using CN = CommandNotifications;

namespace {

// The rewarded-video service: every placement ready; a test answers the open video itself.
class VideoFake : public IRewardedVideoService {
public:
    int shown = 0;
    ResultCallback open;
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string&) override { return true; }
    void Show(const std::string&, ResultCallback cb) override {
        ++shown;
        open = std::move(cb);
    }
    /// The open video ends, watched to the end or not.
    void Answer(bool watched) {
        ASSERT_TRUE(open);
        open(watched ? ShowResult::Finished : ShowResult::Skipped);
    }
};

void Send(const std::string& name, std::any body = {}) { GameFacade::Instance().SendNotification(name, std::move(body)); }

}  // namespace

class TaskCommand : public BootedGameTest {
protected:
    TaskCommand() {
        // The bursts' completions wait for the test.
        battle->holdBursts = true;
    }
    void BeforeFirstFrame() override { Services::SetVideo(video); }

    /// Stores a valid set for today (types, progress, claimed) and loads it; the reward base is 1K.
    void StoreSet(std::array<int, 6> types, std::array<int, 6> progress, std::array<int, 6> claimed = {}) {
        for (int i = 0; i < 6; ++i) {
            engine::Prefs::SetInt("TaskType_" + std::to_string(i), types[static_cast<size_t>(i)]);
            engine::Prefs::SetInt("TaskProgress_" + std::to_string(i), progress[static_cast<size_t>(i)]);
            engine::Prefs::SetInt("TaskReward_" + std::to_string(i), claimed[static_cast<size_t>(i)]);
        }
        GameData::SetTaskTime(GameClock::LocalTicks() + 3600LL * 10000000LL);
        GameData::SetTaskRefresh(1);
        GameData::SetTaskFirePowerCost("1K");
        TaskManager::Instance().list.clear();
        TaskManager::Instance().Init();
        ASSERT_EQ(TaskManager::Instance().list.size(), 6u);
    }
    /// A new process on the same store: the state is read back from the saved keys.
    void Reload() {
        GameData::ResetToDefaults();
        EconomyManagers::ResetAll();
        GameData::InitPlayerPrefs();
        TaskManager::Instance().Init();
    }
    std::shared_ptr<VideoFake> video = std::make_shared<VideoFake>();
};

TEST_F(TaskCommand, AFinishedMissionOpensTheClaimDialog) {
    StoreSet({1, 2, 3, 4, 5, 8}, {1, 3, 1, 0, 0, 2}, {0, 1, 0, 0, 0, 0});
    struct Case {
        int slot;
        bool opens;
    };
    // Finished; finished but claimed; unfinished; no such slot.
    for (Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{9, false}}) {
        SCOPED_TRACE(c.slot);
        UIManager::Instance().HideView(ViewNames::DIALOG_VIEW);
        size_t from = game->Trace().size();
        Send(CN::TASK_GETREWARD, c.slot);
        auto names = NamesFrom(from);
        EXPECT_EQ(std::find(names.begin(), names.end(), "DIALOG_TASK") != names.end(), c.opens);
        EXPECT_EQ(UIManager::Instance().GetView<BaseView>(ViewNames::DIALOG_VIEW)->IsShow(), c.opens);
        if (c.opens) {
            const auto& e = game->Trace().back();
            EXPECT_EQ(e.name, "DIALOG_TASK");
            EXPECT_EQ(e.body, "0");
        }
    }
}

TEST_F(TaskCommand, TheFinalMissionPaysOnceAfterItsVideoAndIsSavedWithTheClaim) {
    StoreSet({1, 2, 3, 4, 5, 8}, {1, 3, 3, 5, 20, 5});
    GameData::SetCurCoin(100);
    GameData::CoinRecoverTopLeftPos = {-4, 8};
    Send(CN::TASK_GETREWARD_FINAL, 5);
    ASSERT_EQ(video->shown, 1);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 100.0f);  // nothing before the video ends
    ASSERT_TRUE(video->open);

    size_t from = game->Trace().size();
    video->Answer(true);
    // Claimed and credited at once (1K x 1.5), both saved; the counter is told when the coins land.
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1600.0f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("CurCoin"), 1600.0f);
    EXPECT_EQ(engine::Prefs::GetInt("TaskReward_5"), 1);
    std::vector<std::string> expected = {"TASK_REWARD", "MAIN_TASK_TIP"};
    EXPECT_EQ(NamesFrom(from), expected);
    EXPECT_EQ(game->Trace()[from].body, "5");
    EXPECT_GE(log->IndexOf("Float GameObject/Item/FloatCoin 20 110"), 0);
    EXPECT_LT(log->IndexOf("ShowVedio taskgold"), log->IndexOf("MissionReward 8 1"));
    ASSERT_TRUE(battle->burstDone);
    battle->burstDone();
    expected = {"TASK_REWARD", "MAIN_TASK_TIP", "SET_COIN", "PROPERTY_GOLD_REFRESH_GUIDE"};
    EXPECT_EQ(NamesFrom(from), expected);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1600.0f);  // the landing adds nothing more

    // A second answer or a second claim pays nothing.
    video->Answer(true);
    Send(CN::TASK_GETREWARD_FINAL, 5);
    EXPECT_EQ(video->shown, 1);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1600.0f);

    // The process ends: the claim and the coins are both there.
    Reload();
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1600.0f);
    EXPECT_FALSE(TaskManager::Instance().IsReward(5));
}

TEST_F(TaskCommand, AnEndDuringTheBurstKeepsTheReward) {
    StoreSet({1, 2, 3, 4, 5, 8}, {1, 3, 3, 5, 20, 5});
    GameData::SetCurCoin(0);
    Send(CN::TASK_GETREWARD_FINAL, 5);
    video->Answer(true);
    Reload();  // before the pieces land
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1500.0f);
    EXPECT_FALSE(TaskManager::Instance().IsReward(5));
}

TEST_F(TaskCommand, TheCoinsLandOneSecondAfterTheBurstStarts) {
    battle->holdBursts = false;
    StoreSet({1, 2, 3, 4, 5, 8}, {1, 3, 3, 5, 20, 5});
    Send(CN::TASK_GETREWARD_FINAL, 5);
    size_t from = game->Trace().size();
    video->Answer(true);
    game->Step(59);
    auto names = NamesFrom(from);
    EXPECT_EQ(std::count(names.begin(), names.end(), "SET_COIN"), 0);
    game->Step(1);
    names = NamesFrom(from);
    EXPECT_EQ(std::count(names.begin(), names.end(), "SET_COIN"), 1);
}

TEST_F(TaskCommand, ASkippedVideoLeavesTheFinalMissionClaimable) {
    StoreSet({1, 2, 3, 4, 5, 8}, {1, 3, 3, 5, 20, 5});
    GameData::SetCurCoin(0);
    Send(CN::TASK_GETREWARD_FINAL, 5);
    size_t from = game->Trace().size();
    video->Answer(false);
    EXPECT_TRUE(NamesFrom(from).empty());
    EXPECT_TRUE(TaskManager::Instance().IsReward(5));
    EXPECT_FLOAT_EQ(GameData::CurCoin, 0.0f);
    // Another try works.
    Send(CN::TASK_GETREWARD_FINAL, 5);
    video->Answer(true);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1500.0f);
}

TEST_F(TaskCommand, AnUnfinishedFinalMissionPlaysNoVideo) {
    StoreSet({1, 2, 3, 4, 5, 8}, {1, 3, 3, 5, 20, 4});
    Send(CN::TASK_GETREWARD_FINAL, 5);
    EXPECT_EQ(video->shown, 0);
    Send(CN::TASK_GETREWARD_FINAL, std::string("5"));
    EXPECT_EQ(video->shown, 0);
}

TEST_F(TaskCommand, UpgradesCountAndAreSaved) {
    StoreSet({1, 2, 3, 4, 5, 8}, {1, 0, 0, 3, 0, 1});
    size_t from = game->Trace().size();
    Send(CN::TASK_UPGRADE);
    EXPECT_EQ(TaskManager::Instance().list[3].progress, 4);
    EXPECT_EQ(engine::Prefs::GetInt("TaskProgress_3"), 4);
    std::vector<std::string> expected = {CN::TASK_UPGRADE, "MAIN_TASK_TIP"};
    EXPECT_EQ(NamesFrom(from), expected);
    // The fifth finishes it and counts towards the final mission; both survive a restart.
    Send(CN::TASK_UPGRADE);
    Reload();
    EXPECT_EQ(TaskManager::Instance().list[3].progress, 5);
    EXPECT_EQ(TaskManager::Instance().list[5].progress, 2);
    EXPECT_TRUE(TaskManager::Instance().IsReward(3));
}

TEST_F(TaskCommand, CoinMultipliersCountOnlyWhenTheSetHasThatMission) {
    struct Case {
        std::array<int, 6> types;
        int slot;  // of CoinReward_3, -1 none
    };
    for (Case c : {Case{{1, 2, 5, 3, 7, 8}, 3}, Case{{1, 2, 4, 5, 6, 8}, -1}}) {
        SCOPED_TRACE(c.slot);
        StoreSet(c.types, {1, 0, 0, 0, 0, 1});
        size_t from = game->Trace().size();
        Send(CN::TASK_COIN_MULT);
        auto names = NamesFrom(from);
        if (c.slot < 0) {
            EXPECT_EQ(names, std::vector<std::string>{CN::TASK_COIN_MULT});
            continue;
        }
        std::vector<std::string> expected = {CN::TASK_COIN_MULT, "TASK_ITEM_REFRESH", "MAIN_TASK_TIP"};
        EXPECT_EQ(names, expected);
        EXPECT_EQ(game->Trace()[from + 1].body, std::to_string(c.slot));
        EXPECT_EQ(TaskManager::Instance().list[static_cast<size_t>(c.slot)].progress, 1);
        EXPECT_EQ(engine::Prefs::GetInt("TaskProgress_" + std::to_string(c.slot)), 1);
    }
}
