/*
 * Connects one constraint row to its element in the entry's ConstraintDataList. UpdateUIData
 * stores the entry's key and the element's address and fills the controls; the handlers wired in
 * Init write edits back through Data(), which looks the entry up again each time, so an edit on a
 * departed constraint changes nothing. Removal also involves the owning TriggerCounterCom, whose
 * else part depends on the list.
 */
#include "editor/counter/ConstraintCom.h"

#include "editor/counter/NestedRows.h"
#include "editor/counter/TriggerCounterCom.h"
#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/ComKinds.h"

#include <string>
#include <vector>

void ConstraintCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Dropdown_ConstraintType, m_Input_Value);
}

void ConstraintCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Dropdown_ConstraintType", m_Dropdown_ConstraintType);
    fields.Reference("m_Input_Value", m_Input_Value);
}

void ConstraintCom::Init() {
    ComInput::OnChoice(m_Dropdown_ConstraintType.get(), this,
                       std::vector<std::string>(kOperators.begin(), kOperators.end()),
                       [this](int position) { OnTypeChange(position); });
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_Value.get(), this, "", ComInput::Report::Console,
                    [this](int value) { OnEditValue(value); });
}

ConstraintData* ConstraintCom::Data() const {
    const TriggerCounterData* entry = TriggerCounterKind::Find(counterID);
    // Holds only compares addresses; nothing is read through data before the element has been
    // found in the list.
    return entry && NestedRows::Holds(entry->ConstraintDataList, data) ? data : nullptr;
}

void ConstraintCom::UpdateUIData(int id, ConstraintData& constraint) {
    counterID = id;
    data = &constraint;
    // The index in kOperators is also the dropdown position: ">=" matches at i = 4 and selects the
    // fifth choice.
    for (std::size_t i = 0; i < kOperators.size(); ++i)
        if (kOperators[i] == constraint.Type) {
            ComInput::Show(m_Dropdown_ConstraintType.get(), static_cast<int>(i));
            break;
        }
    ComInput::Show(m_Input_Value.get(), constraint.Value);
}

void ConstraintCom::OnTypeChange(int position) {
    ConstraintData* constraint = Data();
    if (constraint && position >= 0 && position < static_cast<int>(kOperators.size()))
        constraint->Type = std::string(kOperators[position]);
}

void ConstraintCom::OnEditValue(int value) {
    if (ConstraintData* constraint = Data()) constraint->Value = value;
}

void ConstraintCom::RemoveFromData() {
    if (TriggerCounterData* entry = TriggerCounterKind::Find(counterID))
        NestedRows::Erase(entry->ConstraintDataList, Data());
    data = nullptr;
    // Needs the shortened list: once the last constraint is erased, CheckElse hides the else part.
    // It also has to receive this object before Destroy.
    if (TriggerCounterCom* owner = NestedRows::Owner<TriggerCounterCom>(gameObject()))
        owner->CheckElse(gameObject());
    Reset();
    Engine::Transform* parent = transform()->parent();
    NestedRows::Rebuild(parent ? parent : transform());
    Engine::Destroy(gameObject());
}
