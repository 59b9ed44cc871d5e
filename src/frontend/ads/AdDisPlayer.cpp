/*
 * Passes a show request to its group's advert interface and turns the events that follow into one
 * result callback. ShowAD clears the flags and stores the callback; the shown, reward and click
 * events set flags, and the close event hands them over. While m_IsWaitingClose is set new
 * requests are refused, so a full-screen advert's flags and callback are not mixed with another's.
 */
#include "frontend/ads/AdDisPlayer.h"

#include "core/log/Log.h"
#include "engine/assets/AppService.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/ads/ADInterface.h"
#include "services/ui/UIMgr.h"

#include <string>

using Vantrel::Log;

AdDisPlayer& AdDisPlayer::GlobalAdDisPlayer() {
    return Engine::AppService<AdDisPlayer>();
}

bool AdDisPlayer::ShowAD(ADGroup adInterfaceGroup, const ADShowResultDelegate& callback, bool bShowReminder) {
    AdDisPlayer& self = GlobalAdDisPlayer();
    if (self.m_IsWaitingClose) {
        Log::I("{0} not shown: the last advert is still on screen.", adInterfaceGroup);
        return NotShown(callback, bShowReminder);
    }
    // Comes after the busy check: a refused request must leave alone the flags the advert on
    // screen has gathered so far.
    self.ResetParams();
    ADComponent* component = ADComponent::S;
    ADInterface* adInterface = component ? component->GetInterface(adInterfaceGroup) : nullptr;
    if (component == nullptr) Log::I("No suit ADInterface.");
    if (adInterface != nullptr) {
        // Stored before the show, so that an event raised during ShowAD already finds this
        // request's callback.
        self.m_ADShowCallback = callback;
        self.m_ADInterface = adInterface;
        if (adInterface->ShowAD()) {
            self.m_IsWaitingClose = adInterface->IsFullScreen();
            return true;
        }
        Log::I("{0} no handler prepare.", adInterfaceGroup);
    }
    return NotShown(callback, bShowReminder);
}

bool AdDisPlayer::NotShown(const ADShowResultDelegate& callback, bool bShowReminder) {
    if (callback) callback(false, false, false);
    if (bShowReminder)
        Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::FloatMessagePanel, {std::string(kNoAdReminder)});
    return false;
}

void AdDisPlayer::ResetParams() {
    m_IsRewardSuccess = false;
    m_IsShowSuccess = false;
    m_IsClickAd = false;
    m_IsFinish = false;
}

void AdDisPlayer::OnAdCloseEvent() {
    // Cleared before the callback runs; otherwise a ShowAD made inside it would be refused as
    // still on screen.
    m_IsWaitingClose = false;
    m_IsFinish = true;
    // A copy: the callback may make the next request, which replaces the stored one.
    const ADShowResultDelegate callback = m_ADShowCallback;
    if (callback) callback(m_IsShowSuccess, m_IsRewardSuccess, m_IsClickAd);
    ResetParams();
}

void AdDisPlayer::OnAdDisplayFailedEvent() {
    // With no advert awaited the failure is ignored, so a request that has already closed gets no
    // second answer.
    if (!m_IsWaitingClose) return;
    m_IsWaitingClose = false;
    ResetParams();
    const ADShowResultDelegate callback = m_ADShowCallback;
    if (callback) callback(false, false, false);
}
