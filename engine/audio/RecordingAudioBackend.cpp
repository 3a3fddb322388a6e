/*
 * Simulates playback on a clock that only Update moves: Start adds a voice, and Update drops those
 * whose clip length has passed. When recording is on, starts and early stops also go into a log of
 * fixed-size blocks. Log entries and voices hold pointers to names kept in one set, and Events
 * turns the log into full events on request.
 */
#include <algorithm>

#include "engine/audio/AudioBackend.h"

namespace engine {

RecordingAudioBackend::RecordingAudioBackend(bool record) : _record(record) {
    if (_record) _blocks.push_back(std::make_unique<Entry[]>(kBlock));
}

bool RecordingAudioBackend::Load(const std::filesystem::path& file, AudioClip& clip) {
    Keep(clip.name);  // so that its first play records without allocating
    return ReadAudioFileInfo(file.string(), clip);
}

// Set nodes don't move, so the pointer stays valid as more names come in, and equal names share
// one address.
const std::string* RecordingAudioBackend::Keep(const std::string& name) {
    auto it = _names.find(name);
    if (it == _names.end()) it = _names.insert(name).first;
    return &*it;
}

void RecordingAudioBackend::Record(AudioEvent::Kind kind, const std::string* source, const std::string& clip,
                                   float volume, bool loop) {
    if (!_record) return;
    // Full blocks stay where they are and a new one is added: entry 1024 goes to block 1, slot 0.
    if (_logged == _blocks.size() * kBlock) _blocks.push_back(std::make_unique<Entry[]>(kBlock));
    _blocks[_logged / kBlock][_logged % kBlock] = {_now, kind, source, Keep(clip), volume, loop};
    ++_logged;
}

VoiceId RecordingAudioBackend::Start(const AudioClipPtr& clip, float volume, bool loop, AudioPlayKind kind,
                                     const std::string& source) {
    if (!clip) return kNoVoice;
    // Ids start at 1, so none equals kNoVoice.
    VoiceId id = _next++;
    const std::string* name = Keep(source);
    _voices.push_back({id, clip, name, _now, volume, loop});
    Record(kind == AudioPlayKind::OneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play, name, clip->name,
           volume, loop);
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == _voices.end()) return;
    // Recorded before the erase, which invalidates the iterator. A clip that ran out by itself
    // leaves no Stop event.
    if (!Over(*it)) Record(AudioEvent::Kind::Stop, it->source, it->clip->name, it->volume, it->loop);
    _voices.erase(it);
}

bool RecordingAudioBackend::Over(const Voice& v) const {
    if (v.loop) return false;
    // A clip of unknown length lasts until the next update.
    double length = v.clip->Length();
    // A one-second clip started at 2.0 is over at 3.0. With length 0 it still plays while the
    // clock reads 2.0 and is over once the clock moves on.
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

const std::vector<AudioEvent>& RecordingAudioBackend::Events() const {
    // Converts just the entries added since the last call: with 3 events made and 5 logged, it
    // adds entries 3 and 4.
    for (std::size_t i = _events.size(); i < _logged; ++i) {
        const Entry& e = At(i);
        _events.push_back({e.time, e.kind, *e.source, *e.clip, e.volume, e.loop});
    }
    return _events;
}

void RecordingAudioBackend::ClearEvents() {
    _events.clear();
    // Reset together with _events, whose size marks how far the log has been converted. Blocks and
    // names stay for reuse.
    _logged = 0;
}

int RecordingAudioBackend::CountPlays(const std::string& clip) const {
    auto it = _names.find(clip);
    if (it == _names.end()) return 0;
    int n = 0;
    for (std::size_t i = 0; i < _logged; ++i) {
        const Entry& e = At(i);
        // Comparing addresses is enough, since Record stores the pointer from Keep.
        if (e.clip == &*it && e.kind != AudioEvent::Kind::Stop) ++n;
    }
    return n;
}

}  // namespace engine
