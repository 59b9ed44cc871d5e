// The wall-run cat on the real map: its climb under the map follow, its leaps from wall to wall by taps
// (none from the blocking UI), its spin, its climbing pictures, its invincibility and its blink.
#include "minigames/wallrun/WallRunFixture.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "minigames/wallrun/RunWall.h"
#include "minigames/wallrun/WallRunObject.h"
#include "minigames/wallrun/WallRunPanel.h"
#include "minigames/wallrun/WallRunSystem.h"
#include "services/ui/UIMgr.h"

namespace MiniGameTest {
namespace {

class WallRunObjectTest : public WallRunFixture {
protected:
    // Measured inside the map, so a climb shows up here even while the scrolling map keeps the
    // runner still on screen.
    Engine::Vec3 At() const { return runner->transform()->localPosition(); }
    Engine::Vec3 Angles() const { return runner->showImage->transform()->rawLocalEulerAngles(); }
    // A tap in the middle of the view, on nothing that blocks it.
    void TapView() { Tap(ViewToScreen({0.0f, 0.0f})); }
    // Steps until the runner has landed; false after `frames`.
    bool Land(int frames = 90) {
        // The jumping flag falls when the runner meets a wall, so the wait ends at the landing
        // itself and not after a fixed flight time.
        return app().StepUntil([&] { return !runner->jumping; }, frames);
    }
};

TEST_F(WallRunObjectTest, WithoutATapItClimbsAt900AndKeepsItsPlaceOnScreen) {
    StartRun();
    const Engine::Vec3 start = At();
    EXPECT_NEAR(start.x, -286.0f, 0.01f);
    EXPECT_NEAR(start.y, -210.0f, 0.01f);
    const float onScreen = runner->transform()->position().y;
    // Thirty frames of 1/60 s are half a second, and 900 * 0.5 = 450. The map goes down by the
    // same 450, which is why the place on screen does not change.
    Step(30);
    EXPECT_NEAR(At().y - start.y, 450.0f, 0.5f);
    EXPECT_NEAR(At().x, start.x, 0.01f);
    EXPECT_NEAR(runner->transform()->position().y, onScreen, 0.5f) << "the map scrolled as much";
    EXPECT_NEAR(Map()->transform()->localPosition().y, -450.0f, 0.5f);
}

TEST_F(WallRunObjectTest, ATapLeapsToTheOtherWallGainingThreeQuartersOfTheWidth) {
    StartRun();
    Step(2);
    const Engine::Vec3 from = At();
    // In the air the runner goes 1200 sideways and still 900 up, so it gains 900 / 1200 = 0.75 of
    // the width it crosses: 560 across would mean 420 up.
    TapView();
    ASSERT_TRUE(runner->jumping);
    EXPECT_FLOAT_EQ(runner->CurrentSpeed().x, 1200.0f) << "the first leap goes right";
    EXPECT_EQ(runner->showImage->sprite(), runner->rotateSprite);
    TapView();
    EXPECT_FLOAT_EQ(runner->CurrentSpeed().x, 1200.0f) << "a tap in the air does nothing";
    ASSERT_TRUE(Land());
    const Engine::Vec3 to = At();
    EXPECT_GT(to.x - from.x, 540.0f);
    EXPECT_NEAR(to.y - from.y, 0.75f * (to.x - from.x), 0.01f);
    EXPECT_EQ(Angles(), (Engine::Vec3{0.0f, 180.0f, 0.0f})) << "mirrored on the right wall";
    // Landing puts the spin angle at one step and not at zero, so rotZ is not a sign of a runner
    // at rest.
    EXPECT_FLOAT_EQ(runner->rotZ, WallRunObject::kSpinStep);
    EXPECT_FLOAT_EQ(runner->CurrentSpeed().x, 1200.0f) << "the speed keeps its sign until the next tap";

    // The stored sideways speed is still 1200 here, but on the wall it does not move the runner.
    // It only tells the next tap which way to turn: the tap flips the sign.
    Step(3);
    EXPECT_NEAR(At().x, to.x, 0.01f) << "climbing straight up";
    TapView();
    EXPECT_FLOAT_EQ(runner->CurrentSpeed().x, -1200.0f);
    ASSERT_TRUE(Land());
    // At 1200 a frame covers 20 units, so the contact can come a little before or after the exact
    // start position.
    EXPECT_NEAR(At().x, -286.0f, 30.0f);
    EXPECT_EQ(Angles(), Engine::Vec3::zero()) << "upright on the left wall";
}

TEST_F(WallRunObjectTest, TheSpinTurns20DegreesEachFrameWhateverItsLength) {
    StartRun();
    Engine::InputInjector::PointerMove(ViewToScreen({0.0f, 0.0f}));
    // The press is injected by hand, without Tap, so that the test itself chooses the length of
    // the frame that handles it. The leap starts on the press, before the release.
    Engine::InputInjector::PointerDown(ViewToScreen({0.0f, 0.0f}));
    app().Step(1, 1.0 / 120.0);
    EXPECT_FLOAT_EQ(Angles().z, 20.0f);
    Engine::InputInjector::PointerUp(ViewToScreen({0.0f, 0.0f}));
    // Half as long, double and a quarter of one another's scale, yet each frame adds 20: 40, 60,
    // 80. A spin tied to time would give three different steps.
    const double lengths[] = {1.0 / 30.0, 1.0 / 240.0, 1.0 / 60.0};
    float expected = 20.0f;
    for (const double dt : lengths) {
        app().Step(1, dt);
        expected += 20.0f;
        // All four frames together last 0.0625 s, which is 75 units at 1200, far from the other
        // wall. The runner must still be in the air, since landing would reset the angle.
        ASSERT_TRUE(runner->jumping);
        EXPECT_FLOAT_EQ(Angles().z, expected) << dt;
    }
}

TEST_F(WallRunObjectTest, ClimbingPicturesAlternateEveryTenthOfASecondOfScaledTime) {
    StartRun();
    ASSERT_NE(runner->run1Sprite, nullptr);
    ASSERT_NE(runner->run2Sprite, nullptr);
    EXPECT_EQ(runner->showImage->sprite(), runner->run1Sprite);
    std::vector<int> changes;
    Engine::SpritePtr shown = runner->showImage->sprite();
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        if (runner->showImage->sprite() == shown) continue;
        EXPECT_NE(runner->showImage->sprite(), shown);
        shown = runner->showImage->sprite();
        changes.push_back(frame);
    }
    ASSERT_GE(changes.size(), 8u);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // A tenth of a second is six frames at 60 a second; a seventh is allowed for when rounding
        // lets the time fall just short. At seven frames apart, 60 frames still hold the eight
        // changes asked for above.
        EXPECT_GE(changes[i] - changes[i - 1], 6);
        EXPECT_LE(changes[i] - changes[i - 1], 7);
    }
    Engine::Time::setTimeScale(0.0f);
    const float y = At().y;
    // Twenty frames would bring about three changes in running time, so an unchanged picture shows
    // that the scaled clock drives it.
    Step(20);
    EXPECT_EQ(runner->showImage->sprite(), shown) << "no scaled time, no change";
    EXPECT_FLOAT_EQ(At().y, y);
}

