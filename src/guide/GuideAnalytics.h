// The guide's analytics events, sent through the analytics service when it is there.
#pragma once

#include <string_view>

namespace GuideAnalytics {

// "Guide" with the step id as value and `labelFormat` ("Start_{0}", "Finish_{0}") filled with it as label.
void StepEvent(int stepID, std::string_view labelFormat);
// "All_Guide_Finish".
void AllGuideFinish();

} // namespace GuideAnalytics
