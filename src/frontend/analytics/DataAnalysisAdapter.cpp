#include "frontend/analytics/DataAnalysisAdapter.h"

Vantrel::VTask<> DataAnalysisAdapter::AdapterInit(const SDKAdapterConfig&) {
    co_return;
}
