/*
 * Checks sound playback at three levels: a recording back end, a device opened through SDL, and
 * the process-wide system. The recording tests never wait: the seconds handed to Update are the
 * clock, so the end of a voice can be placed exactly, and rec, a view of the same system's back
 * end, lists what was asked for. A play goes from clip to source to back end, which logs an event
 * and keeps a voice until its clip runs out or it is stopped. The device tests choose SDL's driver
 * through the environment, which must be set before the system is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/AllocCounter.h"
#include "engine/audio/Audio.h"
#include "engine/io/Log.h"

using namespace engine;

namespace {

const char* kSounds[] = {"bgm_1", "coin", "die", "levelGrade", "win", "hit", "fu1", "fu2", "fu3",
                         "fu4",   "fu5",  "bd1", "bd2",        "bd3", "bd4", "bd5", "boss"};

// At a rate of 1000 the sample count is the length in milliseconds: 0.5 seconds gives 500 samples.
// The cast cuts off what is below a millisecond.
AudioClipPtr Clip(const std::string& name, double seconds) {
    return AudioSystem::MakeSilentClip(name, (long long)(seconds * 1000), 1, 1000);
}

// Built anew for each test, so events and time start empty. audio stands before rec because
// members are initialised in that order and rec is bound to its recorder.
struct RecordingAudio : ::testing::Test {
    AudioSystem audio{AudioMode::Recording};
    RecordingAudioBackend& rec = *audio.Recorder();
};

TEST_F(RecordingAudio, PlayLastsTheClipLengthAndIsRecorded) {
    AudioSource& src = audio.CreateSource("fx0");
    src.SetClip(Clip("coin", 0.5));
    src.SetVolume(0.25f);
    src.Play();
    ASSERT_EQ(rec.Events().size(), 1u);
    const AudioEvent& e = rec.Events()[0];
    EXPECT_EQ(e.kind, AudioEvent::Kind::Play);
    EXPECT_EQ(e.source, "fx0");
    EXPECT_EQ(e.clip, "coin");
    EXPECT_FLOAT_EQ(e.volume, 0.25f);
    EXPECT_TRUE(src.IsPlaying());
    audio.Update(0.4);
    EXPECT_TRUE(src.IsPlaying());
    // 0.4 + 0.1 reaches the clip's 0.5 seconds exactly: a voice is over at its length, not only
    // past it.
    audio.Update(0.1);
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(rec.LiveVoices(), 0);
}

TEST_F(RecordingAudio, LoopPlaysUntilStopped) {
    AudioSource& src = audio.CreateSource("hit");
    src.SetClip(Clip("hit", 0.1));
    src.SetLoop(true);
    src.Play();
    audio.Update(5);
    EXPECT_TRUE(src.IsPlaying());
    src.Stop();
    EXPECT_FALSE(src.IsPlaying());
    // Fifty turns of the 0.1-second clip went by, yet only the Play and the Stop are logged; the
    // Stop carries the seconds summed from Update.
    ASSERT_EQ(rec.Events().size(), 2u);
    EXPECT_EQ(rec.Events()[1].kind, AudioEvent::Kind::Stop);
    EXPECT_DOUBLE_EQ(rec.Events()[1].time, 5.0);
}

TEST_F(RecordingAudio, OneShotLayersWithoutChangingTheClip) {
    AudioSource& src = audio.CreateSource("bd1");
    src.SetClip(Clip("music", 10));
    src.PlayOneShot(Clip("bd1", 0.2), 0.5f);
    src.PlayOneShot(Clip("bd1", 0.2));
    EXPECT_EQ(src.ClipName(), "music");
    // Play was not called here, so the one-shots alone make the source count as playing.
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_EQ(rec.CountPlays("bd1"), 2);
    EXPECT_EQ(rec.Events()[0].kind, AudioEvent::Kind::OneShot);
    EXPECT_FLOAT_EQ(rec.Events()[0].volume, 0.5f);
    audio.Update(0.25);
    EXPECT_FALSE(src.IsPlaying());
}

TEST_F(RecordingAudio, ASoundPlayedAgainAllocatesNothingAndEveryPlayIsStillRecorded) {
    // Source and clip names longer than a short string's buffer.
    AudioSource& src = audio.CreateSource("sound_source_of_the_ship");
    AudioSource& hits = audio.CreateSource("sound_source_of_the_hits");
    AudioClipPtr die = Clip("venom_die_sound_effect", 0.05);
    AudioClipPtr hit = Clip("venom_hit_sound_effect", 0.05);
    src.SetClip(die);
    // One round logs Play, OneShot and Stop, in that order. The 0.01 step leaves the 0.05-second
    // voice alive so that Stop has something to log; the 0.1 step then runs the one-shot out, so
    // voices do not pile up.
    auto round = [&] {
        src.Play();
        hits.PlayOneShot(hit);
        audio.Update(0.01);
        src.Stop();  // stopped while playing: recorded
        audio.Update(0.1);
    };
    round();  // the voice lists grow
    {
        testalloc::Counter counter;
        for (int i = 0; i < 300; ++i) round();
        EXPECT_EQ(counter.Allocations(), 0u);
    }
    for (int i = 0; i < 1700; ++i) round();  // the log goes on past its first block
    // 1 + 300 + 1700 rounds make 2001.
    EXPECT_EQ(rec.CountPlays("venom_die_sound_effect"), 2001);
    EXPECT_EQ(rec.CountPlays("venom_hit_sound_effect"), 2001);
    EXPECT_EQ(rec.CountPlays("coin"), 0);
    ASSERT_EQ(rec.Events().size(), 3u * 2001);
    // The last round has index 2000 and its Stop is the third of its events: index 6002.
    const AudioEvent& stop = rec.Events()[3 * 2000 + 2];
    EXPECT_EQ(stop.kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(stop.source, "sound_source_of_the_ship");
    EXPECT_EQ(stop.clip, "venom_die_sound_effect");
    EXPECT_EQ(rec.Events()[1].kind, AudioEvent::Kind::OneShot);
    EXPECT_EQ(rec.Events()[1].source, "sound_source_of_the_hits");
    rec.ClearEvents();
    EXPECT_TRUE(rec.Events().empty());
    EXPECT_EQ(rec.CountPlays("venom_die_sound_effect"), 0);
    round();
    ASSERT_EQ(rec.Events().size(), 3u);
    EXPECT_EQ(rec.Events()[0].clip, "venom_die_sound_effect");
}

TEST_F(RecordingAudio, PlayRestartsAndStopEndsEverything) {
    AudioSource& src = audio.CreateSource("fx");
    src.SetClip(Clip("die", 1));
    src.Play();
    audio.Update(0.6);
    src.Play();  // restarts: the first voice stops, the new one runs a full second
    // 1.2 seconds have passed in all. The first voice would have ended at 1.0, so what still plays
    // is the second, with 0.4 left.
    audio.Update(0.6);
    EXPECT_TRUE(src.IsPlaying());
    src.PlayOneShot(Clip("coin", 3));
    src.Stop();
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(rec.LiveVoices(), 0);
}

TEST_F(RecordingAudio, VolumeIsClampedAndSilentPlaysStillCount) {
    AudioSource& src = audio.CreateSource("fx");
    src.SetVolume(3);
    EXPECT_FLOAT_EQ(src.Volume(), 1);
    src.SetVolume(0);
    src.SetClip(Clip("coin", 1));
    src.Play();
    // A play at volume zero still gets an event and a live voice.
    EXPECT_FLOAT_EQ(rec.Events().back().volume, 0);
    EXPECT_TRUE(src.IsPlaying());
}

TEST_F(RecordingAudio, NoClipPlaysNothing) {
    AudioSource& src = audio.CreateSource("fx");
    src.Play();
    src.PlayOneShot(nullptr);
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_TRUE(rec.Events().empty());
}

TEST_F(RecordingAudio, SilentClipOfOneSampleAtOneHertzLastsASecond) {
    AudioClipPtr c = AudioSystem::MakeSilentClip("x");
    EXPECT_DOUBLE_EQ(c->Length(), 1.0);
    AudioSource& src = audio.CreateSource("fx");
    src.PlayOneShot(c);
    audio.Update(0.99);
    EXPECT_TRUE(src.IsPlaying());
    audio.Update(0.02);
    EXPECT_FALSE(src.IsPlaying());
}

TEST_F(RecordingAudio, SourcesByName) {
    AudioSource& a = audio.SourceFor("bd1");
    AudioSource& b = audio.SourceFor("bd1");
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(audio.FindSource("bd2"), nullptr);
    audio.CreateSource("fx");
    audio.CreateSource("fx");
    // SourceFor made one source and then found it again, FindSource made none, and CreateSource
    // makes a new one even for a name in use: 1 + 0 + 2.
    EXPECT_EQ(audio.Sources().size(), 3u);
}

TEST_F(RecordingAudio, MissingClipLogsOnceAndIsNull) {
    LogCapture log;
    EXPECT_EQ(audio.LoadClip("Sounds/no_such_sound"), nullptr);
    EXPECT_EQ(audio.LoadClip("Sounds/no_such_sound"), nullptr);
    EXPECT_EQ(log.Count("audio clip not found: Sounds/no_such_sound"), 1);
}

TEST_F(RecordingAudio, GeneratedClipsLoadWithTheirLengths) {
    for (const char* name : kSounds) {
        AudioClipPtr c = audio.LoadClip(std::string("Sounds/") + name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->name, name);
        EXPECT_GT(c->Length(), 0.05) << name;
        EXPECT_LT(c->Length(), name == std::string("bgm_1") ? 60.0 : 3.0) << name;
    }
    EXPECT_GE(audio.LoadClip("Sounds/bgm_1")->Length(), 30.0);
    EXPECT_EQ(audio.LoadClip("Sounds/coin"), audio.LoadClip("Sounds/coin"));  // cached
    AudioSource& music = audio.CreateSource("bgm");
    music.SetClip(audio.LoadClip("GameMuice/bgm_1"));
    music.SetLoop(true);
    music.Play();
    // The clip is under 60 seconds long, so after 100 it must have wrapped around.
    audio.Update(100);
    EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioDevice, MissingDeviceFallsBackToNullAndLogsOnce) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    {
        AudioSystem a(AudioMode::Device);
        EXPECT_FALSE(a.HasDevice());
        EXPECT_STREQ(a.BackendName(), "null");
        AudioSource& s = a.CreateSource("fx");
        s.SetClip(AudioSystem::MakeSilentClip("x"));
        s.Play();
        EXPECT_TRUE(a.Recorder()->Events().empty());
    }
    // A second system falls back too, and the log, which spans both, still holds one message.
    AudioSystem b(AudioMode::Device);
    EXPECT_FALSE(b.HasDevice());
    EXPECT_EQ(log.Count("audio: no sound device"), 1);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioDevice, EveryGameSoundDecodesOnTheMixer) {
    // SDL's dummy driver opens without sound hardware, so the device path runs on a machine that
    // has none. The inner scope ends the system before the variable is cleared.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        AudioSystem audio(AudioMode::Device);
        ASSERT_TRUE(audio.HasDevice());
        EXPECT_STREQ(audio.BackendName(), "sdl");
        for (const char* name : kSounds) {
            for (std::string root : {"Sounds/", "GameMuice/"}) {
                AudioClipPtr c = audio.LoadClip(root + name);
                ASSERT_NE(c, nullptr) << root << name;
                ASSERT_NE(c->native, nullptr) << root << name;
                EXPECT_GT(c->Length(), 0.05) << root << name;
            }
        }
        EXPECT_GE(audio.LoadClip("Sounds/bgm_1")->Length(), 30.0);
        // Six overlapping effects on six sources all get a voice (the mixer grows its channels).
        std::vector<AudioSource*> fx;
        for (int i = 0; i < 40; ++i) {
            AudioSource& s = audio.CreateSource("fx");
            s.SetClip(audio.LoadClip("Sounds/die"));
            s.Play();
            fx.push_back(&s);
        }
        for (AudioSource* s : fx) EXPECT_TRUE(s->IsPlaying());
        fx[3]->Stop();
        EXPECT_FALSE(fx[3]->IsPlaying());
        EXPECT_TRUE(fx[4]->IsPlaying());
    }
    unsetenv("SDL_AUDIODRIVER");
}

// The process-wide system outlives a test: the first check needs nobody to have opened it earlier,
// and CloseMain keeps the recording one from reaching later tests.
TEST(AudioMain, OpenMainReplacesTheProcessWideSystem) {
    EXPECT_STREQ(AudioSystem::Main().BackendName(), "null");
    AudioSystem& r = AudioSystem::OpenMain(AudioMode::Recording);
    EXPECT_EQ(&r, &AudioSystem::Main());
    EXPECT_STREQ(r.BackendName(), "recording");
    AudioSystem::CloseMain();
}

}  // namespace
