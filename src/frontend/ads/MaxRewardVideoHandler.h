// MaxRewardVideoHandler: a rewarded unit of the ad-mediation SDK. Shown, rewarded and closed as the SDK
// reports; reloaded after every close and display failure.
#pragma once

#include "frontend/ads/ADHandler.h"
#include "frontend/ads/MaxFullScreenHandler.h"

class MaxRewardVideoHandler : public MaxFullScreenHandler<ADRewardHandler> {
public:
    bool isADReady() const override;
    void DoInitAD() override;

protected:
    Engine::AdNotifications& Notifications() const override { return m_Link.sdk().rewarded(); }
    void Load() override;
    void Show() override;
};
