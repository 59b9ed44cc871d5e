/*
 * Changes scene counters when its object is turned. A turn gathers the state's entries, tests each
 * against its counter's current value, applies one of two changes and lets the counter check its
 * state. Entries run in sequence, so a later one sees the value left by an earlier one.
 */
#include "stage/runtime/TriggerCounterController.h"

#include "stage/panels/SceneGroup.h"
#include "stage/runtime/GameMgr.h"

std::optional<bool> TriggerCounterController::Compare(std::string_view type, int value, int target) {
    if (type == "=") return value == target;
    if (type == "!=") return value != target;
    if (type == ">") return value > target;
    if (type == "<") return value < target;
    if (type == ">=") return value >= target;
    if (type == "<=") return value <= target;
    return std::nullopt;
}

bool TriggerCounterController::ConditionHolds(const TriggerCounterData& data, int value) {
    // No constraints means the main change applies.
    if (data.ConstraintDataList.empty()) return true;
    switch (data.constraintType) {
    case ConstraintType::Or:
        for (const ConstraintData& c : data.ConstraintDataList) {
            const std::optional<bool> holds = Compare(c.Type, value, c.Value);
            // An unknown operator fails the whole Or at once, even if a later constraint would
            // hold; an earlier match has already returned true.
            if (!holds) return false;
            if (*holds) return true;
        }
        return false;
    case ConstraintType::And:
        for (const ConstraintData& c : data.ConstraintDataList)
            if (Compare(c.Type, value, c.Value) != std::optional<bool>(true)) return false;
        return true;
    }
    return true;
}

void TriggerCounterController::Turn2AppointState(int stateIndex) {
    // Outside Gaming the turn is dropped entirely, and the state is not recorded either.
    if (GameMgr::S().GameState() != GameState::Gaming) return;
    SetCurrentState(stateIndex);
    dataList.clear();
    if (!Data()) return;
    for (const auto& [index, entry] : Data()->AllTriggerCounterDataMap)
        if (entry.StateIndex == stateIndex) dataList.push_back(entry);
    SceneGroup* group = DependSceneGroup;
    if (!group || !group->counterMgr) return;
    // A counter's links may turn this object again and refill dataList: walk this turn's own copy.
    const std::vector<TriggerCounterData> entries = dataList;
    for (const TriggerCounterData& entry : entries) {
        // Checked on each pass because the previous counter's links may have changed the group.
        if (!group->counterMgr) return;
        auto& counters = group->counterMgr->CounterControllerMap;
        auto found = counters.find(entry.CounterID);
        if (found == counters.end()) return;
        CounterController& counter = found->second;
        const int value = counter.CurValue();
        const bool holds = ConditionHolds(entry, value);
        // With value 3 and the constraint ">= 3", a main change of Subtract 2 leaves 1; at value 2
        // the else change is used instead.
        const TriggerCounterType change = holds ? entry.triggerCounterType : entry.elseTriggerCounterType;
        const int amount = holds ? entry.Value : entry.ElseValue;
        switch (change) {
        case TriggerCounterType::Add:
            counter.SetCurValue(value + amount);
            break;
        case TriggerCounterType::Subtract:
            counter.SetCurValue(value - amount);
            break;
        case TriggerCounterType::Reset:
            counter.SetCurValue(0);
            break;
        default:
            // Any other type leaves the counter alone and skips CheckState, so no links fire for
            // it.
            continue;
        }
        counter.CheckState();
    }
}
