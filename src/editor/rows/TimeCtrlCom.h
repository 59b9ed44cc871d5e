// TimeCtrlCom: a row of the time-control group: one timed state change of the selected item, keyed by its
// state.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class TimeCtrlCom : public BaseEditorCom {
public:
    using Kind = TimeCtrlKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnEditDuringTime(float value);
    void OnEditTargetState(int value);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_DuringTime;
    Engine::Ref<Engine::InputField> m_Input_TargetIndex;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int m_StateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    TimeCtrlData* Entry() const { return Kind::Find(m_StateIndex); }
};
