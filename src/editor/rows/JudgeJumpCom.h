// JudgeJumpCom: a row of the judge-jump group: one state change of the selected item decided by another
// item's state, keyed by its data index.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class JudgeJumpCom : public BaseEditorCom {
public:
    using Kind = JudgeJumpKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnEditTriggerOtherID(int value);
    void OnEditFitState(int value);
    void OnEditSuitState(int value);
    void OnEditNotSuitState(int value);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_TriggerID;
    Engine::Ref<Engine::InputField> m_Input_FitState;
    Engine::Ref<Engine::InputField> m_Input_SuitIndex;
    Engine::Ref<Engine::InputField> m_Input_NotSuitIndex;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its data index.
    int m_DataIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    JudgeJumpData* Entry() const { return Kind::Find(m_DataIndex); }
};
