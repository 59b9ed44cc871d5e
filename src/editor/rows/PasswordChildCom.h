// PasswordChildCom: the row of the password-wheel group: the first and last image of the selected item's
// wheel.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

class PasswordChildCom : public BaseEditorCom {
public:
    using Kind = PasswordChildKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangeFirst(const std::string& text);
    void OnChangeLast(const std::string& text);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_FirstImage;
    Engine::Ref<Engine::InputField> m_Input_LastImage;

private:
    // The selected item's entry, or null.
    static PasswordChildData* Entry() { return Kind::Current(); }
};