TEST_F(WallRunObjectTest, TheSettingsButtonAndTheSettingsShadeStartNoLeap) {
    StartRun();
    const Engine::Vec2 button =
        Engine::Canvas::WorldToScreen(hud->transform()->Find("Top/SettingBtn")->position());
    // One tap does two jobs: it opens the settings, which stop scaled time, and it must not also
    // reach the runner as a leap.
    Tap(button);
    EXPECT_TRUE(Shown(static_cast<int>(Vantrel::UIID::SettingPanel)));
    EXPECT_FALSE(runner->jumping);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    TapView();
    EXPECT_FALSE(runner->jumping) << "the shade of the settings";
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::SettingPanel);
    // The same tap at the same point now leaps, which shows that the shade, and not the place of
    // the tap, held back the one before.
    TapView();
    EXPECT_TRUE(runner->jumping);
}

TEST_F(WallRunObjectTest, InvincibilityTakenAgainRestartsItsFullTimeOnRealTime) {
    StartRunHeld();
    Engine::GameObject* overlay = runner->wudiImage->gameObject();
    EXPECT_FALSE(overlay->activeSelf());
    runner->SetInvincible(1.0f);
    EXPECT_TRUE(runner->Invincible());
    EXPECT_TRUE(overlay->activeSelf());
    StepSeconds(0.6);
    // The second pickup replaces the first timer and does not add to it: the end moves from 1.0 s
    // to 1.6 s after the first pickup.
    runner->SetInvincible(1.0f);
    Engine::Time::setTimeScale(0.0f);
    StepSeconds(0.6);
    EXPECT_TRUE(runner->Invincible()) << "1.2 s after the first pickup, 0.6 s after the second";
    // Now 1.1 s after the second pickup, all of it with scaled time at zero, so only a timer on
    // real time can have run out.
    StepSeconds(0.5);
    EXPECT_FALSE(runner->Invincible()) << "real time runs while the game is paused";
    EXPECT_FALSE(overlay->activeSelf());
    // An index of -1 stands for no timer, so a finished invincibility leaves nothing behind for a
    // later start or reset to stop.
    EXPECT_EQ(runner->invincibleIndex, -1);
}

