#include "game/core/AudioManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/time/Timer.h"
#include "game/data/ResetRegistry.h"

using engine::AudioSource;
using engine::AudioSystem;

void AudioManager::Init(const std::vector<std::string>* names) {
    bool exists = _obj != 0 && engine::Scene::HasCurrent() && engine::Scene::Current().FindById(_obj);
    if (!exists) _obj = engine::GameObject::Create("AudioManager")->GetInstanceID();
    for (int i = 0; i < _audioSourceCount; ++i) {
        AudioSource& s = AudioSystem::Main().CreateSource("AudioManager.sound");
        s.playOnAwake = false;
        _audioSourceList.push_back(&s);
    }
    for (int i = 0; i < _audioBgmCount; ++i) {
        AudioSource& s = AudioSystem::Main().CreateSource("AudioManager.bgm");
        s.playOnAwake = false;
        s.SetLoop(true);
        _audioBgmList.push_back(&s);
    }
    if (names) InitClip(*names);
}

void AudioManager::InitClip(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        if (_audioClipDic.count(name)) continue;
        // A missing clip is kept as none and plays nothing audible.
        _audioClipDic.emplace(name, AudioSystem::Main().LoadClip("GameMuice/" + name));
        SpeciSource(name);
    }
}

void AudioManager::ReserveSoundSources(int count) {
    const size_t want = static_cast<size_t>(std::max(count, 0));
    _audioSourceList.reserve(want);
    _spareSources.reserve(want);
    while (_audioSourceList.size() + _spareSources.size() < want) {
        AudioSource& s = AudioSystem::Main().CreateSource("AudioManager.sound");
        s.playOnAwake = false;
        _spareSources.push_back(&s);
    }
}

engine::AudioClipPtr AudioManager::GetAudioClip(const std::string& name) {
    auto it = _audioClipDic.find(name);
    if (it != _audioClipDic.end()) return it->second;
    engine::Log::Error("GetAudioClip name is null" + name);
    return AudioSystem::MakeSilentClip(name, 1, 1, 1);
}

AudioSource* AudioManager::GetSoundSource() {
    AudioSource* source = nullptr;
    for (AudioSource* s : _audioSourceList) {
        if (!s->IsPlaying()) {
            source = s;
            break;
        }
    }
    if (!source && !_spareSources.empty()) {
        source = _spareSources.back();
        _spareSources.pop_back();
        _audioSourceList.push_back(source);
    }
    if (!source) {
        source = &AudioSystem::Main().CreateSource("AudioManager.sound");
        source->playOnAwake = false;
        _audioSourceList.push_back(source);
    }
    source->SetVolume(_volumeSound);
    return source;
}

void AudioManager::PlaySound(const std::string& name, bool reuseClip) {
    if (Tap) Tap(name);
    AudioSource* s = GetSoundSource();
    if (!(reuseClip && s->Clip() && s->ClipName() == name)) s->SetClip(GetAudioClip(name));
    s->SetLoop(false);
    s->Play();
}

void AudioManager::PlaySound(const std::string& name, float delay, int count, float offset) {
    engine::Timer::Register(delay, [name, count, offset] {
        for (int i = 0; i < count; ++i) {
            // The first play belongs to this moment; a zero-length timer would land a frame late.
            if (i == 0) {
                AudioManager::Instance().PlaySound(name);
                continue;
            }
            engine::Timer::Register(static_cast<float>(i) * offset, [name] { AudioManager::Instance().PlaySound(name); });
        }
    });
}

void AudioManager::PlayBgm(const std::string& name) {
    AudioSource* source = nullptr;
    for (AudioSource* s : _audioBgmList) {
        if (!s->IsPlaying()) {
            source = s;
            break;
        }
    }
    if (!source) {
        source = &AudioSystem::Main().CreateSource("AudioManager.bgm.extra");
        source->SetLoop(false);
    }
    source->SetVolume(_volumeBgm);
    if (!(source->Clip() && source->ClipName() == name)) source->SetClip(GetAudioClip(name));
    source->Play();
}

AudioSource& AudioManager::SpeciSource(const std::string& name) {
    auto it = _speciAudioPool.find(name);
    if (it != _speciAudioPool.end()) return *it->second;
    AudioSource& s = AudioSystem::Main().CreateSource("AudioManager.speci." + name);
    s.playOnAwake = false;
    _speciAudioPool.emplace(name, &s);
    return s;
}

void AudioManager::PlaySpeciSound(const std::string& name) {
    AudioSource& s = SpeciSource(name);
    if (s.IsPlaying()) return;
    s.SetVolume(_volumeSound);
    s.PlayOneShot(GetAudioClip(name));
}

void AudioManager::PlaySpeciSound(const std::string& name, bool loop) {
    AudioSource& s = SpeciSource(name);
    if (s.IsPlaying()) return;
    s.SetVolume(_volumeSound);
    s.SetLoop(loop);
    s.SetClip(GetAudioClip(name));
    s.Play();
}

void AudioManager::StopSpeciSound(const std::string& name) {
    auto it = _speciAudioPool.find(name);
    if (it != _speciAudioPool.end() && it->second->IsPlaying()) it->second->Stop();
}

void AudioManager::SetAllVolume(float music, float sound) {
    _volumeBgm = music;
    _volumeSound = sound;
    for (AudioSource* s : _audioBgmList) s->SetVolume(music);
    for (AudioSource* s : _audioSourceList) s->SetVolume(sound);
}

bool AudioManager::IsPlaying(const std::string& name) {
    for (AudioSource* s : _audioSourceList)
        if (s->Clip() && s->ClipName() == name) return s->IsPlaying();
    return false;
}

void AudioManager::StopSound(const std::string& name) {
    for (AudioSource* s : _audioSourceList) {
        if (s->Clip() && s->ClipName() == name) {
            s->Stop();
            return;
        }
    }
}

void AudioManager::StopAllAudio() {
    for (AudioSource* s : _audioBgmList) s->SetVolume(0);
    for (AudioSource* s : _audioSourceList) s->SetVolume(0);
}

engine::AudioSource* AudioManager::GetBgmSource(const std::string& name) {
    for (AudioSource* s : _audioBgmList)
        if (s->Clip() && s->ClipName() == name) return s;
    return nullptr;
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kSoundAndResources, "AudioManager", [] { AudioManager::ResetInstance(); });
}  // namespace
