// PasswordParentCom: the row of the password-lock group: the wheels of the selected item's lock, their answer
// and the state it then enters.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

class PasswordParentCom : public BaseEditorCom {
public:
    using Kind = PasswordParentKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangeChild(const std::string& text);
    void OnChangeAnswer(const std::string& text);
    void OnChangeSelfState(int value);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_Child;
    Engine::Ref<Engine::InputField> m_Input_Answer;
    Engine::Ref<Engine::InputField> m_Input_SelfState;

private:
    // The selected item's entry, or null.
    static PasswordParentData* Entry() { return Kind::Current(); }
};
