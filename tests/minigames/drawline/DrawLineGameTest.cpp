// The draw-line game on its real map: built by the stage flow's starter, won by a stroke, lost by a fall, and
// restarted with nothing of the last game left running.
#include "minigames/MiniGameFixture.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "minigames/drawline/DrawLinePanel.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/drawline/LineObject.h"
#include "services/ui/UIID.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameTest {
namespace {

using Vantrel::UIID;

// The stroke under the cat's flight off the spring that sends it to the trampoline, and from there through
// the coins into the goal.
constexpr Engine::Vec2 kWinFrom{150.0f, 300.0f};
constexpr Engine::Vec2 kWinTo{350.0f, 300.0f};

class DrawLineGameTest : public MiniGameFixture {
protected:
    bool Over() const { return GameMgr::S().GameState() == GameState::Over; }
    bool Pass() const { return GameMgr::S().subGamingData->bPass; }
    bool WaitOver(int frames = 900) {
        return app().StepUntil([&] { return Over(); }, frames);
    }
};

TEST_F(DrawLineGameTest, TheStarterOpensThePanelAndRunsTheGameOnItsMap) {
    Start();
    ASSERT_NE(Hud(), nullptr);
    EXPECT_TRUE(Shown(int(UIID::DrawLinePanel)));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    ASSERT_EQ(SystemMgr::S().runningSystemList.size(), 1u);
    EXPECT_TRUE(SystemMgr::S().bRunning);
    const Engine::Vec3 cat = Cat()->transform()->localPosition();
    EXPECT_FLOAT_EQ(cat.x, 0.0f);
    EXPECT_FLOAT_EQ(cat.y, 260.0f);
    EXPECT_NEAR(Line()->transform()->localPosition().y, -407.0f, 1.5f) << "the starting line";
    EXPECT_EQ((*player->submissionData.submissionDataMap[1])[1].FreePlayTime, 1);
}

TEST_F(DrawLineGameTest, AStrokeUnderTheFlightLeadsThroughTheCoinsIntoTheGoal) {
    Start();
    Stroke(kWinFrom, kWinTo);
    ASSERT_TRUE(WaitOver());
    EXPECT_TRUE(Pass());
    EXPECT_TRUE(Cat()->InGoal());
    EXPECT_EQ(player->GoldCoin, 3) << "the three coins on the way up";
    EXPECT_TRUE(Shown(int(UIID::SubGameOverPanel)));
    EXPECT_FALSE(Shown(int(UIID::GameOverToast))) << "no toast after a win";
    EXPECT_LT(Map()->transform()->localPosition().y, -1000.0f) << "the map followed the climb";
    const float lastTime = float(Hud()->lastTime);
    StepSeconds(3.0);
    EXPECT_EQ(float(Hud()->lastTime), lastTime) << "the countdown stopped at the goal";
}

TEST_F(DrawLineGameTest, WithoutStrokesTheSpringThrowsTheCatOutOfTheView) {
    Start();
    ASSERT_TRUE(WaitOver(600));
    EXPECT_FALSE(Pass());
    EXPECT_TRUE(Shown(int(UIID::SubGameOverPanel)));
    EXPECT_TRUE(Shown(int(UIID::GameOverToast)));
    EXPECT_FALSE(SystemMgr::S().bRunning);
    EXPECT_EQ(Hud()->AddTimeOnOffer(), 0) << "a fall is no time-out";
}

TEST_F(DrawLineGameTest, ARestartDuringTheGoalsDelayEndsNothingOfTheOldGame) {
    Start();
    Stroke(kWinFrom, kWinTo);
    // The lift ends and its real-time delay runs; the restart comes in the middle of either.
    for (const double wait : {0.5, 1.0}) {
        ASSERT_TRUE(app().StepUntil([&] { return Cat()->InGoal(); }, 600));
        StepSeconds(wait);
        Start();
        EXPECT_FALSE(Pass()) << wait;
        EXPECT_FALSE(Cat()->InGoal()) << wait;
        EXPECT_TRUE(MapChild("Goal")->GetComponent<Engine::BoxCollider2D>()->enabled()) << wait;
        StepSeconds(0.5);
        EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming) << wait;
        Stroke(kWinFrom, kWinTo);
    }
    ASSERT_TRUE(WaitOver());
    EXPECT_TRUE(Pass()) << "the third game is won on its own";
}

TEST_F(DrawLineGameTest, ARestartBringsBackCollectedCoinsAndCancelsTheCatsTimers) {
    Start();
    Stroke(kWinFrom, kWinTo);
    Engine::GameObject* coin = MapChild("Coin1");
    // Taken during the trampoline's rise: the rise lock and the laugh are both pending.
    ASSERT_TRUE(app().StepUntil([&] { return !coin->GetComponent<Engine::Image>()->enabled(); }, 600));
    ASSERT_NE(Cat()->riseIndex, -1);
    ASSERT_NE(Cat()->laughIndex, -1);
    Start();
    EXPECT_TRUE(coin->GetComponent<Engine::Image>()->enabled());
    EXPECT_NEAR(coin->transform()->localPosition().y, 950.0f, 0.01f) << "back where it was";
    EXPECT_EQ(Cat()->riseIndex, -1);
    EXPECT_EQ(Cat()->laughIndex, -1);
    EXPECT_FALSE(Cat()->lockImg);
    SystemMgr::S().SetPause(true);
    Cat()->SetShowSprite(Cat()->upSprite);
    StepSeconds(2.0);
    EXPECT_EQ(Cat()->showImage->sprite(), Cat()->upSprite) << "no timer of the last game changes the picture";
}

} // namespace
} // namespace MiniGameTest
