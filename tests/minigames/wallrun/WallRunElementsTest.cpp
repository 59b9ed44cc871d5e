// Every wall-run element's reaction to the runner (and to anything else), its Init and its Reset, on the
// real map; and the goal's win, once per game and cancelled by a restart.
#include "minigames/wallrun/WallRunFixture.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "minigames/wallrun/WallRunBarrier.h"
#include "minigames/wallrun/WallRunCoin.h"
#include "minigames/wallrun/WallRunEnd.h"
#include "minigames/wallrun/WallRunEnemy.h"
#include "minigames/wallrun/WallRunInvincible.h"
#include "minigames/wallrun/WallRunObject.h"
#include "minigames/wallrun/WallRunPanel.h"
#include "minigames/wallrun/WallRunSwitch.h"
#include "minigames/wallrun/WallRunSystem.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameTest {
namespace {

using WallRunElementsTest = WallRunFixture;

// The handlers are called directly while the systems are held, so each contact happens exactly
// once and when the test wants it. A hit costs 25: 100, then 75, then 50.
TEST_F(WallRunElementsTest, ABarrierHurtsUnlessTheRunnerIsInvincibleAndThenBreaks) {
    StartRunHeld();
    auto* barrier = Element<WallRunBarrier>("SpikesL1");
    barrier->OnTriggerEnter2D(*stranger);
    EXPECT_FLOAT_EQ(hud->hp, 100.0f) << "only the runner";
    barrier->OnTriggerEnter2D(*runnerCollider);
    EXPECT_FLOAT_EQ(hud->hp, 75.0f);
    EXPECT_TRUE(PictureOn("SpikesL1"));

    runner->SetInvincible(0.5f);
    // During invincibility the contact costs nothing but switches the barrier's picture off. Only
    // the picture goes: the handler keeps working, as the hit after the invincibility shows.
    barrier->OnTriggerEnter2D(*runnerCollider);
    EXPECT_FLOAT_EQ(hud->hp, 75.0f);
    EXPECT_FALSE(PictureOn("SpikesL1")) << "broken";
    // Longer than the 0.5 s of invincibility, so the next contact counts again.
    StepSeconds(0.6);
    barrier->OnTriggerEnter2D(*runnerCollider);
    EXPECT_FLOAT_EQ(hud->hp, 50.0f) << "a broken barrier hurts once invincibility is over";
    StartRunHeld();
    EXPECT_TRUE(PictureOn("SpikesL1"));
}

TEST_F(WallRunElementsTest, TheEnemyDropsForFreeAtFirstThenCostsEvenAgainstInvincibility) {
    StartRunHeld();
    auto* crow = Element<WallRunEnemy>("Crow");
    const Engine::Vec3 home = crow->transform()->localPosition();
    crow->OnTriggerEnter2D(*stranger);
    EXPECT_FALSE(crow->running);
    // The first contact only sets the enemy falling. Once it is running, each further contact
    // takes 25, and the invincibility given below does not prevent it.
    crow->OnTriggerEnter2D(*runnerCollider);
    EXPECT_TRUE(crow->running);
    EXPECT_FLOAT_EQ(hud->hp, 100.0f);
    StepSeconds(1.0);
    // The fall covers 1000 units in a second. A frame of 1/60 s is worth about 17 of them, so the
    // margin of 20 allows for one frame more or less.
    EXPECT_NEAR(crow->transform()->localPosition().y, home.y - 1000.0f, 20.0f);
    runner->SetInvincible(5.0f);
    crow->OnTriggerEnter2D(*runnerCollider);
    EXPECT_FLOAT_EQ(hud->hp, 75.0f);
    crow->OnTriggerEnter2D(*runnerCollider);
    EXPECT_FLOAT_EQ(hud->hp, 50.0f);

    StartRunHeld();
    EXPECT_EQ(crow->transform()->localPosition(), home) << "put back by the reset";
    EXPECT_FALSE(crow->running);
    // Waits on after the restart, so that a drop left over from the game before would be seen
    // moving the crow away from home.
    StepSeconds(1.5);
    EXPECT_EQ(crow->transform()->localPosition(), home) << "its drop is over";
}

TEST_F(WallRunElementsTest, ACoinPaysAtEveryEntryAndComesBackAtTheNextGame) {
    StartRunHeld();
    auto* coin = Element<WallRunCoin>("Coin2");
    const Engine::Vec3 home = coin->transform()->localPosition();
    int flights = 0;
    // The lambda refers to local variables of this test, so it must be unregistered before the
    // test returns. The checks in between use EXPECT, which does not return early.
    const auto token = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::AddCoinWithTween, [&](int, const Vantrel::EventParams& p) {
            EXPECT_EQ(std::any_cast<Engine::GameObject*>(p.at(0)), coin->gameObject());
            ++flights;
        });
    coin->OnTriggerEnter2D(*stranger);
    coin->OnTriggerEnter2D(*runnerCollider);
    coin->OnTriggerEnter2D(*runnerCollider);
    // Read before any frame has run: the coin is paid at the moment of contact and not when its
    // flight arrives, and the coin remains collectable while it flies.
    EXPECT_EQ(player->GoldCoin, 2) << "a collected coin pays again";
    EXPECT_EQ(flights, 2);
    StepSeconds(0.5);
    EXPECT_FALSE(PictureOn("Coin2"));
    EXPECT_EQ(hud->coinTxt->text(), "2");
    StartRunHeld();
    EXPECT_TRUE(PictureOn("Coin2"));
    // The flight carried the coin to the counter, so a new game has to bring back its place as
    // well as its picture.
    EXPECT_EQ(coin->transform()->localPosition(), home);
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::AddCoinWithTween, token);
}

