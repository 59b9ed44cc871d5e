/*
 * Keeps a pointer to the settings, not a copy, so they must outlive the adapter.
 */
#include "frontend/ads/BaseSDKAdapter.h"

int BaseSDKAdapter::GetPriorityScore() const {
    return m_AdapterConfig ? m_AdapterConfig->Priority : 0;
}

bool BaseSDKAdapter::InitWithConfig(const SDKAdapterConfig& adapterConfig) {
    // Stored before AdapterInit, because an override may already read m_AdapterConfig.
    m_AdapterConfig = &adapterConfig;
    return AdapterInit(adapterConfig);
}

bool BaseSDKAdapter::AdapterInit(const SDKAdapterConfig&) {
    return true;
}
