// PosChangeCom: a row of the position group: one placement entry of the selected item, keyed by its state;
// the state-0 row is locked.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class PosChangeCom : public BaseEditorCom {
public:
    using Kind = PosKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangePosX(float value);
    void OnChangePosY(float value);
    void OnChangeRotX(float value);
    void OnChangeRotY(float value);
    void OnChangeRotZ(float value);
    void OnChangeScaleX(float value);
    void OnChangeScaleY(float value);
    void OnChangeStateIndex(int state);
    // Sends UpdateGamingObject: the canvas shows the entry's new placement at once.
    void UpdateGamingObject();

    Engine::Ref<Engine::Text> m_Text_Title;
    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_PosX;
    Engine::Ref<Engine::InputField> m_Input_PosY;
    Engine::Ref<Engine::InputField> m_Input_RotX;
    Engine::Ref<Engine::InputField> m_Input_RotY;
    Engine::Ref<Engine::InputField> m_Input_RotZ;
    Engine::Ref<Engine::InputField> m_Input_ScaleX;
    Engine::Ref<Engine::InputField> m_Input_ScaleY;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int m_StateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    PosChangeData* Entry() const { return Kind::Find(m_StateIndex); }
    // Writes one axis of one vector of the entry, then redraws.
    void Write(ArrVector3 PosChangeData::*vector, float ArrVector3::*axis, float value);
};
