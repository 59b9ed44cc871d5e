/*
 * Shows one entry of CounterDataMap and edits it by key. UpdateUIData sets counterID, clears the
 * nested target rows and rebuilds them from the counter's list; later handlers look the counter up
 * again through Counter(), so an edit does nothing once the key is gone. PlaceTarget serves both
 * the rebuild and the add button, handing the new row the key and a reference into the list.
 */
#include "editor/counter/CounterCom.h"

#include "editor/StageMgr.h"
#include "editor/counter/CounterChildCom.h"
#include "editor/counter/NestedRows.h"
#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"

void CounterCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_AddBtn, m_Input_CounterID, m_Input_InitValue, triggerObjectPar,
              counterChildPrefab);
}

void CounterCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_AddBtn", m_AddBtn);
    fields.Reference("m_Input_CounterID", m_Input_CounterID);
    fields.Reference("m_Input_InitValue", m_Input_InitValue);
    fields.Reference("triggerObjectPar", triggerObjectPar);
    fields.Reference("counterChildPrefab", counterChildPrefab);
}

void CounterCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnClick(m_AddBtn.get(), this, [this] { OnAddData(); });
    ComInput::OnInt(m_Input_InitValue.get(), this, "", ComInput::Report::Console,
                    [this](int value) { OnEditInitValue(value); });
}

CounterData* CounterCom::Counter() const {
    auto& counters = StageMgr::S().m_StageData->CounterDataMap;
    const auto found = counters.find(counterID);
    return found == counters.end() ? nullptr : &found->second;
}

void CounterCom::UpdateUIData(int id) {
    counterID = id;
    // Cleared before the lookup, so a key without a counter does not keep the previous counter's
    // target rows.
    NestedRows::Clear(triggerObjectPar.get());
    CounterData* counter = Counter();
    if (!counter) return;
    ComInput::Show(m_Input_CounterID.get(), counter->CounterID);
    ComInput::Show(m_Input_InitValue.get(), counter->InitValue);
    for (CounterTriggerData& target : counter->CounterTriggerDataList)
        PlaceTarget(target);
    NestedRows::Rebuild(triggerObjectPar.get());
}

void CounterCom::PlaceTarget(CounterTriggerData& target) {
    Engine::GameObject* go = NestedRows::Place(counterChildPrefab.get(), triggerObjectPar.get());
    CounterChildCom* row = go ? go->GetComponent<CounterChildCom>() : nullptr;
    if (!row) return;
    row->Init();
    // counterID must already be the key of the counter owning this target; the row uses it to find
    // the list its element is in.
    row->UpdateUIData(counterID, target);
}

void CounterCom::OnAddData() {
    CounterData* counter = Counter();
    if (!counter) return;
    PlaceTarget(counter->CounterTriggerDataList.emplace_back());
    NestedRows::Rebuild(triggerObjectPar.get());
}

void CounterCom::OnEditInitValue(int value) {
    if (CounterData* counter = Counter()) counter->InitValue = value;
}

void CounterCom::RemoveFromData() {
    // Target rows still under this one look up the same key, so after the erase their Data() gives
    // null. The row object itself is not destroyed here, unlike a removed target row.
    StageMgr::S().m_StageData->CounterDataMap.erase(counterID);
    Reset();
    NestedRows::Rebuild(transform());
}
