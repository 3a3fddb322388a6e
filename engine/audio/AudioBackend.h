#pragma once
// What a sound device must do for AudioSystem: load clips and run voices (one playing clip each).
// A voice id is never reused, so a stale id answers "not playing" and stopping it does nothing.
#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::int64_t;
inline constexpr VoiceId kNoVoice = 0;

enum class AudioPlayKind { Play, OneShot };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    /// Fills `clip.native` (and the header facts when the back end knows better); false on failure.
    virtual bool Load(const std::filesystem::path& file, AudioClip& clip) = 0;
    /// Starts `clip` on a new voice; kNoVoice when it cannot play (no data, no device).
    virtual VoiceId Start(const AudioClipPtr& clip, float volume, bool loop, AudioPlayKind kind,
                          const std::string& source) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Advances by `seconds` of real time (virtual back ends keep their own clock).
    virtual void Update(double seconds) { (void)seconds; }
    /// Room for `count` voices at once, made now rather than when that many first play.
    virtual void ReserveVoices(std::size_t count) { (void)count; }
};

/// One thing that happened on a recording back end.
struct AudioEvent {
    enum class Kind { Play, OneShot, Stop };
    double time = 0;      // seconds of Update since the back end was made
    Kind kind = Kind::Play;
    std::string source;   // name of the source that played it
    std::string clip;     // clip name
    float volume = 1;
    bool loop = false;
};

/// No device: voices run on a virtual clock for their clips' lengths, so "is playing" behaves as with
/// sound; with recording on, every start and stop is kept for tests and headless runs. A sound played
/// again allocates nothing: names are kept once and the log grows by whole blocks.
class RecordingAudioBackend : public AudioBackend {
public:
    explicit RecordingAudioBackend(bool record = true);
    const char* Name() const override { return _record ? "recording" : "null"; }
    bool Load(const std::filesystem::path& file, AudioClip& clip) override;
    VoiceId Start(const AudioClipPtr& clip, float volume, bool loop, AudioPlayKind kind,
                  const std::string& source) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update(double seconds) override;
    void ReserveVoices(std::size_t count) override { _voices.reserve(count); }

    double Now() const { return _now; }
    /// Every start and stop so far (made into events when asked for, not while playing).
    const std::vector<AudioEvent>& Events() const;
    void ClearEvents();
    /// Starts of `clip` (plays and one-shots) recorded so far.
    int CountPlays(const std::string& clip) const;
    int LiveVoices() const { return int(_voices.size()); }
    /// Learns a source's name before its first sound (AudioSystem does this as it makes sources).
    void NameSource(const std::string& name) { Keep(name); }

private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        const std::string* source;
        double started;
        float volume;
        bool loop;
    };
    // One start or stop; the names point into _names.
    struct Entry {
        double time;
        AudioEvent::Kind kind;
        const std::string* source;
        const std::string* clip;
        float volume;
        bool loop;
    };
    static constexpr std::size_t kBlock = 1024;
    bool Over(const Voice& v) const;
    const std::string* Keep(const std::string& name);
    void Record(AudioEvent::Kind kind, const std::string* source, const std::string& clip, float volume, bool loop);
    const Entry& At(std::size_t i) const { return _blocks[i / kBlock][i % kBlock]; }

    bool _record;
    double _now = 0;
    VoiceId _next = 1;
    std::vector<Voice> _voices;
    std::set<std::string, std::less<>> _names;
    std::vector<std::unique_ptr<Entry[]>> _blocks;
    std::size_t _logged = 0;
    mutable std::vector<AudioEvent> _events;  // the first entries of the log, as events
};

/// A recording back end that keeps no events.
class NullAudioBackend : public RecordingAudioBackend {
public:
    NullAudioBackend() : RecordingAudioBackend(false) {}
};

}  // namespace engine
