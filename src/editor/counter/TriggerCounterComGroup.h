// TriggerCounterComGroup: the selected item's trigger counters, one row each; it lays itself out instead of
// setting its height, since its rows grow with their constraints.
#pragma once

#include "editor/counter/TriggerCounterCom.h"
#include "editor/props/EditorComGroup.h"

class TriggerCounterComGroup : public EditorComGroup<TriggerCounterCom> {
public:
    void UpdateUI() override;
    // An entry under the next key, which is also its first CounterID; 0 in a new container.
    void AddData() override;
};
