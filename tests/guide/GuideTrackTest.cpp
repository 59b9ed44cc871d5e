// The queue of guides, the steps of a guide one at a time, the resume points and key steps kept in the
// preferences, and the analytics events of step starts and finishes.
#include "GuideFixture.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "services/prefs/PrefsRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GuideTest;

namespace {

using Engine::ConsoleLevel;
using Vantrel::PrefsRecord;

// A step of guide `guide` that waits for nothing and runs a recording command, which the test finishes.
StepRow Waiting(int id, int guide = 1, int keyFrame = 0) {
    return {id, guide, "EmptyTrigger", "RecordingCommand", std::nullopt, keyFrame};
}
// A step that runs through at once: its command opens nothing and finishes it inside its own start.
StepRow Instant(int id, int guide = 1, int keyFrame = 0) {
    return {id, guide, "EmptyTrigger", "OpenPanelCommand:Vantrel.UIID,NoSuchPanel", std::nullopt, keyFrame};
}

class GuideTrackTest : public GuideFixture {
protected:
    // The test finishes the running step through its last started command.
    void FinishCurrent() {
        ASSERT_FALSE(RecordingCommand::started.empty());
        RecordingCommand::started.back()->FinishStep();
    }
    // The ids of the steps the queue runs, finishing each as it starts, until none runs.
    std::vector<int> RunThrough() {
        std::vector<int> ran;
        for (int i = 0; i < 20 && Current(); ++i) {
            ran.push_back(CurrentStepID());
            FinishCurrent();
        }
        return ran;
    }
};

TEST_F(GuideTrackTest, AGuideRunsItsStepsInOrderFromItsResumePoint) {
    Publish({1}, {Waiting(3), Waiting(5), Waiting(7)});
    EXPECT_EQ(GuideComponent::GetGuideLastStep(1), 2);
    EXPECT_EQ(GuideComponent::GetGuideLastStep(9), -1) << "no step rows";
    StartTrack();
    EXPECT_EQ(RunThrough(), (std::vector<int>{3, 5, 7}));
    EXPECT_TRUE(StoredFinished(1));
    EXPECT_TRUE(guide().trackingGuideList.empty());
    EXPECT_EQ(events.back(), "All_Guide_Finish");
    EXPECT_TRUE(log.Contains("#Guide Start:1"));
    EXPECT_TRUE(log.Contains("m_LastFinishStepID///////7"));
    EXPECT_TRUE(log.Contains("#Guide Finish:1"));
    EXPECT_TRUE(log.Contains("All Guide Finish."));
}

TEST_F(GuideTrackTest, TheStoredKeyStepIsTheLastKeyStepReached) {
    Publish({1}, {Waiting(3), Waiting(5, 1, 1), Waiting(7), Waiting(9, 1, 1)});
    PrefsRecord::S().SetInt(GuideComponent::GetLastKeyStepKey(1), 5);
    StartTrack();
    EXPECT_EQ(CurrentStepID(), 7) << "the key step itself is not run again";
    FinishCurrent();
    EXPECT_EQ(StoredKeyStep(1), 5);
    FinishCurrent();
    EXPECT_EQ(StoredKeyStep(1), 9);
    EXPECT_TRUE(StoredFinished(1));
}

TEST_F(GuideTrackTest, KeyStepsAreFoundByScanningBackFromTheFinishedStep) {
    struct Case {
        int keyFrame; // of step 2
        int stored;   // before step 3 finishes
        int expected; // after
    };
    // Rows 1 (key), 2, 3: finishing 3 stores the last key step at or before it, never a smaller one.
    for (const Case c : {Case{0, 0, 1}, Case{2, 0, 2}, Case{1, 0, 2}, Case{0, 1, 1}}) {
        SCOPED_TRACE(c.keyFrame);
        Publish({1}, {Waiting(1, 1, 1), Waiting(2, 1, c.keyFrame), Waiting(3)});
        PrefsRecord::S().SetInt(GuideComponent::GetLastKeyStepKey(1), c.stored);
        auto guide = std::make_unique<Guide>(1);
        guide->RegisterTrack();
        GuideComponent::SaveStep(*guide->steps().back());
        EXPECT_EQ(StoredKeyStep(1), c.expected);
    }
    // A step of its own key frame 1 stores itself; nothing goes backwards.
    PrefsRecord::S().SetInt(GuideComponent::GetLastKeyStepKey(1), 3);
    auto guide = std::make_unique<Guide>(1);
    guide->RegisterTrack();
    EXPECT_TRUE(guide->steps().empty()) << "every step is at or before the stored key";
    GuideStep first(1);
    first.setGuide(guide.get());
    GuideComponent::SaveStep(first);
    EXPECT_EQ(StoredKeyStep(1), 3);
}

TEST_F(GuideTrackTest, FinishingAGuideStartsTheNextInTheSameCall) {
    Publish({1, 2}, {Waiting(1), Waiting(11, 2)});
    StartTrack();
    events.clear();
    FinishCurrent();
    EXPECT_EQ(Head()->guideID(), 2);
    EXPECT_EQ(CurrentStepID(), 11);
    EXPECT_EQ(events, (std::vector<std::string>{"Guide=1/Finish_1", "Guide=11/Start_11"}));
}

TEST_F(GuideTrackTest, StepsThatRunThroughAtOnceReportStartBeforeFinish) {
    Publish({1, 2}, {Instant(1), Instant(2), Instant(11, 2), Waiting(12, 2)});
    StartTrack();
    EXPECT_EQ(events, (std::vector<std::string>{"Guide=1/Start_1", "Guide=1/Finish_1", "Guide=2/Start_2",
                                                "Guide=2/Finish_2", "Guide=11/Start_11", "Guide=11/Finish_11",
                                                "Guide=12/Start_12"}));
    EXPECT_TRUE(StoredFinished(1));
    ASSERT_EQ(guide().trackingGuideList.size(), 1u);
    EXPECT_EQ(CurrentStepID(), 12);
}

TEST_F(GuideTrackTest, AGuideFinishedInAnEarlierRunIsNeverQueued) {
    Publish({1}, {Waiting(1)});
    PrefsRecord::S().SetBool(GuideComponent::GetGuideKey(1), true);
    StartTrack();
    EXPECT_TRUE(guide().trackingGuideList.empty());
    EXPECT_TRUE(events.empty()) << "\"All_Guide_Finish\" is not sent again";
    EXPECT_EQ(RecordingCommand::starts, 0);
}

TEST_F(GuideTrackTest, AGuideWithNoStepLeftIsSkipped) {
    // Guide 1 has no rows; guide 2 was run up to its last step, which is a key step, without being marked.
    Publish({1, 2, 3}, {Waiting(21, 2, 1), Waiting(31, 3)});
    PrefsRecord::S().SetInt(GuideComponent::GetLastKeyStepKey(2), 21);
    StartTrack();
    ASSERT_NE(Head(), nullptr);
    EXPECT_EQ(Head()->guideID(), 3);
    EXPECT_EQ(CurrentStepID(), 31);
    EXPECT_TRUE(log.Contains(ConsoleLevel::Warning, "Guide 1 has no step left"));
    EXPECT_TRUE(log.Contains(ConsoleLevel::Warning, "Guide 2 has no step left"));
    EXPECT_FALSE(StoredFinished(1));
}

TEST_F(GuideTrackTest, AStepWithoutCommandsIsLoggedAndWaits) {
    Publish({1}, {{1, 1, "EmptyTrigger", "NoSuchCommand", std::nullopt, 0}});
    StartTrack();
    EXPECT_TRUE(log.Contains(ConsoleLevel::Error, "GuideStep 1 has no command"));
    EXPECT_EQ(CurrentStepID(), 1);
}

TEST_F(GuideTrackTest, JumpingAQueuedGuideMarksItAndLetsTheRunningOneGoOn) {
    Publish({1, 2, 3}, {Waiting(1), Waiting(21, 2), Waiting(31, 3)});
    StartTrack();
    guide().JumpGuide(2);
    EXPECT_TRUE(StoredFinished(2));
    EXPECT_EQ(CurrentStepID(), 1);
    FinishCurrent();
    EXPECT_EQ(Head()->guideID(), 3) << "the jumped guide is not run";
}

TEST_F(GuideTrackTest, JumpingTheRunningGuideEndsItsStepAndStartsTheNext) {
    Publish({1, 2}, {{1, 1, "EmptyTrigger", "PauseCommand;RecordingCommand", std::nullopt, 0},
                     Waiting(2),
                     Waiting(21, 2)});
    StartTrack();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    RecordingCommand* stale = RecordingCommand::started.back();
    guide().JumpGuide(1);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the step's commands were stopped";
    EXPECT_TRUE(StoredFinished(1));
    EXPECT_EQ(CurrentStepID(), 21);
    // A late finish from the jumped step changes nothing.
    stale->FinishStep();
    EXPECT_EQ(CurrentStepID(), 21);
    EXPECT_FALSE(StoredFinished(2));

    guide().JumpGuide(2);
    EXPECT_TRUE(guide().trackingGuideList.empty());
    EXPECT_EQ(events.back(), "All_Guide_Finish");
}

TEST_F(GuideTrackTest, AnEndedStepStartsNoCommandAgain) {
    // Both triggers are ready at once: the first one's call runs the commands, and the open command ends the
    // step before the command written after it, and before the second trigger starts.
    Publish({1},
            {{1, 1, "EmptyTrigger;EmptyTrigger",
              "RecordingCommand;OpenPanelCommand:Vantrel.UIID,NoSuchPanel;RecordingCommand", std::nullopt, 0},
             Waiting(2)});
    StartTrack();
    EXPECT_EQ(RecordingCommand::starts, 2) << "step 1's first command, then step 2's";
    EXPECT_EQ(CurrentStepID(), 2);
    // Step 1 calls its commands' start no more, whatever its triggers report.
    GuideStep& first = *Head()->steps().front();
    first.CheckAllTriggerState();
    first.OnAllTriggerEvent(true);
    EXPECT_EQ(RecordingCommand::starts, 2);
}

TEST_F(GuideTrackTest, ALateFinishFromAnEarlierStepIsIgnored) {
    // Two commands of step 1 finish in the same frame: the second finish must not end step 2.
    Publish({1}, {{1, 1, "EmptyTrigger", "ScreenTouchCommand:1;ScreenTouchCommand:1", std::nullopt, 0},
                  {2, 1, "EmptyTrigger", "ScreenTouchCommand:1", std::nullopt, 0},
                  Waiting(3)});
    StartTrack();
    Frames(1);
    Press({10, 10});
    EXPECT_EQ(CurrentStepID(), 2);
    Release({10, 10});
    Press({10, 10});
    EXPECT_EQ(CurrentStepID(), 3);
}

TEST_F(GuideTrackTest, AFinishFromAPerFrameCallbackCanEndTheGuideAndStartTheNext) {
    // The touch command's own callback ends its step, its guide and starts the next guide's step.
    Publish({1, 2}, {{1, 1, "EmptyTrigger", "ScreenTouchCommand", std::nullopt, 0},
                     {21, 2, "EmptyTrigger", "ScreenTouchCommand", std::nullopt, 0}});
    StartTrack();
    Frames(1);
    Press({10, 10});
    Release({10, 10});
    EXPECT_EQ(CurrentStepID(), 21);
    Press({10, 10});
    Release({10, 10});
    EXPECT_TRUE(guide().trackingGuideList.empty());
    EXPECT_TRUE(StoredFinished(1) && StoredFinished(2));
}

TEST_F(GuideTrackTest, ProgressSurvivesTheServiceAndStoredTextsReadAsDefaults) {
    Publish({1}, {Waiting(1, 1, 1), Waiting(2), Waiting(3)});
    StartTrack();
    FinishCurrent();
    FinishCurrent();
    EXPECT_EQ(StoredKeyStep(1), 1);
    // The service goes with a step running; a new one resumes after the key step.
    scene->RemoveComponent<GuideComponent>();
    scene->AddComponent<GuideComponent>();
    guide().RegisterGuideCommand<RecordingCommand>();
    StartTrack();
    EXPECT_EQ(CurrentStepID(), 2);

    PrefsRecord::S().SetString(GuideComponent::GetLastKeyStepKey(5), "not a number");
    PrefsRecord::S().SetFloat(GuideComponent::GetGuideKey(5), 2.0f);
    EXPECT_EQ(StoredKeyStep(5), 0);
    EXPECT_FALSE(GuideComponent::IsGuideFinish(5));
    EXPECT_EQ(GuideComponent::GetGuideKey(12), "guide_12");
    EXPECT_EQ(GuideComponent::GetLastKeyStepKey(12), "guidekey_12");
}

} // namespace
