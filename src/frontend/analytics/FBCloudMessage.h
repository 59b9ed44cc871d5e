// FBCloudMessage: the app-analytics service's push messaging: it logs the registration token's arrival
// (never the token) and the sender of each message. Its subscriptions keep it for the service's life.
#pragma once

#include "engine/sdk/AppAnalytics.h"

#include <memory>
#include <string>

class FBCloudMessage : public std::enable_shared_from_this<FBCloudMessage> {
public:
    // Subscribes OnTokenReceived and OnMessageReceived; callable from any thread.
    void Init(Engine::AppAnalytics& analytics);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Engine::PushMessage& message);
};
