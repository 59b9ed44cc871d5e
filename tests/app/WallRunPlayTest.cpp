// The wall-run side mission in the real program, played by injected taps: started through the stage flow's
// own entry once the title shows (what the chapter screen's marker and the main menu's button call), won by
// three leaps past the spikes with its coins, lost by four hits when the cat never leaps, and played again
// from the result's Retry.
#include "SideMissionFixture.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "services/audio/AudioMgr.h"
#include "services/audio/AudioUnit.h"
#include "services/config/tables/SubMissionTable.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace fs = std::filesystem;
using Vantrel::UIID;
using Vantrel::UIMgr;

namespace {

// Heights of the runner (map units) at which the winning run leaps: before the first spikes on the left,
// between the spikes of both walls, and before the last spikes on the left.
constexpr float kLeaps[] = {450.0f, 2450.0f, 4200.0f};

class WallRunPlayTest : public SideMissionFixture {
protected:
    bool StartRow(int chapter, int stage) { return StartSideMission(chapter, stage, UIID::WallRunPanel); }
    Engine::Transform* Runner() const { return player->FindWidget("WallRunPanel/Map/Runner")->transform(); }
    // A tap in the middle of the screen.
    void Tap() { player->TapAt(Engine::Canvas::WorldToScreen({0.0f, 0.0f, 0.0f})); }
    // Leaps when the runner has climbed to each height; false when it never gets there.
    bool LeapAt(std::initializer_list<float> heights) {
        for (const float height : heights) {
            if (!app->StepUntil([&] { return Runner()->localPosition().y >= height; }, 600)) return false;
            Tap();
        }
        return true;
    }
    float Health() const {
        return player->FindWidget("WallRunPanel/Top/HpBar")->GetComponent<Engine::Slider>()->value();
    }
};

TEST_F(WallRunPlayTest, ThreeLeapsPastTheSpikesWinTheClimbWithItsCoins) {
    ASSERT_TRUE(StartRow(1, 2));
    const Vantrel::AudioUnit* music = Vantrel::AudioMgr::S().GetMainAudioUnit();
    EXPECT_EQ(music ? music->audioName() : std::string(), "BGM_Run");
    EXPECT_EQ(Label("WallRunPanel/Top/Tip"), "Tap to leap to the other wall");
    ASSERT_TRUE(LeapAt({kLeaps[0], kLeaps[1], kLeaps[2]}));
    ASSERT_TRUE(WaitOver());
    EXPECT_TRUE(Pass());
    EXPECT_FLOAT_EQ(Health(), 1.0f) << "no spikes touched";
    player->Wait(30);
    EXPECT_TRUE(Shown(UIID::SubGameOverPanel));
    EXPECT_FALSE(Shown(UIID::GameOverToast));
    EXPECT_EQ(Label("SubGameOverPanel/Window/Title"), "You made it!");
    EXPECT_EQ(Label("SubGameOverPanel/Window/Coins/Text"), "6");
    EXPECT_EQ(Label("WallRunPanel/Top/Coins/Text"), "6") << "each coin flew to the count";
    EXPECT_GT(Runner()->position().y, 667.0f) << "the cat climbed on out of view";
}

TEST_F(WallRunPlayTest, WithoutALeapFourSpikesLoseTheClimbAndRetryPlaysItAgain) {
    ASSERT_TRUE(StartRow(1, 2));
    ASSERT_TRUE(WaitOver(400));
    EXPECT_FALSE(Pass());
    EXPECT_FLOAT_EQ(Health(), 0.0f);
    const float stopped = Runner()->localPosition().y;
    player->Wait(40);
    EXPECT_FLOAT_EQ(Runner()->localPosition().y, stopped) << "the game is over";
    EXPECT_TRUE(Shown(UIID::GameOverToast));
    ASSERT_TRUE(player->TapWidget("GameOverToast/Window/BackBtn"));
    EXPECT_EQ(Label("SubGameOverPanel/Window/Title"), "Not this time");

    ASSERT_TRUE(player->TapWidget("SubGameOverPanel/Window/RetryBtn"));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_FALSE(Shown(UIID::SubGameOverPanel));
    EXPECT_FLOAT_EQ(Health(), 1.0f);
    EXPECT_LT(Runner()->localPosition().y, 0.0f) << "from the start of the climb";
    ASSERT_TRUE(LeapAt({kLeaps[0], kLeaps[1], kLeaps[2]}));
    ASSERT_TRUE(WaitOver());
    EXPECT_TRUE(Pass()) << "the retried climb is won";
}

TEST_F(WallRunPlayTest, TheMainMenusRowPlaysTheSameClimb) {
    ASSERT_TRUE(StartRow(2, 1));
    EXPECT_EQ(GameMgr::S().subGamingData->tdSubMission->Chapter, 2);
    ASSERT_TRUE(WaitOver(400));
    EXPECT_FALSE(Pass());
    EXPECT_FLOAT_EQ(Health(), 0.0f);
}

// With QUORVANE_SCREENSHOTS naming a folder, the wall-run during its climb is saved there as a PNG file.
TEST_F(WallRunPlayTest, Gallery) {
    const char* dir = std::getenv("QUORVANE_SCREENSHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "QUORVANE_SCREENSHOTS names no folder";
    Close();
    frame = {250, 445};
    Launch();
    ASSERT_TRUE(StartRow(1, 2));
    ASSERT_TRUE(LeapAt({kLeaps[0], kLeaps[1]}));
    player->Wait(12);
    EXPECT_TRUE(app->app().SaveScreenshot((fs::path(dir) / "20_wallrun_game.png").string()));
}

} // namespace
