// AdDisPlayer: the one entry for showing an advert and the one collector of its result. The result callback
// says whether the advert was shown, whether it earned its reward and whether it was clicked; callers grant
// a reward only when it was shown and rewarded. One request is tracked at a time.
#pragma once

#include "frontend/ads/ADGroup.h"
#include "frontend/ads/IAdInterfaceEventListener.h"

#include <functional>

class ADInterface;

using ADShowResultDelegate = std::function<void(bool isShowSuccess, bool isRewardSuccess, bool isClick)>;

class AdDisPlayer : public IAdInterfaceEventListener {
public:
    static constexpr const char* kNoAdReminder = "AD no prepare.";

    // The run's single instance, made on first use.
    static AdDisPlayer& GlobalAdDisPlayer();

    // True when an advert of the group started showing: the callback comes when it closes, or with
    // (false, false, false) when it cannot be displayed. Otherwise the callback, when set, has been called
    // with (false, false, false), the reminder has been floated when asked for, and the result is false;
    // so it is while an advert of an earlier request is still on screen.
    static bool ShowAD(ADGroup adInterfaceGroup, const ADShowResultDelegate& callback, bool bShowReminder);

    // Clears the four flags.
    void ResetParams();

    void OnAdLoadedEvent() override {}
    void OnAdLoadFailedEvent() override {}
    void OnAdRewardEvent() override { m_IsRewardSuccess = true; }
    // Calls the stored callback with the flags, then clears them; the callback stays stored.
    void OnAdCloseEvent() override;
    void OnAdClickEvent() override { m_IsClickAd = true; }
    void OnAdShownEvent() override { m_IsShowSuccess = true; }
    // Ends the request still waiting for its close with (false, false, false).
    void OnAdDisplayFailedEvent() override;

    // The callback of the last request that found an interface.
    ADShowResultDelegate m_ADShowCallback;
    bool m_IsRewardSuccess = false;
    bool m_IsShowSuccess = false;
    bool m_IsClickAd = false;
    // Set only while the callback of a closing advert runs.
    bool m_IsFinish = false;
    // The interface of the last request (owned by ADComponent); null before the first.
    ADInterface* m_ADInterface = nullptr;
    // A full-screen advert of the last request is on screen: neither closed nor failed yet.
    bool m_IsWaitingClose = false;

private:
    // The answer to a request that shows nothing.
    static bool NotShown(const ADShowResultDelegate& callback, bool bShowReminder);
};
