/*
 * Edits one link in a target's TriggerDataList. The row stores the link's address but no key:
 * Data() climbs to the enclosing CounterChildCom, asks it for its target, then looks for the
 * address in that target's list. A removed counter, target or link therefore yields null, and the
 * edit handlers write nothing. The row has to sit under its CounterChildCom for this to work.
 */
#include "editor/counter/CounterTriggerChildCom.h"

#include "editor/counter/CounterChildCom.h"
#include "editor/counter/NestedRows.h"
#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "stage/data/BehaviourData.h"

void CounterTriggerChildCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_TriggerID, m_Input_FitState, m_Input_TargetIndex);
}

void CounterTriggerChildCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_TriggerID", m_Input_TriggerID);
    fields.Reference("m_Input_FitState", m_Input_FitState);
    fields.Reference("m_Input_TargetIndex", m_Input_TargetIndex);
}

void CounterTriggerChildCom::Init() {
    using ComInput::Report;
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_TriggerID.get(), this, "ChangeTriggerOtherID format is wrong.", Report::Console,
                    [this](int value) { OnEditTriggerOtherID(value); });
    ComInput::OnInt(m_Input_FitState.get(), this, "", Report::Console,
                    [this](int value) { OnEditFitState(value); });
    ComInput::OnInt(m_Input_TargetIndex.get(), this, "EditTargetState format is wrong.", Report::Console,
                    [this](int value) { OnEditTargetState(value); });
}

TriggerOtherData* CounterTriggerChildCom::Data() const {
    const CounterChildCom* owner = NestedRows::Owner<CounterChildCom>(gameObject());
    const CounterTriggerData* target = owner ? owner->Data() : nullptr;
    return target && NestedRows::Holds(target->TriggerDataList, data) ? data : nullptr;
}

void CounterTriggerChildCom::UpdateUIData(TriggerOtherData& link) {
    data = &link;
    ComInput::Show(m_Input_TargetIndex.get(), link.TargetIndex);
    ComInput::Show(m_Input_FitState.get(), link.FitState);
    ComInput::Show(m_Input_TriggerID.get(), link.TriggerID);
}

void CounterTriggerChildCom::OnEditTriggerOtherID(int value) {
    if (TriggerOtherData* link = Data()) link->TriggerID = value;
}

// The integer is stored as it arrives, without a range check; -1 makes the link fit whatever state
// the item is in.
void CounterTriggerChildCom::OnEditFitState(int value) {
    if (TriggerOtherData* link = Data()) link->FitState = value;
}

// Writes TargetIndex, the same field that UpdateUIData shows in m_Input_TargetIndex.
void CounterTriggerChildCom::OnEditTargetState(int value) {
    if (TriggerOtherData* link = Data()) link->TargetIndex = value;
}

void CounterTriggerChildCom::RemoveFromData() {
    // Data() is evaluated before Erase runs; when it gives null, no element matches and the list
    // stays as it is.
    if (CounterChildCom* owner = NestedRows::Owner<CounterChildCom>(gameObject()))
        if (CounterTriggerData* target = owner->Data()) NestedRows::Erase(target->TriggerDataList, Data());
    // A later link may be allocated at the erased element's address, and Holds would then match
    // the old pointer.
    data = nullptr;
    Reset();
    Engine::Transform* parent = transform()->parent();
    NestedRows::Rebuild(parent ? parent : transform());
    Engine::Destroy(gameObject());
}
