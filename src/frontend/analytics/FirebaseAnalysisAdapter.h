// FirebaseAnalysisAdapter: the analytics adapter of the app-analytics service. Its start waits for the
// service's dependency check, then on a worker thread switches collection on and starts the remote
// configuration, crash reporting and push messaging; the start completes on the main thread. Every event
// is passed on by its id.
#pragma once

#include "engine/AsyncOperation.h"
#include "engine/sdk/AppAnalytics.h"
#include "frontend/analytics/DataAnalysisAdapter.h"

#include <memory>
#include <vector>

class FirebaseAnalysisAdapter : public DataAnalysisAdapter {
public:
    // Completes once the continuation has run, with its exception if it threw. With dependencies missing it
    // logs the error and completes: the adapter is registered and its events still go out.
    Vantrel::VTask<> AdapterInit(const SDKAdapterConfig& adapterConfig) override;
    void CustomEvent(const std::string& eventID) override;
    void CustomEventDic(const std::string& eventId, const AnalysisEventDic& dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label) override;
    void CustomValueEvent(const std::string& eventID, const std::string& value,
                          const std::string& label) override;

private:
    // The dependency check's continuation, on a worker thread.
    void Continue(const SDKAdapterConfig& adapterConfig,
                  const std::shared_ptr<Engine::AppAnalytics>& analytics, int status);
    void Send(const std::string& eventID, const std::vector<Engine::AnalyticsParameter>& parameters) const;

    // The continuation's operation while the start waits for it.
    std::shared_ptr<Engine::AsyncOperation<void>> m_Continuation;
};
