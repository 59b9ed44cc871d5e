/*
 * Stops scaled time at the start and writes a fixed scale of 1 at the end.
 */
#include "guide/commands/PauseCommand.h"

#include "engine/Time.h"

void PauseCommand::OnStart() {
    Engine::Time::setTimeScale(0.0f);
}

void PauseCommand::OnFinish(bool forceClean) {
    Engine::Time::setTimeScale(1.0f);
}
