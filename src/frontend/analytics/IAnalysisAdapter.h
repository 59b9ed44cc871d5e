// IAnalysisAdapter: what an analytics adapter does with the events it is handed.
#pragma once

#include "core/collections/OrderedMap.h"

#include <cstdint>
#include <string>

// The text parameters of an event, in the order they are sent.
using AnalysisEventDic = Vantrel::OrderedMap<std::string, std::string>;

class IAnalysisAdapter {
public:
    virtual ~IAnalysisAdapter() = default;

    virtual void CustomEvent(const std::string& eventID) = 0;
    virtual void CustomValueEvent(const std::string& eventID, float value, const std::string& label) = 0;
    virtual void CustomEventDic(const std::string& eventId, const AnalysisEventDic& dic) = 0;
    // duration: as the sender measures it.
    virtual void CustomEventDuration(const std::string& eventID, std::int64_t duration) = 0;
};
