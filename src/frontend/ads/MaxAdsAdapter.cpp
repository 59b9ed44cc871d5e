/*
 * Starts the ad-mediation SDK from its settings and supplies the handlers that the inherited
 * CreateAll asks for. Full-screen and native units keep the base's null result, so CreateAll
 * passes over them.
 */
#include "frontend/ads/MaxAdsAdapter.h"

#include "core/log/Log.h"
#include "engine/sdk/AdMediation.h"
#include "frontend/ads/MaxBannerHandler.h"
#include "frontend/ads/MaxInterstitialHandler.h"
#include "frontend/ads/MaxRewardVideoHandler.h"

bool MaxAdsAdapter::AdapterInit(const SDKAdapterConfig& adapterConfig) {
    // The cast gives null for another adapter's settings; the start then fails before the SDK is
    // touched.
    m_Config = dynamic_cast<const MaxAdsConfig*>(&adapterConfig);
    if (m_Config == nullptr) {
        Vantrel::Log::E("MaxAdsAdapter needs its own settings, not those of {0}",
                        adapterConfig.adapterClassName());
        return false;
    }
    Engine::AdMediation& sdk = Engine::AdMediation::Current();
    // The key and user id are set before InitializeSdk, and the handlers are made last, so their
    // calls reach an SDK already told to initialise.
    sdk.SetSdkKey(m_Config->SDKKey.value_or(""));
    sdk.SetUserId(m_Config->UserId.value_or(""));
    sdk.InitializeSdk();
    CreateAll();
    return true;
}

std::unique_ptr<ADHandler> MaxAdsAdapter::CreateBannerAD() {
    return std::make_unique<MaxBannerHandler>();
}

std::unique_ptr<ADHandler> MaxAdsAdapter::CreateInterstitialAD() {
    return std::make_unique<MaxInterstitialHandler>();
}

std::unique_ptr<ADHandler> MaxAdsAdapter::CreateRewardVideoAD() {
    return std::make_unique<MaxRewardVideoHandler>();
}
