// ADHandler: one advert unit of an advert adapter. Its kind's operations talk to the provider; the Handle...
// entry points turn the provider's notifications into states and into the interface's listener events.
#pragma once

#include "frontend/ads/ADState.h"
#include "frontend/ads/SDKConfig.h"

#include <string>

class ADInterface;
class IAdInterfaceEventListener;

class ADHandler {
public:
    virtual ~ADHandler() = default;

    ADState m_ADState = ADState::NONE;
    // The interface it belongs to; null until registered with one (not owned).
    ADInterface* m_ADInterface = nullptr;
    ADParams m_ADParams;

    // Whether the unit can be shown now; false in the base.
    virtual bool isADReady() const { return false; }
    virtual void DoInitAD() {}
    virtual bool DoShowAD() { return false; }
    virtual bool DoHideAD() { return false; }
    virtual bool DoRefreshAD() { return false; }
    virtual bool DoDestoryAD() { return false; }

    // Stores the unit's parameters, then DoInitAD.
    void Init(const ADParams& params);
    // False while Showing or Failed or when DoShowAD refuses; else the state becomes Showing. Readiness is
    // not asked.
    bool ShowAD();
    // DoHideAD unless the state is NONE or Failed (false then).
    bool HideAD();
    bool RefreshAD() { return DoRefreshAD(); }
    bool DestoryAD() { return DoDestoryAD(); }
    void RegisterADInterface(ADInterface& adInterface) { m_ADInterface = &adInterface; }

    // The provider's notifications for the unit.
    // A load makes a unit that is not on screen Loaded, so that a failed one can be chosen again.
    void HandleOnADLoaded(const std::string& adUnitId, float height);
    void HandleOnADLoadFailed(const std::string& adUnitId, const std::string& error);
    void HandleOnAdShown(const std::string& adUnitId);
    void HandleOnAdClick(const std::string& adUnitId);
    void HandleOnAdClosed(const std::string& adUnitId);
    // The advert could not be displayed: the handler is Failed and the request ends.
    void HandleOnAdDisplayFailed(const std::string& adUnitId, const std::string& error);

protected:
    // The listener of its interface; null before it has one.
    IAdInterfaceEventListener* Listener() const;
};

class ADBannerHandler : public ADHandler {};

class ADInterstitialHandler : public ADHandler {};

class ADRewardHandler : public ADHandler {
public:
    // The reward was earned; the state stays.
    void HandleOnADReward(const std::string& adUnitId, const std::string& label, float amount);
};
