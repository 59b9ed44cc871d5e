// AudioCom: a row of the audio group: one sound entry of the selected item, keyed by its state.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <string>

class AudioCom : public BaseEditorCom {
public:
    using Kind = AudioKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnEditAudioName(const std::string& text);
    void OnEditTriggerTime(float value);
    void OnEditTargetState(int value);
    void OnClickAudioTypeChange(int position);
    void OnClickLoop(bool on);
    void OnClickkBGM(bool on);
    void OnEditStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_AudioName;
    Engine::Ref<Engine::InputField> input_TriggerTime;
    Engine::Ref<Engine::InputField> input_TargetState;
    Engine::Ref<Engine::Dropdown> dropdown_AudioType;
    Engine::Ref<Engine::Toggle> loopToggle;
    Engine::Ref<Engine::Toggle> bgmToggle;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int m_StateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    AudioData* Entry() const { return Kind::Find(m_StateIndex); }
};
