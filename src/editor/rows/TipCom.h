// TipCom: a row of the clue group: the clue one state of the selected item grants or removes, keyed by that
// state.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

#include <string>

class TipCom : public BaseEditorCom {
public:
    using Kind = TipKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangeTipKey(const std::string& text);
    void OnClickStateChange(int position);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> input_tipKey;
    Engine::Ref<Engine::Dropdown> dropdown_TipState;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int m_StateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    TipData* Entry() const { return Kind::Find(m_StateIndex); }
};
