// DataAnalysisAdapter: the base of analytics adapters, created by class name from the SDK settings. Each one
// passes the events it is handed to one outside service; the base starts at once and drops every event.
#pragma once

#include "core/task/VTask.h"
#include "frontend/ads/SDKConfig.h"

#include <string>

class DataAnalysisAdapter {
public:
    virtual ~DataAnalysisAdapter() = default;

    // Starts the adapter with its settings; the base completes at once.
    virtual Vantrel::VTask<> AdapterInit(const SDKAdapterConfig& adapterConfig);
    virtual void CustomEvent(const std::string& eventID) {}
    virtual void CustomValueEvent(const std::string& eventID, float value, const std::string& label) {}
    virtual void CustomValueEvent(const std::string& eventID, const std::string& value,
                                  const std::string& label) {}
};
