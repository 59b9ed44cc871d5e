/*
 * Binds the shared full-screen handling to the SDK's interstitial calls and adds the reaction to
 * closing.
 */
#include "frontend/ads/MaxInterstitialHandler.h"

bool MaxInterstitialHandler::isADReady() const {
    return m_Link.sdk().IsInterstitialReady(UnitId());
}

void MaxInterstitialHandler::DoInitAD() {
    Engine::AdNotifications& notes = Notifications();
    // Hidden is subscribed before StartLoading issues the first load. The close is reported first
    // and the next load requested after it; Load uses this handler's own unit id, whichever unit
    // was hidden.
    m_Link.Subscribe(notes.Hidden, [this](const std::string& unit, const Engine::AdInfo&) {
        HandleOnAdClosed(unit);
        Load();
    });
    StartLoading();
}

bool MaxInterstitialHandler::DoDestoryAD() {
    if (UnitId().empty()) return false;
    m_ADState = ADState::Destory;
    return true;
}

void MaxInterstitialHandler::Load() {
    m_Link.sdk().LoadInterstitial(UnitId());
}

void MaxInterstitialHandler::Show() {
    m_Link.sdk().ShowInterstitial(UnitId());
}
