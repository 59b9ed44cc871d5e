// IAdAdapter: an advert adapter makes one handler per advert unit, by the unit's kind; null for a kind it
// does not serve.
#pragma once

#include <memory>

class ADHandler;

class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;

    virtual std::unique_ptr<ADHandler> CreateBannerAD() = 0;
    virtual std::unique_ptr<ADHandler> CreateInterstitialAD() = 0;
    virtual std::unique_ptr<ADHandler> CreateRewardVideoAD() = 0;
    virtual std::unique_ptr<ADHandler> CreateNativeAD() = 0;
    virtual std::unique_ptr<ADHandler> CreateFullScreenAD() = 0;
};
