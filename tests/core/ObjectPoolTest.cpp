/*
 * Checks two pools: ObjectPool, which shares plain objects through shared_ptr, and GameObjectPool,
 * which copies a template object and keeps the copies under a root in the scene. Both hand out the
 * object returned last, refuse a second return and stop caching at a cap, but they treat the
 * surplus differently. ObjectPool is a singleton per type, so its fixture empties it around each
 * test, while the GameObjectPool tests use local pools inside a headless App. Counters in the
 * pooled objects and in a strategy show which hooks ran, and stepping a frame carries out delayed
 * destruction.
 */
#include "core/pool/ObjectPool.h"
#include "core/pool/DefaultPoolStrategy.h"
#include "core/pool/GameObjectPool.h"
#include "core/pool/ICacheAble.h"
#include "core/pool/ICacheType.h"
#include "core/pool/IGameObjectPoolStrategy.h"
#include "core/pool/PoolObjectReset.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Vantrel::GameObjectPool;
using Vantrel::ObjectPool;

namespace {

// A plain pooled object counting its constructions and resets.
class Widget : public Vantrel::ICacheAble,
               public Vantrel::ICacheType,
               public std::enable_shared_from_this<Widget> {
public:
    static inline int made = 0;
    Widget() { ++made; }

    int value = 0;
    int resets = 0;

    void OnCacheReset() override {
        ++resets;
        value = 0;
    }
    bool cacheFlag() const override { return m_Cached; }
    void setCacheFlag(bool flag) override { m_Cached = flag; }
    // shared_from_this needs a shared_ptr that already owns the object, as one from Allocate does;
    // a Widget on the stack would throw std::bad_weak_ptr here.
    void Recycle2Cache() override { ObjectPool<Widget>::S().Recycle(shared_from_this()); }

private:
    bool m_Cached = false;
};

class ObjectPoolTest : public testing::Test {
protected:
    void SetUp() override {
        // A cap of 0 drops what is cached now and sets no limit on later returns, so the test
        // starts with an empty, unbounded pool.
        pool().setMaxCacheCount(0);
        Widget::made = 0;
    }
    void TearDown() override { pool().setMaxCacheCount(0); }
    static ObjectPool<Widget>& pool() { return ObjectPool<Widget>::S(); }
};

TEST_F(ObjectPoolTest, ReuseIsLastInFirstOut) {
    auto a = pool().Allocate();
    auto b = pool().Allocate();
    EXPECT_EQ(Widget::made, 2);
    a->value = 5;
    EXPECT_TRUE(pool().Recycle(a));
    EXPECT_TRUE(a->cacheFlag());
    EXPECT_EQ(a->value, 0);
    b->Recycle2Cache();
    EXPECT_EQ(pool().CurrentCount(), 2);
    // The cache holds a, then b, so b comes out first and a second. The third Allocate finds it
    // empty and constructs, which takes made from 2 to 3.
    EXPECT_EQ(pool().Allocate(), b);
    EXPECT_FALSE(b->cacheFlag());
    EXPECT_EQ(pool().Allocate(), a);
    EXPECT_EQ(Widget::made, 2);
    EXPECT_NE(pool().Allocate(), nullptr);
    EXPECT_EQ(Widget::made, 3);
}

TEST_F(ObjectPoolTest, RecycleRefusesNullAndSecondReturns) {
    EXPECT_FALSE(pool().Recycle(nullptr));
    auto a = pool().Allocate();
    EXPECT_TRUE(pool().Recycle(a));
    EXPECT_FALSE(pool().Recycle(a));
    EXPECT_EQ(pool().CurrentCount(), 1);
    // One reset shows that the refused return stopped before the hook.
    EXPECT_EQ(a->resets, 1);
}

// A pooled object whose reset puts every field back to its start, its cache flag too.
class Fresh : public Vantrel::ICacheAble {
public:
    int value = 0;
    // Assigning a whole new object also clears m_Cached, so a flag set before the reset would be
    // lost.
    void OnCacheReset() override { *this = Fresh(); }
    bool cacheFlag() const override { return m_Cached; }
    void setCacheFlag(bool flag) override { m_Cached = flag; }

private:
    bool m_Cached = false;
};

TEST_F(ObjectPoolTest, ASecondReturnIsRefusedAndLoggedWhateverTheResetDid) {
    ObjectPool<Fresh>& fresh = ObjectPool<Fresh>::S();
    // This is a different singleton from the Widget pool, so the fixture's SetUp does not empty
    // it.
    fresh.setMaxCacheCount(0);
    auto a = fresh.Allocate();
    EXPECT_TRUE(fresh.Recycle(a));
    std::vector<std::string> errors;
    // The sink refers to the local vector, so the previous one must be put back before the vector
    // goes out of scope.
    auto previous = Engine::SetConsoleSink([&](Engine::ConsoleLevel level, std::string_view text) {
        if (level == Engine::ConsoleLevel::Error) errors.emplace_back(text);
    });
    EXPECT_FALSE(fresh.Recycle(a));
    // Clearing the flag by hand shows that the pool does not go by the flag alone.
    a->setCacheFlag(false);
    EXPECT_FALSE(fresh.Recycle(a)) << "known as cached even with its flag cleared by someone else";
    Engine::SetConsoleSink(previous);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_NE(errors.front().find("returned twice"), std::string::npos);
    EXPECT_EQ(fresh.CurrentCount(), 1);
    // Both results live until the end of the statement, so equal pointers could only mean the
    // object was cached twice. Here one comes from the cache and the other is new.
    EXPECT_NE(fresh.Allocate(), fresh.Allocate()) << "one object is never handed to two owners";
}

TEST_F(ObjectPoolTest, AFullPoolResetsAndDropsWithoutFreeingWhatIsStillHeld) {
    pool().setMaxCacheCount(2);
    auto a = pool().Allocate();
    auto b = pool().Allocate();
    auto c = pool().Allocate();
    EXPECT_TRUE(pool().Recycle(a));
    EXPECT_TRUE(pool().Recycle(b));
    c->value = 9;
    // A weak_ptr does not keep the object alive, so it tells whether the pool kept a reference of
    // its own.
    std::weak_ptr<Widget> watch = c;
    // a and b fill the cap of 2. The return of c gives false, yet the object is still reset: value
    // goes from 9 to 0 and the flag is set.
    EXPECT_FALSE(pool().Recycle(c));
    EXPECT_EQ(pool().CurrentCount(), 2);
    EXPECT_EQ(c->resets, 1);
    EXPECT_EQ(c->value, 0);
    EXPECT_TRUE(c->cacheFlag());
    EXPECT_FALSE(watch.expired());
    // The test held the last reference, so letting go of it destroys the object.
    c.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(ObjectPoolTest, InitFillsToTheTarget) {
    struct Case {
        int maxCount;
        int initCount;
        int made;
        int cached;
    };
    // The target is initCount, cut down to maxCount when that is positive: 3 and 5 make 3, 10 and
    // 4 make 4. A cap of 0 or -1 does not limit, so -1 and 2 make 2.
    const Case cases[] = {{0, 1, 1, 1}, {3, 5, 3, 3}, {10, 4, 4, 4}, {-1, 2, 2, 2}};
    for (const auto& c : cases) {
        // Empties the cache, because Init makes only what is lacking and leftovers would lower the
        // count.
        pool().setMaxCacheCount(0);
        Widget::made = 0;
        pool().Init(c.maxCount, c.initCount);
        EXPECT_EQ(Widget::made, c.made) << c.maxCount << "/" << c.initCount;
        EXPECT_EQ(pool().CurrentCount(), c.cached);
        EXPECT_EQ(pool().maxCacheCount(), c.maxCount);
        pool().Init(c.maxCount, c.initCount);
        EXPECT_EQ(Widget::made, c.made) << "a second Init makes none";
    }
}

TEST_F(ObjectPoolTest, LoweringTheCapTrimsTheCache) {
    pool().Init(0, 10);
    std::weak_ptr<Widget> top = pool().Allocate();
    pool().Recycle(top.lock());
    // The setter trims at once, with no Allocate or Recycle needed to bring the count down.
    pool().setMaxCacheCount(4);
    EXPECT_EQ(pool().CurrentCount(), 4);
    EXPECT_TRUE(top.expired());
    pool().setMaxCacheCount(0);
    EXPECT_EQ(pool().CurrentCount(), 0);
}

// Counters shared by a template object and all its copies.
struct HookCounts {
    // Counts OnReset2Cache, which runs for a surplus copy as well as for one that is kept.
    int resets2Cache = 0;
    // Counts OnCacheReset, which a copy refused by a full pool does not get.
    int cacheResets = 0;
    int allocated = 0;
    int recycled = 0;
    int containers = 0;
};

class RowReset : public Vantrel::PoolObjectReset {
public:
    // The template's copies carry the same pointer, so their hooks add to the one block the test
    // reads.
    std::shared_ptr<HookCounts> counts;
    void OnReset2Cache() override { ++counts->resets2Cache; }
};

class RowCache : public Engine::Behaviour, public Vantrel::ICacheAble {
public:
    std::shared_ptr<HookCounts> counts;
    bool flag = false;
    void OnCacheReset() override { ++counts->cacheResets; }
    bool cacheFlag() const override { return flag; }
    void setCacheFlag(bool value) override { flag = value; }
};

class CountingStrategy : public Vantrel::IGameObjectPoolStrategy {
public:
    explicit CountingStrategy(std::shared_ptr<HookCounts> c) : counts(std::move(c)) {}
    std::shared_ptr<HookCounts> counts;
    // Kept so that a test can compare the object passed in with the pool's root; the strategy does
    // not own it.
    Engine::GameObject* container = nullptr;
    void ProcessContainer(Engine::GameObject* c) override {
        ++counts->containers;
        container = c;
    }
    void OnAllcate(Engine::GameObject*) override { ++counts->allocated; }
    void OnRecycle(Engine::GameObject*) override { ++counts->recycled; }
};

class GameObjectPoolTest : public testing::Test {
protected:
    // The members' default initialisers have run before this body, so app exists when the template
    // is created and counts is ready to be shared.
    GameObjectPoolTest() : app(Options()) {
        prefab = Engine::GameObject::Create("Row");
        prefab->AddComponent<RowReset>()->counts = counts;
        prefab->AddComponent<RowCache>()->counts = counts;
    }

    // Static because it is called to build app, while the fixture's members are not yet
    // constructed.
    static Engine::AppOptions Options() {
        Engine::AppOptions options;
        options.headless = true;
        options.manualClock = true;
        return options;
    }

    // Collects console lines of any level while the action runs, then puts the previous sink back,
    // since the temporary one refers to a local vector.
    std::vector<std::string> CaptureLog(const std::function<void()>& action) {
        std::vector<std::string> lines;
        auto previous = Engine::SetConsoleSink(
            [&](Engine::ConsoleLevel, std::string_view text) { lines.emplace_back(text); });
        action();
        Engine::SetConsoleSink(previous);
        return lines;
    }

    Engine::App app;
    std::shared_ptr<HookCounts> counts = std::make_shared<HookCounts>();
    Engine::GameObject* prefab = nullptr;
};

TEST_F(GameObjectPoolTest, InitPoolMakesCopiesInAdvanceUpToTheCap) {
    struct Case {
        int maxCount;
        int initCount;
        int cap;
        int cached;
        int made;
    };
    // The number asked for is cut to a positive cap: 20 and 50 make 20. A cap of 0 becomes 10 but
    // does not cut the number, so 15 copies are made, 10 are kept and 5 are surplus.
    const Case cases[] = {{20, 50, 20, 20, 20}, {100, 50, 100, 50, 50}, {0, 15, 10, 10, 15}};
    for (const auto& c : cases) {
        *counts = {};
        GameObjectPool pool;
        EXPECT_EQ(pool.currentCount(), 0);
        pool.InitPool("GamingGoPool", prefab, nullptr, c.maxCount, c.initCount);
        EXPECT_EQ(pool.maxCacheCount(), c.cap);
        EXPECT_EQ(pool.currentCount(), c.cached);
        // Every copy made went through the reset hook; only those kept had their cache reset.
        EXPECT_EQ(counts->resets2Cache, c.made);
        EXPECT_EQ(counts->cacheResets, c.cached);
        ASSERT_NE(pool.root(), nullptr);
        EXPECT_EQ(pool.root()->gameObject()->name(), "GamingGoPool");
        // The copies beyond the cap go at the end of the frame.
        app.StepFrame(0.1);
        EXPECT_EQ(pool.root()->childCount(), c.cached);
        // The first flag destroys the root together with the cached copies; the second, which
        // makes the pool forget its template, stays off.
        pool.RemoveAllObject(true, false);
    }
}

TEST_F(GameObjectPoolTest, AllocateHandsOutAHiddenCopyThatWentThroughTheHooks) {
    CountingStrategy strategy(counts);
    GameObjectPool pool;
    pool.InitPool("ReviewItemPool", prefab, nullptr, 5, 0, &strategy);
    EXPECT_EQ(counts->containers, 1);
    EXPECT_EQ(strategy.container, pool.root()->gameObject());

    // Nothing is cached, so a new copy goes through the recycling side first and is then handed
    // out. That is why recycled and allocated both stand at 1 after a single call.
    Engine::GameObject* copy = pool.Allocate();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, prefab);
    // The copy comes out inactive and still under the pool's root; showing it is left to the
    // caller.
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), pool.root());
    EXPECT_EQ(counts->recycled, 1);
    EXPECT_EQ(counts->resets2Cache, 1);
    EXPECT_EQ(counts->cacheResets, 1);
    EXPECT_EQ(counts->allocated, 1);
    // Handing out clears the flag, without which the later return would count as a second one.
    EXPECT_FALSE(copy->GetComponent<RowCache>()->flag);

    pool.Recycle(copy);
    EXPECT_TRUE(copy->GetComponent<RowCache>()->flag);
    Engine::GameObject* other = pool.Allocate();
    EXPECT_EQ(other, copy);
    EXPECT_EQ(pool.currentCount(), 0);
}

