// The built-in commands and triggers driven through guide steps: presses passed through to a node, touches,
// delays under a pause, panels opened by id, button clicks and the overlays opened for a step.
#include "GuideFixture.h"
#include "core/event/EventSystem.h"
#include "core/event/GEID.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "guide/params/UINodeFinder.h"

#include <gtest/gtest.h>

#include <string>

using namespace GuideTest;

namespace {

using Engine::ConsoleLevel;
using Vantrel::UIID;
using Vantrel::UIMgr;

// A common cell with one entry, so "#0" in a command cell hands over a finder for the button.
constexpr const char* kBtn = "UINodeFinder:MainPanel,Btn";

// Step 1 with the command cell over the common cell, then a waiting step 2.
std::vector<StepRow> Steps(const std::string& command, const std::optional<std::string>& common = kBtn,
                           const std::string& trigger = "EmptyTrigger") {
    // RecordingCommand does not finish by itself, so the guide rests at step 2. CurrentStepID() ==
    // 2 therefore proves that step 1 ended, and 1 that it is still waiting.
    return {{1, 1, trigger, command, common, 0}, {2, 1, "EmptyTrigger", "RecordingCommand", std::nullopt, 0}};
}

// Drives whole steps through published rows and simulated touches, then reads the current step,
// the click count and the panels' records of their openings.
class GuideCommandsTest : public GuideFixture {
protected:
    // Shows the test panel, counting the clicks its button receives; with `shielded` a full-screen panel on
    // top takes every real touch.
    void ShowPanel(bool shielded) {
        // The panel has to be opened first: Panel() gives null until it has been loaded.
        UIMgr::S().OpenPanel(UIID::MainPanel);
        button = Panel<UIID::MainPanel>()->transform()->Find("Btn")->GetComponent<Engine::Button>();
        // Each call adds one more listener, so after a second call on the same button object one
        // click would count twice.
        button->onClick().AddListener([this] { ++clicks; });
        if (shielded) UIMgr::S().OpenPanelTop(UIID::ShieldPanel);
        Frames(1);
    }
    void Tap(Engine::Vec2 at) {
        Press(at);
        Release(at);
    }

    // Not owned, and null until ShowPanel has run.
    Engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(GuideCommandsTest, APassThroughPressClicksTheNodeUnderTheOverlay) {
    // The shield takes the real touches, so a click counted here can only come from the command
    // passing the press on.
    ShowPanel(true);
    Publish({1}, Steps("ButtonHackCommand:#0"));
    StartTrack();
    Frames(1);
    // Released off the node: the press is dropped and the step goes on.
    Press(Centre("Btn"));
    Release(Centre("Other"));
    EXPECT_EQ(CurrentStepID(), 1);
    // Released on the node without a press that began there: nothing.
    Press(Centre("Other"));
    Release(Centre("Btn"));
    EXPECT_EQ(CurrentStepID(), 1);
    EXPECT_EQ(clicks, 0);
    // Pressed on a child of the node and released on it: one click, the overlay's touch taking none.
    Press(Centre("Btn/Label"));
    Release(Centre("Btn"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CurrentStepID(), 2);
}

// With needCheck 0 a press on the node ends the step wherever it is released, and no click is
// passed. With needCheck 1 the step ends just the same, but the click is passed only if the
// release is on the node too. A press that began on another node does nothing.
TEST_F(GuideCommandsTest, AnAutoJumpFinishesOnTheReleaseOfAPressOnTheNode) {
    struct Case {
        int needCheck;
        const char* press;
        const char* release;
        bool finished;
        int clicks;
    };
    const Case cases[] = {
        {0, "Btn", "Btn", true, 0},   {0, "Btn", "Other", true, 0},  {1, "Btn", "Btn", true, 1},
        {1, "Btn", "Other", true, 0}, {1, "Other", "Btn", false, 0},
    };
    ShowPanel(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.needCheck) + " " + c.press + " " + c.release);
        clicks = 0;
        Publish({1}, Steps("UIClipAutoJumpCommand:1,0|0,#0," + std::to_string(c.needCheck)));
        // A new service per case, so the step reached by the case before does not carry over.
        scene->RemoveComponent<GuideComponent>();
        scene->AddComponent<GuideComponent>();
        // The command registry belongs to the service and starts with the built-in classes alone,
        // so the recording command has to be added again before tracking starts.
        guide().RegisterGuideCommand<RecordingCommand>();
        StartTrack();
        ASSERT_TRUE(ShownOnTop(UIID::UIUnmaskPanel));
        // The panel adds one entry per opening, so the last one holds this case's arguments.
        const auto& args = Panel<UIID::UIUnmaskPanel>()->opens.back();
        ASSERT_EQ(args.size(), 3u) << "all values but needCheck";
        EXPECT_NE(ParamObject<UINodeFinder>(args, 2), nullptr);
        Frames(1);
        Press(Centre(c.press));
        Release(Centre(c.release));
        EXPECT_EQ(CurrentStepID() == 2, c.finished);
        EXPECT_EQ(clicks, c.clicks);
        // The overlay's life is tied to the step: it is gone once the step finished and still
        // shown while it waits.
        EXPECT_EQ(ShownOnTop(UIID::UIUnmaskPanel), !c.finished);
    }
}

TEST_F(GuideCommandsTest, WhatAPassedClickStartsAtOnceIsHeardByTheNextStep) {
    // The button starts a stage as it is clicked: the stage's start event comes inside the click.
    ShowPanel(true);
    // Send runs inside the click, so step 2 has to be listening by then. The command must
    // therefore finish its step before it passes the click on.
    button->onClick().AddListener([] { Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart); });
    for (const char* command : {"ButtonHackCommand:#0", "UIClipAutoJumpCommand:1,0|0,#0,1"}) {
        SCOPED_TRACE(command);
        Publish({1}, {{1, 1, "EmptyTrigger", command, kBtn, 0},
                      {2, 1, "EventTrigger:GameStart", "RecordingCommand", std::nullopt, 0}});
        scene->RemoveComponent<GuideComponent>();
        scene->AddComponent<GuideComponent>();
        guide().RegisterGuideCommand<RecordingCommand>();
        // The counter is static and would otherwise still hold the start from the first command.
        RecordingCommand::starts = 0;
        clicks = 0;
        StartTrack();
        Frames(1);
        Tap(Centre("Btn"));
        EXPECT_EQ(clicks, 1);
        // If the click were passed before the step finished, the event would find no trigger
        // listening and this would stay 0.
        EXPECT_EQ(RecordingCommand::starts, 1);
    }
}

