// ConstraintCom: one condition of a trigger-counter entry on its counter's value: an operator, stored as its
// text, and a value. It shows a list element of the document by reference.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

#include <array>
#include <string_view>

class ConstraintData;

class ConstraintCom : public BaseEditorCom {
public:
    // The operators, in the list's order.
    static constexpr std::array<std::string_view, 6> kOperators{"=", "!=", ">", "<", ">=", "<="};

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    using BaseEditorCom::UpdateUIData;
    // Shows the constraint of the trigger-counter entry under `counterID`; an operator text that is none of
    // the six leaves the list's selection as it was.
    void UpdateUIData(int counterID, ConstraintData& constraint);
    // This very constraint leaves its entry's list, the owning row updates its else part, and the row goes.
    void RemoveFromData() override;

    void OnTypeChange(int position);
    void OnEditValue(int value);

    // The constraint shown, or null once it is no longer in its entry's list.
    ConstraintData* Data() const;

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Dropdown> m_Dropdown_ConstraintType;
    Engine::Ref<Engine::InputField> m_Input_Value;
    // The element shown; only read after Data() found it in its list.
    ConstraintData* data = nullptr;
    // The key of the owning trigger-counter entry.
    int counterID = -1;
};
