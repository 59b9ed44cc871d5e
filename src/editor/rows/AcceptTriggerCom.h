// AcceptTriggerCom: a row of the accept-trigger group: one link by which another item turns the selected one,
// keyed by its data index.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <string>

class AcceptTriggerCom : public BaseEditorCom {
public:
    using Kind = AcceptTriggerKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnEditTriggerOtherID(int value);
    void OnEditTriggerImage(const std::string& text);
    void OnClickConsume(bool on);
    void OnEditTargetState(int value);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_TriggerID;
    Engine::Ref<Engine::InputField> m_Input_TriggerImage;
    Engine::Ref<Engine::Toggle> consumeToggle;
    Engine::Ref<Engine::InputField> m_Input_TargetIndex;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its data index.
    int m_DataIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    AcceptTriggerData* Entry() const { return Kind::Find(m_DataIndex); }
};
