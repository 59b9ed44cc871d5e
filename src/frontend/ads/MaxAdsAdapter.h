// MaxAdsAdapter: the advert adapter of the ad-mediation SDK. Its start gives the SDK its key and user id,
// initialises it and makes one handler per advert unit at once: banners, interstitials and rewarded adverts.
#pragma once

#include "frontend/ads/BaseADAdapter.h"

class MaxAdsAdapter : public BaseADAdapter {
public:
    // False when the settings are not the ad-mediation adapter's.
    bool AdapterInit(const SDKAdapterConfig& adapterConfig) override;
    std::unique_ptr<ADHandler> CreateBannerAD() override;
    std::unique_ptr<ADHandler> CreateInterstitialAD() override;
    std::unique_ptr<ADHandler> CreateRewardVideoAD() override;

    // The adapter's settings in the run's SDK settings copy; null before the start.
    const MaxAdsConfig* m_Config = nullptr;
};
