/*
 * Runs one delayed state change at a time. A turn cancels the old timer and may post a new one,
 * whose callback looks up the recorded state's entry and turns the object to its target. timeIndex
 * links these steps and tells whether a timer is pending.
 */
#include "stage/runtime/TimeCtrlController.h"

#include "core/timer/Timer.h"
#include "engine/Ref.h"
#include "stage/runtime/GameExension.h"

void TimeCtrlController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    CancelTimer();
    if (!Data()) return;
    auto it = Data()->AllTimeCtrlDataMap.find(stateIndex);
    if (it == Data()->AllTimeCtrlDataMap.end()) return;
    timeIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self = Engine::Ref<TimeCtrlController>(this)](int) {
            if (TimeCtrlController* controller = self.get()) controller->OnTimeUp();
        },
        it->second.DuringTime);
}

void TimeCtrlController::OnTimeUp() {
    if (timeIndex == -1) return;
    // Cleared before the turn below: if that turn reaches this controller again and posts a new
    // timer, clearing afterwards would lose its id.
    timeIndex = -1;
    if (!Data()) return;
    auto it = Data()->AllTimeCtrlDataMap.find(CurrentState());
    if (it == Data()->AllTimeCtrlDataMap.end()) return;
    GameExension::Turn2AppointState(gameObject(), it->second.TargetState);
}

void TimeCtrlController::CancelTimer() {
    // Through the item registry, so a reset at shutdown never brings the timer manager back.
    if (timeIndex != -1)
        if (Vantrel::Timer::TimeItem* item = Vantrel::Timer::TimeItem::GetTimeItemByID(timeIndex))
            item->Cancel();
    timeIndex = -1;
}

void TimeCtrlController::OnCacheReset() {
    CancelTimer();
    IController::OnCacheReset();
}
