// Rounds released on the level's clock of game time.
#include "BattleFixture.h"

using namespace battletest;

namespace {

// `n` records of "Venom" row 1 (one generation, field weight 1) in rounds of the given sizes.
BarrierCombineStruct Rounds(std::vector<int> sizes) {
    BarrierCombineStruct c;
    c.Rounds = sizes;
    int n = 0;
    for (int s : sizes) n += s;
    for (int i = 0; i < n; ++i) {
        c.BallID.push_back(1);
        c.HitCont.push_back("50");
        c.Dir.push_back(0);
        c.Coin.push_back(1);
    }
    return c;
}

LevelStruct Row(int type, int bound) {
    LevelStruct row = ConfigManager::Instance().LevelJson.at(0);
    row.Type = type;
    row.ShowBound = bound;
    return row;
}

}  // namespace

class WavesTest : public BattleTest {
protected:
    void Load(std::vector<int> sizes, int type = 0, int bound = 1000) {
        UseLevel();
        Level().SetLevelCombine(Rounds(std::move(sizes)), Row(type, bound));
    }
    /// Starts the clock in a frame of its own, as the level-start action does.
    void StartClock() {
        BallManager::Instance().Start();
    }
    /// Steps frames until `frames` have passed, noting the frame (counted from the first one after the
    /// clock started, which is 0) and size of every release.
    std::vector<std::pair<int, int>> Run(int frames, float dt = kStep) {
        std::vector<std::pair<int, int>> out;
        int before = Released();
        for (int f = 0; f < frames; ++f) {
            Frame(dt);
            int now = Released();
            if (now != before) out.emplace_back(f, now - before);
            before = now;
        }
        return out;
    }
    int Released() const { return static_cast<int>(BallManager::Instance().GetBarrierTrans().size()); }
};

TEST_F(WavesTest, RoundsOfTwoFiveAndSeven) {
    Load({2, 5, 7});
    Frame();
    StartClock();
    // Round 1 at the clock's first update; each later round 90 frames (1.5 s) after the previous one,
    // its groups of 3 one second (60 frames) apart, the first group in the frame after.
    std::vector<std::pair<int, int>> expected = {{0, 2}, {91, 3}, {150, 2}, {181, 3}, {240, 3}, {300, 1}};
    EXPECT_EQ(Run(400), expected);
    EXPECT_EQ(BallManager::Instance().GetProgress(), 14);
    EXPECT_FALSE(Level().ClockRunning());
}

TEST_F(WavesTest, GameTimeCountsOnceAtEveryTimeScale) {
    // The clock started at one time scale and run at another still counts 1.5 s of game time per
    // round: at 0.1 that is 15 s of real time.
    struct Case {
        float startScale, runScale;
        int roundFrames;
    } cases[] = {{1, 1, 90}, {1, 0.1f, 900}, {0.1f, 0.1f, 900}, {0.1f, 1, 90}};
    for (const Case& c : cases) {
        engine::Timers::Clear();
        BallManager::Instance().Clean();
        GameData::ShowValue = 0;
        Load({1, 1, 1});
        engine::Time::timeScale = c.startScale;
        Frame();
        StartClock();
        engine::Time::timeScale = c.runScale;
        std::vector<std::pair<int, int>> expected = {{0, 1}, {c.roundFrames, 1}, {2 * c.roundFrames, 1}};
        EXPECT_EQ(Run(2 * c.roundFrames + 5), expected) << c.startScale << " -> " << c.runScale;
        engine::Time::timeScale = 1;
    }
}

TEST_F(WavesTest, GroupsFollowGameTimeToo) {
    Load({1, 4});
    Frame();
    StartClock();
    engine::Time::timeScale = 0.1f;
    // 1.5 s of game time = 900 frames at 0.1; the second group 1 s of game time = 600 frames later.
    std::vector<std::pair<int, int>> expected = {{0, 1}, {901, 3}, {1500, 1}};
    EXPECT_EQ(Run(1600), expected);
    engine::Time::timeScale = 1;
}

