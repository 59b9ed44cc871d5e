// CounterCom: one counter of the scene: its ID (shown), its initial value, and one target row per target
// value, rebuilt whenever the row is given a counter.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

class CounterData;

class CounterCom : public BaseEditorCom {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    // Shows the counter stored under `id` and rebuilds its target rows.
    void UpdateUIData(int id) override;
    // The counter leaves the scene; the row hides. Trigger counters naming it keep naming it.
    void RemoveFromData() override;

    // Appends a default target to the counter, with its row.
    void OnAddData();
    void OnEditInitValue(int value);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Button> m_AddBtn;
    // Display only.
    Engine::Ref<Engine::InputField> m_Input_CounterID;
    Engine::Ref<Engine::InputField> m_Input_InitValue;
    Engine::Ref<Engine::Transform> triggerObjectPar;
    // The template of a target row (a CounterChildCom).
    Engine::Ref<Engine::GameObject> counterChildPrefab;
    // The key of the counter shown; -1 before the first.
    int counterID = -1;

private:
    // The counter shown, or null once it is gone.
    CounterData* Counter() const;
    void PlaceTarget(class CounterTriggerData& target);
};
