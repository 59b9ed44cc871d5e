// MaxSdkLink: an ad-mediation handler's hold on the SDK: the notifications it subscribed and the delayed
// calls it scheduled, all dropped when the handler (and with it the link) goes.
#pragma once

#include "engine/sdk/AdMediation.h"

#include <functional>
#include <memory>
#include <vector>

class MaxSdkLink {
public:
    MaxSdkLink();
    ~MaxSdkLink();
    MaxSdkLink(const MaxSdkLink&) = delete;
    MaxSdkLink& operator=(const MaxSdkLink&) = delete;

    Engine::AdMediation& sdk() const { return *m_Sdk; }

    template <class... Args>
    void Subscribe(Engine::Listeners<Args...>& notification,
                   typename Engine::Listeners<Args...>::Fn reaction) {
        const int token = notification.Add(std::move(reaction));
        m_Unsubscribe.push_back([&notification, token] { notification.Remove(token); });
    }

    // Runs the action once after `seconds` of scaled time, unless the link is gone by then.
    void After(float seconds, std::function<void()> action);

private:
    std::shared_ptr<Engine::AdMediation> m_Sdk;
    std::vector<std::function<void()>> m_Unsubscribe;
    // Expires with the link; delayed calls check it.
    std::shared_ptr<const bool> m_Alive = std::make_shared<const bool>(true);
};