TEST_F(GuideCommandsTest, PressCommandsWithoutANodeNeverFinish) {
    // Without the shield the tap really reaches the button, so the step stays open even though a
    // click happens.
    ShowPanel(false);
    for (const char* command :
         {"ButtonHackCommand:#0", "ButtonCommand:#0", "UIClipAutoJumpCommand:1,0|0,#0,1"}) {
        SCOPED_TRACE(command);
        // The node "Off" is inactive, and a finder gives no node for it.
        Publish({1}, Steps(command, "UINodeFinder:MainPanel,Off"));
        scene->RemoveComponent<GuideComponent>();
        scene->AddComponent<GuideComponent>();
        guide().RegisterGuideCommand<RecordingCommand>();
        StartTrack();
        Frames(2);
        Tap(Centre("Btn"));
        EXPECT_EQ(CurrentStepID(), 1);
    }
    // This looks at the last command of the loop, so the auto-jump has to stay at the end of the
    // list.
    EXPECT_TRUE(ShownOnTop(UIID::UIUnmaskPanel)) << "the auto-jump's overlay opens all the same";
}

TEST_F(GuideCommandsTest, OverlaysOpenOnTopWithTheSharedParametersAndCloseWithTheStep) {
    Publish(
        {1},
        Steps("GuideHandCommand:#1,#0;GuideTipCommand:#2,0|40,#0;UIClipCommand:1,0|0,#0;ScreenTouchCommand",
              "UINodeFinder:MainPanel,Btn;0|80;Press here"));
    // The common entries are 0 the finder, 1 "0|80" and 2 "Press here". The hand's "#1,#0" becomes
    // offset and finder, and the tip's "#2,0|40,#0" becomes text, offset and finder.
    StartTrack();
    for (UIID id : {UIID::GuideHandPanel, UIID::GuideTipPanel, UIID::UIUnmaskPanel})
        EXPECT_TRUE(ShownOnTop(id)) << static_cast<int>(id);
    const auto& hand = Panel<UIID::GuideHandPanel>()->opens.back();
    const auto& tip = Panel<UIID::GuideTipPanel>()->opens.back();
    const auto& clip = Panel<UIID::UIUnmaskPanel>()->opens.back();
    ASSERT_EQ(hand.size(), 2u);
    ASSERT_EQ(tip.size(), 3u);
    ASSERT_EQ(clip.size(), 3u);
    EXPECT_EQ(*ParamText(hand, 0), "0|80");
    EXPECT_EQ(*ParamText(tip, 0), "Press here");
    // One finder object reaches every overlay of the step.
    const auto finder = ParamObject<UINodeFinder>(hand, 1);
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(ParamObject<UINodeFinder>(tip, 2), finder);
    EXPECT_EQ(ParamObject<UINodeFinder>(clip, 2), finder);

    Frames(1);
    Tap({10, 10});
    // Only ScreenTouchCommand reacts to this tap. One finishing command ends the step for the
    // other three too.
    EXPECT_EQ(CurrentStepID(), 2);
    for (UIID id : {UIID::GuideHandPanel, UIID::GuideTipPanel, UIID::UIUnmaskPanel})
        EXPECT_FALSE(ShownOnTop(id)) << static_cast<int>(id);
    // Ending the step closes the panel exactly once.
    EXPECT_EQ(Panel<UIID::GuideHandPanel>()->closes, 1);
}

