// ADInterface: one advert group and its handlers in registration order. A show request takes the first
// handler that is ready and neither showing nor failed; results go to the global AdDisPlayer.
#pragma once

#include "frontend/ads/ADGroup.h"

#include <vector>

class ADHandler;
class IAdInterfaceEventListener;

class ADInterface {
public:
    virtual ~ADInterface() = default;

    ADGroup m_ADGroup = ADGroup::Banner0;
    // Owned by ADComponent, each once.
    std::vector<ADHandler*> m_ADHandlerList;

    void Init(ADGroup group) { m_ADGroup = group; }
    // Unless held already: the handler joins the interface and is appended.
    void RegisterHandler(ADHandler& handler);
    IAdInterfaceEventListener& EventListener() const;

    // True when a handler started showing (its state becomes Showing).
    virtual bool ShowAD();
    // DoHideAD on each handler that is neither NONE nor Failed.
    virtual void HideAD();
    virtual void RefreshAD();
    virtual void DestoryAD();

    // Whether its adverts cover the screen until the player closes them, so a request waits for the close.
    virtual bool IsFullScreen() const { return false; }
};

// The interface of a group whose first unit is a banner.
class ADBannerInterface : public ADInterface {};

// The interface of a group whose first unit is an interstitial or a rewarded advert.
class ADInterstitialInterface : public ADInterface {
public:
    bool IsFullScreen() const override { return true; }
};
