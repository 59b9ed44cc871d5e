/*
 * Passes a group's requests to its handlers: a show stops at the first that succeeds, while the
 * other requests go to each in turn. Handlers report back through one listener shared by all
 * groups.
 */
#include "frontend/ads/ADInterface.h"

#include "frontend/ads/ADHandler.h"
#include "frontend/ads/AdDisPlayer.h"

#include <algorithm>

void ADInterface::RegisterHandler(ADHandler& handler) {
    if (std::ranges::find(m_ADHandlerList, &handler) != m_ADHandlerList.end()) return;
    handler.RegisterADInterface(*this);
    m_ADHandlerList.push_back(&handler);
}

IAdInterfaceEventListener& ADInterface::EventListener() const {
    return AdDisPlayer::GlobalAdDisPlayer();
}

bool ADInterface::ShowAD() {
    // Readiness is asked here because the handler's ShowAD does not check it. If the first handler
    // is ready but refuses, the second is tried.
    for (ADHandler* handler : m_ADHandlerList)
        if (handler->isADReady() && handler->ShowAD()) return true;
    return false;
}

void ADInterface::HideAD() {
    for (ADHandler* handler : m_ADHandlerList)
        handler->HideAD();
}

void ADInterface::RefreshAD() {
    for (ADHandler* handler : m_ADHandlerList)
        handler->DoRefreshAD();
}

void ADInterface::DestoryAD() {
    for (ADHandler* handler : m_ADHandlerList)
        handler->DoDestoryAD();
}