TEST_F(GuideCommandsTest, AnOverlayCommandWithoutValuesOpensItsPanelWithoutArguments) {
    Publish({1}, Steps("GuideHandCommand:;GuideTipCommand", std::nullopt));
    StartTrack();
    // Only the hand command warns: its colon leads to a SetParam call with an empty list, while
    // the tip command gets no call.
    EXPECT_TRUE(log.Contains(ConsoleLevel::Warning, "GuideHandCommand Init With Invalid Param."));
    ASSERT_TRUE(ShownOnTop(UIID::GuideHandPanel));
    EXPECT_TRUE(Panel<UIID::GuideHandPanel>()->opens.back().empty());
    EXPECT_TRUE(Panel<UIID::GuideTipPanel>()->opens.back().empty());
}

TEST_F(GuideCommandsTest, AScreenTouchFinishesOnThePressOrTheRelease) {
    struct Case {
        const char* command;
        bool onPress;
    };
    for (const Case c : {Case{"ScreenTouchCommand:1", true}, Case{"ScreenTouchCommand:0", false},
                         Case{"ScreenTouchCommand", false}, Case{"ScreenTouchCommand:", false}}) {
        SCOPED_TRACE(c.command);
        Publish({1}, Steps(c.command, std::nullopt));
        scene->RemoveComponent<GuideComponent>();
        scene->AddComponent<GuideComponent>();
        guide().RegisterGuideCommand<RecordingCommand>();
        StartTrack();
        Frames(1);
        Press({20, 30});
        // With the value 1 the step is over before the finger lifts. With 0, an empty list or no
        // parameters it waits for the release.
        EXPECT_EQ(CurrentStepID() == 2, c.onPress);
        Release({20, 30});
        // For the first case this also shows that the leftover release does not move the guide
        // past step 2.
        EXPECT_EQ(CurrentStepID(), 2);
    }
}

TEST_F(GuideCommandsTest, AScreenTouchIgnoresTheReleaseThatEndedTheStepBefore) {
    // The step before ends on a release twice over: through a pass-through press and through a button click.
    for (const char* before : {"ButtonHackCommand:#0", "ButtonCommand:#0"}) {
        SCOPED_TRACE(before);
        // Step 2 starts while the release that ended step 1 is still being handled. It must not
        // take that release as its own, or one tap would skip two steps.
        Publish({1}, {{1, 1, "EmptyTrigger", before, kBtn, 0},
                      {2, 1, "EmptyTrigger", "ScreenTouchCommand", std::nullopt, 0},
                      {3, 1, "EmptyTrigger", "RecordingCommand", std::nullopt, 0}});
        scene->RemoveComponent<GuideComponent>();
        scene->AddComponent<GuideComponent>();
        guide().RegisterGuideCommand<RecordingCommand>();
        UIMgr::S().CloseAllPanel();
        // Unshielded, because ButtonCommand needs the button's real click.
        ShowPanel(false);
        StartTrack();
        Frames(1);
        Tap(Centre("Btn"));
        EXPECT_EQ(CurrentStepID(), 2);
        // Two frames without a touch show that the old release is not picked up late either.
        Frames(2);
        EXPECT_EQ(CurrentStepID(), 2);
        Tap({20, 30});
        EXPECT_EQ(CurrentStepID(), 3);
    }
}

