// SDKConfig: the SDK settings asset "Resources/Config/SDKConfig" (JSON): the advert switch and the advert
// adapter's settings, and the analytics and attribution adapters' settings. Read once per run into a private
// copy; absent when the asset is missing or unreadable (each later read tries again).
#pragma once

#include <cstdint>
#include <string>

// The settings every adapter has; adapterClassName names the class created for it.
class SDKAdapterConfig {
public:
    virtual ~SDKAdapterConfig() = default;

    bool isEnable = true;
    bool isDebugMode = false;
    std::int32_t Priority = 1;

    virtual std::string adapterClassName() const { return ""; }

    template <class V> void Fields(V& v) {
        v("isEnable", isEnable);
        v("isDebugMode", isDebugMode);
        v("Priority", Priority);
    }
};

class MaxAdsConfig : public SDKAdapterConfig {
public:
    std::string adapterClassName() const override { return "MaxAdsAdapter"; }
};

class FirebaseDataConfig : public SDKAdapterConfig {
public:
    std::string adapterClassName() const override { return "FirebaseAnalysisAdapter"; }
};

class AdjustAdapterConfig : public SDKAdapterConfig {
public:
    std::string adapterClassName() const override { return "AdjustAnalysisAdapter"; }
};

class AdsConfig {
public:
    bool isEnable = true;
    MaxAdsConfig maxAdsConfig;

    template <class V> void Fields(V& v) {
        v("isEnable", isEnable);
        v("maxAdsConfig", maxAdsConfig);
    }
};

class DataAnalysisConfig {
public:
    FirebaseDataConfig firebaseDataConfig;
    AdjustAdapterConfig adjustAdapterConfig;

    template <class V> void Fields(V& v) {
        v("firebaseDataConfig", firebaseDataConfig);
        v("adjustAdapterConfig", adjustAdapterConfig);
    }
};

class SDKConfig {
public:
    // The asset's name.
    static constexpr const char* kAssetName = "Resources/Config/SDKConfig";

    std::int32_t signatures = 0;
    AdsConfig adsConfig;
    DataAnalysisConfig dataAnalysisConfig;

    // The run's copy of the asset, loaded on first use; null (logged) when it cannot be read.
    static const SDKConfig* S();

    template <class V> void Fields(V& v) {
        v("signatures", signatures);
        v("adsConfig", adsConfig);
        v("dataAnalysisConfig", dataAnalysisConfig);
    }
};
