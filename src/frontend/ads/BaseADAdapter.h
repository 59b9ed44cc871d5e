// BaseADAdapter: the base of advert adapters. CreateAll makes a handler for each advert unit of its settings,
// by the unit's kind, and registers it with the advert service under the unit's group; the base makes none.
#pragma once

#include "frontend/ads/BaseSDKAdapter.h"
#include "frontend/ads/IAdAdapter.h"

class BaseADAdapter : public BaseSDKAdapter, public IAdAdapter {
public:
    std::unique_ptr<ADHandler> CreateBannerAD() override;
    std::unique_ptr<ADHandler> CreateInterstitialAD() override;
    std::unique_ptr<ADHandler> CreateNativeAD() override;
    std::unique_ptr<ADHandler> CreateRewardVideoAD() override;
    std::unique_ptr<ADHandler> CreateFullScreenAD() override;

    // For each unit in order: its kind's create operation; a handler made is initialised with the unit and
    // handed to ADComponent::RegisterADHandler2Interface.
    void CreateAll();
};
