/*
 * Listens for the push service's tokens and messages and writes one log line for each.
 */
#include "frontend/analytics/FBCloudMessage.h"

#include "core/log/Log.h"

// shared_from_this needs an object already owned by a shared_ptr and throws otherwise; the
// handlers' copies then keep it alive.
void FBCloudMessage::Init(Engine::AppAnalytics& analytics) {
    analytics.SubscribeTokenReceived(
        [self = shared_from_this()](const std::string& token) { self->OnTokenReceived(token); });
    analytics.SubscribeMessageReceived([self = shared_from_this()](const Engine::PushMessage& message) {
        self->OnMessageReceived(message);
    });
}

void FBCloudMessage::OnTokenReceived(const std::string&) {
    Vantrel::Log::I("Received Registration Token: ");
}

void FBCloudMessage::OnMessageReceived(const Engine::PushMessage& message) {
    Vantrel::Log::I("Received a new message from: " + message.from);
}
