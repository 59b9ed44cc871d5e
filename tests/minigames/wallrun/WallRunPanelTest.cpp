// The wall-run panel: its opening state, the hit table (health, bar, sound, shake, blink or the loss) and
// the end of a game taking no more hits.
#include "minigames/wallrun/WallRunFixture.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "minigames/wallrun/WallRunEnd.h"
#include "minigames/wallrun/WallRunObject.h"
#include "minigames/wallrun/WallRunPanel.h"
#include "services/audio/AudioMgr.h"
#include "services/audio/AudioUnit.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameTest {
namespace {

// Hits travel through the global event system, not a direct call, so a hit here also exercises the
// panel's subscription. The hud, the runner and the overs count are inherited from the fixture.
class WallRunPanelTest : public WallRunFixture {
protected:
    // The default is one float, the form the panel accepts; passing {} sends an event with no
    // parameters at all.
    void Hit(std::vector<std::any> param = {std::any(WallRunPanel::kHitDamage)}) {
        Vantrel::EventSystem::S().Send(Vantrel::GEID::WallRunSubHP, param);
    }
    float Bar() const { return hud->hpSlider->value(); }
    bool Shaking() const { return hud->transform()->localPosition() != Engine::Vec3::zero(); }
};

TEST_F(WallRunPanelTest, ItOpensWithFullHealthTheCoinsAndTheRowsMusic) {
    player->GoldCoin = 7;
    StartRunHeld();
    EXPECT_FLOAT_EQ(hud->hp, 100.0f);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(hud->coinTxt->text(), "7");
    const Vantrel::AudioUnit* music = Vantrel::AudioMgr::S().GetMainAudioUnit();
    // A missing unit compares as an empty name, so the test fails here without dereferencing null.
    EXPECT_EQ(music ? music->audioName() : std::string(), "BGM_Run");
}

TEST_F(WallRunPanelTest, FourHitsEmptyTheBarAndTheFourthLosesWithoutABlink) {
    StartRunHeld();
    // Each hit costs 25 of 100, so the bar reads 0.75, 0.5 and 0.25.
    const float health[] = {75, 50, 25};
    for (const float left : health) {
        Hit();
        EXPECT_FLOAT_EQ(hud->hp, left);
        EXPECT_FLOAT_EQ(Bar(), left / 100.0f);
        EXPECT_NE(runner->subHPIndex, -1) << "the runner blinks";
        Step(3);
        EXPECT_TRUE(Shaking());
        // 1.1 s outlasts the shake, so in the next round Shaking() can only answer for that
        // round's own hit.
        StepSeconds(1.1);
        EXPECT_EQ(hud->transform()->localPosition(), Engine::Vec3::zero()) << "back in place after the shake";
        EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    }
    // The hold is lifted first, so that the stopped bRunning below is the loss's doing and not
    // left over from the held start.
    SystemMgr::S().SetPause(false);
    Hit();
    EXPECT_FLOAT_EQ(hud->hp, 0.0f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_EQ(runner->subHPIndex, -1) << "no blink";
    EXPECT_FALSE(SystemMgr::S().bRunning);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Over);
    EXPECT_FALSE(GameMgr::S().subGamingData->bPass);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(Shown(static_cast<int>(Vantrel::UIID::SubGameOverPanel)));
    Step(3);
    EXPECT_TRUE(Shaking()) << "the last hit shakes too";

    // A fifth hit would bring the health to -25 and report a second loss if the panel still took
    // it.
    Hit();
    EXPECT_FLOAT_EQ(hud->hp, 0.0f);
    EXPECT_EQ(overs, 1) << "the game ends once";
}

TEST_F(WallRunPanelTest, ASecondHitWithinASecondRestartsTheBlinkFromOpaque) {
    StartRunHeld();
    Hit();
    StepSeconds(0.15);
    ASSERT_FLOAT_EQ(Alpha(), 0.5f);
    // The second hit lands 0.35 s after the first, in the middle of its blink.
    StepSeconds(0.2);
    Hit();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(hud->hp, 50.0f);
    // Five dips to 0.5, each followed by a return to 1; a first blink still running would disturb
    // this sequence.
    EXPECT_EQ(BlinkAlphas(), (std::vector<float>{0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1}))
        << "a whole blink from the second hit";
    StepSeconds(0.5);
    EXPECT_EQ(hud->transform()->localPosition(), Engine::Vec3::zero());
}

TEST_F(WallRunPanelTest, AHitWithoutADamageOrAfterTheGoalCostsNothing) {
    StartRunHeld();
    Hit({});
    // 25 is an int here, and std::any only gives up a value as its exact type, so it is no float
    // damage.
    Hit({std::any(25)});
    EXPECT_FLOAT_EQ(hud->hp, 100.0f);
    EXPECT_TRUE(console->Contains("a hit whose damage is no float is ignored"));

    Element<WallRunEnd>("Goal")->OnTriggerEnter2D(*runnerCollider);
    // Four hits would empty a full bar, so the untouched 100 shows that none of them counted.
    for (int i = 0; i < 4; ++i)
        Hit();
    EXPECT_FLOAT_EQ(hud->hp, 100.0f) << "a won game takes no hits";
    StepSeconds(1.6);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(GameMgr::S().subGamingData->bPass) << "reported as the win it was";
}

TEST_F(WallRunPanelTest, ClosedItNoLongerHearsHits) {
    StartRunHeld();
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::WallRunPanel);
    Hit();
    EXPECT_FLOAT_EQ(hud->hp, 100.0f);
    // A panel subscribed twice after reopening would take 50 from one hit, not 25.
    StartRunHeld();
    Hit();
    EXPECT_FLOAT_EQ(hud->hp, 75.0f) << "open again, once";
}

} // namespace
} // namespace MiniGameTest
