/*
 * Runs one guide's steps in sequence. RegisterTrack reads the resume point and builds the steps
 * beyond it, StartTrack starts the current one, and OnStepFinish either moves on to the next or
 * hands the end of the guide to GuideComponent. RegisterTrack has to come first, since without
 * steps StartTrack returns false and the guide is skipped.
 */
#include "guide/Guide.h"

#include "core/log/Log.h"
#include "guide/GuideComponent.h"
#include "services/config/tables/GuideStepTable.h"

void Guide::RegisterTrack() {
    m_LastFinishStepID = GuideComponent::GetGuideLastStep(m_GuideID);
    RegisterStep();
}

void Guide::RegisterStep() {
    m_GuideStepList.clear();
    const std::shared_ptr<const GuideStepTable> table = GuideStepTable::S();
    if (!table) return;
    for (const GuideStepTable::RowPtr& row : table->GetDataAsGuideID(m_GuideID)) {
        // With a resume point of 12, rows 11 and 12 are passed over and 13 is the first step made.
        if (row->Id <= m_LastFinishStepID) continue;
        auto step = std::make_unique<GuideStep>(row->Id);
        step->setGuide(this);
        step->RegisterTrack();
        m_GuideStepList.push_back(std::move(step));
    }
}

bool Guide::StartTrack() {
    if (m_IsTracking) return true;
    if (m_CurrentGuideIndex >= m_GuideStepList.size()) return false;
    Vantrel::Log::I("#Guide Start:{0}", m_GuideID);
    // Tracking before the step starts: a step that runs through at once may end this guide inside the call.
    m_IsTracking = true;
    m_GuideStepList[m_CurrentGuideIndex]->StartTrack();
    return true;
}

void Guide::FinishTrack() {
    m_IsTracking = false;
}

GuideStep* Guide::currentStep() const {
    if (!m_IsTracking || m_CurrentGuideIndex >= m_GuideStepList.size()) return nullptr;
    return m_GuideStepList[m_CurrentGuideIndex].get();
}

void Guide::OnStepFinish(GuideStep& step, bool forceFinishAllSteps) {
    // The id only grows, so a finished step with a lower id neither moves the progress back nor
    // saves anything.
    if (step.stepID() > m_LastFinishStepID) {
        m_LastFinishStepID = step.stepID();
        GuideComponent::SaveStep(step);
    }
    Vantrel::Log::I("m_LastFinishStepID///////{0}", m_LastFinishStepID);
    if (m_CurrentGuideIndex < m_GuideStepList.size()) m_GuideStepList[m_CurrentGuideIndex]->FinishTrack();

    const std::shared_ptr<const GuideStepTable> table = GuideStepTable::S();
    const GuideStepTable::RowPtr last = table ? table->GetGuideLastStep(m_GuideID) : nullptr;
    // Steps out of id order in the table can leave no step to run before the last row is reached.
    const bool noStepLeft = m_CurrentGuideIndex + 1 >= m_GuideStepList.size();
    if (forceFinishAllSteps || !last || last->Id == m_LastFinishStepID || noStepLeft) {
        // This ends the head of the queue, the guide being run, and can start the next guide
        // before it returns.
        if (GuideComponent::S != nullptr) GuideComponent::S->FinishGuide();
        Vantrel::Log::I("#Guide Finish:{0}", m_GuideID);
        return;
    }
    ++m_CurrentGuideIndex;
    m_GuideStepList[m_CurrentGuideIndex]->StartTrack();
}
