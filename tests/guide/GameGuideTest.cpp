// The game's guide classes, run in steps of the guide engine: the module's registration, the HP trigger and
// its coins, the placeholder triggers, the dialogue command with its mask and the state check on a scene
// object.
#include "GuideFixture.h"
#include "core/app/ApplicationMgr.h"
#include "core/event/EventSystem.h"
#include "core/event/GEID.h"
#include "engine/GameObject.h"
#include "guide/GuideModule.h"
#include "guide/commands/CheckStateCommand.h"
#include "guide/triggers/StageTrigger.h"
#include "stage/data/PlayerData.h"
#include "stage/runtime/BaseController.h"

#include <gtest/gtest.h>

#include <vector>

using Vantrel::EventSystem;
using Vantrel::GEID;
using Vantrel::UIID;

namespace GuideTest {
namespace {

class GameGuide : public GuideFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since loading the module with no GuideComponent in place
        // leaves it at Inited.
        GuideFixture::SetUp();
        module.OnInit();
        module.OnLoad();
        PlayerData::S = &player;
    }
    void TearDown() override {
        // The player is a member of this fixture, so the global pointer is cleared before it can
        // dangle.
        PlayerData::S = nullptr;
        GuideFixture::TearDown();
    }
    // Guide 1: step 1 with the trigger cell and a recording command, then step 2 with a recording command.
    void RunStep(const std::string& trigger, const std::string& command = "RecordingCommand",
                 const std::optional<std::string>& common = std::nullopt) {
        // The first number of a row is the step and the second its guide. Step 2 starts without
        // waiting for an event, so a finished step 1 shows up as a current step of 2.
        Publish({1}, {{1, 1, trigger, command, common, 0},
                      {2, 1, "EmptyTrigger", "RecordingCommand", std::nullopt, 0}});
        StartTrack();
    }
    static void Send(GEID key) { EventSystem::S().Send(key); }

    GuideModule module;
    PlayerData player;
};

TEST_F(GameGuide, TheModuleRegistersTheGameClassesOnceTheServiceIsAwake) {
    EXPECT_EQ(module.Priority(), 10);
    EXPECT_FALSE(module.NeedUpdate());
    EXPECT_EQ(module.moduleState(), Vantrel::AbstractModule::ModuleState::Loaded);
    for (const char* trigger : {"SubTrigger", "TipsTrigger", "StageTrigger", "CheckHPTrigger"})
        EXPECT_TRUE(GuideTriggerFactory::S().Contains(trigger)) << trigger;
    for (const char* command : {"DialogueCommand", "CheckStateCommand", "RemoveTipsCommand"})
        EXPECT_TRUE(GuideCommandFactory::S().Contains(command)) << command;

    GuideComponent* awake = GuideComponent::S;
    // Takes the service away for a second module only, and puts it back before the checks so that
    // later code finds it again.
    GuideComponent::S = nullptr;
    GuideModule early;
    early.OnInit();
    early.OnLoad();
    GuideComponent::S = awake;
    EXPECT_EQ(early.moduleState(), Vantrel::AbstractModule::ModuleState::Inited);
    EXPECT_TRUE(log.Contains("GuideModule: the guide service is not awake"));
}

TEST_F(GameGuide, TheHPOfferGives700CoinsOnEachOpeningWithNoHP) {
    player.BaseHp = 1;
    player.GoldCoin = 50;
    // The resource bars refresh on this event; the coins seen at each refresh.
    std::vector<int> shown;
    // The listener captures locals by reference, so it has to be unregistered before this test
    // returns.
    const Vantrel::ListenerToken bars = EventSystem::S().Register(
        GEID::UpdateShowData, [&](int, const Vantrel::EventParams&) { shown.push_back(player.GoldCoin); });
    RunStep("CheckHPTrigger");
    Send(GEID::OpenAddHPPanel);
    EXPECT_EQ(player.GoldCoin, 50) << "with HP left nothing happens";
    EXPECT_EQ(RecordingCommand::starts, 0);

    player.BaseHp = 0;
    // With no HP left the opening pays at once: 50 + 700 = 750.
    Send(GEID::OpenAddHPPanel);
    EXPECT_EQ(player.GoldCoin, 750);
    EXPECT_EQ(RecordingCommand::starts, 1) << "the step's commands start";
    // The second opening pays again, 750 + 700 = 1450, but the step's command is not started a
    // second time.
    Send(GEID::OpenAddHPPanel);
    EXPECT_EQ(player.GoldCoin, 1450) << "each opening while the step runs gives 700 more";
    EXPECT_EQ(RecordingCommand::starts, 1);

    // Ending the step must detach the trigger, so the next opening pays nothing although HP is
    // still 0.
    RecordingCommand::started.back()->FinishStep();
    Send(GEID::OpenAddHPPanel);
    EXPECT_EQ(player.GoldCoin, 1450) << "not once the step has ended";
    EXPECT_EQ(shown, (std::vector<int>{750, 1450})) << "the bars refresh after each payment";
    EventSystem::S().UnRegister(GEID::UpdateShowData, bars);
}

