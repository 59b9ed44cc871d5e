/*
 * Cancels the tips timer if one is pending and clears its id, so a repeated call cancels nothing.
 */
#include "guide/triggers/TipsTrigger.h"

#include "core/timer/Timer.h"

void TipsTrigger::OnTakeAnswer(int, const Vantrel::EventParams&) {
    if (timerIndex != -1) Vantrel::Timer::S().Cancel(timerIndex);
    timerIndex = -1;
}
