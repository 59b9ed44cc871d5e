// IAdInterfaceEventListener: receives what the handlers of an advert interface report about the advert of
// the current request.
#pragma once

class IAdInterfaceEventListener {
public:
    virtual ~IAdInterfaceEventListener() = default;

    virtual void OnAdLoadedEvent() = 0;
    virtual void OnAdLoadFailedEvent() = 0;
    virtual void OnAdRewardEvent() = 0;
    virtual void OnAdCloseEvent() = 0;
    virtual void OnAdClickEvent() = 0;
    virtual void OnAdShownEvent() = 0;
    // The advert could not be displayed; it will report no close.
    virtual void OnAdDisplayFailedEvent() = 0;
};
