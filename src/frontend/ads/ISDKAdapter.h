// ISDKAdapter: an outside SDK's adapter as its owner sees it: a priority and a start from its settings.
#pragma once

class SDKAdapterConfig;

class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;

    virtual int GetPriorityScore() const = 0;
    // True when the adapter started.
    virtual bool InitWithConfig(const SDKAdapterConfig& adapterConfig) = 0;
};
