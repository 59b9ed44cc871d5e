// LockAllOperateCom: a row of the input-lock group: one state of the selected item in which all input is
// locked; an emptied container stays.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class LockAllOperateCom : public BaseEditorCom {
public:
    using Kind = LockAllOperateKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int m_StateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    LockAllOperateData* Entry() const { return Kind::Find(m_StateIndex); }
};
