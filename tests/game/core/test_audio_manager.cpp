// The audio manager on the recording back end of a headless run.
#include <gtest/gtest.h>

#include "CoreTestUtil.h"
#include "engine/audio/Audio.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/data/GameData.h"

using namespace coretest;

class Audio : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // Two-second silent clips stand in for the sounds, so "playing" lasts a known time.
        for (const char* name : {"t_coin", "t_bd1", "t_hit"})
            AudioManager::Instance().AddClip(name, engine::AudioSystem::MakeSilentClip(name, 88200, 1, 44100));
        // Drops the plays recorded while the game booted, so the counts in the tests start from
        // zero.
        recorder()->ClearEvents();
    }
    engine::RecordingAudioBackend* recorder() { return engine::AudioSystem::Main().Recorder(); }
};

TEST_F(Audio, StartUpLoadsTheSeventeenSoundsAndPlaysTheMusic) {
    ASSERT_EQ(GameManager::SoundNames().size(), 17u);
    EXPECT_EQ(GameManager::SoundNames().front(), "bgm_1");
    EXPECT_EQ(GameManager::SoundNames().back(), "boss");
    EXPECT_EQ(AudioManager::Instance().effectSourceCount(), 5u);
    // Fatal, since the next line reads the first music source.
    ASSERT_EQ(AudioManager::Instance().bgmSources().size(), 1u);
    EXPECT_TRUE(AudioManager::Instance().bgmSources()[0]->Loop());
}

TEST_F(Audio, SixOverlappingSoundsMakeASixthSource) {
    // All six start in the same frame and last two seconds, so the five sources from start-up are
    // busy when the sixth sound asks for one.
    for (int i = 0; i < 6; ++i) AudioManager::Instance().PlaySound("t_coin");
    EXPECT_EQ(AudioManager::Instance().effectSourceCount(), 6u);
    // 180 frames are 3 s, past the end of the two-second clips, so the next sound finds a free
    // source and the pool stays at 6.
    game->Step(180);  // all ended; the pool keeps its size
    AudioManager::Instance().PlaySound("t_coin");
    EXPECT_EQ(AudioManager::Instance().effectSourceCount(), 6u);
}

// Sources made ahead: overlapping sounds take them and make none, the pool growing as before; every
// special sound loaded at start-up has its source already.
TEST_F(Audio, ReservedSourcesServeOverlappingSoundsWithoutMakingNew) {
    AudioManager& audio = AudioManager::Instance();
    audio.ReserveSoundSources(audio.baseSoundSources() + 3);
    EXPECT_EQ(audio.spareSoundSources(), 3);
    // Counted after the reservation, so the three spares are already part of `made`.
    const size_t made = engine::AudioSystem::Main().Sources().size();
    // Seven sounds use the five sources in the pool and two of the three spares. That leaves one
    // spare, and the audio system's total does not move.
    for (int i = 0; i < 7; ++i) audio.PlaySound("t_coin");
    EXPECT_EQ(audio.effectSourceCount(), 7u);
    EXPECT_EQ(audio.spareSoundSources(), 1);
    EXPECT_EQ(recorder()->CountPlays("t_coin"), 7);
    EXPECT_EQ(engine::AudioSystem::Main().Sources().size(), made);
    // The eighth sound takes the last spare and the ninth has to make a source: nine in the pool,
    // but only one more in the system.
    for (int i = 0; i < 2; ++i) audio.PlaySound("t_coin");  // past the spares: made as before
    EXPECT_EQ(audio.effectSourceCount(), 9u);
    EXPECT_EQ(engine::AudioSystem::Main().Sources().size(), made + 1);
    audio.PlaySpeciSound("hit");
    EXPECT_EQ(engine::AudioSystem::Main().Sources().size(), made + 1);
}

