#include "core/timer/TimeCountMgr.h"

#include "engine/Time.h"

#include <algorithm>

namespace Vantrel {

bool TimeCountMgr::TimeWrap::Add(Action listener) {
    // Callbacks of owners that are gone go first, so a new owner at the same address is not taken for one.
    Purge();
    for (const Entry& entry : m_ActionList)
        if (entry.live() && entry.action == listener) return false;
    m_ActionList.push_back(Entry{std::move(listener)});
    return true;
}

void TimeCountMgr::TimeWrap::Remove(const Action& listener) {
    for (Entry& entry : m_ActionList) {
        if (!entry.live() || !(entry.action == listener)) continue;
        entry.removed = true;
        break;
    }
    Purge();
}

void TimeCountMgr::TimeWrap::RemoveAll() {
    for (Entry& entry : m_ActionList)
        entry.removed = true;
    Purge();
}

std::size_t TimeCountMgr::TimeWrap::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_ActionList.begin(), m_ActionList.end(), [](const Entry& e) { return e.live(); }));
}

// Entries are erased only while no walk is running, so a walk's position stays valid.
void TimeCountMgr::TimeWrap::Purge() {
    if (m_Firing == 0) m_ActionList.remove_if([](const Entry& e) { return !e.live(); });
}

void TimeCountMgr::TimeWrap::Fire() {
    struct Walk {
        TimeWrap& wrap;
        explicit Walk(TimeWrap& w) : wrap(w) { ++wrap.m_Firing; }
        ~Walk() {
            --wrap.m_Firing;
            wrap.Purge();
        }
    } walk(*this);
    // A node removed during its own call continues with the successor it had before the call, so a
    // callback that removes and re-adds itself is not called twice in one walk.
    for (auto it = m_ActionList.begin(); it != m_ActionList.end();) {
        const auto successor = std::next(it);
        if (it->live()) it->action();
        it = it->removed ? successor : std::next(it);
    }
}

void TimeCountMgr::TimeWrap::Update(float deltaTime) {
    m_CurrentTime += deltaTime;
    if (m_SpanTime > m_CurrentTime) return;
    m_CurrentTime = 0;
    Fire();
}

bool TimeCountMgr::Register(int key, Action fun, float spanTime) {
    TimeWrap* wrap = QueryWrap(key);
    if (wrap == nullptr) wrap = m_TimeWrapList.emplace_back(std::make_shared<TimeWrap>(key, spanTime)).get();
    return wrap->Add(std::move(fun));
}

void TimeCountMgr::UnRegister(int key, const Action& fun) {
    if (TimeWrap* wrap = QueryWrap(key)) wrap->Remove(fun);
}

void TimeCountMgr::Cancel(int key) {
    const auto found = std::find_if(m_TimeWrapList.begin(), m_TimeWrapList.end(),
                                    [key](const auto& wrap) { return wrap->m_Key == key; });
    if (found == m_TimeWrapList.end()) return;
    (*found)->RemoveAll();
    (*found)->m_Cancelled = true;
    m_TimeWrapList.erase(found);
}

TimeCountMgr::TimeWrap* TimeCountMgr::QueryWrap(int key) const {
    for (const auto& wrap : m_TimeWrapList)
        if (wrap->m_Key == key) return wrap.get();
    return nullptr;
}

void TimeCountMgr::Update() {
    const float deltaTime = Engine::Time::deltaTime();
    for (auto next = m_TimeWrapList.begin(); next != m_TimeWrapList.end(); ++next) {
        const std::shared_ptr<TimeWrap> wrap = *next;
        wrap->Update(deltaTime);
        if (wrap->m_Cancelled) return;
    }
}

} // namespace Vantrel
