// The demo guide in the real program, from a first launch (through the introduction) and through restarts,
// by injected input only: it waits on the title for the start button, holds stage 1-1 still until the first
// touch, resumes after its key step and, once finished, never starts again.
#include "ProgramFixture.h"
#include "engine/Time.h"
#include "guide/GuideComponent.h"
#include "services/prefs/PrefsRecord.h"
#include "stage/panels/IGamingScenes.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GuideDemoTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!IsSkipped()) Launch();
    }
    void Relaunch() {
        Close();
        log.Clear();
        Launch();
    }

    static int KeyStep() { return Vantrel::PrefsRecord::S().GetInt(GuideComponent::GetLastKeyStepKey(1), 0); }
    static bool Finished() { return GuideComponent::IsGuideFinish(1); }
    static bool Paused() { return Engine::Time::timeScale() == 0.0f; }
    static bool AtFirstScene() { return IGamingScenes::S && IGamingScenes::S->curScene() == "Enter"; }
    // Steps until stage 1-1 shows its first scene and the game is paused; false when that never happens.
    bool WaitForPausedStage() {
        return app->StepUntil([] { return AtFirstScene() && Paused(); }, 60 * 20);
    }
    // A tap on the middle of the screen.
    void TapScreen() {
        player->TapAt({static_cast<float>(frame.first) / 2, static_cast<float>(frame.second) / 2});
        player->Wait(5);
    }

    TestSupport::ConsoleCapture log;
};

TEST_F(GuideDemoTest, TheGuideWaitsOnTheTitleAndHoldsTheFirstStageUntilATap) {
    ASSERT_TRUE(WaitForTitle());
    EXPECT_TRUE(log.Contains("#Guide Start:1"));
    EXPECT_TRUE(log.Contains("#GuideStep Start:1"));
    player->WaitSeconds(5);
    EXPECT_FALSE(log.Contains("#GuideStep Finish:1")) << "the title step waits for the start button";
    EXPECT_EQ(KeyStep(), 0);

    ASSERT_TRUE(player->TapWidget("StartBtn"));
    EXPECT_TRUE(log.Contains("#GuideStep Finish:1"));
    EXPECT_EQ(KeyStep(), 1);
    ASSERT_TRUE(PassIntro());
    ASSERT_TRUE(WaitForPausedStage()) << "stage 1-1 starts paused";
    EXPECT_TRUE(log.Contains("#GuideStep Start:2"));
    player->WaitSeconds(3);
    EXPECT_TRUE(Paused()) << "and stays so";
    EXPECT_FALSE(Finished());

    TapScreen();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(log.Contains("#Guide Finish:1"));
    EXPECT_TRUE(log.Contains("All Guide Finish."));
    EXPECT_TRUE(Finished());
}

TEST_F(GuideDemoTest, ARestartResumesAfterTheKeyStepAndAFinishedGuideNeverStarts) {
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(PassIntro());
    ASSERT_TRUE(WaitForPausedStage());

    // Closed during the pause: the next launch resumes with the step after the title's key step.
    Relaunch();
    ASSERT_TRUE(WaitForTitle());
    EXPECT_TRUE(log.Contains("#GuideStep Start:2"));
    EXPECT_FALSE(log.Contains("#GuideStep Start:1"));
    EXPECT_FALSE(Paused());
    ASSERT_TRUE(player->TapWidget("StartBtn"));
    ASSERT_TRUE(WaitForPausedStage()) << "the resumed stage is held still as well";
    TapScreen();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Finished());

    Relaunch();
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(app->StepUntil(AtFirstScene, 60 * 20));
    player->WaitSeconds(2);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(log.Contains("#Guide Start:"));
    EXPECT_FALSE(log.Contains("#GuideStep Start:"));
}

} // namespace
