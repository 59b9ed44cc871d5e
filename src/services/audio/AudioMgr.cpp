/*
 * Plays music and sounds by clip name and controls them by id or name. Music stays on one unit
 * held by the manager, while sounds take units from the pool; both put their audio sources on the
 * manager's own object. Names played through PlaySoundShot or PlaySoundSingleton are also kept in
 * m_SingletonSoundMap until the unit's stop listener removes them. OnSingletonInit has to run
 * before PlayBg, which uses the music unit without a null check.
 */
#include "services/audio/AudioMgr.h"

#include "core/pool/ObjectPool.h"
#include "engine/App.h"
#include "engine/Prefs.h"

#include <vector>

namespace Vantrel {

namespace {

Engine::Prefs& Preferences() {
    return Engine::App::Get().prefs();
}

} // namespace

void AudioMgr::OnSingletonInit() {
    m_IsSoundEnable = Preferences().GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = Preferences().GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    ObjectPool<AudioUnit>::S().Init(m_MaxCacheSoundCount, 1);
    m_MainUnit = AudioUnit::Allocate();
    // With this off, Release cleans the music unit but does not hand it to the pool, so the same
    // object serves every later PlayBg.
    m_MainUnit->setUsedCache(false);
}

void AudioMgr::SetIsSoundEnable(bool value) {
    if (m_IsSoundEnable == value) return;
    m_IsSoundEnable = value;
    Preferences().SetInt(SOUND_STATE_RECORD_KEY, value ? 1 : 0);
    // The walk goes over the sources on the object, not over the active units, so the idle sources
    // of pooled units change as well. They have to: SetAudio sets the enabled state only when it
    // adds a source.
    const Engine::AudioSource* music = m_MainUnit ? m_MainUnit->audioSource() : nullptr;
    for (Engine::AudioSource* source : gameObject()->GetComponents<Engine::AudioSource>())
        if (source != music) source->SetEnabled(value);
}

void AudioMgr::SetIsMusicEnable(bool value) {
    if (m_IsMusicEnable == value) return;
    m_IsMusicEnable = value;
    Preferences().SetInt(MUSIC_STATE_RECORD_KEY, value ? 1 : 0);
    if (Engine::AudioSource* music = m_MainUnit ? m_MainUnit->audioSource() : nullptr)
        music->SetEnabled(value);
}

void AudioMgr::SetMaxPlaySoundCount(int value) {
    if (m_MaxPlaySoundCount == value) return;
    m_MaxPlaySoundCount = value;
    if (m_MaxCacheSoundCount < value) m_MaxCacheSoundCount = value;
    ObjectPool<AudioUnit>::S().setMaxCacheCount(value);
}

int AudioMgr::PlayBg(const std::string& name, bool loop, AudioUnit::Listener callBack) {
    m_MainUnit->SetAudio(gameObject(), name, loop, m_IsMusicEnable);
    // This has to follow SetAudio, whose cleanup clears the listeners. For the name already
    // playing SetAudio returns early, so clip and id stay, but the listener is still replaced, by
    // null if none was given.
    m_MainUnit->SetOnFinishListener(std::move(callBack));
    return m_MainUnit->id();
}

int AudioMgr::PlaySound(const std::string& name, bool loop, AudioUnit::Listener callBack) {
    if (name.empty()) return -1;
    std::shared_ptr<AudioUnit> unit = AudioUnit::Allocate();
    unit->SetAudio(gameObject(), name, loop, m_IsSoundEnable);
    // A load that failed at once has already released the unit.
    if (unit->id() >= 0) unit->SetOnFinishListener(std::move(callBack));
    return unit->id();
}

int AudioMgr::KeepSoundUnit(const std::string& name, bool loop) {
    const int id = PlaySound(name, loop, nullptr);
    if (id < 0) return id;
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (unit == nullptr) return id;
    unit->SetOnStopListener([self = Engine::Ref<AudioMgr>(this)](int stopped) {
        if (AudioMgr* mgr = self.get()) mgr->OnSingleAudioFinish(stopped);
    });
    // A load that fails later releases the unit, and its stop listener then takes the name out
    // again, so the next request starts afresh.
    m_SingletonSoundMap[name] = unit->shared_from_this();
    return id;
}

int AudioMgr::PlaySoundShot(const std::string& name, bool loop) {
    if (const auto kept = m_SingletonSoundMap.find(name); kept != m_SingletonSoundMap.end()) {
        // The loop argument counts only for the first play; a kept unit goes by the flag it stored
        // then.
        kept->second->PlayShot();
        return kept->second->id();
    }
    return KeepSoundUnit(name, loop);
}

int AudioMgr::PlaySoundSingleton(const std::string& name, bool replace) {
    if (const auto kept = m_SingletonSoundMap.find(name); kept != m_SingletonSoundMap.end()) {
        if (!replace) return -1;
        // The local pointer holds the unit while Release runs the stop listener, which erases the
        // map entry and with it the iterator's target.
        std::shared_ptr<AudioUnit> unit = kept->second;
        unit->Release();
    }
    return KeepSoundUnit(name, false);
}

AudioUnit* AudioMgr::UnitOf(std::string_view name) const {
    // The music unit is asked first, because a sound that registers the same name later takes its
    // place in the name map.
    if (m_MainUnit && !name.empty() && m_MainUnit->audioName() == name) return m_MainUnit.get();
    return AudioUnit::GetAudioUnitByName(name);
}

bool AudioMgr::Pause(std::string_view name) {
    AudioUnit* unit = UnitOf(name);
    if (unit == nullptr) return false;
    unit->Pause();
    return true;
}

bool AudioMgr::Resume(std::string_view name) {
    AudioUnit* unit = UnitOf(name);
    if (unit == nullptr) return false;
    unit->Resume();
    return true;
}

bool AudioMgr::Stop(std::string_view name) {
    AudioUnit* unit = UnitOf(name);
    if (unit == nullptr) return false;
    unit->Stop();
    return true;
}

// Each start registers a fresh id, so the id of an ended sound finds no unit and gives false, even
// when that unit already plays something else.
bool AudioMgr::Pause(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (unit == nullptr) return false;
    unit->Pause();
    return true;
}

bool AudioMgr::Resume(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (unit == nullptr) return false;
    unit->Resume();
    return true;
}

bool AudioMgr::Stop(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (unit == nullptr) return false;
    unit->Stop();
    return true;
}

bool AudioMgr::SetVolume(int id, float volume) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (unit == nullptr) return false;
    unit->SetVolume(volume);
    return true;
}

bool AudioMgr::SetPitch(int id, float pitch) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (unit == nullptr) return false;
    unit->SetPitch(pitch);
    return true;
}

AudioUnit* AudioMgr::GetAudioUnit(std::string_view audioName) const {
    const auto kept = m_SingletonSoundMap.find(audioName);
    return kept == m_SingletonSoundMap.end() ? nullptr : kept->second.get();
}

void AudioMgr::OnSingleAudioFinish(int id) {
    // The stop listener runs before the unit gives up its id, so the comparison still finds the
    // entry; afterwards the id would be -1.
    std::erase_if(m_SingletonSoundMap, [id](const auto& entry) { return entry.second->id() == id; });
}

void AudioMgr::OnDestroy() {
    std::vector<std::shared_ptr<AudioUnit>> active;
    // The units are copied out first, since Release erases from s_AudioUnitMap and would break a
    // loop over the map itself.
    for (const auto& [id, unit] : AudioUnit::s_AudioUnitMap)
        active.push_back(unit);
    for (const std::shared_ptr<AudioUnit>& unit : active)
        unit->Release();
    m_SingletonSoundMap.clear();
    if (m_MainUnit) m_MainUnit->Release();
}

} // namespace Vantrel
