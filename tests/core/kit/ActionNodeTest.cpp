/*
 * Steps action nodes by hand with Execute(delta) and compares the order of their lifecycle calls.
 * A node begins on its first step, runs until it is finished and then ends; sequences and spawns
 * drive their children through the same steps, and a disposed delay goes back to ObjectPool for
 * reuse. Probe writes its steps into a log owned by the test. The last suite runs nodes on an
 * engine host, where the first step happens at once and later ones once per frame.
 */
#include "core/action/ActionExtension.h"
#include "core/action/DelayAction.h"
#include "core/action/EventAction.h"
#include "core/action/SequenceNode.h"
#include "core/action/SpawnNode.h"
#include "core/pool/ObjectPool.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "support/HeadlessApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantrel;
using testing::ElementsAre;

namespace {

// A node that records its life in a shared log.
class Probe : public NodeAction {
public:
    // The log is held by reference and must outlive the probe; steps is the number of Execute
    // calls it takes to finish.
    Probe(std::vector<std::string>& log, std::string name, int steps)
        : m_Log(log), m_Name(std::move(name)), m_Steps(steps) {}

protected:
    void OnBegin() override { m_Log.push_back(m_Name + " begin"); }
    void OnExecute(float delta) override {
        m_Log.push_back(m_Name + " step");
        // The count is raised before the comparison, so a probe with 1 step finishes on its first
        // call.
        if (++m_Done >= m_Steps) SetFinished(true);
    }
    void OnEnd() override { m_Log.push_back(m_Name + " end"); }
    void OnReset() override {
        // Without this a reset probe with 2 steps would count to 3 and finish on its first new
        // step.
        m_Done = 0;
        m_Log.push_back(m_Name + " reset");
    }
    void OnDispose() override { m_Log.push_back(m_Name + " dispose"); }

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
    int m_Steps;
    int m_Done = 0;
};

// Keeps ObjectPool<T> as the test found it.
template <class T> class PoolGuard {
public:
    PoolGuard() : m_Max(ObjectPool<T>::S().maxCacheCount()) {}
    // The pool is shared by the whole process, so a changed limit would otherwise reach later
    // tests.
    ~PoolGuard() { ObjectPool<T>::S().setMaxCacheCount(m_Max); }

private:
    int m_Max;
};

TEST(DelayActionTest, CallsBackOnceOnTheStepThatReachesTheDelay) {
    int called = 0;
    auto delay = DelayAction::Allocate(1.0f, [&] { ++called; });
    // Braced initialisers are evaluated from left to right, so these are three steps in order: the
    // elapsed time goes 0.4, 0.8, 1.2, and only the last passes 1.0.
    const std::vector<bool> results{delay->Execute(0.4f), delay->Execute(0.4f), delay->Execute(0.4f)};
    EXPECT_THAT(results, ElementsAre(false, false, true));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(delay->Finished());
    EXPECT_TRUE(delay->Execute(0.4f));
    EXPECT_EQ(called, 1) << "a finished node does nothing more";
}

TEST(DelayActionTest, ExactDelayFinishes) {
    auto delay = std::make_shared<DelayAction>(0.5f);
    // Elapsed time equal to the delay is enough, and 0.5 has an exact float form, so rounding
    // plays no part.
    EXPECT_TRUE(delay->Execute(0.5f));
}

TEST(NodeActionTest, BeganStepRunsOnceAndEndedCallbackOnFinish) {
    std::vector<std::string> log;
    auto probe = std::make_shared<Probe>(log, "p", 2);
    probe->OnBeganCallback = [&] { log.push_back("began callback"); };
    probe->OnEndedCallback = [&] { log.push_back("ended callback"); };
    probe->Execute(0.1f);
    probe->Execute(0.1f);
    // The callbacks sit differently around the steps: the began callback follows OnBegin, while
    // the ended callback comes before OnEnd.
    EXPECT_THAT(log, ElementsAre("p begin", "began callback", "p step", "p step", "ended callback", "p end"));
}

TEST(NodeActionTest, DisposeRunsItsStepsOnceAndTheNodeNeverRunsAgain) {
    std::vector<std::string> log;
    auto probe = std::make_shared<Probe>(log, "p", 5);
    int disposed = 0;
    probe->OnDisposedCallback = [&] { ++disposed; };
    probe->OnEndedCallback = [&] { log.push_back("ended callback"); };
    // The probe has not begun yet, so disposal logs no end step.
    probe->Dispose();
    probe->Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_THAT(log, ElementsAre("p dispose"));
    EXPECT_TRUE(probe->Execute(0.1f)) << "a disposed node reports done";
    EXPECT_THAT(log, ElementsAre("p dispose")) << "and is not run";
    // Finish is not held back by disposal as Execute is: OnEnd still runs.
    probe->Finish();
    EXPECT_THAT(log, ElementsAre("p dispose", "p end")) << "the ended callback was dropped";
}

TEST(NodeActionTest, SequenceRunsTheEventAndTheDelaysFirstStepInOneCall) {
    std::vector<std::string> log;
    auto sequence =
        std::make_shared<SequenceNode>(EventAction::Allocate([&] { log.push_back("event"); }),
                                       DelayAction::Allocate(0.3f, [&] { log.push_back("delay"); }));
    // The event finishes and the delay takes its first 0.2 within this one call, so the next call
    // brings the delay to 0.4, past 0.3. Moving on by one child per call would leave it at 0.2 and
    // unfinished.
    EXPECT_FALSE(sequence->Execute(0.2f));
    EXPECT_THAT(log, ElementsAre("event"));
    EXPECT_TRUE(sequence->Execute(0.2f));
    EXPECT_THAT(log, ElementsAre("event", "delay"));
}

TEST(NodeActionTest, EventActionCombinesItsCallbacksInOrder) {
    std::vector<std::string> log;
    auto event = EventAction::Allocate([&] { log.push_back("a"); }, [&] { log.push_back("b"); });
    // A zero delta is enough, since an event needs no time to finish.
    EXPECT_TRUE(event->Execute(0.0f));
    EXPECT_THAT(log, ElementsAre("a", "b"));
}

TEST(NodeActionTest, CurrentExecutingNodeLooksIntoNestedSequences) {
    std::vector<std::string> log;
    auto inner1 = std::make_shared<Probe>(log, "i1", 1);
    auto inner2 = std::make_shared<Probe>(log, "i2", 1);
    auto inner = std::make_shared<SequenceNode>(inner1, inner2);
    auto last = std::make_shared<Probe>(log, "last", 1);
    SequenceNode outer(inner);
    outer.Append(last);
    EXPECT_EQ(outer.CurrentExecutingNode(), inner1.get());
    // Both inner probes need one step, so this single call uses them up. The outer sequence itself
    // has not been executed, so its lookup still stops at inner and gives null although "last" is
    // waiting.
    inner->Execute(0.0f);
    EXPECT_EQ(outer.CurrentExecutingNode(), nullptr) << "the inner sequence has nothing left";
}

TEST(NodeActionTest, SequenceWhoseNextChildWasDisposedDisposesItself) {
    std::vector<std::string> log;
    auto first = std::make_shared<Probe>(log, "a", 1);
    auto second = std::make_shared<Probe>(log, "b", 1);
    auto sequence = std::make_shared<SequenceNode>(first, second);
    first->Dispose();
    // Drops the "a dispose" entry, so that the log below shows only what the sequence does.
    log.clear();
    // Meeting a disposed child makes the sequence dispose itself without running b, and a disposed
    // node reports true.
    EXPECT_TRUE(sequence->Execute(0.1f));
    EXPECT_TRUE(sequence->Disposed());
    EXPECT_THAT(log, ElementsAre("b dispose")) << "the disposed child is not disposed twice";
    EXPECT_TRUE(sequence->m_NodeList.empty());
}

TEST(NodeActionTest, ResetSequenceRunsItsChildrenAgain) {
    std::vector<std::string> log;
    auto a = std::make_shared<Probe>(log, "a", 1);
    auto sequence = std::make_shared<SequenceNode>(a);
    sequence->Execute(0.1f);
    // The reset has to bring back the finished child as well as the sequence's own state, or the
    // next call would have nothing to run.
    sequence->Reset();
    log.clear();
    EXPECT_TRUE(sequence->Execute(0.1f));
    EXPECT_THAT(log, ElementsAre("a begin", "a step", "a end"));
}

TEST(NodeActionTest, SpawnFinishesWhenEveryChildHasEnded) {
    std::vector<std::string> log;
    auto quick = std::make_shared<Probe>(log, "quick", 1);
    auto slow = std::make_shared<Probe>(log, "slow", 2);
    auto spawn = std::make_shared<SpawnNode>(quick, slow);
    EXPECT_FALSE(spawn->Execute(0.1f));
    EXPECT_THAT(log, ElementsAre("slow begin", "slow step", "quick begin", "quick step", "quick end"))
        << "children run from the last to the first";
    EXPECT_EQ(spawn->m_FinishCount, 1);
    // Quick is finished and not stepped again; slow takes its second and last step, which brings
    // the count to 2, the number of children.
    EXPECT_TRUE(spawn->Execute(0.1f));
    EXPECT_EQ(spawn->m_FinishCount, 2) << "finishing the spawn does not end its children again";
}

TEST(NodeActionTest, FinishingASpawnEarlyEndsEachUnfinishedChildOnce) {
    std::vector<std::string> log;
    auto quick = std::make_shared<Probe>(log, "quick", 1);
    auto slow = std::make_shared<Probe>(log, "slow", 3);
    auto spawn = std::make_shared<SpawnNode>(quick, slow);
    // One step finishes quick and leaves slow at 1 of 3, so Finish has only slow left to end.
    spawn->Execute(0.1f);
    log.clear();
    spawn->Finish();
    EXPECT_THAT(log, ElementsAre("slow end"));
    EXPECT_TRUE(spawn->Finished());
}

TEST(NodeActionTest, SpawnLetsGoOfItsChildrenWhenDisposedOrFreed) {
    std::vector<std::string> log;
    // The spawn below is destroyed at once while its child lives on. Its link to the child's
    // ending has to be cut by then, or running the child would reach a destroyed object.
    auto child = std::make_shared<Probe>(log, "c", 1);
    { SpawnNode spawn(child); }
    EXPECT_TRUE(child->Execute(0.1f)) << "a child that outlives its spawn no longer counts for it";

    auto other = std::make_shared<Probe>(log, "o", 1);
    auto spawn = std::make_shared<SpawnNode>(other);
    spawn->Dispose();
    EXPECT_TRUE(other->Disposed());
    EXPECT_TRUE(spawn->m_NodeList.empty());
}

TEST(NodeActionTest, DisposedDelayReturnsToItsPoolAndComesBackFresh) {
    PoolGuard<DelayAction> guard;
    // Even with a limit of 0 the pool is expected to take the node back, as the address check
    // below requires.
    ObjectPool<DelayAction>::S().setMaxCacheCount(0);
    int old = 0;
    auto delay = DelayAction::Allocate(1.0f, [&] { ++old; });
    DelayAction* address = delay.get();
    // 2.0 passes the delay of 1.0, so old is 1 before the node goes back. It must still be 1 at
    // the end, which shows that the old callback did not survive reuse.
    delay->Execute(2.0f);
    delay->Dispose();
    // The test lets go of the node before the pool hands it out again.
    delay.reset();

    int fresh = 0;
    auto again = DelayAction::Allocate(0.5f, [&] { ++fresh; });
    EXPECT_EQ(again.get(), address) << "the pool hands the node out again";
    EXPECT_FALSE(again->Finished());
    EXPECT_FALSE(again->Disposed());
    EXPECT_FALSE(again->Execute(0.25f));
    EXPECT_TRUE(again->Execute(0.25f));
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(old, 1);
}

TEST(NodeActionTest, NodeDroppedByAFullPoolStaysValidWhileHeld) {
    PoolGuard<DelayAction> guard;
    // One node and one cache slot: two delays are taken below, and only the first one disposed
    // finds room.
    ObjectPool<DelayAction>::S().Init(1, 1);
    int disposed = 0;
    auto delay = DelayAction::Allocate(1.0f);
    auto filler = DelayAction::Allocate(1.0f);
    filler->Dispose(); // fills the one cache slot
    filler.reset();
    delay->OnDisposedCallback = [&] { ++disposed; };
    auto sequence = std::make_shared<SequenceNode>(delay);
    // From here the test relies on the sequence's reference to keep the node alive while it is
    // being disposed.
    delay.reset();
    sequence->Dispose(); // the child goes back to a full pool, which drops it
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(sequence->m_NodeList.empty()) << "the sequence no longer holds the dropped node";
    EXPECT_EQ(ObjectPool<DelayAction>::S().CurrentCount(), 1);
}

class ActionRoutineTest : public testing::Test {
protected:
    TestSupport::HeadlessApp app;
};

class Host : public Engine::Behaviour {};

TEST_F(ActionRoutineTest, ExecutesOncePerFrameWithTheScaledDelta) {
    Engine::GameObject* object = Engine::GameObject::Create("host");
    Host* host = object->AddComponent<Host>();
    // A frame has to pass first, so that the delta is already 0.25 when ExecuteNode takes its
    // immediate step. The delay then goes 0.25, 0.5, 0.75 and passes 0.6 on the third step.
    app.Step(1, 0.25);
    int called = 0;
    auto delay = DelayAction::Allocate(0.6f, [&] { ++called; });
    EXPECT_EQ(ActionExtension::ExecuteNode(host, delay), host);
    EXPECT_FLOAT_EQ(delay->m_CurrentSeconds, 0.25f) << "the first step runs at once with this frame's delta";
    app.Step(1, 0.25);
    EXPECT_EQ(called, 0);
    app.Step(1, 0.25);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(delay->Finished());
}

TEST_F(ActionRoutineTest, FinishedNodeIsResetFirstAndLosesItsDelayCallback) {
    Engine::GameObject* object = Engine::GameObject::Create("host");
    Host* host = object->AddComponent<Host>();
    int called = 0;
    auto delay = DelayAction::Allocate(0.0f, [&] { ++called; });
    // A zero delta completes a zero delay, so the node is already finished when ExecuteNode gets
    // it.
    delay->Execute(0.0f);
    ASSERT_EQ(called, 1);
    ActionExtension::ExecuteNode(host, delay);
    app.Step(2);
    EXPECT_TRUE(delay->Finished()) << "ran again";
    EXPECT_EQ(called, 1) << "the reset dropped the callback";
}

} // namespace
