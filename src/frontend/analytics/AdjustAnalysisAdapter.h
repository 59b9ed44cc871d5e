// AdjustAnalysisAdapter: the analytics adapter of the install-attribution service. Its start starts the
// service from the attribution settings (the service's log lines go to the game log); afterwards it tracks
// the events whose id has a token, with their parameters as text. Tokens are never logged.
#pragma once

#include "frontend/analytics/AdjustDefine.h"
#include "frontend/analytics/DataAnalysisAdapter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class AdjustAnalysisAdapter : public DataAnalysisAdapter {
public:
    // Made at the start.
    std::unique_ptr<AdjustDefine> adjustDefine;

    // Completes before it returns; fails when the settings are not attribution settings.
    Vantrel::VTask<> AdapterInit(const SDKAdapterConfig& adapterConfig) override;
    void CustomEvent(const std::string& eventID) override;
    void CustomEventDic(const std::string& eventId, const AnalysisEventDic& dic) override;
    // The value as text: an integral value without a decimal point.
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label) override;
    void CustomValueEvent(const std::string& eventID, const std::string& value,
                          const std::string& label) override;

private:
    // Tracks the token of the id with the callback parameters; an id without a token is dropped silently.
    void Track(const std::string& eventID,
               const std::vector<std::pair<std::string, std::string>>& parameters) const;
};
