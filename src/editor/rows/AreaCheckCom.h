// AreaCheckCom: a row of the area-check group: one check of where the selected item was dropped, keyed by its
// data index.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

class AreaCheckCom : public BaseEditorCom {
public:
    using Kind = AreaCheckKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnClickTypeChange(int position);
    void OnClickLimitAxis(bool on);
    void OnChangeCheckLength(float value);
    void OnChangeCheckID(int value);
    void OnChangeCheckState(int value);
    void OnChangeSelfJumpState(int value);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Dropdown> dropdown_AreaCheckType;
    Engine::Ref<Engine::Toggle> limitAxisToggle;
    Engine::Ref<Engine::InputField> input_CheckLength;
    Engine::Ref<Engine::InputField> input_CheckID;
    Engine::Ref<Engine::InputField> input_CheckState;
    Engine::Ref<Engine::InputField> input_SelfJumpState;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its data index.
    int dataIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    AreaCheckData* Entry() const { return Kind::Find(dataIndex); }
};
