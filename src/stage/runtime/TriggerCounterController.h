#pragma once
// TriggerCounterController: while the game state is Gaming, each entry of a state changes a counter of the
// scene (add, subtract or reset), picking one of two changes by comparisons on the counter's value; the
// counter then fires the links of the value it reached.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

#include <optional>
#include <string_view>
#include <vector>

class TriggerCounterController : public Controller<AllTriggerCounterData> {
public:
    // `value` compared with `target` by one of "=", "!=", ">", "<", ">=", "<="; none for any other text.
    static std::optional<bool> Compare(std::string_view type, int value, int target);
    // Whether the entry's constraints, combined by its constraintType, hold for the counter value.
    static bool ConditionHolds(const TriggerCounterData& data, int value);

    void OnInit() override { dataList.clear(); }
    void Turn2AppointState(int stateIndex) override;

    std::vector<TriggerCounterData> dataList;
};
