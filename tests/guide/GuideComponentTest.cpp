/*
 * Wakes a GuideComponent in a headless scene and checks the registries it fills, then drives the
 * trigger classes directly, without guide steps. The constructor registers the types before the
 * component is added, because waking up builds the name tables from them. The trigger tests follow
 * one life cycle: SetParam, then Start with a callback, then isReady and the number of calls, and
 * where needed Finish. Time moves only through app.Step, so delays are exact sums of frame
 * lengths.
 */
#include "guide/GuideComponent.h"
#include "core/entity/Scene.h"
#include "core/event/EventSystem.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/Time.h"
#include "guide/GuideFactories.h"
#include "guide/GuideTypes.h"
#include "guide/commands/PauseCommand.h"
#include "guide/triggers/DelayTrigger.h"
#include "guide/triggers/EmptyTrigger.h"
#include "guide/triggers/EventTrigger.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantrel;

namespace {

namespace Other {
// A second class of a built-in command's simple name.
class PauseCommand : public AbstractGuideCommand {};
} // namespace Other

class GuideComponentTest : public ::testing::Test {
protected:
    GuideComponentTest() {
        TypeList module;
        RegisterCoreTypes(module);
        RegisterGuideTypes(module);
        AssemblySystem::S().Add(module);
        scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                              nullptr);
        guide = scene->AddComponent<GuideComponent>();
    }
    // The destructor body runs before the members are destroyed, so the scene goes down while the
    // app and the log capture still exist.
    ~GuideComponentTest() override { scene->Dispose(); }

    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture log;
    std::shared_ptr<Scene> scene;
    // Owned by the scene; the pointer dangles after RemoveComponent until a test assigns the new
    // component.
    GuideComponent* guide = nullptr;
};

TEST_F(GuideComponentTest, WakingUpFillsTheThreeRegistriesByClassName) {
    EXPECT_EQ(GuideComponent::S, guide);
    for (const char* name : {"ButtonHackCommand", "DelayCommand", "GuideTipCommand", "GuideHandCommand",
                             "ScreenTouchCommand", "UIClipCommand", "PauseCommand", "MonoFuncCall",
                             "OpenPanelCommand", "ButtonCommand", "UIClipAutoJumpCommand"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(GuideCommandFactory::S().Create(name), nullptr);
    }
    for (const char* name : {"DelayTrigger", "EventTrigger", "EmptyTrigger"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(GuideTriggerFactory::S().Create(name), nullptr);
    }
    // MonoFuncCall is listed here and among the commands, since it serves both as a command and as
    // a parameter object.
    for (const char* name : {"UINodeFinder", "MonoFuncCall"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(RuntimeParamFactory::S().Create(name), nullptr);
    }
    // Names are exact and case-sensitive, and each registry holds only its own contract.
    EXPECT_EQ(GuideCommandFactory::S().Create("delaycommand"), nullptr);
    EXPECT_EQ(GuideCommandFactory::S().Create("EmptyTrigger"), nullptr);
    // The key is the bare class name; a name with its namespace is not found.
    EXPECT_EQ(GuideTriggerFactory::S().Create("Vantrel.EventTrigger"), nullptr);
    EXPECT_EQ(RuntimeParamFactory::S().Create("DelayCommand"), nullptr);

    scene->RemoveComponent<GuideComponent>();
    EXPECT_EQ(GuideComponent::S, nullptr);
}

TEST_F(GuideComponentTest, ASecondClassOfANameIsWarnedAboutAndTheFirstStays) {
    // Both classes reduce to the key "PauseCommand" although their namespaces differ.
    guide->RegisterGuideCommand<Other::PauseCommand>();
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Warning, "Already Add Creator for :PauseCommand"));
    // The cast tells the two classes apart, which a null check could not do.
    EXPECT_NE(dynamic_cast<::PauseCommand*>(GuideCommandFactory::S().Create("PauseCommand").get()), nullptr);

    // The registries belong to the service: the next one starts from the built-in classes alone.
    scene->RemoveComponent<GuideComponent>();
    log.Clear();
    guide = scene->AddComponent<GuideComponent>();
    EXPECT_FALSE(log.Contains(Engine::ConsoleLevel::Warning, "Already Add Creator"));
}

TEST_F(GuideComponentTest, AnEmptyTriggerIsReadyAndCallsTheStepBackAtOnce) {
    EmptyTrigger trigger;
    int calls = 0;
    // The callback runs inside Start, so a caller must be ready for it before Start returns.
    trigger.Start([&] { ++calls; });
    EXPECT_TRUE(trigger.isReady());
    EXPECT_EQ(calls, 1);
}

TEST_F(GuideComponentTest, ADelayTriggerCountsRealTimeAlsoWhileTheGameIsPaused) {
    DelayTrigger trigger;
    trigger.SetParam({std::string("0.5")});
    int calls = 0;
    trigger.Start([&] { ++calls; });
    Engine::Time::setTimeScale(0.0f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; the next 10 bring it to 0.6 s.
    app.Step(20, 0.02);
    EXPECT_FALSE(trigger.isReady());
    app.Step(10, 0.02);
    EXPECT_TRUE(trigger.isReady());
    EXPECT_EQ(calls, 1);
    // The time scale is global, so it is put back for whatever runs afterwards.
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(GuideComponentTest, AFinishedDelayTriggerNoLongerCallsBack) {
    auto trigger = std::make_unique<DelayTrigger>();
    trigger->SetParam({std::string("0.1")});
    int calls = 0;
    trigger->Start([&] { ++calls; });
    trigger->Finish();
    // 0.2 s pass, twice the delay, so a timer still alive would have fired.
    app.Step(10, 0.02);
    EXPECT_TRUE(trigger->isReady());
    EXPECT_EQ(calls, 0);

    // A trigger that goes away before its timer leaves nothing behind to fire.
    auto early = std::make_unique<DelayTrigger>();
    early->SetParam({std::string("0.1")});
    early->Start([&] { ++calls; });
    // The callback holds a reference to a local variable, so destroying the trigger has to cancel
    // its timer.
    early.reset();
    app.Step(10, 0.02);
    EXPECT_EQ(calls, 0);
}

TEST_F(GuideComponentTest, AnEventTriggerHearsTheEventItNames) {
    struct Case {
        std::string param;
        GEID sent;
        bool logged;
    };
    // An event is named by its name or its number, as 37 for OpenAddHPPanel. An unknown name is
    // logged, and the trigger then listens for AddItemData.
    for (const Case& c : {Case{"GameStart", GEID::GameStart, false}, Case{"37", GEID::OpenAddHPPanel, false},
                          Case{"NoSuchEvent", GEID::AddItemData, true}}) {
        SCOPED_TRACE(c.param);
        log.Clear();
        EventTrigger trigger;
        trigger.SetParam({c.param});
        EXPECT_EQ(log.Contains(Engine::ConsoleLevel::Error, c.param), c.logged);
        int calls = 0;
        trigger.Start([&] { ++calls; });
        EXPECT_FALSE(trigger.isReady());
        EventSystem::S().Send(c.sent, EventParams{});
        EventSystem::S().Send(c.sent, EventParams{std::string("any argument")});
        EXPECT_TRUE(trigger.isReady());
        // The trigger calls back at each event, whatever its arguments. Starting only once is left
        // to the step.
        EXPECT_EQ(calls, 2);
        trigger.Finish();
        EventSystem::S().Send(c.sent, EventParams{});
        // Finish unsubscribes, so the third event leaves the count at 2.
        EXPECT_EQ(calls, 2);
    }
}

} // namespace
