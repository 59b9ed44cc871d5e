#pragma once
// What makes sound: voices started from a clip at an offset, paused, resumed, stopped and given a volume.
// Playback position is not the backend's business; sources keep it on the engine clock.
#include <memory>

namespace Engine {

class AudioClip;

using VoiceId = int; // 0: none

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Whether voices are heard (false for the silent backend).
    virtual bool audible() const = 0;
    virtual VoiceId Play(AudioClip& clip, double offsetSeconds, bool loop, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

// Keeps no sound at all: every call succeeds silently. Used without a sound device and in tests.
class NullAudioBackend final : public AudioBackend {
public:
    bool audible() const override { return false; }
    VoiceId Play(AudioClip&, double, bool, float) override { return ++m_Next; }
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}

private:
    VoiceId m_Next = 0;
};

// SDL2_mixer on the default sound device; null (logged) when the device cannot be opened.
std::unique_ptr<AudioBackend> MakeMixerAudioBackend();

} // namespace Engine
