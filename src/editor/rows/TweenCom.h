// TweenCom: a row of the tween group: one tween of the selected item, keyed by its data index.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

class TweenCom : public BaseEditorCom {
public:
    using Kind = TweenKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnClickTweenTypeChange(int position);
    void OnClickRotateChange(int position);
    void OnChangePosX(float value);
    void OnChangePosY(float value);
    void OnChangePosZ(float value);
    void OnEditDuringTime(float value);
    void OnEditTargetState(int value);
    void OnEditMakeNewTRS(bool on);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Dropdown> m_Dropdown_TweenType;
    Engine::Ref<Engine::Dropdown> dropdown_RotateMode;
    Engine::Ref<Engine::InputField> m_Input_PosX;
    Engine::Ref<Engine::InputField> m_Input_PosY;
    Engine::Ref<Engine::InputField> m_Input_PosZ;
    Engine::Ref<Engine::InputField> m_Input_DuringTime;
    Engine::Ref<Engine::InputField> m_Input_TargetIndex;
    Engine::Ref<Engine::Toggle> toggle_MakeNewTRS;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its data index.
    int m_DataIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    TweenData* Entry() const { return Kind::Find(m_DataIndex); }
};
