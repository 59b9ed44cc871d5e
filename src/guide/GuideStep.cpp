/*
 * Drives a guide step from table row to finish. RegisterTrack fills the trigger and command lists,
 * and StartTrack needs that trigger list before it can start anything. Each trigger calls back
 * into CheckAllTriggerState, which starts the commands through OnAllTriggerEvent, and a finished
 * command is passed on to the guide by OnCommandFinish. m_IsTracking gates this path: it is set
 * before the first trigger starts and cleared before any trigger or command is finished, so late
 * or nested calls do nothing.
 */
#include "guide/GuideStep.h"

#include "core/log/Log.h"
#include "guide/Guide.h"
#include "guide/GuideAnalytics.h"
#include "services/config/tables/GuideStepTable.h"

#include <algorithm>

void GuideStep::RegisterTrack() {
    m_TriggerList = GetTriggerArray();
    m_CommandList = GetCommandArray();
    if (!m_CommandList) Vantrel::Log::E("GuideStep {0} has no command; it cannot finish.", m_GuideStepID);
}

std::optional<GuideStep::TriggerList> GuideStep::GetTriggerArray() const {
    const std::shared_ptr<const GuideStepTable> table = GuideStepTable::S();
    // A null table and a missing row both end as nullopt, which StartTrack later answers with
    // false.
    const GuideStepTable::RowPtr row = table ? table->GetDataByStepID(m_GuideStepID) : nullptr;
    if (!row) return std::nullopt;
    return LoadTrigger(row->Trigger, row->CommonParam);
}

std::optional<GuideStep::CommandList> GuideStep::GetCommandArray() const {
    const std::shared_ptr<const GuideStepTable> table = GuideStepTable::S();
    const GuideStepTable::RowPtr row = table ? table->GetDataByStepID(m_GuideStepID) : nullptr;
    if (!row) return std::nullopt;
    return LoadCommands(row->Command, row->CommonParam);
}

bool GuideStep::StartTrack() {
    if (!m_TriggerList) return false;
    // Must be set before the triggers start: one that is ready at once calls back inside Start,
    // and OnAllTriggerEvent starts no command while this is false.
    m_IsTracking = true;
    // The start is reported before any trigger can make the step run, so it always precedes the finish.
    Vantrel::Log::I("#GuideStep Start:{0}", m_GuideStepID);
    GuideAnalytics::StepEvent(m_GuideStepID, "Start_{0}");
    for (const std::unique_ptr<IGuideTrigger>& trigger : *m_TriggerList) {
        // A trigger ready at once may have run the commands and ended the step already.
        if (!m_IsTracking) break;
        trigger->Start([this] { CheckAllTriggerState(); });
    }
    return true;
}

void GuideStep::CheckAllTriggerState() {
    if (!m_TriggerList) return;
    // Every callback tests the whole list again. With two triggers, the first becoming ready alone
    // starts nothing; the callback of the second then finds both ready and starts the commands.
    if (std::all_of(m_TriggerList->begin(), m_TriggerList->end(),
                    [](const std::unique_ptr<IGuideTrigger>& trigger) { return trigger->isReady(); }))
        OnAllTriggerEvent(true);
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (!ready || !m_CommandList) return;
    for (const std::unique_ptr<AbstractGuideCommand>& command : *m_CommandList) {
        // An ended step starts nothing more: neither on a later ready call nor after a command that ended it.
        if (!m_IsTracking) return;
        // Set before Start because a command may use its step while starting, as CheckStateCommand
        // does to log the step id.
        command->setGuideStep(this);
        command->Start();
    }
}

void GuideStep::OnCommandFinish() {
    // Drops a finish that comes after the step stopped or after the guide moved on to another
    // step, so it cannot end the wrong step.
    if (!m_IsTracking || m_Guide == nullptr || m_Guide->currentStep() != this) return;
    m_Guide->OnStepFinish(*this, false);
}

bool GuideStep::StopTrack() {
    if (!m_IsTracking) return false;
    // Cleared first, so a trigger or command that calls back while being finished finds the step
    // stopped, and a nested StopTrack returns false.
    m_IsTracking = false;
    if (m_TriggerList)
        for (const std::unique_ptr<IGuideTrigger>& trigger : *m_TriggerList)
            trigger->Finish();
    if (m_CommandList)
        for (const std::unique_ptr<AbstractGuideCommand>& command : *m_CommandList)
            command->Finish(true);
    return true;
}

void GuideStep::FinishTrack() {
    // A second call, or one after StopTrack, ends here, so each tracked run reports its finish at
    // most once.
    if (!StopTrack()) return;
    Vantrel::Log::I("#GuideStep Finish:{0}", m_GuideStepID);
    GuideAnalytics::StepEvent(m_GuideStepID, "Finish_{0}");
}
