#include <algorithm>

#include "engine/audio/AudioBackend.h"

namespace engine {

bool RecordingAudioBackend::Load(const std::filesystem::path& file, AudioClip& clip) {
    return ReadAudioFileInfo(file.string(), clip);
}

VoiceId RecordingAudioBackend::Start(const AudioClipPtr& clip, float volume, bool loop, AudioPlayKind kind,
                                     const std::string& source) {
    if (!clip) return kNoVoice;
    VoiceId id = _next++;
    _voices.push_back({id, clip, source, _now, volume, loop});
    if (_record)
        _events.push_back({_now, kind == AudioPlayKind::OneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play,
                           source, clip->name, volume, loop});
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == _voices.end()) return;
    if (_record && !Over(*it)) _events.push_back({_now, AudioEvent::Kind::Stop, it->source, it->clip->name, it->volume, it->loop});
    _voices.erase(it);
}

bool RecordingAudioBackend::Over(const Voice& v) const {
    if (v.loop) return false;
    // A clip of unknown length lasts until the next update.
    double length = v.clip->Length();
    return length <= 0 ? _now > v.started : _now - v.started >= length;
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    for (const Voice& v : _voices)
        if (v.id == voice) return !Over(v);
    return false;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    for (Voice& v : _voices)
        if (v.id == voice) v.volume = volume;
}

void RecordingAudioBackend::Update(double seconds) {
    _now += seconds;
    std::erase_if(_voices, [&](const Voice& v) { return Over(v); });
}

int RecordingAudioBackend::CountPlays(const std::string& clip) const {
    return int(std::count_if(_events.begin(), _events.end(), [&](const AudioEvent& e) {
        return e.clip == clip && e.kind != AudioEvent::Kind::Stop;
    }));
}

}  // namespace engine
