// Entering a stage from the title: the stage loads behind the loading screen, never in a frame that still
// shows the screen the player tapped.
#include "app/ProgramFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Vantrel::UIID;

struct EntryFrame {
    bool loading;
    bool stage;
};

class StageEntryTest : public ProgramFixture {
protected:
    // From now on every frame notes what it shows, up to the first frame that shows the stage.
    void Watch() {
        frames.clear();
        (*app)->AddFrameCallback([this] {
            if (!frames.empty() && frames.back().stage) return;
            frames.push_back({Shown(UIID::LoadingPanel), Shown(UIID::GamingPanel)});
        });
    }
    std::vector<EntryFrame> FramesUntilTheStage() {
        app->StepUntil([&] { return !frames.empty() && frames.back().stage; }, 60 * 6);
        return frames;
    }

    std::vector<EntryFrame> frames;

    static void ExpectLoadedBehindTheLoadingScreen(const std::vector<EntryFrame>& frames) {
        ASSERT_GE(frames.size(), 2u);
        ASSERT_TRUE(frames.back().stage) << "the stage never showed";
        const EntryFrame& before = frames[frames.size() - 2];
        EXPECT_TRUE(before.loading) << "the frame before the stage does not show the loading screen";
        EXPECT_FALSE(before.stage);
        EXPECT_FALSE(frames.back().loading) << "the loading screen stays over the stage";
    }
};

TEST_F(StageEntryTest, TheFirstStageLoadsBehindTheLoadingScreenFromTheIntroAndTheTitle) {
    Launch();
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::IntroPanel); }, 120));
    const auto skipShown = [&] {
        const Engine::GameObject* skip = player->FindWidget("IntroPanel/SkipBtn");
        return skip != nullptr && skip->transform()->localScale().x >= 1.0f;
    };
    ASSERT_TRUE(app->StepUntil(skipShown, 120, 0.25));
    Watch();
    ASSERT_TRUE(player->TapWidget("IntroPanel/SkipBtn"));
    ExpectLoadedBehindTheLoadingScreen(FramesUntilTheStage());
    Close();

    // The second launch's Start resumes the stage in progress from the title.
    Launch();
    ASSERT_TRUE(WaitForStart());
    Watch();
    ASSERT_TRUE(player->TapWidget("StartBtn"));
    ExpectLoadedBehindTheLoadingScreen(FramesUntilTheStage());
}

} // namespace
