/*
 * Turns a source's calls into voices on its system's back end: one voice for its own clip and a
 * list for one-shots. The source keeps only voice ids, which may outlast their sounds, so it asks
 * the back end whether they still play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

const std::string& AudioSource::ClipName() const {
    // Gives the returned reference something lasting to point to when no clip is set.
    static const std::string kNone;
    return _clip ? _clip->name : kNone;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend& b = _system->Backend();
    if (_voice != kNoVoice) b.SetVolume(_voice, _volume);
    // Each one-shot keeps its own scale: at volume 0.5 and scale 0.8 it plays at 0.4.
    for (const Shot& s : _shots) b.SetVolume(s.voice, _volume * s.scale);
}

void AudioSource::Play() {
    AudioBackend& b = _system->Backend();
    // The old voice stops even when no clip is set to follow it.
    if (_voice != kNoVoice) b.Stop(_voice);
    _voice = kNoVoice;
    if (!_clip) return;
    _voice = b.Start(_clip, _volume, _loop, AudioPlayKind::Play, _name);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // Dropping ended shots first keeps the list from growing with every sound played.
    Prune();
    float scale = std::max(0.0f, volumeScale);
    VoiceId v = _system->Backend().Start(clip, std::clamp(_volume * scale, 0.0f, 1.0f), false,
                                         AudioPlayKind::OneShot, _name);
    if (v != kNoVoice) _shots.push_back({v, scale});
}

void AudioSource::Stop() {
    AudioBackend& b = _system->Backend();
    if (_voice != kNoVoice) b.Stop(_voice);
    _voice = kNoVoice;
    for (const Shot& s : _shots) b.Stop(s.voice);
    _shots.clear();
}

// Const because IsPlaying calls it; _shots is mutable for this.
void AudioSource::Prune() const {
    AudioBackend& b = _system->Backend();
    std::erase_if(_shots, [&](const Shot& s) { return !b.IsPlaying(s.voice); });
}

bool AudioSource::IsPlaying() const {
    Prune();
    return !_shots.empty() || (_voice != kNoVoice && _system->Backend().IsPlaying(_voice));
}

}  // namespace engine
