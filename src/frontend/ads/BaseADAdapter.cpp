/*
 * Turns the advert units of the stored settings into registered handlers. CreateAll picks a
 * virtual create operation by each unit's kind, so a derived adapter overrides just the kinds it
 * serves and the null results here make the others drop out. It reads m_AdapterConfig, so
 * InitWithConfig has to store the settings first.
 */
#include "frontend/ads/BaseADAdapter.h"

#include "core/log/Log.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/ads/ADHandler.h"

std::unique_ptr<ADHandler> BaseADAdapter::CreateBannerAD() {
    return nullptr;
}

std::unique_ptr<ADHandler> BaseADAdapter::CreateInterstitialAD() {
    return nullptr;
}

std::unique_ptr<ADHandler> BaseADAdapter::CreateNativeAD() {
    return nullptr;
}

std::unique_ptr<ADHandler> BaseADAdapter::CreateRewardVideoAD() {
    return nullptr;
}

std::unique_ptr<ADHandler> BaseADAdapter::CreateFullScreenAD() {
    return nullptr;
}

void BaseADAdapter::CreateAll() {
    const auto* config = dynamic_cast<const SDKADAdapterConfig*>(m_AdapterConfig);
    // Null settings and settings without an advert unit list both end here, with no handler made.
    if (config == nullptr) return;
    for (const ADParams& params : config->adParamsList) {
        std::unique_ptr<ADHandler> handler;
        switch (params.adType) {
        case ADType::Banner:
            handler = CreateBannerAD();
            break;
        case ADType::Interstitial:
            handler = CreateInterstitialAD();
            break;
        case ADType::Reward:
            handler = CreateRewardVideoAD();
            break;
        case ADType::FullScreen:
            handler = CreateFullScreenAD();
            break;
        case ADType::Native:
            handler = CreateNativeAD();
            break;
        }
        // Null for a kind the adapter does not serve, and for an adType number that matches no
        // case; the unit is skipped and the loop goes on.
        if (!handler) continue;
        // Must come before the registration, which moves the handler away and leaves this pointer
        // null. Without a component the handler is destroyed at the end of this pass.
        handler->Init(params);
        if (ADComponent* component = ADComponent::S)
            component->RegisterADHandler2Interface(params.adInterfaceGroup, std::move(handler),
                                                   params.adType);
        else
            Vantrel::Log::W("No advert service for the advert unit {0}", params.name.value_or(""));
    }
}