TEST_F(GuideCommandsTest, ADelayWaitsForScaledTimeAndAPauseHoldsItBack) {
    Publish({1}, Steps("PauseCommand;DelayCommand:2", std::nullopt));
    StartTrack();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    Frames(60 * 3);
    EXPECT_EQ(CurrentStepID(), 1) << "a delay on scaled time never ends under the pause";
    // Leaving the paused step restores the time scale. The scaled delay in the second half could
    // not end without that.
    guide().JumpGuide(1);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // Without the pause it ends after its seconds; a delay trigger counts real time also at time scale 0.
    Publish({2}, {{11, 2, "EmptyTrigger", "DelayCommand:0.5", std::nullopt, 0},
                  {12, 2, "DelayTrigger:1", "RecordingCommand", std::nullopt, 0}});
    scene->RemoveComponent<GuideComponent>();
    scene->AddComponent<GuideComponent>();
    guide().RegisterGuideCommand<RecordingCommand>();
    StartTrack();
    Frames(20);
    EXPECT_EQ(CurrentStepID(), 11);
    Frames(20);
    // Step 12 began somewhere within the last 20 frames, so part of its second may already have
    // passed when the scale drops to 0. Keep that in mind when changing the frame counts.
    ASSERT_EQ(CurrentStepID(), 12);
    Engine::Time::setTimeScale(0.0f);
    Frames(50);
    EXPECT_EQ(RecordingCommand::starts, 0);
    Frames(20);
    EXPECT_EQ(RecordingCommand::starts, 1);
}

TEST_F(GuideCommandsTest, OpenPanelOpensAPanelIdAndAlwaysFinishesTheStep) {
    struct Case {
        const char* values;
        bool opens;
        const char* logged;
    };
    // The id may be given by name or by number: "MainPanel" and "11" open the same panel. The
    // other rows log an error and open nothing.
    const Case cases[] = {
        {"Vantrel.UIID,MainPanel", true, nullptr},
        {"Vantrel.UIID,11", true, nullptr},
        {"Vantrel.UIID,NoSuchPanel", false, "NoSuchPanel"},
        // Only the panel ids: another enumeration is refused.
        {"Vantrel.GEID,GameStart", false, "Vantrel.GEID"},
        {"Vantrel.UIID", false, "OpenPanelCommand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        // Without this an error logged by an earlier case could satisfy the check below.
        log.Clear();
        UIMgr::S().CloseAllPanel();
        // The panel is null until first loaded, and its record can outlast a case, so the number
        // of openings is compared before and after.
        const std::size_t before = Panel<UIID::MainPanel>() ? Panel<UIID::MainPanel>()->opens.size() : 0;
        Publish({1}, Steps(std::string("OpenPanelCommand:") + c.values, std::nullopt));
        scene->RemoveComponent<GuideComponent>();
        scene->AddComponent<GuideComponent>();
        guide().RegisterGuideCommand<RecordingCommand>();
        StartTrack();
        // Reached without running a frame, also after an error: a wrong cell does not block the
        // guide.
        EXPECT_EQ(CurrentStepID(), 2);
        const std::size_t after = Panel<UIID::MainPanel>() ? Panel<UIID::MainPanel>()->opens.size() : 0;
        EXPECT_EQ(after > before, c.opens);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(ConsoleLevel::Error, c.logged));
        }
    }
}

TEST_F(GuideCommandsTest, AButtonStepEndsOnTheButtonsClickAndLetsItGo) {
    ShowPanel(false);
    // The fixture's own click counter is already attached, so the test compares with a baseline
    // instead of 0.
    const int listeners = button->onClick().listenerCount();
    Publish({1}, Steps("ButtonCommand:#0"));
    StartTrack();
    EXPECT_EQ(button->onClick().listenerCount(), listeners + 1);
    Frames(1);
    Tap(Centre("Other"));
    EXPECT_EQ(CurrentStepID(), 1);
    Tap(Centre("Btn"));
    EXPECT_EQ(CurrentStepID(), 2);
    EXPECT_EQ(clicks, 1);
    // The step takes its listener off again. If it stayed, later clicks would still call into the
    // finished step.
    EXPECT_EQ(button->onClick().listenerCount(), listeners);
}

TEST_F(GuideCommandsTest, AnEventStepStartsAtTheEventAndOnlyOnce) {
    Publish({1}, {{1, 1, "EventTrigger:GameStart", "RecordingCommand", std::nullopt, 0}});
    StartTrack();
    // Starting the guide only arms the trigger; the command waits for the event.
    EXPECT_EQ(RecordingCommand::starts, 0);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    // The second event arrives while the command is running and must not start it again.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    EXPECT_EQ(RecordingCommand::starts, 1);
    // This ends the only step of the guide, so the last event has no step left to start.
    RecordingCommand::started.back()->FinishStep();
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    EXPECT_EQ(RecordingCommand::starts, 1);
}

} // namespace
