/*
 * Plays voices on SDL_mixer channels. Slot ch of _channelVoice holds the id of the last voice
 * started on that channel, and the other calls search it to turn an id back into a channel.
 * Starting a new voice overwrites the slot, so the older id is no longer found. Open must succeed
 * first; until then Load and Start fail.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {
// Adding 0.5 rounds to the nearest step: 0.3 x 128 = 38.4 gives 38.
int MixVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    // _open is set only at the end of a successful Open, so a failed one, which undoes its own
    // steps, leaves nothing to close here.
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Open(std::string* error) {
    if (_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);  // chunks decode Ogg through the music decoders
    Uint16 format = 0;
    // Asks what the device really uses, which may differ from the request; clip lengths are
    // computed from these values.
    Mix_QuerySpec(&_frequency, &format, &_channels);
    _bytesPerSample = std::max(1, int(SDL_AUDIO_BITSIZE(format)) / 8);
    _channelVoice.assign(size_t(Mix_AllocateChannels(16)), kNoVoice);
    _open = true;
    return true;
}

bool SdlAudioBackend::Load(const std::filesystem::path& file, AudioClip& clip) {
    if (!_open) return false;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) return false;
    // The chunk belongs to the clip and is freed with the last reference to it.
    clip.native = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    // The decoded length is exact; header facts may be missing for odd files.
    clip.frequency = _frequency;
    clip.channels = _channels;
    // alen counts decoded bytes: 176400 at 2 bytes and 2 channels are 44100 samples.
    clip.samples = (long long)chunk->alen / (_bytesPerSample * std::max(1, _channels));
    return true;
}

int SdlAudioBackend::FreeChannel() {
    for (size_t ch = 0; ch < _channelVoice.size(); ++ch)
        if (!Mix_Playing(int(ch))) return int(ch);
    // With every channel busy the count doubles: 16 becomes 32 and channel 16, the first new one,
    // is returned. If the mixer adds none, the result is -1.
    int had = int(_channelVoice.size());
    _channelVoice.resize(size_t(Mix_AllocateChannels(had * 2)), kNoVoice);
    return int(_channelVoice.size()) > had ? had : -1;
}

void SdlAudioBackend::ReserveVoices(std::size_t count) {
    // Never shrinks: asking the mixer for fewer channels would stop the sounds on those removed.
    if (!_open || count <= _channelVoice.size()) return;
    _channelVoice.resize(size_t(Mix_AllocateChannels(int(count))), kNoVoice);
}

VoiceId SdlAudioBackend::Start(const AudioClipPtr& clip, float volume, bool loop, AudioPlayKind,
                               const std::string&) {
    if (!_open || !clip || !clip->native) return kNoVoice;
    int ch = FreeChannel();
    if (ch < 0) return kNoVoice;
    // A channel keeps its volume from the sound before, so it is set before playing starts.
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, static_cast<Mix_Chunk*>(clip->native.get()), loop ? -1 : 0) < 0) return kNoVoice;
    VoiceId id = _next++;
    _channelVoice[size_t(ch)] = id;
    return id;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    // Unused slots hold kNoVoice, so without this check the search would match one of them.
    if (voice == kNoVoice) return -1;
    auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return it == _channelVoice.end() ? -1 : int(it - _channelVoice.begin());
}

void SdlAudioBackend::Stop(VoiceId voice) {
    int ch = ChannelOf(voice);
    // The id stays in its slot after the halt; IsPlaying answers from the mixer, so it reports
    // false.
    if (ch >= 0) Mix_HaltChannel(ch);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace engine
