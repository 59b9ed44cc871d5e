#include "core/event/EventSystem.h"

namespace Vantrel {

EventSystem& EventSystem::Global() {
    static EventSystem m_GlobalEventSystem;
    return m_GlobalEventSystem;
}

bool EventSystem::Add(int key, const Identity& identity, OnEvent call) {
    std::shared_ptr<ListenerWrap>& wrap = m_ListenerWrapDict[key];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    for (const Listener& listener : wrap->m_EventList)
        if (!listener.removed && listener.identity == identity) return false;
    wrap->m_EventList.push_back(Listener{identity, std::move(call)});
    return true;
}

void EventSystem::Remove(int key, const Identity& identity) {
    const auto found = m_ListenerWrapDict.find(key);
    if (found == m_ListenerWrapDict.end()) return;
    ListenerWrap& wrap = *found->second;
    for (auto it = wrap.m_EventList.begin(); it != wrap.m_EventList.end(); ++it) {
        if (it->removed || !(it->identity == identity)) continue;
        if (wrap.sending > 0)
            it->removed = true;
        else
            wrap.m_EventList.erase(it);
        return;
    }
}

void EventSystem::Forget(int key) {
    const auto found = m_ListenerWrapDict.find(key);
    if (found == m_ListenerWrapDict.end()) return;
    ListenerWrap& wrap = *found->second;
    if (wrap.sending > 0) {
        for (Listener& listener : wrap.m_EventList)
            listener.removed = true;
    } else {
        wrap.m_EventList.clear();
    }
    m_ListenerWrapDict.erase(found);
}

void EventSystem::Purge(ListenerWrap& wrap) {
    wrap.m_EventList.remove_if([](const Listener& listener) { return listener.removed; });
}

bool EventSystem::Fire(int key, const EventParams& param) {
    const auto found = m_ListenerWrapDict.find(key);
    if (found == m_ListenerWrapDict.end()) return false;
    const std::shared_ptr<ListenerWrap> wrap = found->second;
    // Listeners removed during the walk are only marked; the last send to end drops them.
    struct SendScope {
        ListenerWrap& wrap;
        ~SendScope() {
            if (--wrap.sending == 0) Purge(wrap);
        }
    } scope{*wrap};
    ++wrap->sending;
    for (auto it = wrap->m_EventList.begin(); it != wrap->m_EventList.end(); ++it)
        if (!it->removed) it->call(key, param);
    return true;
}

void EventSystem::OnCacheReset() {
    for (const auto& [key, wrap] : m_ListenerWrapDict)
        if (wrap->sending > 0)
            for (Listener& listener : wrap->m_EventList)
                listener.removed = true;
    m_ListenerWrapDict.clear();
}

} // namespace Vantrel
