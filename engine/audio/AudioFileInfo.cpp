/*
 * Reads a whole sound file into memory, picks the Ogg or WAV reader by the first four bytes, and
 * copies rate, channels and sample count from header offsets without decoding audio. The size
 * checks come before the reads they cover. A false result can leave some fields already filled in.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
// Little-endian number built from the highest byte down, whatever the host's byte order: 44 AC
// (hex) gives 0xAC, then 0xAC44 = 44100.
std::uint64_t Le(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool ReadOgg(const std::vector<unsigned char>& d, AudioClip& info) {
    static constexpr unsigned char kId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    auto id = std::search(d.begin(), d.end(), std::begin(kId), std::end(kId));
    // The rate ends at byte 15 of this packet, so 16 bytes cover everything read below.
    if (id == d.end() || d.end() - id < 16) return false;
    const unsigned char* h = &*id;
    info.channels = h[11];
    info.frequency = int(Le(h + 12, 4));
    // The last page's granule position is the total sample count per channel.
    std::string_view all(reinterpret_cast<const char*>(d.data()), d.size());
    size_t page = all.rfind("OggS");
    // The granule position is 8 bytes at offset 6, hence 14.
    if (page == std::string_view::npos || d.size() - page < 14) return false;
    info.samples = (long long)Le(d.data() + page + 6, 8);
    return info.channels > 0 && info.frequency > 0;
}

bool ReadWav(const std::vector<unsigned char>& d, AudioClip& info) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return false;
    int blockAlign = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        const unsigned char* c = d.data() + at;
        size_t size = size_t(Le(c + 4, 4));
        // Needs the 8-byte chunk header plus 16 bytes of format fields; the last one read ends at
        // byte 22.
        if (std::memcmp(c, "fmt ", 4) == 0 && at + 8 + 16 <= d.size()) {
            info.channels = int(Le(c + 10, 2));
            info.frequency = int(Le(c + 12, 4));
            blockAlign = int(Le(c + 20, 2));
        } else if (std::memcmp(c, "data", 4) == 0 && blockAlign > 0) {
            // The block size covers one sample of every channel: 176400 bytes of 16-bit stereo at
            // 4 bytes a block give 44100 samples per channel.
            info.samples = (long long)(size / size_t(blockAlign));
            return info.frequency > 0;
        }
        // Chunks are padded to an even size: one of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}
}  // namespace

bool ReadAudioFileInfo(const std::string& file, AudioClip& info) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() >= 4 && std::memcmp(d.data(), "OggS", 4) == 0) return ReadOgg(d, info);
    return ReadWav(d, info);
}

}  // namespace engine