TEST_F(GameGuide, PlaceholderTriggersNeverStartTheirCommands) {
    for (const char* trigger : {"StageTrigger:1,2,3,Main", "SubTrigger:x", "TipsTrigger"}) {
        // The counter is static, so it is reset for each trigger.
        RecordingCommand::starts = 0;
        RunStep(trigger);
        for (GEID key :
             {GEID::GameStart, GEID::GameStartWithGuide, GEID::OpenGameOverPanel, GEID::OpenAddHPPanel})
            Send(key);
        Frames(2);
        EXPECT_EQ(RecordingCommand::starts, 0) << trigger;
        EXPECT_EQ(CurrentStepID(), 1) << trigger;
        // Ends the guide so that the next pass starts again from step 1.
        guide().Shutdown();
    }
    // Checked before the bad values below, which log errors on purpose.
    EXPECT_FALSE(log.Contains(Engine::ConsoleLevel::Error, "Trigger"));

    StageTrigger stage;
    // Values are counted from 0. The first gives 4, "x" stops the reading, and so "6" and "Main"
    // are never taken.
    stage.SetParam({std::string("4"), std::string("x"), std::string("6"), std::string("Main")});
    EXPECT_EQ(stage.targetParStage, 4);
    EXPECT_EQ(stage.targetChildStage, -1) << "a failure keeps the defaults from there on";
    EXPECT_EQ(stage.targetDialogue, -1);
    EXPECT_EQ(stage.stageType, "");
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, "StageTrigger: value 1 is not a number: x"));
    // Two good values and then a gap: the first two are stored before the missing third is
    // reported.
    stage.SetParam({std::string("7"), std::string("8")});
    EXPECT_EQ(stage.targetChildStage, 8);
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, "StageTrigger: value 2 is missing"));
}

TEST_F(GameGuide, TheDialogueCommandEndsAtTheFirstStageStartAndClosesItsMask) {
    // Each pass lets a different one of the two events come first, so either must be able to end
    // the step.
    for (const GEID first : {GEID::GameStart, GEID::GameStartWithGuide}) {
        RunStep("EmptyTrigger", "DialogueCommand:3,Main,1.5");
        EXPECT_EQ(CurrentStepID(), 1);
        EXPECT_TRUE(Vantrel::UIMgr::S().GetPanelLoaded(UIID::MaskPanel)->gameObject()->activeSelf());
        Send(first);
        EXPECT_EQ(CurrentStepID(), 2);
        EXPECT_FALSE(Vantrel::UIMgr::S().GetPanelLoaded(UIID::MaskPanel)->gameObject()->activeSelf())
            << "the mask it opened is closed";
        // Step 2's command has already started here, so the count is compared with this value
        // rather than with 0.
        const int starts = RecordingCommand::starts;
        // Sends the event that ended the step once more as well as the other one; neither may move
        // the guide on.
        Send(GEID::GameStart);
        Send(GEID::GameStartWithGuide);
        EXPECT_EQ(CurrentStepID(), 2) << "the other event no longer reaches it";
        EXPECT_EQ(RecordingCommand::starts, starts);
        guide().Shutdown();
    }
    // The third value is left out, which must be reported as an error.
    RunStep("EmptyTrigger", "DialogueCommand:3,Main");
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, "DialogueCommand needs a stage id"));
}

