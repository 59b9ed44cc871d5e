/*
 * Carries out a state's audio entry and, for a played clip, watches its progress.
 * Turn2AppointState sends the command and, for Play, stores the unit's id and sets bPlay. Update
 * finds the unit again by that id, compares its time with the entry of the current state, and
 * turns the object once the trigger time is reached.
 */
#include "stage/runtime/AudioController.h"

#include "services/audio/AudioMgr.h"
#include "services/audio/AudioUnit.h"
#include "stage/runtime/GameExension.h"

const AudioData* AudioController::CurrentAudioData() const {
    if (!Data()) return nullptr;
    auto it = Data()->AllAudioDataMap.find(CurrentState());
    return it == Data()->AllAudioDataMap.end() ? nullptr : &it->second;
}

Vantrel::AudioUnit* AudioController::audioUnit() const {
    return audioUnitID == -1 ? nullptr : Vantrel::AudioUnit::GetAudioUnitByID(audioUnitID);
}

void AudioController::Turn2AppointState(int stateIndex) {
    if (!Data()) return;
    auto it = Data()->AllAudioDataMap.find(stateIndex);
    // Leaving before SetCurrentState keeps the earlier entry in force: a clip started in state 1
    // is still watched for its trigger time when the object moves to a state with no audio entry.
    if (it == Data()->AllAudioDataMap.end()) return;
    SetCurrentState(stateIndex);
    const AudioData& entry = it->second;
    Vantrel::AudioMgr& audio = Vantrel::AudioMgr::S();
    switch (entry.audioType) {
    case AudioType::Play: {
        Vantrel::AudioUnit* unit = nullptr;
        if (entry.BGM) {
            audio.PlayBg(entry.AudioName, true, nullptr);
            // The play calls' results are not used, so the unit is asked for afterwards:
            // background music through the main unit, other sounds by clip name.
            unit = audio.GetMainAudioUnit();
        } else {
            audio.PlaySoundShot(entry.AudioName, entry.Loop);
            unit = audio.GetAudioUnit(entry.AudioName);
        }
        audioUnitID = unit ? unit->id() : -1;
        bPlay = true;
        break;
    }
    case AudioType::Stop:
        audio.Stop(entry.AudioName);
        bPlay = false;
        break;
    case AudioType::Pause:
        audio.Pause(entry.AudioName);
        bPlay = false;
        break;
    case AudioType::Resume:
        audio.Resume(entry.AudioName);
        bPlay = false;
        break;
    }
}

void AudioController::Update() {
    if (!bPlay) return;
    const AudioData* entry = CurrentAudioData();
    // A TriggerTime of -1 means the clip never turns the object.
    if (!entry || entry->TriggerTime == -1) return;
    const Vantrel::AudioUnit* unit = audioUnit();
    if (!unit || !unit->audioSource()) return;
    if (unit->audioSource()->time() < entry->TriggerTime) return;
    // Cleared before the turn, because the new state may play a clip on this same controller and
    // set bPlay again; clearing it afterwards would drop that watch.
    bPlay = false;
    GameExension::Turn2AppointState(gameObject(), entry->TargetState);
}

void AudioController::OnCacheReset() {
    if (const AudioData* entry = CurrentAudioData()) Vantrel::AudioMgr::S().Stop(entry->AudioName);
    audioUnitID = -1;
    IController::OnCacheReset();
}
