/*
 * Binds the shared full-screen handling to the SDK's rewarded calls and passes on the displayed,
 * reward and hidden notifications, from which the request's result is built.
 */
#include "frontend/ads/MaxRewardVideoHandler.h"

bool MaxRewardVideoHandler::isADReady() const {
    return m_Link.sdk().IsRewardedAdReady(UnitId());
}

void MaxRewardVideoHandler::DoInitAD() {
    Engine::AdNotifications& notes = Notifications();
    // These reactions are in place before StartLoading adds the shared ones and loads the unit.
    m_Link.Subscribe(notes.Displayed,
                     [this](const std::string& unit, const Engine::AdInfo&) { HandleOnAdShown(unit); });
    m_Link.Subscribe(notes.RewardReceived,
                     [this](const std::string& unit, const Engine::AdReward&, const Engine::AdInfo& info) {
                         HandleOnADReward(unit, info.ToString(), 0);
                     });
    m_Link.Subscribe(notes.Hidden, [this](const std::string& unit, const Engine::AdInfo&) {
        // The next load is requested before the close is reported, so it is already under way when
        // close reactions run.
        Load();
        HandleOnAdClosed(unit);
    });
    StartLoading();
}

void MaxRewardVideoHandler::Load() {
    m_Link.sdk().LoadRewardedAd(UnitId());
}

void MaxRewardVideoHandler::Show() {
    m_Link.sdk().ShowRewardedAd(UnitId(), "", "");
}
