/*
 * Ties subscriptions and delayed calls to the link's lifetime, so that neither reaches a handler
 * that is gone.
 */
#include "frontend/ads/MaxSdkLink.h"

#include "core/timer/Timer.h"
#include "engine/assets/AppService.h"

MaxSdkLink::MaxSdkLink() : m_Sdk(Engine::SharedAppService<Engine::AdMediation>()) {
}

MaxSdkLink::~MaxSdkLink() {
    // The stored calls refer to the SDK's notification lists; m_Sdk still holds the SDK here, so
    // those lists exist.
    for (const auto& unsubscribe : m_Unsubscribe)
        unsubscribe();
}

void MaxSdkLink::After(float seconds, std::function<void()> action) {
    Vantrel::Timer::S().Post2Scale(
        m_Alive, [action = std::move(action)](int) { action(); }, seconds);
}
