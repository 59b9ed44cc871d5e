// TriggerPackageCom: a row of the package group: the inventory item one state of the selected item asks for,
// keyed by that state.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <string>

class TriggerPackageCom : public BaseEditorCom {
public:
    using Kind = PackageKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangePosX(float value);
    void OnChangePosY(float value);
    void OnEditPackageItemName(const std::string& text);
    void OnEditSelfJumpState(int value);
    void OnEditShow(bool on);
    void OnEditConsume(bool on);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_PosX;
    Engine::Ref<Engine::InputField> m_Input_PosY;
    Engine::Ref<Engine::InputField> input_PackageItemName;
    Engine::Ref<Engine::InputField> input_SelfJumpState;
    Engine::Ref<Engine::Toggle> toggle_Show;
    Engine::Ref<Engine::Toggle> toggle_Consume;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int stateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    TriggerPackageData* Entry() const { return Kind::Find(stateIndex); }
};
