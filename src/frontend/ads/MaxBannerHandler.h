// MaxBannerHandler: a banner unit of the ad-mediation SDK, created hidden at start at the anchor of its
// position and shown, hidden, re-created or destroyed on request. It reports only revenue.
#pragma once

#include "engine/sdk/AdMediation.h"
#include "frontend/ads/ADHandler.h"
#include "frontend/ads/MaxSdkLink.h"

#include <optional>

class MaxBannerHandler : public ADBannerHandler {
public:
    // The SDK's anchor for a position; none for a value outside the enumeration.
    static std::optional<Engine::BannerPosition> AnchorOf(ADPosition position);

    bool isADReady() const override { return true; }
    void DoInitAD() override;
    bool DoShowAD() override;
    bool DoHideAD() override;
    bool DoRefreshAD() override;
    bool DoDestoryAD() override;

private:
    // Creates the banner at its anchor (none without one) with a white background.
    void CreateBanner();

    MaxSdkLink m_Link;
};
