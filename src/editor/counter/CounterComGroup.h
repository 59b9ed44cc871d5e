// CounterComGroup: the scene's counters, one row each. It belongs to the scene, not to the selected item:
// the stage-field panel initialises it and refreshes it after each load, and the property panel never does.
#pragma once

#include "editor/counter/CounterCom.h"
#include "editor/props/EditorComGroup.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class CounterComGroup : public EditorComGroup<CounterCom> {
public:
    void LayoutFields(Engine::PrefabFields& fields);

    // One row per counter, in map order, placed under childPar, which is then laid out at once.
    void UpdateUI() override;
    // A counter under the next ID: one more than the largest of -1 and every counter ID.
    void AddData() override;

    // The object the counter rows are placed under.
    Engine::Ref<Engine::Transform> childPar;
};