TEST_F(WallRunObjectTest, ABlinkEndsOpaqueAndARestartStopsOneUnderWay) {
    StartRunHeld();
    runner->PlaySubHP();
    EXPECT_EQ(BlinkAlphas(), (std::vector<float>{0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1}));
    EXPECT_EQ(runner->subHPIndex, -1) << "ten flips, ending opaque";

    runner->PlaySubHP();
    StepSeconds(0.15);
    // Makes sure that the restart comes while the picture is half transparent; otherwise the check
    // for full alpha after it would prove nothing.
    ASSERT_FLOAT_EQ(Alpha(), 0.5f);
    StartRunHeld();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Time for several more flips, should the old blink have survived the restart.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "blinking no more";
}

TEST_F(WallRunObjectTest, ResetStopsTheRunnerAndAWallLandsItOnlyWhileItMoves) {
    StartRunHeld();
    // A leap is faked by hand, with a spin angle of 80 that differs from the 20 a landing sets, so
    // a landing is visible in both fields.
    runner->jumping = true;
    runner->rotZ = 80.0f;
    // The wall's handler is called with a collision built by hand, whose first member is the
    // collider that hit it. Here it is not the runner's, so the leap goes on.
    Element<RunWall>("WallRight")->OnCollisionEnter2D({stranger, nullptr, nullptr, {}, {}});
    EXPECT_TRUE(runner->jumping) << "only the runner lands";
    // The second condition on its own: the right collider, but a runner that is not being updated.
    // With bUpdate back on, the same call lands it.
    runner->bUpdate = false;
    Element<RunWall>("WallRight")->OnCollisionEnter2D({runnerCollider, nullptr, nullptr, {}, {}});
    EXPECT_TRUE(runner->jumping) << "a runner that does not move does not land";
    runner->bUpdate = true;
    Element<RunWall>("WallRight")->OnCollisionEnter2D({runnerCollider, nullptr, nullptr, {}, {}});
    EXPECT_FALSE(runner->jumping);
    EXPECT_FLOAT_EQ(runner->rotZ, 20.0f);

    // The reset is called on the system and reaches the runner through it, clearing the speed and
    // bringing the scale back to one.
    System()->Reset();
    EXPECT_EQ(runner->CurrentSpeed(), Engine::Vec2());
    EXPECT_EQ(runner->transform()->localScale(), Engine::Vec3::one());
}

} // namespace
} // namespace MiniGameTest
