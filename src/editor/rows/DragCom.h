// DragCom: a row of the drag group: one drag rule of the selected item, keyed by its data index.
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

class DragCom : public BaseEditorCom {
public:
    using Kind = DragKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnDragTypeChange(int position);
    void OnEditTargetID(int value);
    void OnEditScene(const std::string& text);
    void OnEditTargetState(int value);
    void OnEditSelfState(int value);
    void OnClickBack2InitPos(bool on);
    void OnClickMoveLimit(bool on);
    void OnChangeHorizontalX(float value);
    void OnChangeHorizontalY(float value);
    void OnChangeVertialX(float value);
    void OnChangeVertialY(float value);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Dropdown> m_Dropdown_DragType;
    Engine::Ref<Engine::InputField> m_Input_TargetID;
    Engine::Ref<Engine::InputField> input_Scene;
    Engine::Ref<Engine::InputField> m_Input_TargetState;
    Engine::Ref<Engine::InputField> m_Input_SelfState;
    Engine::Ref<Engine::Toggle> back2InitPosToggle;
    Engine::Ref<Engine::Toggle> moveLimitToggle;
    Engine::Ref<Engine::InputField> input_HorizontalX;
    Engine::Ref<Engine::InputField> input_HorizontalY;
    Engine::Ref<Engine::InputField> input_VertialX;
    Engine::Ref<Engine::InputField> input_VertialY;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its data index.
    int m_DataIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    DragData* Entry() const { return Kind::Find(m_DataIndex); }
};
