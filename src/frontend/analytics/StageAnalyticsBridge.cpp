/*
 * Plugs handlers into the stage code's static hooks, so stage play can send events without knowing
 * the component. Each handler reads DataAnalysisComponent::S when the event comes, not when it is
 * connected, so the component may be created or replaced later; while S is null the event is
 * dropped.
 */
#include "frontend/analytics/StageAnalyticsBridge.h"

#include "frontend/analytics/DataAnalysisComponent.h"
#include "stage/flow/StageAnalytics.h"

#include <string>

void ConnectStageAnalytics() {
    StageAnalytics::CustomEvent = [](const std::string& eventID) {
        if (DataAnalysisComponent* analytics = DataAnalysisComponent::S) analytics->CustomEvent(eventID);
    };
    StageAnalytics::CustomValueEvent = [](const std::string& eventID, float value, const std::string& label) {
        if (DataAnalysisComponent* analytics = DataAnalysisComponent::S)
            analytics->CustomValueEvent(eventID, value, label);
    };
    StageAnalytics::CustomTextValueEvent = [](const std::string& eventID, const std::string& value,
                                              const std::string& label) {
        if (DataAnalysisComponent* analytics = DataAnalysisComponent::S)
            analytics->CustomValueEvent(eventID, value, label);
    };
}
