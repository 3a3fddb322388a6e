/*
 * Puts one sound system together from a back end, a cache of clips by path and a list of owned
 * sources. The constructors go through UseBackend, which sets the back end and the recorder
 * pointer together. LoadClip combines header facts with what the back end loads, and sources then
 * play through that same back end. Teardown therefore runs in order: sources stop, clips go, and
 * the back end goes last.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {
std::unique_ptr<AudioSystem>& MainSlot() {
    static std::unique_ptr<AudioSystem> main;
    return main;
}
bool g_noDeviceLogged = false;
}  // namespace

AudioSystem::AudioSystem(AudioMode mode) {
    if (mode == AudioMode::Device) {
        auto sdl = std::make_unique<SdlAudioBackend>();
        std::string error;
        if (sdl->Open(&error)) {
            UseBackend(std::move(sdl));
            return;
        }
        // The flag is process-wide, so opening further systems without a device adds no more log
        // lines.
        if (!g_noDeviceLogged) {
            g_noDeviceLogged = true;
            Log::Warn("audio: no sound device (" + error + "); sound is off");
        }
        mode = AudioMode::Null;
    }
    if (mode == AudioMode::Recording)
        UseBackend(std::make_unique<RecordingAudioBackend>());
    else
        UseBackend(std::make_unique<NullAudioBackend>());
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) { UseBackend(std::move(backend)); }

AudioSystem::~AudioSystem() {
    // Sounds stop before their clips' data goes away.
    StopAll();
    // _backend is still alive here: a device clip's deleter calls the mixer, which the back end's
    // destructor shuts down.
    _sources.clear();
    _clips.clear();
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    _backend = std::move(backend);
    // NullAudioBackend derives from the recording one, so this is set for both; HasDevice takes a
    // null recorder to mean a real device.
    _recorder = dynamic_cast<RecordingAudioBackend*>(_backend.get());
}

AudioSystem& AudioSystem::Main() {
    auto& slot = MainSlot();
    if (!slot) slot = std::make_unique<AudioSystem>(AudioMode::Null);
    return *slot;
}

AudioSystem& AudioSystem::OpenMain(AudioMode mode) {
    auto& slot = MainSlot();
    // The old system has to close its device before the new one opens; assignment alone would
    // build the new system first and destroy the old one after.
    slot.reset();
    slot = std::make_unique<AudioSystem>(mode);
    return *slot;
}

void AudioSystem::CloseMain() { MainSlot().reset(); }

AudioClipPtr AudioSystem::LoadClip(std::string_view path) {
    if (auto it = _clips.find(path); it != _clips.end()) return it->second;
    AudioClipPtr result;
    auto file = Resources::Resolve(path, {".ogg", ".wav"});
    if (!file) {
        Log::Error("audio clip not found: " + std::string(path));
    } else {
        auto clip = std::make_shared<AudioClip>();
        clip->path = std::string(path);
        size_t slash = path.rfind('/');
        // "Sounds/coin" has its slash at 6, so the name is "coin"; a path without a slash is its
        // own name.
        clip->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
        // Runs before Load so that a back end with exact decoded facts can overwrite these; Load
        // alone decides success.
        ReadAudioFileInfo(file->string(), *clip);
        if (_backend->Load(*file, *clip))
            result = std::move(clip);
        else
            Log::Error("audio clip unreadable: " + std::string(path));
    }
    // A failure is cached as null too, so a bad path is searched and logged once.
    _clips.emplace(std::string(path), result);
    return result;
}

AudioClipPtr AudioSystem::MakeSilentClip(std::string name, long long samples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = samples;
    clip->channels = channels;
    clip->frequency = frequency;
    return clip;
}

AudioSource& AudioSystem::CreateSource(std::string name) {
    // Must come before the next line, which moves the name away.
    if (_recorder) _recorder->NameSource(name);
    // The constructor is private to this friend class, hence plain new. Each source has its own
    // allocation, so references survive growth of the vector.
    _sources.push_back(std::unique_ptr<AudioSource>(new AudioSource(*this, std::move(name))));
    // A source plays one voice at a time but for its one-shots, which the game never overlaps.
    _backend->ReserveVoices(_sources.size());
    return *_sources.back();
}

AudioSource* AudioSystem::FindSource(std::string_view name) {
    for (auto& s : _sources)
        if (s->Name() == name) return s.get();
    return nullptr;
}

AudioSource& AudioSystem::SourceFor(std::string_view name) {
    if (AudioSource* s = FindSource(name)) return *s;
    return CreateSource(std::string(name));
}

void AudioSystem::StopAll() {
    for (auto& s : _sources) s->Stop();
}

}  // namespace engine
