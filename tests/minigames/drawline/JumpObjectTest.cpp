// The cat on its real map with the game's systems held: motion, bounces, growth, pictures and the goal.
#include "minigames/MiniGameFixture.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "minigames/drawline/JumpObject.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/GameMgr.h"

#include <cmath>

namespace MiniGameTest {
namespace {

// Checks the cat's own rules by calling its methods directly while the game's systems are paused.
// Motion is stepped by hand through UpdatePos, while squashes, growth and picture timers run on
// the app's frames through StepSeconds. Tests that go through several cases on the one cat mostly
// call Init between them to return it to its start position, size level 1 and factor 1. The
// bUpdate flag is shared: both a squash and the goal's lift hold the cat with it, and one test
// covers the two overlapping.
class JumpObjectTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        if (IsSkipped()) return;
        StartHeld();
        cat = Cat();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(cat, nullptr);
    }
    std::string Picture() const {
        // A missing image or sprite gives an empty name, so the comparison fails with a message
        // instead of crashing.
        const auto sprite = cat->showImage ? cat->showImage->sprite() : nullptr;
        return sprite ? sprite->name() : std::string();
    }
    // Steps the cat by itself, `frames` frames of 1/60 s.
    void Move(int frames) {
        for (int i = 0; i < frames; ++i)
            cat->UpdatePos(1.0f / 60.0f);
    }

    JumpObject* cat = nullptr;
};

struct BounceCase {
    const char* what;
    Engine::Vec2 speed;
    Engine::Vec3 normal;
    int growths;
    Engine::Vec2 expected;
};

TEST_F(JumpObjectTest, ABounceThrowsTheCatUpAndSidewaysTheWayTheSurfaceLeans) {
    // The upward speed is set, not reflected: falls of 0, 400, 500 and 900 all leave at 900, and
    // one growth makes it 900 * 1.21 = 1089. Sideways, the cat's own speed changes sign, 300 to
    // -300, and a leaning surface adds its share: with normal (-0.6, 0.8) and speed (0, -900) the
    // dot product is -720, and -2 * -720 * -0.6 = -864.
    const BounceCase cases[] = {
        {"at rest on a flat line", {0, 0}, {0, 1, 0}, 0, {0, 900}},
        {"moving right onto a flat line", {300, -500}, {0, 1, 0}, 0, {-300, 900}},
        {"falling onto a line rising to the right", {0, -900}, {-0.6f, 0.8f, 0}, 0, {-864, 900}},
        {"falling onto a line falling to the right", {0, -900}, {0.6f, 0.8f, 0}, 0, {864, 900}},
        {"onto a tap's line without a normal", {200, -400}, {0, 0, 0}, 0, {-200, 900}},
        {"after one growth", {0, -900}, {0, 1, 0}, 1, {0, 1089}},
    };
    for (const BounceCase& c : cases) {
        // Growth would otherwise carry over and scale the upward speed of any case listed after
        // it.
        cat->Init();
        for (int i = 0; i < c.growths; ++i)
            cat->Grow(1);
        cat->ChangeCurrentSpeed(c.speed);
        cat->Bounce(c.normal);
        EXPECT_NEAR(cat->CurrentSpeed().x, c.expected.x, 0.01f) << c.what;
        EXPECT_NEAR(cat->CurrentSpeed().y, c.expected.y, 0.01f) << c.what;
    }
}

