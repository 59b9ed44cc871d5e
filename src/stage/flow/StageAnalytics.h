#pragma once
// Where the stage flow sends its analytics events. The front end installs the analytics service's calls;
// while none is installed the events are dropped.
#include <functional>
#include <string>

struct StageAnalytics {
    static inline std::function<void(const std::string& eventID)> CustomEvent;
    static inline std::function<void(const std::string& eventID, float value, const std::string& label)>
        CustomValueEvent;
    static inline std::function<void(const std::string& eventID, const std::string& value,
                                     const std::string& label)>
        CustomTextValueEvent;

    static void Send(const std::string& eventID) {
        if (CustomEvent) CustomEvent(eventID);
    }
    static void Send(const std::string& eventID, float value, const std::string& label) {
        if (CustomValueEvent) CustomValueEvent(eventID, value, label);
    }
    static void Send(const std::string& eventID, const std::string& value, const std::string& label) {
        if (CustomTextValueEvent) CustomTextValueEvent(eventID, value, label);
    }
};
