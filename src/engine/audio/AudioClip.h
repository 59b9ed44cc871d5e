#pragma once
// AudioClip: a sound asset (WAV or Ogg Vorbis bytes) with its length; the audio backend decodes it for
// playback on first use and keeps the decoded form with the clip until it is unloaded.
#include "engine/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip final : public Asset {
public:
    // Null with `error` set when the bytes are neither a WAV nor an Ogg Vorbis stream.
    static std::shared_ptr<AudioClip> FromMemory(std::string name, std::vector<std::uint8_t> bytes,
                                                 std::string* error = nullptr);
    // A clip of the given length that plays silence (for stand-ins and tests).
    static std::shared_ptr<AudioClip> Silent(std::string name, float lengthSeconds, int frequency = 44100);

    AudioClip(std::string name, std::vector<std::uint8_t> bytes, double length, int frequency, int channels);

    // Seconds.
    float length() const { return static_cast<float>(m_Length); }
    double exactLength() const { return m_Length; }
    int frequency() const { return m_Frequency; }
    int channels() const { return m_Channels; }
    // Sample frames.
    std::int64_t samples() const { return static_cast<std::int64_t>(m_Length * m_Frequency + 0.5); }
    const std::vector<std::uint8_t>& encoded() const { return m_Bytes; }

    // The backend's decoded form; made by `make` on first use.
    template <class F> std::shared_ptr<void> Decoded(F make) {
        if (!m_Decoded && loaded() && !m_Bytes.empty()) m_Decoded = make(m_Bytes);
        return m_Decoded;
    }

protected:
    void ReleaseContent() override {
        m_Decoded.reset();
        std::vector<std::uint8_t>().swap(m_Bytes);
    }

private:
    std::vector<std::uint8_t> m_Bytes;
    double m_Length;
    int m_Frequency;
    int m_Channels;
    std::shared_ptr<void> m_Decoded;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace Engine
