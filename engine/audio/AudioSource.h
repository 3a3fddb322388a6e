#pragma once
// A sound source as in component engines: one clip, a volume, a loop flag; Play restarts its clip,
// PlayOneShot layers a clip over it. "Playing" covers both until every sound of the source has ended.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSystem;

class AudioSource {
public:
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Name() const { return _name; }

    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    const AudioClipPtr& Clip() const { return _clip; }
    /// Name of the clip, or empty.
    const std::string& ClipName() const;

    /// 0..1; applies at once to the sounds already playing.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    /// Kept for templates; sources never start by themselves.
    bool playOnAwake = false;

    /// Stops the source's own clip and starts it from the beginning (nothing without a clip).
    void Play();
    /// Plays `clip` once over whatever plays, at Volume() x `volumeScale`; the source's clip is unchanged.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioSystem;
    // Room for one one-shot, so that a source's first one makes nothing while playing.
    AudioSource(AudioSystem& system, std::string name) : _system(&system), _name(std::move(name)) { _shots.reserve(1); }
    void Prune() const;

    struct Shot {
        VoiceId voice;
        float scale;
    };
    AudioSystem* _system;
    std::string _name;
    AudioClipPtr _clip;
    float _volume = 1;
    bool _loop = false;
    VoiceId _voice = kNoVoice;
    mutable std::vector<Shot> _shots;
};

}  // namespace engine
