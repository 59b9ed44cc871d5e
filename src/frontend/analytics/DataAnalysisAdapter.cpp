/*
 * Supplies the base's empty start and the wrapper that turns an exception from a service call into
 * at most one log line.
 */
#include "frontend/analytics/DataAnalysisAdapter.h"

#include "core/log/Log.h"

#include <exception>

Vantrel::VTask<> DataAnalysisAdapter::AdapterInit(const SDKAdapterConfig&) {
    co_return;
}

void DataAnalysisAdapter::Guarded(std::string_view errorPrefix, const std::function<void()>& send) const {
    std::string error;
    try {
        send();
        return;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    // The settings are null until a start stores them; a failure before that is swallowed without
    // a log line.
    if (sDKAdapterConfig != nullptr && sDKAdapterConfig->isDebugMode)
        Vantrel::Log::I(std::string(errorPrefix) + error);
}
