#pragma once
// Battle set-up for the coin and floating-reward tests: the piece templates, notifications of the game
// state routed to the facade (so the trace sees "SET_TEMPCOIN") and helpers for pieces in flight.
#include "BattleFixture.h"
#include "engine/ui/UiScreen.h"
#include "game/battle/rewards/FloatGold.h"
#include "game/battle/rewards/FloatPiecePool.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/battle/rewards/RewardComponents.h"
#include "game/battle/role/BattleAudio.h"
#include "game/data/ResPath.h"

namespace battletest {

class CoinTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::RegisterUiComponents();
        RegisterRewardComponents();
        FloatPiecePool::ResetInstance();
        GameData::Notifier = [](const std::string& name) { engine::Facade::Instance().SendNotification(name); };
        BattleAudio::sink = [this](BattleAudio::Op, const std::string& name) { audio.push_back(name); };
    }
    void TearDown() override {
        BattleAudio::sink = nullptr;
        GameData::Notifier = nullptr;
        FloatRewards::CoinCounterPos = nullptr;
        FloatRewards::MainCounterPos = nullptr;
        FloatPiecePool::ResetInstance();
        engine::Time::timeScale = 1;
        BattleTest::TearDown();
    }

    /// Steps frames until no piece flies (at most `maxFrames`); returns the frames stepped.
    int UntilLanded(int maxFrames = 600) {
        int n = 0;
        while (FloatPiecePool::Instance().FlyingCount() > 0 && n < maxFrames) {
            Frame();
            ++n;
        }
        return n;
    }

    std::vector<std::string> audio;
};

}  // namespace battletest
