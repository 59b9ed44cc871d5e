// Timer: delayed and repeating callbacks on the scaled clock (stops while the time scale is 0) or the
// real-time clock, addressed by positive integer ids (-1 means none). Pending items wait in one min-heap per
// clock; each frame's pass (Update, run by the engine's frame) fires the due real-time items and then the due
// scaled ones. An item is due in the first pass whose clock is strictly past its due time.
//
// A callback is a plain function (or a lambda without captures), or belongs to an owner: an engine object,
// a framework entity or a Lifetime (by pointer), or an object held by std::shared_ptr. An owner's callback
// is never called once the owner is gone; its item then leaves as if cancelled:
//     m_TimerID = Timer::S().Post2Really(this, [this](int) { OnTimeUp(); }, 0.5f);
#pragma once

#include "core/life/OwnerLife.h"
#include "core/pool/ICacheAble.h"
#include "core/pool/ICacheType.h"
#include "core/singleton/MonoSingleton.h"
#include "core/timer/BinaryHeap.h"

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace Vantrel {

class Timer : public MonoSingleton<Timer> {
public:
    // Called with the number of the firing, counting from 1.
    using TimerCallback = std::function<void(int)>;
    using TimerFunction = void (*)(int);

    // One pending callback: pooled, live from Set until it is recycled.
    class TimeItem : public IBinaryHeapElement,
                     public ICacheAble,
                     public ICacheType,
                     public std::enable_shared_from_this<TimeItem> {
    public:
        // The last id handed out; ids run 1, 2, 3... and restart at 1 (skipping live ones) after INT_MAX.
        static inline int s_NextID = 0;
        // Live items by id; the map keeps them alive until they are recycled.
        static inline std::unordered_map<int, std::shared_ptr<TimeItem>> s_TimeItemMap;

        static std::shared_ptr<TimeItem> Allocate(OwnerLife owner, TimerCallback callback, float delayTime,
                                                  int repeatCount);
        static TimeItem* GetTimeItemByID(int id);
        static void RegisterActiveTimeItem(TimeItem& unit);
        static void UnRegisterActiveTimeItem(TimeItem& unit);

        // Stores the owner, the callback, the delay (a negative one counts as 0) and the repeat count
        // (negative: until cancelled), resets the firing count and registers a new id.
        void Set(OwnerLife owner, TimerCallback callback, float delayTime, int repeatCount);
        // One firing: invokes the callback with the new firing count, then counts a positive repeat down.
        // When the owner is gone the item is cancelled instead.
        void OnTimeTick();
        // Drops the callback and disables the item.
        void Cancel();

        template <class Heap> void RebuildHeap(Heap& heap) { heap.RebuildAtIndex(m_HeapIndex); }

        // False when no firing is left (which also disables the item), else the enabled flag.
        bool isEnable();
        int id() const { return m_ID; }
        void setId(int id) { m_ID = id; }
        float DelayTime() const { return m_DelayTime; }
        int repeatCount() const { return m_RepeatCount; }
        int callbackTick() const { return m_CallbackTick; }
        const TimerCallback& callback() const { return m_Callback; }

        float sortScore() const override { return m_SortScore; }
        void setSortScore(float score) { m_SortScore = score; }
        int heapIndex() const { return m_HeapIndex; }
        void setHeapIndex(int index) override { m_HeapIndex = index; }

        void OnCacheReset() override;
        bool cacheFlag() const override { return m_IsCache; }
        void setCacheFlag(bool value) override { m_IsCache = value; }
        void Recycle2Cache() override;

    private:
        friend class Timer;

        // False once cancelled, finished, or found with its owner gone.
        bool Live();

        bool m_IsEnable = true;
        OwnerLife m_Owner;
        float m_DelayTime = 0;
        int m_RepeatCount = 0;
        TimerCallback m_Callback;
        int m_CallbackTick = 0;
        int m_ID = -1;
        bool m_IsCache = false;
        float m_SortScore = 0;
        int m_HeapIndex = 0;
    };

    Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Empties both heaps and reads both clocks.
    void OnSingletonInit() override;

    // `repeat` firings on the scaled clock (negative: until cancelled, 0: never) of a plain function.
    int Post2Scale(TimerFunction callback, float delay, int repeat = 1) {
        return Post(true, OwnerLife(), callback, delay, repeat);
    }
    // The same for a callback of `owner` (a pointer to a LifeOwner, or a std::shared_ptr or std::weak_ptr).
    template <class Owner>
    int Post2Scale(const Owner& owner, TimerCallback callback, float delay, int repeat = 1) {
        return Post(true, LifeOf(owner), std::move(callback), delay, repeat);
    }
    // `repeat` firings on the real-time clock, in the same two forms.
    int Post2Really(TimerFunction callback, float delay, int repeat = 1) {
        return Post(false, OwnerLife(), callback, delay, repeat);
    }
    template <class Owner>
    int Post2Really(const Owner& owner, TimerCallback callback, float delay, int repeat = 1) {
        return Post(false, LifeOf(owner), std::move(callback), delay, repeat);
    }
    // A callable with state needs its owner (see above).
    template <class F>
    requires(!std::is_convertible_v<F, TimerFunction> &&
             std::is_invocable_v<F&, int>) int Post2Scale(F&&, float, int = 1) {
        static_assert(sizeof(F) == 0,
                      "a timer callback that captures needs its owner: Post2Scale(owner, callback, delay)");
        return -1;
    }
    template <class F>
    requires(!std::is_convertible_v<F, TimerFunction> &&
             std::is_invocable_v<F&, int>) int Post2Really(F&&, float, int = 1) {
        static_assert(sizeof(F) == 0,
                      "a timer callback that captures needs its owner: Post2Really(owner, callback, delay)");
        return -1;
    }
    // One firing on the real-time clock after the whole seconds from the local clock's now to `toTime`
    // (0 when that lies in the past).
    int Post2Really(TimerFunction callback, std::chrono::system_clock::time_point toTime);
    // (Re)schedules a set item: due at the stored clock value plus its delay.
    void Post2Scale(TimeItem& item);
    void Post2Really(TimeItem& item);

    // True when `id` belongs to a live item, which is then disabled (it leaves its heap later).
    bool Cancel(int id);
    // Empties both heaps; their items never fire.
    void Reset();

    // The clocks as read at the start of the last pass (or at creation).
    float currentScaleTime() const { return m_CurrentScaleTime; }
    float currentUnScaleTime() const { return m_CurrentUnScaleTime; }

    // The per-frame pass. A callback's error ends it at once and leaves it; the rest waits for the next
    // frame.
    void Update() override;

private:
    using Heap = BinaryHeap<TimeItem>;

    int Post(bool scaled, OwnerLife owner, TimerCallback callback, float delay, int repeat);
    static void Work(Heap& heap, float now);
    static void Schedule(Heap& heap, TimeItem& item, float now);

    Heap m_UnScaleTimeHeap{128, BinaryHeapSortMode::Min};
    Heap m_ScaleTimeHeap{128, BinaryHeapSortMode::Min};
    float m_CurrentUnScaleTime = -1;
    float m_CurrentScaleTime = -1;
};

} // namespace Vantrel