TEST_F(GameObjectPoolTest, ReuseIsLastInFirstOut) {
    GameObjectPool pool;
    pool.InitPool("Pool", prefab, nullptr, 10, 0);
    Engine::GameObject* a = pool.Allocate();
    // The first copy is still out, so this call has to make another.
    Engine::GameObject* b = pool.Allocate();
    pool.Recycle(a);
    pool.Recycle(b);
    EXPECT_EQ(pool.Allocate(), b);
    EXPECT_EQ(pool.Allocate(), a);
}

TEST_F(GameObjectPoolTest, ACopyReturnedToAFullPoolIsDestroyedAtTheEndOfTheFrame) {
    GameObjectPool pool;
    pool.InitPool("Pool", prefab, nullptr, 1, 1);
    // Makes a copy without going through the cache, which already holds its one allowed object.
    Engine::GameObject* extra = pool.CreateNewGameObject();
    // Made active so that the later check can show that a full pool does not hide what it turns
    // away.
    extra->SetActive(true);
    *counts = {};
    // A raw pointer can't tell whether its object still exists; the Ref can.
    Engine::Ref<Engine::GameObject> watch(extra);
    pool.Recycle(extra);
    EXPECT_EQ(counts->resets2Cache, 1);
    // Unlike ObjectPool, this pool skips the cache reset for a copy it does not keep.
    EXPECT_EQ(counts->cacheResets, 0);
    EXPECT_EQ(pool.currentCount(), 1);
    // The caller may still touch it for the rest of the frame.
    ASSERT_TRUE(watch.alive());
    EXPECT_NE(extra->GetComponent<RowCache>(), nullptr);
    EXPECT_TRUE(extra->activeSelf());
    app.StepFrame(0.1);
    EXPECT_FALSE(watch.alive());
}