class StateCheck : public GameGuide {
protected:
    // A scene object in the test panel at "Scene/7" in state 0.
    BaseController* MakeObject() {
        // The object names must match the path "Scene/7" that the tests give to the node finder.
        Vantrel::AbstractPanel* panel = Vantrel::UIMgr::S().GetPanel(UIID::MainPanel);
        Engine::GameObject* scene = Engine::GameObject::CreateUI("Scene", panel->transform());
        Engine::GameObject* object = Engine::GameObject::CreateUI("7", scene->transform());
        return object->AddComponent<BaseController>();
    }
};

TEST_F(StateCheck, TheStepEndsInTheFirstFrameTheObjectIsInTheState) {
    BaseController* object = MakeObject();
    // The 2 in the command is the awaited state, so passing through state 1 must not end the step.
    RunStep("EmptyTrigger", "CheckStateCommand:#0,2", "UINodeFinder:MainPanel,Scene/7");
    Frames(3);
    EXPECT_EQ(CurrentStepID(), 1);
    object->Turn2AppointState(1);
    Frames(2);
    EXPECT_EQ(CurrentStepID(), 1);
    object->Turn2AppointState(2);
    // One frame is enough once the state is right.
    Frames(1);
    EXPECT_EQ(CurrentStepID(), 2);
}

TEST_F(StateCheck, TheObjectIsLookedUpWhenTheStepStartsAndWaitedFor) {
    // The guide is registered before the object exists.
    Publish({1},
            {{1, 1, "EventTrigger:GameStart", "CheckStateCommand:#0,1", "UINodeFinder:MainPanel,Scene/7", 0},
             {2, 1, "EmptyTrigger", "RecordingCommand", std::nullopt, 0}});
    // Step 1 waits for GameStart, so its command starts only with the event sent next, while the
    // object is still missing.
    StartTrack();
    Send(GEID::GameStart);
    Frames(3);
    EXPECT_EQ(CurrentStepID(), 1);
    EXPECT_TRUE(log.Contains("CheckStateCommand: no scene object for step 1"));
    // Emptied so that a repeated message in the following frames would show.
    log.Clear();
    Frames(3);
    EXPECT_FALSE(log.Contains("CheckStateCommand")) << "logged once";
    // Created after the command started, so the check has to keep looking for it on later frames.
    BaseController* object = MakeObject();
    object->Turn2AppointState(1);
    Frames(1);
    EXPECT_EQ(CurrentStepID(), 2);
}

// A per-frame callback ahead of the check's: once armed, it brings the object to state 2 and ends the step
// through another command, in the same frame pass that still calls the check.
BaseController* s_Object = nullptr;
bool s_Armed = false;
void EndStepAndReachState() {
    if (!s_Armed) return;
    // Disarmed first, so it acts in a single frame only.
    s_Armed = false;
    s_Object->Turn2AppointState(2);
    // The first recording command started belongs to step 1, next to the state check.
    RecordingCommand::started.front()->FinishStep();
}

TEST_F(StateCheck, AfterItsStepHasEndedItFinishesNothing) {
    s_Object = MakeObject();
    // Added before the track starts, so it runs ahead of the check within a frame. In the opposite
    // order the check would still see state 0 and the case would not arise.
    const auto early = Vantrel::UpdateCallback::Of(&EndStepAndReachState);
    Vantrel::ApplicationMgr::S().AddOnUpdate(early);
    // Step 1 holds two commands, so one can end it while the other is still checking. Step 3 is
    // there to expose a wrong second finish, which would move the guide from 2 to 3.
    Publish({1}, {{1, 1, "EmptyTrigger", "CheckStateCommand:#0,2;RecordingCommand",
                   "UINodeFinder:MainPanel,Scene/7", 0},
                  {2, 1, "EmptyTrigger", "RecordingCommand", std::nullopt, 0},
                  {3, 1, "EmptyTrigger", "RecordingCommand", std::nullopt, 0}});
    StartTrack();
    // A frame with the callback unarmed lets the check run once while its step is still active.
    Frames(1);
    s_Armed = true;
    // In this frame the step ends and the object reaches the awaited state before the check's turn
    // comes.
    Frames(1);
    EXPECT_EQ(CurrentStepID(), 2);
    Frames(2);
    EXPECT_EQ(CurrentStepID(), 2) << "the ended check finished nothing";
    Vantrel::ApplicationMgr::S().RemoveOnUpdate(early);
}

} // namespace
} // namespace GuideTest