TEST_F(WallRunElementsTest, TheSwitchSlidesItsBarrierAwayAndANewGameStopsTheSlide) {
    StartRunHeld();
    auto* lever = Element<WallRunSwitch>("Switch");
    Engine::Transform* barrier = MapChild("SlideBarrier")->transform();
    ASSERT_EQ(lever->barrier.get(), barrier);
    // The switch keeps the barrier's start in two dimensions; z is filled with 0 to compare it
    // with the barrier's full position.
    const Engine::Vec3 home{lever->barrierInitPos.x, lever->barrierInitPos.y, 0.0f};
    EXPECT_EQ(barrier->localPosition(), home);
    lever->OnTriggerEnter2D(*stranger);
    // Gives a slide wrongly started by the stranger time to show.
    StepSeconds(0.2);
    EXPECT_EQ(barrier->localPosition(), home);
    lever->OnTriggerEnter2D(*runnerCollider);
    EXPECT_FALSE(PictureOn("Switch"));
    StepSeconds(1.0);
    // After one second the barrier is halfway between its home and kSlideTo, so the restart below
    // interrupts a slide that still has a good part to go.
    EXPECT_NEAR(barrier->localPosition().x, (home.x + WallRunSwitch::kSlideTo) / 2, 15.0f);
    StartRunHeld();
    EXPECT_TRUE(PictureOn("Switch"));
    EXPECT_EQ(barrier->localPosition(), home);
    StepSeconds(1.5);
    EXPECT_EQ(barrier->localPosition(), home) << "the slide of the game before stopped";
}

