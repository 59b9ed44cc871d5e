/*
 * Turns guide progress into custom analytics events, which are dropped while the service is
 * absent.
 */
#include "guide/GuideAnalytics.h"

#include "core/Format.h"
#include "frontend/analytics/DataAnalysisComponent.h"

namespace GuideAnalytics {

void StepEvent(int stepID, std::string_view labelFormat) {
    if (DataAnalysisComponent::S == nullptr) return;
    // Step 12 with "Start_{0}" sends the value 12 and the label "Start_12".
    DataAnalysisComponent::S->CustomValueEvent("Guide", static_cast<float>(stepID),
                                               Vantrel::Format(labelFormat, stepID));
}

void AllGuideFinish() {
    if (DataAnalysisComponent::S != nullptr) DataAnalysisComponent::S->CustomEvent("All_Guide_Finish");
}

} // namespace GuideAnalytics
