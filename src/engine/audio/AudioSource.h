#pragma once
// AudioSource: plays a clip (once or looping) plus one-shots over it, with volume, pitch, pause/resume and
// the playback position `time`, which advances on the engine's unscaled clock (times the pitch) whether or
// not a sound device exists. A disabled source is silent: disabling stops it, and enabling it again starts
// its clip from the beginning when playOnAwake is set.
#include "engine/Behaviour.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioDevice;

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy has the settings, not the playback.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return m_Clip; }
    // A new clip stops the current one.
    void SetClip(AudioClipPtr clip);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    // Playback speed; the position advances pitch times as fast. Negative values count as 0.
    float pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch < 0.0f ? 0.0f : pitch; }
    bool mute() const { return m_Mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    // Starts the clip from the beginning (from `time` when it was set while stopped). Nothing without a
    // clip; a disabled source logs a warning and stays silent.
    void Play();
    // Plays a clip once over whatever plays, without touching clip or time.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void Pause();
    // Continues from where Pause left off.
    void Resume();
    // Stops the clip and the one-shots; time goes back to 0.
    void Stop();

    // Seconds into the clip.
    float time() const { return static_cast<float>(m_Time); }
    // Seeks (clamped into the clip); a playing clip goes on from there.
    void SetTime(float seconds);
    // The clip is playing and not paused.
    bool isPlaying() const { return m_Playing && !m_Paused; }
    bool isPaused() const { return m_Paused; }
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(m_OneShots.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        double left; // seconds of the clip still to play
        float volumeScale;
    };
    AudioBackend* Backend();
    void StartVoice();
    void StopVoices();
    float EffectiveVolume(float scale) const { return m_Mute ? 0.0f : m_Volume * scale; }

    AudioClipPtr m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;

    bool m_Playing = false;
    bool m_Paused = false;
    double m_Time = 0.0;
    VoiceId m_Voice = 0;
    bool m_VoicePartial = false; // started part-way into the clip, so it does not loop by itself
    std::vector<OneShot> m_OneShots;
    std::weak_ptr<AudioDevice> m_Device; // where the voices live
};

} // namespace Engine
