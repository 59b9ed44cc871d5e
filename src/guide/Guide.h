// Guide: one guide of the guide table being tracked: the steps still to run after its resume point, run one
// at a time in table order.
#pragma once

#include "guide/GuideStep.h"
#include "guide/IGuideStep.h"

#include <memory>
#include <vector>

class Guide : public IGuideStep {
public:
    explicit Guide(int guideID) : m_GuideID(guideID) {}

    // Takes the resume point and makes the steps after it (RegisterStep).
    void RegisterTrack() override;
    void RegisterStep();
    // True when tracking already or when its current step was started; false, starting nothing, when no step
    // is left.
    bool StartTrack() override;
    // Clears the tracking flag.
    void FinishTrack() override;
    // Records the step as finished (its key step saved), ends the current step, then starts the next step or
    // ends the guide (all steps run, or `forceFinishAllSteps`).
    void OnStepFinish(GuideStep& step, bool forceFinishAllSteps);

    // The step being run; null while not tracking.
    GuideStep* currentStep() const;

    int guideID() const { return m_GuideID; }
    bool isTracking() const { return m_IsTracking; }
    int lastFinishStepID() const { return m_LastFinishStepID; }
    const std::vector<std::unique_ptr<GuideStep>>& steps() const { return m_GuideStepList; }

private:
    int m_GuideID;
    std::vector<std::unique_ptr<GuideStep>> m_GuideStepList;
    bool m_IsTracking = false;
    // The highest step id finished in this run, or the resume point; -1 for a guide without step rows.
    int m_LastFinishStepID = -1;
    // Index of the current step in m_GuideStepList.
    std::size_t m_CurrentGuideIndex = 0;
};
