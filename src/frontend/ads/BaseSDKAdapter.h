// BaseSDKAdapter: the base of SDK adapters created by class name from the SDK settings. Initialising one
// stores its settings and starts it.
#pragma once

#include "frontend/ads/ISDKAdapter.h"
#include "frontend/ads/SDKConfig.h"

class BaseSDKAdapter : public ISDKAdapter {
public:
    // The settings' Priority, or 0 before the adapter has settings.
    int GetPriorityScore() const override;
    // Stores the settings, then returns AdapterInit's answer.
    bool InitWithConfig(const SDKAdapterConfig& adapterConfig) override;
    // True in the base.
    virtual bool AdapterInit(const SDKAdapterConfig& adapterConfig);

protected:
    // The settings of the run's SDK settings copy; null before InitWithConfig.
    const SDKAdapterConfig* m_AdapterConfig = nullptr;
};
