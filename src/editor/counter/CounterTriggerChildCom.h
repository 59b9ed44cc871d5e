// CounterTriggerChildCom: one link of a counter's target: the item to drive, the state it must be in (-1:
// any) and the state to give it. It shows a list element of the document by reference.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class TriggerOtherData;

class CounterTriggerChildCom : public BaseEditorCom {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    using BaseEditorCom::UpdateUIData;
    void UpdateUIData(TriggerOtherData& link);
    // This very link leaves its target's list, and the row goes.
    void RemoveFromData() override;

    void OnEditTriggerOtherID(int value);
    void OnEditFitState(int value);
    void OnEditTargetState(int value);

    // The link shown, or null once it is no longer in its target's list.
    TriggerOtherData* Data() const;

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_TriggerID;
    Engine::Ref<Engine::InputField> m_Input_FitState;
    Engine::Ref<Engine::InputField> m_Input_TargetIndex;
    // The element shown; only read after Data() found it in its list.
    TriggerOtherData* data = nullptr;
};
