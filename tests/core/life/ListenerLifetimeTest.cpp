// Registrations outlive no owner: the event bus, the tickers, the per-frame callbacks and the timers never
// call an owner that is gone, whatever kind of owner it was. Under AddressSanitizer a call into a freed owner
// stops the test.
#include "core/app/ApplicationMgr.h"
#include "core/entity/Entity.h"
#include "core/entity/Scene.h"
#include "core/event/EventSystem.h"
#include "core/life/Lifetime.h"
#include "core/timer/TimeCountMgr.h"
#include "core/timer/Timer.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Vantrel;

namespace {

// Outside the owners, so what they recorded can still be read after they are gone.
std::vector<std::string> calls;

// Every kind of callback, recording its owner's name.
template <class Base> struct Recording : Base {
    // Each callback reads this member, so a call into a freed owner touches freed memory even if
    // the method itself could still run.
    std::string name = "owner";
    void OnEvent(int, const EventParams&) { calls.push_back(name + ":event"); }
    void Tick() { calls.push_back(name + ":tick"); }
};

using PlainOwner = Recording<Lifetime>;
using EngineOwner = Recording<Engine::Behaviour>;

struct EntityOwner : Recording<Entity> {};

class ListenerLifetimeTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // Drops all listeners of the event, including one registered without an owner, which no
    // lifetime would end.
    void TearDown() override { EventSystem::S().UnRegister(GEID::GameStart); }

    // Registers `owner` everywhere: the bus, a ticker, the per-frame list and a real-time timer.
    template <class Owner> void RegisterEverywhere(Owner* owner) {
        EventSystem::S().Register(GEID::GameStart, owner, &Owner::OnEvent);
        TimeCountMgr::S().Register(TimeID::Dance, owner, &Owner::Tick, 0.01f);
        ApplicationMgr::S().AddOnUpdate(UpdateCallback::Of(owner, &Owner::Tick));
        // The lambda holds a bare pointer and can't tell whether its owner is alive; the owner
        // passed as first argument is what ends the timer.
        Timer::S().Post2Really(
            owner, [owner](int) { owner->Tick(); }, 0.0f, -1);
    }
    // One frame with every registry's pass, then a send.
    void FrameAndSend() {
        app.Step();
        EventSystem::S().Send(GEID::GameStart);
    }

    TestSupport::HeadlessApp app;
};

TEST_F(ListenerLifetimeTest, AnEngineObjectDestroyedAndFreedIsNeverCalled) {
    Engine::GameObject* object = Engine::GameObject::Create("owner");
    RegisterEverywhere(object->AddComponent<EngineOwner>());
    FrameAndSend();
    // Shows that the registrations worked; without it the empty list at the end would prove
    // nothing.
    EXPECT_FALSE(calls.empty());

    Engine::Destroy(object);
    // Cleared before the next frame, so both frames after Destroy have to stay silent, not just
    // the later one.
    calls.clear();
    app.Step(2);
    EventSystem::S().Send(GEID::GameStart);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ListenerLifetimeTest, APlainOwnerDeletedIsNeverCalled) {
    auto owner = std::make_unique<PlainOwner>();
    RegisterEverywhere(owner.get());
    FrameAndSend();
    EXPECT_FALSE(calls.empty());

    // The owner is freed at once, with no frame in between for the registries to notice, so the
    // next pass is the first to meet its registrations. A second round shows that they stay
    // silent.
    owner.reset();
    calls.clear();
    FrameAndSend();
    FrameAndSend();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ListenerLifetimeTest, AnEntityEndsItsRegistrationsWhenDisposedAndStartsAfreshFromThePool) {
    const std::shared_ptr<Scene> root = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0,
                                                      SceneType::Process, "Process", nullptr);
    EntityOwner* owner = root->AddChild<EntityOwner>();
    // Keeps the object in memory after Dispose, so the silence below comes from the disposal and
    // not from the memory being freed.
    const std::shared_ptr<Entity> held = owner->shared_from_this();
    RegisterEverywhere(owner);
    owner->Dispose();
    FrameAndSend();
    EXPECT_TRUE(calls.empty()) << "a disposed entity hears nothing";

    // A pooled entity comes back as the same object in a new incarnation: the old registration stays ended.
    EntityOwner* pooled = root->AddChild<EntityOwner>(true);
    EventSystem::S().Register(GEID::GameStart, pooled, &EntityOwner::OnEvent);
    pooled->Dispose();
    EntityOwner* again = root->AddChild<EntityOwner>(true);
    // The rest tests reuse of one address, so it makes sense only if the pool returned the very
    // same object.
    ASSERT_EQ(again, pooled);
    EventSystem::S().Send(GEID::GameStart);
    EXPECT_TRUE(calls.empty());
    // Owner and method equal those of the ended registration, yet this must not be refused as a
    // duplicate.
    EXPECT_TRUE(EventSystem::S().Register(GEID::GameStart, again, &EntityOwner::OnEvent));
    EventSystem::S().Send(GEID::GameStart);
    // Exactly one entry: had the old registration revived along with the object, there would be
    // two.
    EXPECT_EQ(calls, (std::vector<std::string>{"owner:event"}));
    root->Dispose();
}

