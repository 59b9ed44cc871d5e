/*
 * Cancels a pending timer and clears its id, so repeated calls are harmless.
 */
#include "minigames/frame/TimerIds.h"

#include "core/timer/Timer.h"

void CancelTimer(int& id) {
    if (id != -1) Vantrel::Timer::S().Cancel(id);
    id = -1;
}
