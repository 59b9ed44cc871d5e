// MaxFullScreenHandler<Kind>: what the ad-mediation interstitial and rewarded handlers share: loading their
// unit at start, reloading it after a load failure with a back-off of 2^min(6, failures) seconds of scaled
// time, and the reactions to loads, clicks, display failures and revenue. Every handler hears the
// notifications of its whole kind, whichever unit they are for.
#pragma once

#include "engine/sdk/AdMediation.h"
#include "frontend/ads/AdRevenueReport.h"
#include "frontend/ads/MaxSdkLink.h"

#include <algorithm>
#include <cstdint>
#include <string>

template <class Kind> class MaxFullScreenHandler : public Kind {
public:
    static constexpr int kMaxBackOffExponent = 6;

    // Load failures since the last successful load.
    std::int32_t retryAttempt = 0;

    // Seconds until the reload after the given number of load failures.
    static float RetryDelay(int attempts) {
        return static_cast<float>(1 << std::clamp(attempts, 0, kMaxBackOffExponent));
    }

    bool DoShowAD() override {
        if (UnitId().empty()) return false;
        Show();
        this->m_ADState = ADState::Showing;
        return true;
    }

protected:
    // The kind's part of the SDK.
    virtual Engine::AdNotifications& Notifications() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;

    std::string UnitId() const { return this->m_ADParams.adUnitId(); }

    // Subscribes the shared reactions, then loads the unit.
    void StartLoading() {
        Engine::AdNotifications& notes = Notifications();
        m_Link.Subscribe(notes.Loaded, [this](const std::string& unit, const Engine::AdInfo&) {
            retryAttempt = 0;
            this->HandleOnADLoaded(unit, 0);
        });
        m_Link.Subscribe(notes.LoadFailed, [this](const std::string& unit, const std::string& error) {
            ++retryAttempt;
            m_Link.After(RetryDelay(retryAttempt), [this] { Load(); });
            this->HandleOnADLoadFailed(unit, error);
        });
        m_Link.Subscribe(notes.Clicked, [this](const std::string& unit, const Engine::AdInfo&) {
            this->HandleOnAdClick(unit);
        });
        m_Link.Subscribe(notes.DisplayFailed,
                         [this](const std::string& unit, const std::string& error, const Engine::AdInfo&) {
                             Load();
                             this->HandleOnAdDisplayFailed(unit, error);
                         });
        m_Link.Subscribe(notes.RevenuePaid, [](const std::string&, const Engine::AdInfo& info) {
            AdRevenueReport::Report(info);
        });
        Load();
    }

    MaxSdkLink m_Link;
};