TEST_F(GameObjectPoolTest, ASecondReturnIsRefusedAndLogged) {
    GameObjectPool pool;
    pool.InitPool("Pool", prefab, nullptr, 2, 0);
    Engine::GameObject* a = pool.Allocate();
    Engine::GameObject* b = pool.Allocate();
    Engine::GameObject* c = pool.CreateNewGameObject();
    pool.Recycle(a);
    pool.Recycle(b);
    // The cap of 2 is already used by a and b, so c is on its way to destruction. The second
    // returns below therefore cover both a cached copy and a condemned one.
    pool.Recycle(c);
    *counts = {};
    const auto lines = CaptureLog([&] {
        pool.Recycle(a);
        pool.Recycle(c);
    });
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_NE(lines.front().find("returned to the pool twice"), std::string::npos);
    // The counters only go up, so a sum of 0 proves that none of them moved.
    EXPECT_EQ(counts->recycled + counts->resets2Cache + counts->cacheResets, 0)
        << "a refusal changes nothing";
    EXPECT_EQ(pool.currentCount(), 2);
    Engine::GameObject* first = pool.Allocate();
    Engine::GameObject* second = pool.Allocate();
    EXPECT_NE(first, second) << "one copy is never handed to two owners";
    // Carries out the pending destruction of c while the pool still exists.
    app.StepFrame(0.1);
}