TEST_F(WallRunElementsTest, TheInvinciblePickupProtectsForItsTime) {
    StartRunHeld();
    auto* pickup = Element<WallRunInvincible>("Invincible");
    // The time comes from the map. It must be positive, or the checks just before and just after
    // its end would have nothing between them.
    ASSERT_GT(pickup->time, 0.0f);
    pickup->OnTriggerEnter2D(*stranger);
    EXPECT_FALSE(runner->Invincible());
    pickup->OnTriggerEnter2D(*runnerCollider);
    EXPECT_TRUE(runner->Invincible());
    EXPECT_FALSE(PictureOn("Invincible"));
    // Stops 0.1 s before the end; the next wait passes it by 0.1 s, so the two checks enclose the
    // moment at which the protection runs out.
    StepSeconds(pickup->time - 0.1);
    EXPECT_TRUE(runner->Invincible());
    StepSeconds(0.2);
    EXPECT_FALSE(runner->Invincible());
    StartRunHeld();
    EXPECT_TRUE(PictureOn("Invincible"));
}

TEST_F(WallRunElementsTest, TheGoalWinsOnceAndEnds15SecondsOfRealTimeLater) {
    // The game has to run here, not be held, because the runner must go on climbing after the
    // goal.
    StartRun();
    auto* goal = Element<WallRunEnd>("Goal");
    goal->OnTriggerEnter2D(*stranger);
    EXPECT_FALSE(GameMgr::S().subGamingData->bPass);
    goal->OnTriggerEnter2D(*runnerCollider);
    EXPECT_TRUE(GameMgr::S().subGamingData->bPass);
    EXPECT_FALSE(System()->mapMoveSystem->bUpdate) << "the map stopped following";
    const float y = runner->transform()->localPosition().y;
    const float onScreen = runner->transform()->position().y;
    // Ten frames of 1/60 s at a climb of 900 give 150 units. With the map no longer following, the
    // same 150 appear on screen, hence the limit of 100 in both checks.
    Step(10);
    EXPECT_GT(runner->transform()->localPosition().y, y + 100.0f) << "the runner climbs on";
    EXPECT_GT(runner->transform()->position().y, onScreen + 100.0f) << "and up the view";
    goal->OnTriggerEnter2D(*runnerCollider);
    // Scaled time stands still from here on, so the end can only come from a delay counted in real
    // time.
    Engine::Time::setTimeScale(0.0f);
    // Together with the ten frames before it, this makes about 1.37 s since the goal, still inside
    // the delay of 1.5 s; the next 0.2 s go past it.
    StepSeconds(1.2);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    StepSeconds(0.2);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Over);
    EXPECT_TRUE(Shown(static_cast<int>(Vantrel::UIID::SubGameOverPanel)));
    // Long enough for an end started by the second entry to arrive as well, if there were one.
    StepSeconds(2.0);
    EXPECT_EQ(overs, 1) << "a second entry started no second end";
}

TEST_F(WallRunElementsTest, ARestartCancelsThePendingEndOfTheGoal) {
    StartRunHeld();
    auto* goal = Element<WallRunEnd>("Goal");
    goal->OnTriggerEnter2D(*runnerCollider);
    Step(10);
    goal->OnTriggerEnter2D(*runnerCollider);
    StepSeconds(0.5);
    StageDataMgr::S().RestartSubmissionStage();
    EXPECT_FALSE(GameMgr::S().subGamingData->bPass);
    // More than two seconds have now passed since the goal, well over its delay, and the new game
    // is neither ended nor marked as won.
    StepSeconds(1.5);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming) << "the new game goes on";
    EXPECT_EQ(overs, 0);
}

TEST_F(WallRunElementsTest, AMapWithoutARunnerBuildsNoGame) {
    StartRunHeld();
    // The panel is already loaded, so the next start meets the map with its runner switched off.
    // Start is called directly, because StartRun would go on to Take, which asserts that a panel
    // and a runner exist.
    runner->gameObject()->SetActive(false);
    Start(1, 2);
    EXPECT_TRUE(console->Contains("WallRun: WallRunPanel has no active \"Map\" with a runner"));
    EXPECT_FALSE(Shown(static_cast<int>(Vantrel::UIID::WallRunPanel)));
    EXPECT_NE(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_EQ(System(), nullptr);
}

} // namespace
} // namespace MiniGameTest
