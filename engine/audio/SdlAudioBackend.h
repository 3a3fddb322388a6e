#pragma once
// SDL_mixer back end: one mixer channel per voice; the channel count grows when every one is busy.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    /// Opens the default output device; false with the reason in `error` when there is none.
    bool Open(std::string* error);
    bool IsOpen() const { return _open; }

    const char* Name() const override { return "sdl"; }
    bool Load(const std::filesystem::path& file, AudioClip& clip) override;
    VoiceId Start(const AudioClipPtr& clip, float volume, bool loop, AudioPlayKind kind,
                  const std::string& source) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void ReserveVoices(std::size_t count) override;

private:
    int ChannelOf(VoiceId voice) const;
    int FreeChannel();

    bool _open = false;
    int _frequency = 0;
    int _channels = 0;
    int _bytesPerSample = 2;
    VoiceId _next = 1;
    std::vector<VoiceId> _channelVoice;  // voice now (or last) on each mixer channel
};

}  // namespace engine