TEST_F(ListenerLifetimeTest, AnOwnerHeldBySharedPtrEndsItsTimersWhenReleased) {
    auto owner = std::make_shared<PlainOwner>();
    std::weak_ptr<PlainOwner> weak = owner;
    // One timer gets the weak_ptr and the other the shared_ptr. Neither may keep the owner alive,
    // and the lambdas capture a raw pointer for the same reason: a captured shared_ptr would stop
    // the reset below from freeing it.
    Timer::S().Post2Really(
        weak, [raw = owner.get()](int) { raw->Tick(); }, 0.0f, -1);
    const int id = Timer::S().Post2Scale(
        owner, [raw = owner.get()](int) { raw->Tick(); }, 0.0f, -1);
    app.Step(2);
    EXPECT_FALSE(calls.empty());
    owner.reset();
    calls.clear();
    app.Step(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Timer::S().Cancel(id)) << "the item left as if cancelled";
}

TEST_F(ListenerLifetimeTest, AnOwnerGoneDuringASendIsNotCalledLaterInIt) {
    auto first = std::make_unique<PlainOwner>();
    auto second = std::make_unique<PlainOwner>();
    second->name = "second";
    // Registered first, so it runs first and frees `second` before that one's turn in the same
    // send. It has no owner and refers to locals of this test, so TearDown must remove it before
    // the event is sent again.
    EventSystem::S().Register(GEID::GameStart, [&](int, const EventParams&) { second.reset(); });
    EventSystem::S().Register(GEID::GameStart, second.get(), &PlainOwner::OnEvent);
    EventSystem::S().Register(GEID::GameStart, first.get(), &PlainOwner::OnEvent);
    EventSystem::S().Send(GEID::GameStart);
    // `first` is registered last and kept its default name, so its entry also shows that the send
    // went on past the dead listener.
    EXPECT_EQ(calls, (std::vector<std::string>{"owner:event"}));
}

TEST_F(ListenerLifetimeTest, ANewOwnerInTheStorageOfAGoneOneRegistersAsItself) {
    // An optional builds its value in place, so reset and emplace put a new object at exactly the
    // old address. A registry that compared addresses alone would take it for the old owner.
    std::optional<PlainOwner> slot;
    slot.emplace();
    EXPECT_TRUE(EventSystem::S().Register(GEID::GameStart, &*slot, &PlainOwner::OnEvent));
    EXPECT_TRUE(TimeCountMgr::S().Register(TimeID::Dance, &*slot, &PlainOwner::Tick, 0.01f));
    slot.reset();
    slot.emplace();
    slot->name = "new";
    // True means accepted as new, although address and method match the earlier registration.
    EXPECT_TRUE(EventSystem::S().Register(GEID::GameStart, &*slot, &PlainOwner::OnEvent));
    EXPECT_TRUE(TimeCountMgr::S().Register(TimeID::Dance, &*slot, &PlainOwner::Tick, 0.01f));
    // Ends the new owner's event registration only; its ticker has to keep running.
    EventSystem::S().UnRegister(GEID::GameStart, &*slot, &PlainOwner::OnEvent);
    FrameAndSend();
    // One tick from the new object: the old ticker must not fire through the reused address, and
    // the send must add nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"new:tick"}));
    // TearDown clears only the event bus, so the ticker is ended here.
    TimeCountMgr::S().Cancel(TimeID::Dance);
}

} // namespace
