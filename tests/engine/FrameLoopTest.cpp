/*
 * Checks the order in which a frame runs its passes and what happens when work is added, removed
 * or throws during one. Components, callbacks, posted work and a routine write short entries
 * through Note into the log of the running test, and the tests compare that log or plain counters
 * after each Step. The last test covers the rule that only one App may exist.
 */
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Components are created by the engine and have no link to the fixture, so they reach its log
// through this pointer.
std::vector<std::string>* g_Log = nullptr;

void Note(const std::string& entry) {
    // Entries made while no fixture is set are dropped.
    if (g_Log) g_Log->push_back(entry);
}

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag = "r") : m_Tag(std::move(tag)) {}
    std::string m_Tag;

protected:
    void Awake() override { Note(m_Tag + ".Awake"); }
    void OnEnable() override { Note(m_Tag + ".OnEnable"); }
    void Start() override { Note(m_Tag + ".Start"); }
    void Update() override { Note(m_Tag + ".Update"); }
    void LateUpdate() override { Note(m_Tag + ".LateUpdate"); }
    void OnDisable() override { Note(m_Tag + ".OnDisable"); }
    void OnDestroy() override { Note(m_Tag + ".OnDestroy"); }
};

// Adds a new Recorder to its object during its first Update.
class Spawner : public Behaviour {
protected:
    void Update() override {
        Note("spawner.Update");
        if (!m_Spawned) {
            // Without this flag each later frame would add another Recorder.
            m_Spawned = true;
            gameObject()->AddComponent<Recorder>("child");
        }
    }

private:
    bool m_Spawned = false;
};

class Thrower : public Behaviour {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override { g_Log = &log; }
    // Runs before the app member is destroyed, so callbacks during shutdown no longer write to the
    // log.
    void TearDown() override { g_Log = nullptr; }

    std::vector<std::string> log;
    TestSupport::HeadlessApp app;
};

Routine LogEachFrame() {
    for (;;) {
        // Waits before the first entry, so an entry stands for a resumed frame and not for the
        // start of the routine.
        co_await NextFrame{};
        Note("routine");
    }
}

} // namespace

TEST_F(FrameLoop, PassesRunInFixedOrderEachFrame) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    app->AddFrameCallback([] { Note("callback"); });
    StartRoutine(go, LogEachFrame());
    app.Step();
    // The first frame also holds Start, so it is cleared away to compare an ordinary frame.
    log.clear();
    app->Post([] { Note("posted"); });
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "routine", "r.LateUpdate", "callback", "posted"}));
}

TEST_F(FrameLoop, AwakeAndOnEnableAtOnceStartBeforeFirstUpdateOfNextFrame) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(FrameLoop, BehaviourAddedDuringFrameStartsNextFrame) {
    GameObject::Create("a")->AddComponent<Spawner>();
    app.Step();
    // The child wakes at once but gets no Start, Update or LateUpdate in the frame that added it.
    EXPECT_EQ(log, (std::vector<std::string>{"spawner.Update", "child.Awake", "child.OnEnable"}));
    log.clear();
    app.Step();
    // The pending Start comes before all updates, even that of the Spawner added earlier.
    EXPECT_EQ(
        log, (std::vector<std::string>{"child.Start", "spawner.Update", "child.Update", "child.LateUpdate"}));
}

TEST_F(FrameLoop, PostedWorkDuringDrainWaitsForNextFrame) {
    int first = 0, second = 0;
    app->Post([&] {
        ++first;
        app->Post([&] { ++second; });
    });
    app.Step();
    EXPECT_EQ(first, 1);
    // The inner post must wait, or work that posts itself again would keep a frame from ending.
    EXPECT_EQ(second, 0);
    app.Step();
    EXPECT_EQ(second, 1);
}

TEST_F(FrameLoop, FrameCallbackAddedOrRemovedDuringWalk) {
    int a = 0, b = 0, late = 0;
    // Declared first so the callback can capture it by reference; its real value arrives before
    // the first Step.
    CallbackToken tokenB = 0;
    app->AddFrameCallback([&] {
        ++a;
        if (a == 1) {
            app->RemoveFrameCallback(tokenB);
            app->AddFrameCallback([&] { ++late; });
        }
    });
    tokenB = app->AddFrameCallback([&] { ++b; });
    app.Step();
    EXPECT_EQ(b, 0) << "removed before its turn";
    EXPECT_EQ(late, 0) << "added during the walk runs next frame";
    app.Step();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(a, 2);
}

TEST_F(FrameLoop, DisabledOrInactiveBehavioursAreNotUpdated) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* onChild = child->AddComponent<Recorder>("c");
    auto* disabled = GameObject::Create("d")->AddComponent<Recorder>("d");
    disabled->SetEnabled(false);
    parent->SetActive(false);
    log.clear();
    app.Step();
    // Start is held back too, not just the updates.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(onChild->isActiveAndEnabled());
    parent->SetActive(true);
    disabled->SetEnabled(true);
    // Awake already ran when the components were added, so enabling them again brings OnEnable
    // alone.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable", "d.OnEnable"}));
}

TEST_F(FrameLoop, AwakeWaitsUntilObjectFirstActive) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // On an inactive object even Awake is put off until the first activation.
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(FrameLoop, ThrowingUpdateIsLoggedAndOthersStillRun) {
    TestSupport::ConsoleCapture console;
    // Added before the good one, so the throw could cut off a later update if it were not caught.
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>();
    app.Step();
    EXPECT_NE(std::find(log.begin(), log.end(), "r.Update"), log.end());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "boom"));
}

TEST_F(FrameLoop, ThrowingFrameCallbackIsLoggedAndLaterCallbacksRun) {
    TestSupport::ConsoleCapture console;
    int after = 0;
    app->AddFrameCallback([] { throw std::runtime_error("callback failed"); });
    app->AddFrameCallback([&] { ++after; });
    app.Step();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "callback failed"));
}

// Uses no fixture, because the fixture would already hold an app.
TEST(AppInstance, OnlyOneAppAtATimeAndGetThrowsWithout) {
    EXPECT_EQ(App::Instance(), nullptr);
    EXPECT_THROW(App::Get(), std::logic_error);
    {
        TestSupport::HeadlessApp app;
        EXPECT_EQ(App::Instance(), &app.app());
        AppOptions second;
        second.headless = true;
        EXPECT_THROW(App{second}, std::logic_error);
        // The refused second app must not clear or replace the registered one.
        EXPECT_EQ(App::Instance(), &app.app());
    }
    EXPECT_EQ(App::Instance(), nullptr);
}
