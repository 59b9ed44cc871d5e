#pragma once
// The running App's audio output: the SDL2_mixer backend when a sound device opens, otherwise (and on the
// manual clock of tests, or with SDL_AUDIODRIVER=dummy) the silent backend. Sources behave the same on both.
#include "engine/audio/AudioBackend.h"

#include <memory>

namespace Engine {

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    static std::shared_ptr<AudioDevice> Current();

    AudioBackend& backend() { return *m_Backend; }
    // Replaces the backend (voices of the old one are dropped with it).
    void SetBackend(std::unique_ptr<AudioBackend> backend) { m_Backend = std::move(backend); }

private:
    std::unique_ptr<AudioBackend> m_Backend;
};

} // namespace Engine
