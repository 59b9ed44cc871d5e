/*
 * Recognizes a sound by its leading bytes and works out its length, rate and channel count, while
 * the clip keeps the encoded bytes for later playback. FromMemory picks the reader: ReadWav lets
 * SDL load the whole sound and measures the result, whereas ReadOgg only searches for two headers
 * and decodes no audio. The readers' outputs count only when they return true.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <cstring>

namespace Engine {

namespace {

// Put together byte by byte, so neither the host's byte order nor the alignment of p matters.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Signed because Ogg marks a page on which no packet ends with -1: eight 0xFF bytes give -1, which
// ReadOgg rejects.
std::int64_t Le64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return static_cast<std::int64_t>(v);
}

bool ReadWav(const std::vector<std::uint8_t>& bytes, double& length, int& frequency, int& channels,
             std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close rw on success and failure alike, so no path here frees it.
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &size)) {
        error = SDL_GetError();
        return false;
    }
    SDL_FreeWAV(buffer);
    // 16-bit stereo has 16 / 8 * 2 = 4 bytes per frame, so 176400 bytes make 44100 frames, or one
    // second at 44100 Hz. The integer division below drops an incomplete last frame.
    int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0) {
        error = "WAV without a usable format";
        return false;
    }
    frequency = wav.freq;
    channels = wav.channels;
    length = static_cast<double>(size / static_cast<Uint32>(frameBytes)) / wav.freq;
    return true;
}

// The identification header gives the rate; the granule position of the last page the sample count.
bool ReadOgg(const std::vector<std::uint8_t>& bytes, double& length, int& frequency, int& channels,
             std::string& error) {
    const std::uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    const std::uint8_t* ident = nullptr;
    for (size_t i = 0; i + 16 <= size; ++i) {
        if (data[i] == 1 && std::memcmp(data + i + 1, "vorbis", 6) == 0) {
            ident = data + i;
            break;
        }
    }
    if (!ident || ident + 16 > data + size) {
        error = "no Vorbis identification header";
        return false;
    }
    // Counting from the type byte, 1 byte, 6 of "vorbis" and 4 of version put the channel count at
    // 11 and the rate at 12 to 15. The search above demands 16 bytes for this reason.
    channels = ident[11];
    frequency = static_cast<int>(Le32(ident + 12));
    std::int64_t granule = -1;
    // Walks backwards to reach the last page first, starting 14 bytes from the end because the
    // granule position fills bytes 6 to 13 of a page. The index is unsigned, so the loop leaves at
    // 0 by a break before --i could wrap around.
    for (size_t i = size >= 14 ? size - 14 : 0;; --i) {
        if (i + 14 <= size && std::memcmp(data + i, "OggS", 4) == 0) {
            granule = Le64(data + i + 6);
            break;
        }
        if (i == 0) break;
    }
    if (frequency <= 0 || channels <= 0 || granule < 0) {
        error = "Ogg stream without a usable rate or length";
        return false;
    }
    // A granule position of 96000 at 48000 Hz gives 2 seconds.
    length = static_cast<double>(granule) / frequency;
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, double length, int frequency,
                     int channels)
    : Asset(std::move(name)), m_Bytes(std::move(bytes)), m_Length(length), m_Frequency(frequency),
      m_Channels(channels) {
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::string name, std::vector<std::uint8_t> bytes,
                                                 std::string* error) {
    double length = 0.0;
    int frequency = 0;
    int channels = 0;
    std::string why;
    bool ok = false;
    // The size tests come first so that memcmp stays inside short or empty input.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        ok = ReadWav(bytes, length, frequency, channels, why);
    else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        ok = ReadOgg(bytes, length, frequency, channels, why);
    else
        why = "not a WAV or Ogg Vorbis stream";
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(bytes), length, frequency, channels);
}

// The empty byte vector keeps Decoded from calling its maker, while the given length is still
// reported.
std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds, int frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<std::uint8_t>{}, lengthSeconds,
                                            frequency, 1);
    return clip;
}

} // namespace Engine
