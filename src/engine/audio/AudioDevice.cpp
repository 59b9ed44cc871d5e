/*
 * Chooses the audio backend once, at construction: the mixer unless silence is wanted, and the
 * null backend whenever no mixer results, so construction ends with a usable backend.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/App.h"
#include "engine/assets/AppService.h"

#include <cstdlib>
#include <string_view>

namespace Engine {

namespace {

bool WantsSilence() {
    App* app = App::Instance();
    // A manually driven clock rules out sound before the environment is consulted.
    if (app && app->clock().manual()) return true;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::string_view(driver) == "dummy";
}

} // namespace

AudioDevice::AudioDevice() {
    if (!WantsSilence()) m_Backend = MakeMixerAudioBackend();
    if (!m_Backend) m_Backend = std::make_unique<NullAudioBackend>();
}

AudioDevice::~AudioDevice() = default;

std::shared_ptr<AudioDevice> AudioDevice::Current() {
    return SharedAppService<AudioDevice>();
}

} // namespace Engine
