// SDKConfig: the SDK settings asset "Resources/Config/SDKConfig" (JSON): the advert switch, the advert
// adapter's settings with its advert units, and the analytics and attribution adapters' settings. Read once
// per run into a private copy; absent when the asset is missing or unreadable (each later read tries again).
#pragma once

#include "engine/sdk/Attribution.h"
#include "frontend/ads/ADGroup.h"
#include "frontend/ads/ADType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// One advert unit: the id given to the provider, its kind, a banner's place and the group it is requested
// through.
class ADParams {
public:
    std::optional<std::string> name;
    std::optional<std::string> adUnitId_Android;
    std::optional<std::string> adUnitId_ios;
    ADType adType = ADType::Banner;
    ADPosition adPosition = ADPosition::Top;
    ADGroup adInterfaceGroup = ADGroup::Banner0;
    std::optional<std::vector<std::string>> extraParams;

    // The unit id passed to the provider; empty when none is set (such a unit is never shown).
    std::string adUnitId() const { return adUnitId_Android.value_or(""); }

    template <class V> void Fields(V& v) {
        v("name", name);
        v("adUnitId_Android", adUnitId_Android);
        v("adUnitId_ios", adUnitId_ios);
        v("adType", adType);
        v("adPosition", adPosition);
        v("adInterfaceGroup", adInterfaceGroup);
        v("extraParams", extraParams);
    }
};

// The settings of an advert adapter: its units in order.
class SDKADAdapterConfig : public SDKAdapterConfig {
public:
    std::vector<ADParams> adParamsList;

    template <class V> void Fields(V& v) {
        v("adParamsList", adParamsList);
        SDKAdapterConfig::Fields(v);
    }
};

class MaxAdsConfig : public SDKADAdapterConfig {
public:
    float bannerRefreshDuration = 30; // seconds
    std::optional<std::string> anyAdUnit;
    // The ad-mediation SDK's key and the user id given to it; never logged.
    std::optional<std::string> SDKKey;
    std::optional<std::string> UserId;

    std::string adapterClassName() const override { return "MaxAdsAdapter"; }

    template <class V> void Fields(V& v) {
        v("bannerRefreshDuration", bannerRefreshDuration);
        v("anyAdUnit", anyAdUnit);
        v("SDKKey", SDKKey);
        v("UserId", UserId);
        SDKADAdapterConfig::Fields(v);
    }
};

class FirebaseDataConfig : public SDKAdapterConfig {
public:
    std::string adapterClassName() const override { return "FirebaseAnalysisAdapter"; }
};

// Settings of an analytics adapter class that does not exist; never registered.
class FacebookConfig : public SDKAdapterConfig {
public:
    std::string adapterClassName() const override { return "FacebookAnalysisAdapter"; }
};

class AdjustAdapterConfig : public SDKAdapterConfig {
public:
    // The app's token at the attribution service; never logged.
    std::string m_AppToken;
    Engine::AttributionEnvironment m_AdjustEnvironment = Engine::AttributionEnvironment::Sandbox;
    Engine::AttributionLogLevel m_AdjustLogLevel = Engine::AttributionLogLevel::Info;
    bool m_EventBuffering = false;
    bool m_SendInBackground = false;

    std::string adapterClassName() const override { return "AdjustAnalysisAdapter"; }

    template <class V> void Fields(V& v) {
        v("m_AppToken", m_AppToken);
        v("m_AdjustEnvironment", m_AdjustEnvironment);
        v("m_AdjustLogLevel", m_AdjustLogLevel);
        v("m_EventBuffering", m_EventBuffering);
        v("m_SendInBackground", m_SendInBackground);
        SDKAdapterConfig::Fields(v);
    }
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
    FacebookConfig facebookConfig;
    AdjustAdapterConfig adjustAdapterConfig;

    template <class V> void Fields(V& v) {
        v("firebaseDataConfig", firebaseDataConfig);
        v("facebookConfig", facebookConfig);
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
