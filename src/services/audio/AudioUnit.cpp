/*
 * Carries one clip from loading by name to giving the unit back. SetAudio cleans up the old clip,
 * registers the unit and starts a load; OnResLoadFinish checks the answer, and PlayAudioClip
 * starts the source together with an end timer. That timer, not the source, decides when
 * OnSoundPlayFinish runs the finish listener and releases a unit that does not loop. Answers can
 * come late, so loads are matched by serial and timers by unit id. The static maps share ownership
 * of a unit while it is active.
 */
#include "services/audio/AudioUnit.h"

#include "core/log/Log.h"
#include "core/pool/ObjectPool.h"
#include "core/timer/Timer.h"
#include "services/resources/IRes.h"
#include "services/resources/ResLoader.h"

#include <algorithm>

namespace Vantrel {

namespace {

constexpr float kEndDelay = 0.2f;

// Cancels a pending timer without needing the timer manager (which may be gone at shutdown).
void CancelTimer(int id) {
    if (Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(id)) item->Cancel();
}

} // namespace

std::shared_ptr<AudioUnit> AudioUnit::Allocate() {
    return ObjectPool<AudioUnit>::S().Allocate();
}

AudioUnit* AudioUnit::GetAudioUnitByID(int id) {
    const auto found = s_AudioUnitMap.find(id);
    return found == s_AudioUnitMap.end() ? nullptr : found->second.get();
}

AudioUnit* AudioUnit::GetAudioUnitByName(std::string_view name) {
    const auto found = s_AudioUnitNameMap.find(name);
    return found == s_AudioUnitNameMap.end() ? nullptr : found->second.get();
}

float AudioUnit::GetAudioClipLength(const Engine::AudioClip& clip) {
    // A clip of 1.5 s gives a delay of 1.7 s.
    return clip.length() + kEndDelay;
}

void AudioUnit::SetAudio(Engine::GameObject* root, const std::string& name, bool loop, bool isEnable) {
    // The cleanup clears m_Name, so a clip that has ended can be started again under the same
    // name.
    if (name.empty() || name == m_Name) return;
    if (!m_Source.alive() && root != nullptr) {
        m_Source = root->AddComponent<Engine::AudioSource>();
        if (!isEnable) m_Source->SetEnabled(false);
    }
    // The old loader is moved out before the cleanup, which would otherwise recycle it; it goes
    // back only after the new clip has been requested.
    std::shared_ptr<ResLoader> oldLoader = std::move(m_Loader);
    CleanResources();
    m_IsLoop = loop;
    m_Name = name;
    RegisterActiveAudioUnit();

    const std::shared_ptr<ResLoader> loader = ResLoader::Allocate();
    m_Loader = loader;
    const int serial = ++m_LoadSerial;
    // A pending load holds the unit weakly and carries its serial, so it neither keeps the unit
    // alive nor acts for a newer clip.
    std::weak_ptr<AudioUnit> weak = weak_from_this();
    const bool queued = loader->Add2Load(
        name,
        [weak, serial](bool result, IRes* res) {
            if (auto unit = weak.lock()) unit->OnResLoadFinish(serial, result, res);
        },
        true);
    if (oldLoader) oldLoader->Recycle2Cache();
    // A name no kind of resource answers never loads: the unit must not stay active waiting for it.
    if (!queued) {
        // Release only if the unit is still on this load; a callback inside Add2Load may have
        // released or restarted it.
        if (m_Loader == loader && m_LoadSerial == serial) Release();
        return;
    }
    // A clip already loaded answers inside Add2Load, and a failure there has given the loader back.
    if (m_Loader == loader) loader->LoadAsync(nullptr);
}

void AudioUnit::OnResLoadFinish(int loadSerial, bool result, IRes* res) {
    // A load started for an earlier clip of this unit may still answer; only the latest one counts.
    if (loadSerial != m_LoadSerial || res == nullptr || res->AssetName() != m_Name || m_ID < 0) return;
    if (!result) {
        Release();
        return;
    }
    Engine::AssetPtr asset = res->Asset();
    Engine::AudioClipPtr clip = asset ? asset->As<Engine::AudioClip>() : nullptr;
    if (!clip) {
        Log::I("Asset Is Invalid AudioClip:" + m_Name);
        Release();
        return;
    }
    m_AudioClip = std::move(clip);
    PlayAudioClip();
}

void AudioUnit::PlayAudioClip() {
    if (!m_Source.alive() || !m_AudioClip) {
        Release();
        return;
    }
    m_Source->SetClip(m_AudioClip);
    m_Source->SetLoop(m_IsLoop);
    // The timer is posted even when the source is disabled, so a muted sound still ends and is
    // released.
    PostEndTimer(GetAudioClipLength(*m_AudioClip));
    if (m_Source->enabled()) m_Source->Play();
}

void AudioUnit::PostEndTimer(float delay) {
    std::weak_ptr<AudioUnit> weak = weak_from_this();
    // The id is captured by value: a timer that fires after the unit was restarted finds a
    // different id and does nothing.
    const int id = m_ID;
    // The unit is held while its callback runs, which may release it.
    m_TimeItemID = Timer::S().Post2Really(
        weak,
        [weak, id](int) {
            if (auto unit = weak.lock(); unit && unit->m_ID == id) unit->OnSoundPlayFinish();
        },
        delay, m_IsLoop ? -1 : 1);
}

void AudioUnit::OnSoundPlayFinish() {
    const int id = m_ID;
    ++m_PlayCount;
    if (m_OnFinishListener) {
        // A copy is called, because the listener may release the unit, and the cleanup would then
        // clear the stored function while it runs.
        const Listener listener = m_OnFinishListener;
        listener(id);
    }
    // The listener may have released or restarted the unit meanwhile.
    if (!m_IsLoop && m_ID == id) Release();
}

// Runs when the one-shot timer posted by Resume fires; a looping unit then needs a full-length
// timer again. A 3 s loop paused after 1 s has 2.2 s left of its 3.2 s, and after those it goes on
// every 3.2 s.
void AudioUnit::OnResumeTimeTick() {
    const int id = m_ID;
    // Cleared first, so that a release within the next call does not try to cancel the timer that
    // has just fired.
    m_TimeItemID = -1;
    OnSoundPlayFinish();
    if (m_IsLoop && m_ID == id && m_AudioClip) PostEndTimer(GetAudioClipLength(*m_AudioClip));
}

void AudioUnit::PlayShot() {
    if (!m_AudioClip) return;
    // Without the cancel, the earlier timer could release the unit while the replay is still
    // sounding.
    if (m_TimeItemID != -1) CancelTimer(m_TimeItemID);
    PostEndTimer(GetAudioClipLength(*m_AudioClip));
    if (m_Source.alive() && m_Source->enabled()) m_Source->PlayOneShot(m_AudioClip);
}

void AudioUnit::Pause() {
    if (m_IsPause) return;
    m_LeftDelayTime = -1;
    if (Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(m_TimeItemID); item && item->isEnable()) {
        // The time left is the timer's due time less the unscaled clock: due at 12.0 and now 10.5
        // leaves 1.5 s. An overdue timer gives 0, not a negative value, which would mean that no
        // timer was running.
        m_LeftDelayTime = std::max(0.0f, item->sortScore() - Timer::S().currentUnScaleTime());
        item->Cancel();
        m_TimeItemID = -1;
    }
    m_IsPause = true;
    if (m_Source.alive() && m_Source->enabled()) m_Source->Pause();
}

void AudioUnit::Resume() {
    if (!m_IsPause) return;
    // A negative value means that Pause found no running timer, for example because the clip was
    // still loading, so there is none to post again.
    if (m_LeftDelayTime >= 0) {
        std::weak_ptr<AudioUnit> weak = weak_from_this();
        const int id = m_ID;
        m_TimeItemID = Timer::S().Post2Really(
            weak,
            [weak, id](int) {
                if (auto unit = weak.lock(); unit && unit->m_ID == id) unit->OnResumeTimeTick();
            },
            m_LeftDelayTime, 1);
    }
    m_IsPause = false;
    if (m_Source.alive() && m_Source->enabled()) m_Source->Resume();
}

void AudioUnit::Release() {
    // Already back in the pool (or dropped by it): nothing to give back twice.
    if (m_CacheFlag) return;
    // Holds the unit through the cleanup, which removes the static maps' references and may drop
    // the last owner.
    std::shared_ptr<AudioUnit> self = shared_from_this();
    CleanResources();
    if (!m_UsedCache) return;
    if (!ObjectPool<AudioUnit>::S().Recycle(self)) {
        if (Engine::AudioSource* source = m_Source.get()) Engine::Destroy(source);
        m_Source.reset();
    }
}

void AudioUnit::Recycle2Cache() {
    ObjectPool<AudioUnit>::S().Recycle(shared_from_this());
}

void AudioUnit::SetVolume(float volume) {
    if (m_Source.alive()) m_Source->SetVolume(volume);
}

void AudioUnit::SetPitch(float pitch) {
    if (m_Source.alive()) m_Source->SetPitch(pitch);
}

void AudioUnit::CleanResources() {
    std::shared_ptr<AudioUnit> self = shared_from_this();
    if (m_OnStopListener) {
        // The listener is taken out before the call, so a cleanup started from inside it cannot
        // run it twice. The id is still valid at this point, and the manager needs it to find the
        // kept name.
        const Listener listener = std::exchange(m_OnStopListener, nullptr);
        listener(m_ID);
    }
    UnRegisterActiveAudioUnit();
    m_Name.clear();
    m_OnFinishListener = nullptr;
    m_OnStopListener = nullptr;
    m_PlayCount = 0;
    m_IsPause = false;
    m_LeftDelayTime = -1;
    if (m_TimeItemID != -1) {
        CancelTimer(m_TimeItemID);
        m_TimeItemID = -1;
    }
    if (Engine::AudioSource* source = m_Source.get()) {
        if (m_AudioClip && source->clip() == m_AudioClip) {
            if (source->enabled()) source->Stop();
            source->SetClip(nullptr);
        }
        // The source stays with the unit for its next clip, so one sound's volume and pitch must
        // not carry over.
        source->SetVolume(1.0f);
        source->SetPitch(1.0f);
    }
    m_AudioClip.reset();
    if (std::shared_ptr<ResLoader> loader = std::move(m_Loader)) loader->Recycle2Cache();
}

void AudioUnit::RegisterActiveAudioUnit() {
    m_ID = ++s_NextID;
    s_AudioUnitMap[m_ID] = shared_from_this();
    s_AudioUnitNameMap[m_Name] = shared_from_this();
}

void AudioUnit::UnRegisterActiveAudioUnit() {
    const auto found = s_AudioUnitMap.find(m_ID);
    if (found != s_AudioUnitMap.end() && found->second.get() == this) {
        s_AudioUnitMap.erase(found);
        const auto named = s_AudioUnitNameMap.find(m_Name);
        // Another unit may have registered the same name since; only the unit's own entry is
        // erased, so the newer one can still be found.
        if (named != s_AudioUnitNameMap.end() && named->second.get() == this) s_AudioUnitNameMap.erase(named);
    }
    m_ID = -1;
}

} // namespace Vantrel
