// AudioUnit: one clip played on one audio source of the audio manager's scene object. The unit loads its
// clip by name through its own loader, plays it and detects the end with a real-time timer of the clip's
// length and 0.2 s (so it keeps going while the time scale is 0). Sound units are pooled; active units are
// registered by id and by clip name.
#pragma once

#include "core/pool/ICacheAble.h"
#include "core/pool/ICacheType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vantrel {

class IRes;
class ResLoader;

class AudioUnit : public ICacheAble, public ICacheType, public std::enable_shared_from_this<AudioUnit> {
public:
    // Called with the unit's id.
    using Listener = std::function<void(int)>;

    // Active units by id, and by clip name (the latest registration of a name wins).
    static inline std::unordered_map<int, std::shared_ptr<AudioUnit>> s_AudioUnitMap;
    static inline std::map<std::string, std::shared_ptr<AudioUnit>, std::less<>> s_AudioUnitNameMap;
    // The last id handed out; the first is 1.
    static inline int s_NextID = 0;

    // A unit from the pool.
    static std::shared_ptr<AudioUnit> Allocate();
    static AudioUnit* GetAudioUnitByID(int id);
    static AudioUnit* GetAudioUnitByName(std::string_view name);
    // The end-of-clip delay: the clip's length and 0.2 seconds.
    static float GetAudioClipLength(const Engine::AudioClip& clip);

    // Starts `name` on this unit: nothing for an empty name or the clip it already has. Adds the unit's
    // audio source to `root` when it has none (disabled unless `isEnable`), cleans up the previous clip,
    // registers the unit under a new id and loads the clip asynchronously. A name that nothing can load
    // releases the unit at once (its id is then -1).
    void SetAudio(Engine::GameObject* root, const std::string& name, bool loop, bool isEnable);
    // Plays the loaded clip once more over what plays and restarts the end timer; nothing before the load.
    void PlayShot();
    // Pausing keeps the time left of the end timer; resuming posts it again.
    void Pause();
    void Resume();
    void Stop() { Release(); }
    // Cleans up; a pooled unit then goes back to the pool, or loses its audio source when the pool is full.
    void Release();
    void SetVolume(float volume);
    void SetPitch(float pitch);
    // Run after each completed play.
    void SetOnFinishListener(Listener listener) { m_OnFinishListener = std::move(listener); }
    // Run when the unit is cleaned up.
    void SetOnStopListener(Listener listener) { m_OnStopListener = std::move(listener); }

    Engine::AudioSource* audioSource() const { return m_Source.get(); }
    bool usedCache() const { return m_UsedCache; }
    void setUsedCache(bool value) { m_UsedCache = value; }
    const std::string& audioName() const { return m_Name; }
    int id() const { return m_ID; }
    void setId(int value) { m_ID = value; }
    int playCount() const { return m_PlayCount; }
    bool isLoop() const { return m_IsLoop; }
    bool isPause() const { return m_IsPause; }

    void OnCacheReset() override { CleanResources(); }
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }
    void Recycle2Cache() override;

private:
    void OnResLoadFinish(int loadSerial, bool result, IRes* res);
    void PlayAudioClip();
    // Posts the end timer: once, or without end when looping.
    void PostEndTimer(float delay);
    void OnSoundPlayFinish();
    void OnResumeTimeTick();
    void CleanResources();
    void RegisterActiveAudioUnit();
    void UnRegisterActiveAudioUnit();

    std::string m_Name;
    int m_ID = -1;
    int m_PlayCount = 0;
    bool m_IsLoop = false;
    bool m_IsPause = false;
    Engine::Ref<Engine::AudioSource> m_Source;
    Engine::AudioClipPtr m_AudioClip;
    float m_LeftDelayTime = -1;
    int m_TimeItemID = -1;
    std::shared_ptr<ResLoader> m_Loader;
    // Counts the loads this unit started: a load result is acted on only when it answers the latest one.
    int m_LoadSerial = 0;
    bool m_UsedCache = true;
    Listener m_OnFinishListener;
    Listener m_OnStopListener;
    bool m_CacheFlag = false;
};

} // namespace Vantrel