TEST_F(Audio, DelayedRepeatsPlayOnTheirFrames) {
    AudioManager::Instance().PlaySound("t_coin", 0.8f, 4, 0.2f);
    // 0.8, 1.0, 1.2 and 1.4 s of game time at 60 frames per second.
    struct Case {
        int frame;
        int plays;
    };
    int stepped = 0;
    // Frames are totals since the call. 0.8 s is frame 48, and each 0.2 s gap adds 12, giving 60,
    // 72 and 84. Checking 47 and 48, 59 and 60, or 83 and 84 pins a play to its exact frame, and
    // 150 shows that no fifth one follows.
    for (Case c : {Case{47, 0}, Case{48, 1}, Case{59, 1}, Case{60, 2}, Case{72, 3}, Case{83, 3}, Case{84, 4},
                   Case{150, 4}}) {
        // Steps only the difference from the last case, for example 11 frames from 48 to 59, so
        // the cases must stay in rising order.
        game->Step(c.frame - stepped);
        stepped = c.frame;
        EXPECT_EQ(recorder()->CountPlays("t_coin"), c.plays) << "frame " << c.frame;
    }
}

TEST_F(Audio, ZeroRepeatsPlayNothing) {
    AudioManager::Instance().PlaySound("t_coin", 0.1f, 0, 0.2f);
    // Half a second is well past the 0.1 s delay, so even one play would have been counted.
    game->Step(30);
    EXPECT_EQ(recorder()->CountPlays("t_coin"), 0);
}

TEST_F(Audio, ASpecialSoundNeverOverlapsItself) {
    AudioManager::Instance().PlaySpeciSound("t_bd1");
    game->Step(10);
    // Only 10 of the clip's 120 frames have passed, so this call is dropped, not queued: the count
    // is still 1.
    AudioManager::Instance().PlaySpeciSound("t_bd1");
    EXPECT_EQ(recorder()->CountPlays("t_bd1"), 1);
    game->Step(130);  // past its two seconds
    AudioManager::Instance().PlaySpeciSound("t_bd1");
    EXPECT_EQ(recorder()->CountPlays("t_bd1"), 2);
    AudioManager::Instance().PlaySpeciSound("t_hit", true);
    // Stopping frees the sound at once. The next play comes one frame later, far inside the two
    // seconds, and would be dropped without this call.
    AudioManager::Instance().StopSpeciSound("t_hit");
    game->Step(1);
    AudioManager::Instance().PlaySpeciSound("t_hit", true);
    EXPECT_EQ(recorder()->CountPlays("t_hit"), 2);
}

TEST_F(Audio, SilencedVolumesApplyToNewPlays) {
    AudioManager::Instance().SetAllVolume(0, 0);
    AudioManager::Instance().PlaySound("t_coin");
    ASSERT_FALSE(recorder()->Events().empty());
    EXPECT_EQ(recorder()->Events().back().volume, 0.0f);
    // Music sources that already exist are turned down too, not just the sounds started
    // afterwards.
    for (auto* s : AudioManager::Instance().bgmSources()) EXPECT_EQ(s->Volume(), 0.0f);
}

TEST_F(Audio, AnUnknownNameLogsAndPlaysSilence) {
    // The capture has to exist before the call whose message it should catch.
    engine::LogCapture logs;
    engine::AudioClipPtr clip = AudioManager::Instance().GetAudioClip("nope");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples, 1);
    // The name follows the message with no space between, hence "nullnope".
    EXPECT_TRUE(logs.Contains("GetAudioClip name is nullnope"));
}

TEST_F(Audio, TheFirstLoadOfANameWins) {
    auto first = AudioManager::Instance().GetAudioClip("t_coin");
    // "t_coin" was already added in SetUp, so this clip is ignored and the same pointer comes
    // back. A test that needs a clip of its own must pick an unused name.
    AudioManager::Instance().AddClip("t_coin", engine::AudioSystem::MakeSilentClip("other", 5, 1, 1));
    EXPECT_EQ(AudioManager::Instance().GetAudioClip("t_coin"), first);
}
