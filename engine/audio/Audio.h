#pragma once
// Audio: clips by resource path ("Sounds/coin", ".ogg" or ".wav"), sources by name, one back end.
// Device mode falls back to the null back end, with one log line, when no sound device can be opened.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"

namespace engine {

enum class AudioMode {
    Device,     // SDL_mixer on the default output; null when there is none
    Recording,  // no sound; records every play and stop (tests, headless runs)
    Null,       // no sound, nothing recorded
};

class AudioSystem {
public:
    explicit AudioSystem(AudioMode mode = AudioMode::Null);
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The process-wide system (null back end until OpenMain). OpenMain replaces it: sources and
    /// clips of the previous one must no longer be used.
    static AudioSystem& Main();
    static AudioSystem& OpenMain(AudioMode mode);
    static void CloseMain();

    AudioBackend& Backend() { return *_backend; }
    const char* BackendName() const { return _backend->Name(); }
    /// The recording back end in Recording and Null modes (and after a fallback), else null.
    RecordingAudioBackend* Recorder() { return _recorder; }
    bool HasDevice() const { return _recorder == nullptr; }

    /// The clip at `path` (cached; loaded once). Missing or unreadable: logs once, returns null.
    AudioClipPtr LoadClip(std::string_view path);
    /// A clip with no sound data; plays silently for samples / frequency seconds.
    static AudioClipPtr MakeSilentClip(std::string name, long long samples = 1, int channels = 1,
                                       int frequency = 1);

    /// A new source; the reference stays valid for the system's life. Names may repeat.
    AudioSource& CreateSource(std::string name);
    /// The first source of that name, or null.
    AudioSource* FindSource(std::string_view name);
    /// FindSource, creating it when missing (one dedicated source per name).
    AudioSource& SourceFor(std::string_view name);
    const std::vector<std::unique_ptr<AudioSource>>& Sources() const { return _sources; }

    /// Once per frame with real (unscaled) seconds: advances virtual back ends.
    void Update(double realSeconds) { _backend->Update(realSeconds); }
    /// Stops every source.
    void StopAll();

private:
    void UseBackend(std::unique_ptr<AudioBackend> backend);

    std::unique_ptr<AudioBackend> _backend;
    RecordingAudioBackend* _recorder = nullptr;
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
    std::vector<std::unique_ptr<AudioSource>> _sources;
};

}  // namespace engine
