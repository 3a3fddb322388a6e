#pragma once
// A loaded sound: its name, its length and the back end's own data (a mixer chunk, or nothing).
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;        // last part of the resource path ("coin" for "Sounds/coin")
    std::string path;        // resource path it was loaded from; empty for made clips
    int frequency = 0;       // samples per second
    int channels = 0;
    long long samples = 0;   // per channel
    std::shared_ptr<void> native;  // back-end data; null plays nothing

    /// Seconds; 0 when unknown.
    double Length() const { return frequency > 0 ? double(samples) / frequency : 0.0; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Header facts of an Ogg Vorbis or WAV file (rate, channels, length), read without decoding.
/// False when the file is neither or is damaged.
bool ReadAudioFileInfo(const std::string& file, AudioClip& info);

}  // namespace engine
