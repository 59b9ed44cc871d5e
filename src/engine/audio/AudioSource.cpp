#include "engine/audio/AudioSource.h"

#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Frame deltas summed in floating point land a hair short of the clip's end; this much counts as reached.
constexpr double kTimeSlack = 1e-6;

} // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), m_Clip(other.m_Clip), m_Loop(other.m_Loop), m_Volume(other.m_Volume),
      m_Pitch(other.m_Pitch), m_Mute(other.m_Mute), m_PlayOnAwake(other.m_PlayOnAwake) {
}

AudioSource::~AudioSource() {
    StopVoices();
}

AudioBackend* AudioSource::Backend() {
    auto device = m_Device.lock();
    if (!device) {
        device = AudioDevice::Current();
        m_Device = device;
    }
    return &device->backend();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_Clip) return;
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    auto device = m_Device.lock();
    if (!device) return;
    if (m_Voice) device->backend().SetVolume(m_Voice, EffectiveVolume(1.0f));
    for (const OneShot& shot : m_OneShots)
        device->backend().SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    SetVolume(m_Volume);
}

void AudioSource::StartVoice() {
    m_Voice = 0;
    if (!m_Clip || !m_Clip->loaded()) return;
    m_Voice = Backend()->Play(*m_Clip, m_Time, m_Loop, EffectiveVolume(1.0f));
    m_VoicePartial = m_Time > 0.0;
}

void AudioSource::StopVoices() {
    auto device = m_Device.lock();
    if (device) {
        if (m_Voice) device->backend().Stop(m_Voice);
        for (const OneShot& shot : m_OneShots)
            device->backend().Stop(shot.voice);
    }
    m_Voice = 0;
    m_OneShots.clear();
}

void AudioSource::Play() {
    if (!m_Clip) return;
    if (!isActiveAndEnabled()) {
        ConsoleWrite(ConsoleLevel::Warning, "AudioSource on " + name() + " is disabled; it cannot play");
        return;
    }
    if (m_Voice) Backend()->Stop(m_Voice);
    if (m_Playing) m_Time = 0.0;
    m_Playing = true;
    m_Paused = false;
    StartVoice();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !clip->loaded()) return;
    if (!isActiveAndEnabled()) {
        ConsoleWrite(ConsoleLevel::Warning, "AudioSource on " + name() + " is disabled; it cannot play");
        return;
    }
    VoiceId voice = Backend()->Play(*clip, 0.0, false, EffectiveVolume(volumeScale));
    if (m_Paused) Backend()->Pause(voice);
    m_OneShots.push_back({voice, clip->exactLength(), volumeScale});
}

void AudioSource::Pause() {
    if (m_Paused || (!m_Playing && m_OneShots.empty())) return;
    m_Paused = true;
    if (auto device = m_Device.lock()) {
        if (m_Voice) device->backend().Pause(m_Voice);
        for (const OneShot& shot : m_OneShots)
            device->backend().Pause(shot.voice);
    }
}

void AudioSource::Resume() {
    if (!m_Paused) return;
    m_Paused = false;
    if (auto device = m_Device.lock()) {
        if (m_Voice) device->backend().Resume(m_Voice);
        for (const OneShot& shot : m_OneShots)
            device->backend().Resume(shot.voice);
    }
}

void AudioSource::Stop() {
    StopVoices();
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0;
}

void AudioSource::SetTime(float seconds) {
    double length = m_Clip ? m_Clip->exactLength() : 0.0;
    m_Time = std::clamp(static_cast<double>(seconds), 0.0, std::max(length, 0.0));
    if (!m_Playing) return;
    if (m_Voice) Backend()->Stop(m_Voice);
    StartVoice();
    if (m_Paused && m_Voice) Backend()->Pause(m_Voice);
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    StopVoices();
}

void AudioSource::Update() {
    if (m_Paused) return;
    const double step = static_cast<double>(Time::unscaledDeltaTime()) * m_Pitch;
    if (m_Playing && m_Clip) {
        const double length = m_Clip->exactLength();
        m_Time += step;
        if (m_Time + kTimeSlack >= length) {
            if (m_Loop && length > 0.0) {
                m_Time = std::fmod(m_Time + kTimeSlack, length);
                if (m_Time < kTimeSlack) m_Time = 0.0;
                // A voice started part-way played only the tail; the next play starts at the beginning.
                if (m_Voice && m_VoicePartial) {
                    Backend()->Stop(m_Voice);
                    StartVoice();
                }
            } else if (!m_Loop) {
                if (m_Voice) Backend()->Stop(m_Voice);
                m_Voice = 0;
                m_Playing = false;
                m_Time = 0.0;
            } else {
                m_Time = 0.0;
            }
        }
    }
    for (OneShot& shot : m_OneShots)
        shot.left -= step;
    auto device = m_Device.lock();
    std::erase_if(m_OneShots, [&](const OneShot& shot) {
        if (shot.left > kTimeSlack) return false;
        if (device) device->backend().Stop(shot.voice);
        return true;
    });
}

} // namespace Engine
