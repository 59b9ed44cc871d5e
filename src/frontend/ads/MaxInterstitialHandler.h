// MaxInterstitialHandler: an interstitial unit of the ad-mediation SDK. It never reports being shown, so
// its result says not shown; reloaded after every close and display failure.
#pragma once

#include "frontend/ads/ADHandler.h"
#include "frontend/ads/MaxFullScreenHandler.h"

class MaxInterstitialHandler : public MaxFullScreenHandler<ADInterstitialHandler> {
public:
    bool isADReady() const override;
    void DoInitAD() override;
    bool DoHideAD() override { return true; }
    // Only the state changes; the SDK keeps the unit.
    bool DoDestoryAD() override;

protected:
    Engine::AdNotifications& Notifications() const override { return m_Link.sdk().interstitial(); }
    void Load() override;
    void Show() override;
};
