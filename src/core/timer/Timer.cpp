/*
 * Turns each request into a pooled item, files it under a fresh id in a static map and puts it in
 * the heap of its clock, ordered by due time. Each frame both clocks are read before either heap
 * is worked, and items are taken from the top until one is not yet due. The map holds a shared
 * reference while the heaps hold raw pointers, so an item must leave its heap before it is
 * recycled. Cancelling only disables an item; it is taken out once it reaches the top.
 */
#include "core/timer/Timer.h"

#include "core/pool/ObjectPool.h"
#include "engine/Time.h"

#include <climits>
#include <cmath>

namespace Vantrel {

std::shared_ptr<Timer::TimeItem> Timer::TimeItem::Allocate(OwnerLife owner, TimerCallback callback,
                                                           float delayTime, int repeatCount) {
    std::shared_ptr<TimeItem> item = ObjectPool<TimeItem>::S().Allocate();
    item->Set(std::move(owner), std::move(callback), delayTime, repeatCount);
    return item;
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
    const auto found = s_TimeItemMap.find(id);
    return found == s_TimeItemMap.end() ? nullptr : found->second.get();
}

void Timer::TimeItem::RegisterActiveTimeItem(TimeItem& unit) {
    // After INT_MAX the ids restart at 1, and ids still in the map are skipped, so a long-lived
    // item keeps its own.
    do {
        s_NextID = s_NextID == INT_MAX ? 1 : s_NextID + 1;
    } while (s_TimeItemMap.contains(s_NextID));
    unit.m_ID = s_NextID;
    s_TimeItemMap[s_NextID] = unit.shared_from_this();
}

void Timer::TimeItem::UnRegisterActiveTimeItem(TimeItem& unit) {
    const int id = std::exchange(unit.m_ID, -1);
    const auto found = s_TimeItemMap.find(id);
    // The pointer check protects an entry that belongs to another item. Erasing drops the map's
    // reference, so unit is not touched afterwards.
    if (found != s_TimeItemMap.end() && found->second.get() == &unit) s_TimeItemMap.erase(found);
}

void Timer::TimeItem::Set(OwnerLife owner, TimerCallback callback, float delayTime, int repeatCount) {
    m_Owner = std::move(owner);
    m_Callback = std::move(callback);
    m_DelayTime = delayTime > 0 ? delayTime : 0;
    m_RepeatCount = repeatCount;
    m_CallbackTick = 0;
    RegisterActiveTimeItem(*this);
}

void Timer::TimeItem::OnTimeTick() {
    if (!m_Owner.alive()) {
        Cancel();
        return;
    }
    if (m_Callback) {
        ++m_CallbackTick;
        // The callback may cancel this item while it runs; it is kept alive here and put back afterwards
        // unless the item was disabled meanwhile.
        TimerCallback running = std::exchange(m_Callback, nullptr);
        struct PutBack {
            TimeItem& item;
            TimerCallback& running;
            ~PutBack() {
                if (item.m_IsEnable && !item.m_Callback) item.m_Callback = std::move(running);
            }
        } putBack{*this, running};
        running(m_CallbackTick);
    }
    if (m_RepeatCount > 0) --m_RepeatCount;
}

bool Timer::TimeItem::Live() {
    if (m_IsEnable && !m_Owner.alive()) Cancel();
    return m_IsEnable;
}

void Timer::TimeItem::Cancel() {
    if (!m_IsEnable) return;
    m_Callback = nullptr;
    m_IsEnable = false;
}

bool Timer::TimeItem::isEnable() {
    if (m_RepeatCount == 0) {
        m_IsEnable = false;
        return false;
    }
    return m_IsEnable;
}

void Timer::TimeItem::OnCacheReset() {
    m_Callback = nullptr;
    m_Owner = OwnerLife();
    m_CallbackTick = 0;
    // Set does not enable the item, so a reused one depends on this.
    m_IsEnable = true;
    m_HeapIndex = 0;
    UnRegisterActiveTimeItem(*this);
}

void Timer::TimeItem::Recycle2Cache() {
    ObjectPool<TimeItem>::S().Recycle(shared_from_this());
}

Timer::Timer() = default;

void Timer::OnSingletonInit() {
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
    // A post before the first Update is then timed from the real clock and not from the initial
    // -1.
    m_CurrentUnScaleTime = static_cast<float>(Engine::Time::unscaledTime());
    m_CurrentScaleTime = static_cast<float>(Engine::Time::time());
}

int Timer::Post(bool scaled, OwnerLife owner, TimerCallback callback, float delay, int repeat) {
    std::shared_ptr<TimeItem> item = TimeItem::Allocate(std::move(owner), std::move(callback), delay, repeat);
    if (scaled)
        Post2Scale(*item);
    else
        Post2Really(*item);
    return item->id();
}

int Timer::Post2Really(TimerFunction callback, std::chrono::system_clock::time_point toTime) {
    // The cast drops the fraction: 2.9 seconds ahead gives a delay of 2, so the call may come
    // almost a second early.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(toTime - std::chrono::system_clock::now());
    const float delay = seconds.count() > 0 ? static_cast<float>(seconds.count()) : 0.0f;
    return Post2Really(callback, delay, 1);
}

void Timer::Post2Scale(TimeItem& item) {
    Schedule(m_ScaleTimeHeap, item, m_CurrentScaleTime);
}

void Timer::Post2Really(TimeItem& item) {
    Schedule(m_UnScaleTimeHeap, item, m_CurrentUnScaleTime);
}

void Timer::Schedule(Heap& heap, TimeItem& item, float now) {
    // The item must be outside the heap: Insert does not look for duplicates, and an item has room
    // for one slot index only.
    item.m_SortScore = now + item.m_DelayTime;
    heap.Insert(&item);
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (item == nullptr) return false;
    item->Cancel();
    return true;
}

void Timer::Reset() {
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
}

void Timer::Update() {
    m_CurrentUnScaleTime = static_cast<float>(Engine::Time::unscaledTime());
    m_CurrentScaleTime = static_cast<float>(Engine::Time::time());
    Work(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
    Work(m_ScaleTimeHeap, m_CurrentScaleTime);
}

void Timer::Work(Heap& heap, float now) {
    while (TimeItem* item = heap.Top()) {
        if (item->m_RepeatCount == 0) {
            item->m_IsEnable = false;
            heap.Pop();
            item->Recycle2Cache();
            continue;
        }
        if (!item->Live()) {
            heap.Pop();
            item->Recycle2Cache();
            continue;
        }
        if (!(item->m_SortScore < now)) return;
        // Popped before the call, since the callback may post items and change which one is at the
        // top.
        heap.Pop();
        item->OnTimeTick();
        if (item->m_RepeatCount == 0) {
            item->m_IsEnable = false;
            item->Recycle2Cache();
        } else if (item->m_IsEnable) {
            // Timed from this pass, not from the old due time: with delay 1 and due at 11, a pass
            // at 11.25 sets 12.25. With delay 0 the score equals now, fails the strict test and
            // waits for a later pass.
            Schedule(heap, *item, now);
        } else {
            item->Recycle2Cache();
        }
    }
}

} // namespace Vantrel
