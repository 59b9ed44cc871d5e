/*
 * Edits one trigger-counter entry and keeps its constraint rows and else part in step with
 * ConstraintDataList. UpdateUIData sets CounterId, replaces the rows listed in constraintList and
 * fills the controls; the edit handlers fetch the entry by that key each time and write one field,
 * or nothing when it is gone. Constraint rows come from PlaceConstraint and call back into
 * CheckElse when they remove themselves. The else part's visibility follows from whether the list
 * is empty, so the list has to change before CheckElse is called.
 */
#include "editor/counter/TriggerCounterCom.h"

#include "editor/counter/ConstraintCom.h"
#include "editor/counter/NestedRows.h"
#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/ComKinds.h"
#include "editor/props/StageEnumNames.h"

#include <algorithm>

// A new reference field belongs both here and in LayoutFields; the two name the same twelve
// fields.
void TriggerCounterCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, addBtn, constraintPar, constraintPrefab, m_Input_TriggerCounterID,
              dropdown_ConstraintType, m_Dropdown_TriggerCounterType, m_Input_Value, m_Input_StateIndex,
              ElseLogicGo, dropdown_ElseType, input_ElseValue);
}

void TriggerCounterCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("addBtn", addBtn);
    fields.Reference("constraintPar", constraintPar);
    fields.Reference("constraintPrefab", constraintPrefab);
    fields.Reference("m_Input_TriggerCounterID", m_Input_TriggerCounterID);
    fields.Reference("dropdown_ConstraintType", dropdown_ConstraintType);
    fields.Reference("m_Dropdown_TriggerCounterType", m_Dropdown_TriggerCounterType);
    fields.Reference("m_Input_Value", m_Input_Value);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
    fields.Reference("ElseLogicGo", ElseLogicGo);
    fields.Reference("dropdown_ElseType", dropdown_ElseType);
    fields.Reference("input_ElseValue", input_ElseValue);
}