TEST_F(GameObjectPoolTest, WritingTheCapTrimsOrFills) {
    GameObjectPool pool;
    // A cap of 0 becomes 10 here, so all 6 copies fit.
    pool.InitPool("Pool", prefab, nullptr, 0, 6);
    EXPECT_EQ(pool.currentCount(), 6);
    pool.setMaxCacheCount(2);
    EXPECT_EQ(pool.currentCount(), 2);
    // Raising the cap makes copies at once, taking the count from 2 to 5, whereas a written 0
    // empties the cache.
    pool.setMaxCacheCount(5);
    EXPECT_EQ(pool.currentCount(), 5);
    pool.setMaxCacheCount(0);
    EXPECT_EQ(pool.currentCount(), 0);
}

TEST_F(GameObjectPoolTest, SecondInitAndMissingTemplateAreLogged) {
    GameObjectPool pool;
    pool.InitPool("First", prefab, nullptr, 3, 1);
    auto lines = CaptureLog([&] { pool.InitPool("Second", prefab, nullptr, 9, 9); });
    // The braces are part of the message as printed, not a placeholder.
    EXPECT_EQ(lines, (std::vector<std::string>{"Already exist {Second}Pool."}));
    EXPECT_EQ(pool.poolName(), "First");
    EXPECT_EQ(pool.maxCacheCount(), 3);
    EXPECT_EQ(pool.currentCount(), 1);

    GameObjectPool empty;
    empty.InitPool("Empty", nullptr, nullptr, 3, 1);
    // Starts as a non-null pointer, so the null seen afterwards must come from Allocate.
    Engine::GameObject* none = prefab;
    lines = CaptureLog([&] { none = empty.Allocate(); });
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"Pool has no Prefab."}));
}

TEST_F(GameObjectPoolTest, RootGoesUnderTheGivenParentAndRemoveAllDestroysIt) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    GameObjectPool pool;
    pool.InitPool("Pool", prefab, holder->transform(), 4, 2);
    EXPECT_EQ(pool.root()->parent(), holder->transform());
    Engine::Ref<Engine::GameObject> root(pool.root()->gameObject());
    // The flags work separately: this call leaves the root alive but drops the template, so no
    // further copy can be made.
    pool.RemoveAllObject(false, true);
    EXPECT_TRUE(root.alive());
    EXPECT_EQ(pool.CreateNewGameObject(), nullptr);
    pool.RemoveAllObject(true, false);
    EXPECT_EQ(pool.currentCount(), 0);
    // The root is destroyed at the end of the frame, not inside RemoveAllObject.
    app.StepFrame(0.1);
    EXPECT_FALSE(root.alive());
}

} // namespace
