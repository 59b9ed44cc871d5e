// CancelTimerIndex: cancels the timer a panel keeps the id of and sets the id to -1 (none).
#pragma once

#include "core/timer/Timer.h"

inline void CancelTimerIndex(int& index) {
    if (index != -1) Vantrel::Timer::S().Cancel(index);
    index = -1;
}
