/*
 * Ties one target of a counter to its controls and to a nested row per link. The row keeps the
 * counter's key and the element's address, and Data() confirms both against the document before an
 * edit, an addition or a removal touches the target. Link rows come from PlaceLink, both when a
 * target is shown and when a link is added, and they climb back to this row's Data() to reach
 * their list.
 */
#include "editor/counter/CounterChildCom.h"

#include "editor/StageMgr.h"
#include "editor/counter/CounterTriggerChildCom.h"
#include "editor/counter/NestedRows.h"
#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"

void CounterChildCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, addBtn, m_Input_TargetValue, triggerObjectPar, childPrefab);
}

void CounterChildCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("addBtn", addBtn);
    fields.Reference("m_Input_TargetValue", m_Input_TargetValue);
    fields.Reference("triggerObjectPar", triggerObjectPar);
    fields.Reference("childPrefab", childPrefab);
}

void CounterChildCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnClick(addBtn.get(), this, [this] { OnAddData(); });
    ComInput::OnInt(m_Input_TargetValue.get(), this, "", ComInput::Report::Console,
                    [this](int value) { OnEditTargetValue(value); });
}

CounterData* CounterChildCom::Counter() const {
    auto& counters = StageMgr::S().m_StageData->CounterDataMap;
    const auto found = counters.find(counterID);
    return found == counters.end() ? nullptr : &found->second;
}

CounterTriggerData* CounterChildCom::Data() const {
    const CounterData* counter = Counter();
    // The key is resolved first, so a removed counter gives null before data is compared with
    // anything.
    return counter && NestedRows::Holds(counter->CounterTriggerDataList, data) ? data : nullptr;
}

void CounterChildCom::UpdateUIData(int id, CounterTriggerData& target) {
    counterID = id;
    data = &target;
    ComInput::Show(m_Input_TargetValue.get(), target.TargetValue);
    // Without this, showing a second target would add its link rows below those of the first.
    NestedRows::Clear(triggerObjectPar.get());
    for (TriggerOtherData& link : target.TriggerDataList)
        PlaceLink(link);
}

void CounterChildCom::PlaceLink(TriggerOtherData& link) {
    Engine::GameObject* go = NestedRows::Place(childPrefab.get(), triggerObjectPar.get());
    CounterTriggerChildCom* row = go ? go->GetComponent<CounterTriggerChildCom>() : nullptr;
    if (!row) return;
    row->Init();
    row->UpdateUIData(link);
}

void CounterChildCom::OnAddData() {
    CounterTriggerData* target = Data();
    if (!target) return;
    // Appending to a std::list leaves the other elements where they are, so the addresses held by
    // existing link rows stay valid.
    PlaceLink(target->TriggerDataList.emplace_back());
    NestedRows::Rebuild(triggerObjectPar.get());
}

void CounterChildCom::OnEditTargetValue(int value) {
    if (CounterTriggerData* target = Data()) target->TargetValue = value;
}

void CounterChildCom::RemoveFromData() {
    if (CounterData* counter = Counter()) NestedRows::Erase(counter->CounterTriggerDataList, Data());
    data = nullptr;
    // Hidden before Rebuild, so the layout pass runs with this row already inactive.
    gameObject()->SetActive(false);
    Engine::Transform* parent = transform()->parent();
    NestedRows::Rebuild(parent ? parent : transform());
    Engine::Destroy(gameObject());
}
