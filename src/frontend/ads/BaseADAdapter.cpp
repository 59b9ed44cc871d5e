#include "frontend/ads/BaseADAdapter.h"

int BaseADAdapter::GetPriorityScore() const {
    return m_AdapterConfig ? m_AdapterConfig->Priority : 0;
}

bool BaseADAdapter::InitWithConfig(const SDKAdapterConfig& adapterConfig) {
    m_AdapterConfig = &adapterConfig;
    return AdapterInit(adapterConfig);
}

bool BaseADAdapter::AdapterInit(const SDKAdapterConfig&) {
    return true;
}
