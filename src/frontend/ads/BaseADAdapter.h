// BaseADAdapter: the base of advert adapters, created by class name from the SDK settings. Initialising one
// stores its settings and starts it.
#pragma once

#include "frontend/ads/SDKConfig.h"

class BaseADAdapter {
public:
    virtual ~BaseADAdapter() = default;

    // The settings' Priority, or 0 before the adapter has settings.
    virtual int GetPriorityScore() const;
    // Stores the settings, then returns AdapterInit's answer.
    virtual bool InitWithConfig(const SDKAdapterConfig& adapterConfig);
    // True in the base.
    virtual bool AdapterInit(const SDKAdapterConfig& adapterConfig);

protected:
    const SDKAdapterConfig* m_AdapterConfig = nullptr;
};
