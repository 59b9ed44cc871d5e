// ClickChangeCom: a row of the click group: one tap rule of the selected item, keyed by its data index.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

class ClickChangeCom : public BaseEditorCom {
public:
    using Kind = ClickKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnClickTypeChange(int position);
    void OnEditClickTime(int value);
    void OnClickDeductHP(bool on);
    void OnChangeSelfTargetState(int value);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Dropdown> m_Dropdown_ClickType;
    Engine::Ref<Engine::InputField> m_InputField_Time;
    Engine::Ref<Engine::Toggle> deductHPToggle;
    Engine::Ref<Engine::InputField> m_Input_SelfTargetState;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its data index.
    int m_DataIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    CLickData* Entry() const { return Kind::Find(m_DataIndex); }
};
