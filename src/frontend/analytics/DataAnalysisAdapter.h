// DataAnalysisAdapter: the base of analytics adapters, created by class name from the SDK settings. Each one
// passes the events it is handed to one outside service; the base starts at once and drops every event.
#pragma once

#include "core/task/VTask.h"
#include "frontend/ads/SDKConfig.h"
#include "frontend/analytics/IAnalysisAdapter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class DataAnalysisAdapter : public IAnalysisAdapter {
public:
    // The adapter's settings in the run's SDK settings copy, stored by its start; null before.
    const SDKAdapterConfig* sDKAdapterConfig = nullptr;

    // Starts the adapter with its settings; the base completes at once and stores nothing.
    virtual Vantrel::VTask<> AdapterInit(const SDKAdapterConfig& adapterConfig);
    void CustomEvent(const std::string& eventID) override {}
    void CustomEventDic(const std::string& eventId, const AnalysisEventDic& dic) override {}
    void CustomEventDuration(const std::string& eventID, std::int64_t duration) override {}
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label) override {}
    virtual void CustomValueEvent(const std::string& eventID, const std::string& value,
                                  const std::string& label) {}

protected:
    // Runs one call to the outside service. Its failure never reaches the event's sender: it is caught and,
    // in debug mode, logged after `errorPrefix`.
    void Guarded(std::string_view errorPrefix, const std::function<void()>& send) const;
};
