/*
 * Passes a command's finish report on to its owning step.
 */
#include "guide/AbstractGuideCommand.h"

#include "guide/GuideStep.h"

void AbstractGuideCommand::FinishStep() {
    if (m_GuideStep != nullptr) m_GuideStep->OnCommandFinish();
}
