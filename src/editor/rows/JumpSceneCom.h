// JumpSceneCom: a row of the scene-jump group: the scene one state of the selected item slides to, keyed by
// that state.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

#include <string>

class JumpSceneCom : public BaseEditorCom {
public:
    using Kind = JumpSceneKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangeScene(const std::string& text);
    void OnClickTypeChange(int position);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> input_Scene;
    Engine::Ref<Engine::Dropdown> dropdown_SwitchType;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int stateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    JumpSceneData* Entry() const { return Kind::Find(stateIndex); }
};
