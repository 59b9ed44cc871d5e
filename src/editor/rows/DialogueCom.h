// DialogueCom: a row of the dialogue group: the dialogue one state of the selected item opens, keyed by that
// state.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

class DialogueCom : public BaseEditorCom {
public:
    using Kind = DialogueKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangeDialogueGroup(const std::string& text);
    void OnChangeTargetState(int value);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> input_DialogueGroup;
    Engine::Ref<Engine::InputField> input_TargetState;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int stateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    DialogueData* Entry() const { return Kind::Find(stateIndex); }
};
