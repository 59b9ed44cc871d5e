// AudioMgr: all music and sound by clip name. It owns the music unit and lends pooled sound units (at most
// 5 released units wait in the pool); their audio sources live on the manager's own scene object. The
// sound and music switches are kept in the preferences and mute by disabling sources, so loading, timers
// and callbacks go on while muted.
#pragma once

#include "core/singleton/MonoSingleton.h"
#include "services/audio/AudioUnit.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel {

class AudioMgr : public MonoSingleton<AudioMgr> {
public:
    static constexpr std::string_view SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr std::string_view MUSIC_STATE_RECORD_KEY = "music_state_key_1088";

    // Reads both switches, sets up the unit pool and takes the music unit.
    void OnSingletonInit() override;

    bool IsSoundEnable() const { return m_IsSoundEnable; }
    // A new value is stored, written to "sound_state_key_1087" (1 or 0) and applied to every source but the
    // music's.
    void SetIsSoundEnable(bool value);
    bool IsMusicEnable() const { return m_IsMusicEnable; }
    // A new value is stored, written to "music_state_key_1088" and applied to the music's source.
    void SetIsMusicEnable(bool value);
    int MaxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    // A new value becomes the pool's cap (raising the cached-unit cap to it when that is smaller).
    void SetMaxPlaySoundCount(int value);

    // Plays `name` as the music; the same name keeps the music running. `callBack` becomes the finish
    // listener. Returns the music unit's id.
    int PlayBg(const std::string& name, bool loop = true, AudioUnit::Listener callBack = nullptr);
    // Plays `name` on a unit of the pool; -1 for an empty name or when no unit is free.
    int PlaySound(const std::string& name, bool loop = false, AudioUnit::Listener callBack = nullptr);
    // One reusable unit per name: a kept name is replayed as a one-shot on its unit.
    int PlaySoundShot(const std::string& name, bool loop = false);
    // As PlaySoundShot, but a kept name is refused (-1) or, with `replace`, released and started anew.
    int PlaySoundSingleton(const std::string& name, bool replace);

    // The music unit when its clip has that name, else the active unit of that name; false when none.
    bool Pause(std::string_view name);
    bool Resume(std::string_view name);
    bool Stop(std::string_view name);
    // The same by unit id.
    bool Pause(int id);
    bool Resume(int id);
    bool Stop(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);

    AudioUnit* GetMainAudioUnit() const { return m_MainUnit.get(); }
    // The unit kept for that name by PlaySoundShot, or null.
    AudioUnit* GetAudioUnit(std::string_view audioName) const;
    // The stop listener of kept units: forgets the unit's name.
    void OnSingleAudioFinish(int id);

protected:
    // Releases every unit still active, so their timers and loaders are given back.
    void OnDestroy() override;

private:
    AudioUnit* UnitOf(std::string_view name) const;
    int KeepSoundUnit(const std::string& name, bool loop);

    std::shared_ptr<AudioUnit> m_MainUnit;
    int m_MaxCacheSoundCount = 5;
    int m_MaxPlaySoundCount = -1;
    std::map<std::string, std::shared_ptr<AudioUnit>, std::less<>> m_SingletonSoundMap;
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
};

} // namespace Vantrel