void TriggerCounterCom::Init() {
    using ComInput::Report;
    // Drops the references without destroying row objects, so Init has to come before
    // UpdateUIData, which destroys only the rows it finds listed.
    constraintList.clear();
    ComInput::OnEnum<TriggerCounterType>(m_Dropdown_TriggerCounterType.get(), this,
                                         [this](int position) { OnDragTypeChange(position); });
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnClick(addBtn.get(), this, [this] { OnAddConstraint(); });
    ComInput::OnInt(m_Input_TriggerCounterID.get(), this, "", Report::Console,
                    [this](int value) { OnEditTriggerCounterID(value); });
    ComInput::OnInt(m_Input_Value.get(), this, "", Report::Console,
                    [this](int value) { OnEditValue(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.", Report::Console,
                    [this](int value) { OnChangeStateIndex(value); });
    ComInput::OnEnum<ConstraintType>(dropdown_ConstraintType.get(), this,
                                     [this](int position) { OnConstraintTypeChange(position); });
    ComInput::OnEnum<TriggerCounterType>(dropdown_ElseType.get(), this,
                                         [this](int position) { OnElseDragTypeChange(position); });
    ComInput::OnInt(input_ElseValue.get(), this, "", Report::Console,
                    [this](int value) { OnEditElseValue(value); });
}

TriggerCounterData* TriggerCounterCom::Entry() const {
    return TriggerCounterKind::Find(CounterId);
}

void TriggerCounterCom::UpdateUIData(int counterIndex) {
    CounterId = counterIndex;
    // Other children of constraintPar are left alone, and a reference that no longer gives an
    // object is skipped.
    for (const Engine::Ref<Engine::GameObject>& row : constraintList)
        if (Engine::GameObject* live = row.get()) Engine::Destroy(live);
    constraintList.clear();
    TriggerCounterData* entry = Entry();
    if (!entry) return;
    ComInput::Show(dropdown_ConstraintType.get(), static_cast<int>(entry->constraintType));
    ComInput::Show(m_Dropdown_TriggerCounterType.get(), static_cast<int>(entry->triggerCounterType));
    ComInput::Show(m_Input_TriggerCounterID.get(), entry->CounterID);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
    ComInput::Show(m_Input_Value.get(), entry->Value);
    for (ConstraintData& constraint : entry->ConstraintDataList)
        PlaceConstraint(constraint);
    // The else values are loaded just for an entry with constraints, the case in which the part is
    // visible.
    if (!entry->ConstraintDataList.empty()) {
        ComInput::Show(dropdown_ElseType.get(), static_cast<int>(entry->elseTriggerCounterType));
        ComInput::Show(input_ElseValue.get(), entry->ElseValue);
    }
    ShowElse(!entry->ConstraintDataList.empty());
}

void TriggerCounterCom::PlaceConstraint(ConstraintData& constraint) {
    Engine::GameObject* go = NestedRows::Place(constraintPrefab.get(), constraintPar.get());
    ConstraintCom* row = go ? go->GetComponent<ConstraintCom>() : nullptr;
    if (!row) return;
    row->Init();
    row->UpdateUIData(CounterId, constraint);
    // Listed so that the next UpdateUIData can destroy it.
    constraintList.emplace_back(go);
}

void TriggerCounterCom::ShowElse(bool show) {
    if (Engine::GameObject* go = ElseLogicGo.get()) go->SetActive(show);
}

void TriggerCounterCom::OnAddConstraint() {
    TriggerCounterData* entry = Entry();
    if (!entry) return;
    // The constraint joins the list before CheckElse looks at it: going from none to one is what
    // brings the else part up.
    PlaceConstraint(entry->ConstraintDataList.emplace_back());
    CheckElse(nullptr);
    NestedRows::Rebuild(constraintPar.get());
}

// A removed row passes its own object here after erasing its constraint. With two constraints,
// removing one leaves the else part shown; removing the other empties the list and hides it.
void TriggerCounterCom::CheckElse(Engine::GameObject* go) {
    // Taken off the list because the row destroys itself; null, as from OnAddConstraint, drops
    // nothing.
    if (go)
        std::erase_if(constraintList,
                      [go](const Engine::Ref<Engine::GameObject>& row) { return row.get() == go; });
    const TriggerCounterData* entry = Entry();
    ShowElse(entry && !entry->ConstraintDataList.empty());
}

// Changes which counter the entry names; the lookup key CounterId is a separate number and stays.
void TriggerCounterCom::OnEditTriggerCounterID(int value) {
    if (TriggerCounterData* entry = Entry()) entry->CounterID = value;
}

void TriggerCounterCom::OnEditValue(int value) {
    if (TriggerCounterData* entry = Entry()) entry->Value = value;
}

void TriggerCounterCom::OnChangeStateIndex(int value) {
    if (TriggerCounterData* entry = Entry()) entry->StateIndex = value;
}

void TriggerCounterCom::OnEditElseValue(int value) {
    if (TriggerCounterData* entry = Entry()) entry->ElseValue = value;
}

// The dropdown position is cast straight to the enum and UpdateUIData casts the enum back, so
// positions and enumerator values have to agree. The two handlers below rely on the same match.
void TriggerCounterCom::OnConstraintTypeChange(int position) {
    if (TriggerCounterData* entry = Entry()) entry->constraintType = static_cast<ConstraintType>(position);
}

void TriggerCounterCom::OnDragTypeChange(int position) {
    if (TriggerCounterData* entry = Entry())
        entry->triggerCounterType = static_cast<TriggerCounterType>(position);
}

void TriggerCounterCom::OnElseDragTypeChange(int position) {
    if (TriggerCounterData* entry = Entry())
        entry->elseTriggerCounterType = static_cast<TriggerCounterType>(position);
}

void TriggerCounterCom::RemoveFromData() {
    TriggerCounterKind::Remove(CounterId, true);
    Reset();
    // The row object is not destroyed here, so the layout pass can start from it.
    NestedRows::Rebuild(transform());
}
