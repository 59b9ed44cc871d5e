#include "core/event/EventSystem.h"

namespace Vantrel {

EventSystem& EventSystem::Global() {
    static EventSystem m_GlobalEventSystem;
    return m_GlobalEventSystem;
}

bool EventSystem::Add(int key, Listener listener) {
    std::shared_ptr<ListenerWrap>& wrap = m_ListenerWrapDict[key];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    // Listeners of owners that are gone are dropped here too, so that a new owner at the same address is
    // not taken for one of them.
    if (wrap->sending == 0) Purge(*wrap);
    for (const Listener& known : wrap->m_EventList)
        if (known.live() && known.SameAs(listener)) return false;
    wrap->m_EventList.push_back(std::move(listener));
    return true;
}

void EventSystem::Remove(int key, const Listener& listener) {
    const auto found = m_ListenerWrapDict.find(key);
    if (found == m_ListenerWrapDict.end()) return;
    ListenerWrap& wrap = *found->second;
    for (auto it = wrap.m_EventList.begin(); it != wrap.m_EventList.end(); ++it) {
        if (!it->live() || !it->SameAs(listener)) continue;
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
    wrap.m_EventList.remove_if([](const Listener& listener) { return !listener.live(); });
}

bool EventSystem::Fire(int key, const EventParams& param) {
    const auto found = m_ListenerWrapDict.find(key);
    if (found == m_ListenerWrapDict.end()) return false;
    const std::shared_ptr<ListenerWrap> wrap = found->second;
    // Listeners removed during the walk are only marked; the last send to end drops them with those whose
    // owner has gone.
    struct SendScope {
        ListenerWrap& wrap;
        ~SendScope() {
            if (--wrap.sending == 0) Purge(wrap);
        }
    } scope{*wrap};
    ++wrap->sending;
    for (auto it = wrap->m_EventList.begin(); it != wrap->m_EventList.end(); ++it)
        if (it->live()) it->Call(key, param);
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
