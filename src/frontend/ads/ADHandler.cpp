/*
 * Keeps one advert unit's state and passes the provider's notifications on. ShowAD and HideAD
 * consult the state before calling the unit's own Do operations; the Handle methods set the state
 * first and then tell the listener, which therefore finds it up to date. Without an interface the
 * state still changes, but nobody is told.
 */
#include "frontend/ads/ADHandler.h"

#include "core/log/Log.h"
#include "frontend/ads/ADInterface.h"
#include "frontend/ads/IAdInterfaceEventListener.h"

using Vantrel::Log;

void ADHandler::Init(const ADParams& params) {
    m_ADParams = params;
    DoInitAD();
}

bool ADHandler::ShowAD() {
    // DoShowAD comes last, so the provider is not asked while the state forbids it, and a refusal
    // leaves the state as it was.
    if (m_ADState == ADState::Showing || m_ADState == ADState::Failed || !DoShowAD()) return false;
    m_ADState = ADState::Showing;
    return true;
}

bool ADHandler::HideAD() {
    if (m_ADState == ADState::NONE || m_ADState == ADState::Failed) return false;
    return DoHideAD();
}

IAdInterfaceEventListener* ADHandler::Listener() const {
    return m_ADInterface ? &m_ADInterface->EventListener() : nullptr;
}

void ADHandler::HandleOnADLoaded(const std::string&, float) {
    // A load that arrives during Showing or Click must not hide that an advert is up; from Failed
    // or Close it gives Loaded.
    if (m_ADState != ADState::Showing && m_ADState != ADState::Click) m_ADState = ADState::Loaded;
    if (IAdInterfaceEventListener* listener = Listener()) listener->OnAdLoadedEvent();
}

void ADHandler::HandleOnADLoadFailed(const std::string& adUnitId, const std::string& error) {
    // Failed blocks both ShowAD and HideAD until a later notification, such as a load, changes the
    // state.
    m_ADState = ADState::Failed;
    Log::I("ADLoadFailed:" + adUnitId + "/////" + error);
    if (IAdInterfaceEventListener* listener = Listener()) listener->OnAdLoadFailedEvent();
}

void ADHandler::HandleOnAdShown(const std::string&) {
    m_ADState = ADState::Showing;
    if (IAdInterfaceEventListener* listener = Listener()) listener->OnAdShownEvent();
}

void ADHandler::HandleOnAdClick(const std::string&) {
    m_ADState = ADState::Click;
    if (IAdInterfaceEventListener* listener = Listener()) listener->OnAdClickEvent();
}

void ADHandler::HandleOnAdClosed(const std::string& adUnitId) {
    // Close is neither Showing nor Failed, so ShowAD may try the unit again even before the next
    // load.
    m_ADState = ADState::Close;
    Log::I("AdClosed:" + adUnitId);
    if (IAdInterfaceEventListener* listener = Listener()) listener->OnAdCloseEvent();
}

void ADHandler::HandleOnAdDisplayFailed(const std::string& adUnitId, const std::string& error) {
    m_ADState = ADState::Failed;
    Log::I("ADDisplayFailed:" + adUnitId + "/////" + error);
    if (IAdInterfaceEventListener* listener = Listener()) listener->OnAdDisplayFailedEvent();
}

void ADRewardHandler::HandleOnADReward(const std::string& adUnitId, const std::string& label, float) {
    Log::I("ADReward:" + adUnitId + "/////" + label);
    if (IAdInterfaceEventListener* listener = Listener()) listener->OnAdRewardEvent();
}
