#pragma once
// Sounds and music by name: five pooled effect sources (the pool grows when sounds overlap), one looping
// music source and one dedicated source per "special" sound, all on the scene object "AudioManager".
// The sources the pool may grow by and the special sources of the loaded clips are made ahead (at boot
// and at a level's set-up), so that a sound played in battle makes none.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Singleton.h"

class AudioManager : public Singleton<AudioManager> {
public:
    void Init(const std::vector<std::string>* names);
    void Init(const std::vector<std::string>& names) { Init(&names); }
    void InitClip(const std::vector<std::string>& names);
    /// Makes idle sources until the effect pool and its spares hold `count`; the pool takes a spare
    /// where it would have made a new source.
    void ReserveSoundSources(int count);
    int spareSoundSources() const { return static_cast<int>(_spareSources.size()); }
    /// The pool's size at boot.
    int baseSoundSources() const { return _audioSourceCount; }
    engine::AudioClipPtr GetAudioClip(const std::string& name);
    /// Stores a clip under `name` unless the name has one already (the first load wins).
    void AddClip(const std::string& name, engine::AudioClipPtr clip) { _audioClipDic.emplace(name, std::move(clip)); }

    /// Each sound effect started, by name, for a test that checks what a flow plays; unset in the game.
    static inline std::function<void(const std::string&)> Tap;

    void PlaySound(const std::string& name) { PlaySound(name, false); }
    void PlaySound(const std::string& name, bool reuseClip);
    /// After `delay` s of game time, `count` plays `offset` s apart.
    void PlaySound(const std::string& name, float delay, int count, float offset);
    void PlayBgm(const std::string& name);
    void PlaySpeciSound(const std::string& name);
    void PlaySpeciSound(const std::string& name, bool loop);
    void StopSpeciSound(const std::string& name);
    void SetAllVolume(float music, float sound);
    bool IsPlaying(const std::string& name);
    void StopSound(const std::string& name);
    void StopAllAudio();
    engine::AudioSource* GetBgmSource(const std::string& name);

    float volumeBgm() const { return _volumeBgm; }
    float volumeSound() const { return _volumeSound; }
    size_t effectSourceCount() const { return _audioSourceList.size(); }
    const std::vector<engine::AudioSource*>& effectSources() const { return _audioSourceList; }
    const std::vector<engine::AudioSource*>& bgmSources() const { return _audioBgmList; }

private:
    friend class Singleton<AudioManager>;
    AudioManager() = default;

    engine::AudioSource* GetSoundSource();
    engine::AudioSource& SpeciSource(const std::string& name);

    std::map<std::string, engine::AudioClipPtr> _audioClipDic;
    std::map<std::string, engine::AudioSource*> _speciAudioPool;
    std::vector<engine::AudioSource*> _audioBgmList;
    std::vector<engine::AudioSource*> _audioSourceList;
    std::vector<engine::AudioSource*> _spareSources;
    std::uint64_t _obj = 0;
    int _audioSourceCount = 5;
    int _audioBgmCount = 1;
    float _volumeBgm = 1;
    float _volumeSound = 1;
};