TEST_F(WavesTest, TheBoundHoldsRoundsBack) {
    Load({2, 2, 2}, 1, 1);  // a reward level: no tip to wait for
    Frame();
    StartClock();
    EXPECT_EQ(Run(1), (std::vector<std::pair<int, int>>{{0, 2}}));
    // Two on the field and a bound of 1: the clock keeps counting but nothing goes out.
    EXPECT_TRUE(Run(300).empty());
    EXPECT_EQ(GameData::ShowValue, 2);
    // Back within the bound: the next update releases at once, then the usual interval.
    GameData::ShowValue = 1;
    EXPECT_EQ(Run(1), (std::vector<std::pair<int, int>>{{0, 2}}));
    GameData::ShowValue = 0;
    EXPECT_EQ(Run(100), (std::vector<std::pair<int, int>>{{89, 2}}));
}

TEST_F(WavesTest, EmptyRoundUsesItsTurn) {
    Load({1, 0, 1}, 1);
    Frame();
    StartClock();
    std::vector<std::pair<int, int>> expected = {{0, 1}, {180, 1}};
    EXPECT_EQ(Run(250), expected);
}

TEST_F(WavesTest, RoundOfThreeIsOneGroupNextFrame) {
    Load({1, 3}, 1);
    Frame();
    StartClock();
    std::vector<std::pair<int, int>> expected = {{0, 1}, {91, 3}};
    EXPECT_EQ(Run(200), expected);
}

TEST_F(WavesTest, FinalWaveAndBossTips) {
    struct Case {
        std::vector<int> rounds;
        int type;
        int tips;
        bool body;
    } cases[] = {
        {{2, 4}, 0, 1, false},  // grouped final round of a common level: the final-wave tip
        {{2, 4}, 2, 1, true},   // the boss tip
        {{2, 4}, 1, 0, false},  // a reward level never tips
        {{4, 2}, 0, 0, false},  // a direct final round cancels the clock at once
        {{5}, 0, 0, false},     // one round: no tip
    };
    for (const Case& c : cases) {
        engine::Timers::Clear();
        BallManager::Instance().Clean();
        GameData::ShowValue = 0;
        sent.clear();
        boolBodies.clear();
        Load(c.rounds, c.type);
        Frame();
        StartClock();
        Run(400);
        EXPECT_EQ(Count("BATTLE_BOSSTIPS"), c.tips) << "type " << c.type;
        if (c.tips) {
            ASSERT_EQ(boolBodies.size(), 1u);
            EXPECT_EQ(boolBodies[0], c.body);
            EXPECT_TRUE(Level().showTips);
            BallManager::Instance().Invading();
            EXPECT_FALSE(Level().showTips);
        }
        EXPECT_EQ(BallManager::Instance().GetProgress(), static_cast<int>(Level().DataList().size()));
    }
}

TEST_F(WavesTest, TipOnlyWhenTheFieldIsWithinTheBound) {
    // The clock updates once more after a grouped final round goes out, before its first group: the
    // tip is sent in that update only if the field count is then within the bound.
    struct Case {
        int fieldCount;
        int tips;
    } cases[] = {{3, 1}, {4, 0}};
    for (const Case& c : cases) {
        engine::Timers::Clear();
        BallManager::Instance().Clean();
        GameData::ShowValue = 0;
        sent.clear();
        Load({1, 4}, 0, 3);
        Frame();
        StartClock();
        Run(91);  // round 1, then the final round's groups scheduled
        GameData::ShowValue = c.fieldCount;
        Run(120);
        EXPECT_EQ(Count("BATTLE_BOSSTIPS"), c.tips) << c.fieldCount;
        EXPECT_FALSE(Level().ClockRunning());
    }
}

TEST_F(WavesTest, PauseHoldsClockAndGroupsAndContinueResumes) {
    Load({1, 5}, 1);
    Frame();
    StartClock();
    Run(92);  // round 1, then the first group of round 2
    EXPECT_EQ(Released(), 4);
    BallManager::Instance().Pause();
    EXPECT_TRUE(Run(600).empty());
    BallManager::Instance().Continue();
    // The second group had 58 of its 60 frames still to go.
    EXPECT_EQ(Run(100), (std::vector<std::pair<int, int>>{{58, 2}}));
}

TEST_F(WavesTest, ProgressShare) {
    Load({6, 8}, 1);
    Frame();
    StartClock();
    Run(3);
    EXPECT_EQ(BallManager::Instance().GetProgress(), 6);
    EXPECT_FLOAT_EQ(BallManager::Instance().GetCurProgress(), 6.0f / 14.0f);
}