TEST_F(JumpObjectTest, AMotionStepFollowsGravityScaledByTheSize) {
    cat->Init();
    cat->ChangeCurrentSpeed({100, 0});
    // Gravity is 1500 at the start size. In 0.1 s the cat drops 1500 * 0.1 * 0.1 / 2 = 7.5 units,
    // from 260 to 252.5, and gains -150 of speed. Moving it by the new speed alone would drop it
    // 15.
    cat->UpdatePos(0.1f);
    EXPECT_NEAR(cat->transform()->localPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(cat->transform()->localPosition().y, 252.5f, 1e-3f);
    EXPECT_NEAR(cat->CurrentSpeed().y, -150.0f, 1e-3f);

    cat->Init();
    // One growth scales gravity by 1.21 to 1815, so the drop becomes 9.075 and the speed -181.5.
    cat->Grow(1);
    cat->ChangeCurrentSpeed({0, 0});
    cat->UpdatePos(0.1f);
    EXPECT_NEAR(cat->transform()->localPosition().y, 260.0f - 9.075f, 1e-3f) << "gravity 1815";
    EXPECT_NEAR(cat->CurrentSpeed().y, -181.5f, 1e-3f);
}

TEST_F(JumpObjectTest, ABounceSquashesThePictureAndRaisesTheCat270Units) {
    cat->Init();
    cat->Bounce({0, 1, 0});
    EXPECT_FALSE(cat->bUpdate) << "held for the squash";
    EXPECT_EQ(Picture(), "Cat_Bounce");
    cat->Bounce({0.6f, 0.8f, 0});
    // The squash is still on after 0.1 s and over by 0.25 s, so these two waits bracket its end.
    StepSeconds(0.1);
    EXPECT_FALSE(cat->bUpdate) << "a bounce during the squash starts none";
    StepSeconds(0.15);
    EXPECT_TRUE(cat->bUpdate);
    EXPECT_EQ(Picture(), "Cat_Formal");

    cat->Init();
    cat->ChangeCurrentSpeed({0, 0});
    cat->Bounce({0, 1, 0});
    // Releases the cat by hand instead of waiting out the squash.
    cat->bUpdate = true;
    float top = 0.0f;
    // At 900 against a gravity of 1500 the top comes after 0.6 s, or 36 frames, at 900 * 900 / (2
    // * 1500) = 270 units. 72 frames cover the way up and back down.
    for (int i = 0; i < 72; ++i) {
        cat->UpdatePos(1.0f / 60.0f);
        top = std::max(top, cat->transform()->localPosition().y);
    }
    EXPECT_NEAR(top - 260.0f, 270.0f, 0.5f);
}

struct GrowCase {
    std::vector<int> steps;
    int multiply;
    float factor;
};

TEST_F(JumpObjectTest, GrowthSetsTheSizeLevelAndItsFactor) {
    // After a Grow the factor is 1.1 to the power of the level: level 2 gives 1.21, level 0 gives
    // 1. Init sets level 1 with factor 1, but growing and shrinking back to level 1 gives 1.1.
    const GrowCase cases[] = {{{1}, 2, 1.21f}, {{1, 1}, 3, 1.331f}, {{-1}, 0, 1.0f}, {{1, -1}, 1, 1.1f}};
    for (const GrowCase& c : cases) {
        cat->Init();
        for (int step : c.steps)
            cat->Grow(step);
        // Gives the size tween time to finish. The scale ends at the level itself, not at the
        // factor.
        StepSeconds(0.25);
        EXPECT_EQ(cat->multiply, c.multiply);
        EXPECT_NEAR(cat->addMultiply, c.factor, 1e-4f);
        EXPECT_NEAR(cat->transform()->localScale().x, float(c.multiply), 1e-4f);
    }
    // At size 0 the line check reaches no further than the cat's centre, and fails nowhere.
    cat->Init();
    cat->Grow(-1);
    cat->RaycastCheck();
    cat->Grow(-1);
    cat->RaycastCheck();
    EXPECT_EQ(cat->multiply, -1) << "the size level has no bounds";
}

TEST_F(JumpObjectTest, ThePictureFollowsTheDirection) {
    // A speed of exactly 0 still counts as rising; only a negative one shows the normal picture.
    const std::pair<float, const char*> cases[] = {{300, "Cat_Up"}, {0, "Cat_Up"}, {-10, "Cat_Formal"}};
    for (const auto& [speed, picture] : cases) {
        cat->ChangeCurrentSpeed({0, speed});
        cat->CheckY();
        EXPECT_EQ(Picture(), picture) << speed;
    }
}

TEST_F(JumpObjectTest, PicturesRunOnRealTimeAndARiseHoldsThePicture) {
    cat->Init();
    // Stops game time, so that only timers running on real time can still change the picture.
    Engine::Time::setTimeScale(0.0f);
    cat->SetLaugh();
    EXPECT_EQ(Picture(), "Cat_Laugh");
    StepSeconds(0.7);
    EXPECT_EQ(Picture(), "Cat_Laugh");
    StepSeconds(0.2);
    EXPECT_EQ(Picture(), "Cat_Formal") << "0.8 s of real time, the game paused";

    cat->SetRise(1.5f);
    StepSeconds(1.0);
    // The second rise starts 1 s into the first and restarts its 1.5 s. The lock would have ended
    // at 1.5 s but now lasts until 2.5 s: still on at 2 s, off at 2.6 s.
    cat->SetRise(1.5f);
    cat->SetLaugh();
    EXPECT_EQ(Picture(), "Cat_Rise") << "a coin during the rise shows no laugh";
    StepSeconds(1.0);
    EXPECT_TRUE(cat->lockImg) << "held 1.5 s after the second trampoline";
    EXPECT_EQ(Picture(), "Cat_Rise");
    StepSeconds(0.6);
    EXPECT_FALSE(cat->lockImg);
    EXPECT_EQ(Picture(), "Cat_Formal");
    // The time scale is global and would stay at 0 for later tests. The checks above are all
    // EXPECTs, which do not leave the test early, so this line is reached even when one fails.
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(JumpObjectTest, TheGoalLiftsTheCatAndWinsAfterItsDelay) {
    // The systems must be running first, or finding them stopped after the lift would prove
    // nothing.
    SystemMgr::S().SetPause(false);
    cat->transform()->SetLocalPosition({-120, 900, 0});
    cat->EnterUp(400);
    EXPECT_FALSE(cat->bUpdate);
    EXPECT_EQ(Picture(), "Cat_Laugh");
    EXPECT_FLOAT_EQ(cat->transform()->localPosition().x, 0.0f);
    // By now the lift has raised the cat from 900 by the 400 passed in. The win is already
    // recorded and the systems are stopped, but the state turns to Over only after a further
    // delay.
    StepSeconds(1.55);
    EXPECT_NEAR(cat->transform()->localPosition().y, 1300.0f, 20.0f);
    EXPECT_TRUE(GameMgr::S().subGamingData->bPass);
    EXPECT_FALSE(SystemMgr::S().bRunning);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    StepSeconds(1.5);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Over);
}

TEST_F(JumpObjectTest, ASquashEndingDuringTheGoalsLiftLeavesTheCatHeld) {
    cat->Bounce({0, 1, 0});
    cat->EnterUp(100);
    // Well past the squash's end, which would normally set bUpdate again; the goal's hold must
    // win.
    StepSeconds(0.5);
    EXPECT_FALSE(cat->bUpdate) << "the squash's end does not set the cat moving";
    EXPECT_TRUE(cat->InGoal());
}

TEST_F(JumpObjectTest, ResetStopsTheCatAndInitPutsItAtItsStart) {
    cat->ChangeCurrentSpeed({40, -300});
    cat->Grow(1);
    cat->Reset();
    EXPECT_EQ(cat->CurrentSpeed().x, 0.0f);
    EXPECT_EQ(cat->CurrentSpeed().y, 0.0f);
    EXPECT_EQ(cat->transform()->localScale().x, 1.0f);
    cat->transform()->SetLocalPosition({80, -20, 0});
    // Init has to settle the growth's tween before it sets the scale. The other way round the
    // tween would leave the scale at 2, the size for level 2.
    cat->Init();
    EXPECT_EQ(cat->multiply, 1);
    EXPECT_EQ(cat->addMultiply, 1.0f);
    EXPECT_FLOAT_EQ(cat->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(cat->transform()->localPosition().y, 260.0f);
    EXPECT_FLOAT_EQ(cat->transform()->localScale().x, 1.0f) << "the growth's tween completed first";
}

} // namespace
} // namespace MiniGameTest
