/*
 * Plays the breath, shake and sway effects on one Transform and samples its scale or angles at
 * chosen times. Time passes only through Play, which steps the headless app in frames of 0.01 s,
 * so each check sits at a known point of the sequence. Whether an effect is over is read from the
 * returned Sequence.
 */
#include "core/tweening/TweeningHelper.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using Vantrel::TweeningHelper;

namespace {

constexpr float kNear = 1e-3f;

class TweeningHelperTest : public testing::Test {
protected:
    TweeningHelperTest() : transform(Engine::GameObject::Create("target")->transform()) {}

    // Plays `seconds` of frames of 1/100 s.
    void Play(double seconds) { app.Step(static_cast<int>(seconds * 100.0 + 0.5), 0.01); }

    // Declared before `transform`, so the app exists when the constructor creates the game object,
    // and it is destroyed last.
    TestSupport::HeadlessApp app;
    Engine::Transform* transform;
};

// Killed before the first frame, so the starting scale is set by the call itself: 0.9 x (2, 4, 1)
// = (1.8, 3.6, 0.9). Kill doesn't restore the original.
TEST_F(TweeningHelperTest, BreathKilledAtOnceLeavesNineTenthsOfTheScale) {
    transform->SetLocalScale({2.0f, 4.0f, 1.0f});
    Engine::Sequence breath = TweeningHelper::PlayBreathEffect(transform, 1.0f, -1);
    breath.Kill();
    Play(0.5);
    EXPECT_NEAR(transform->localScale().x, 1.8f, kNear);
    EXPECT_NEAR(transform->localScale().y, 3.6f, kNear);
    EXPECT_NEAR(transform->localScale().z, 0.9f, kNear);
}

TEST_F(TweeningHelperTest, BreathRisesToElevenTenthsPausesAndSinksBack) {
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Sequence breath = TweeningHelper::PlayBreathEffect(transform, 1.0f, 1);
    // The rise takes 1 s and the pause lasts until 1.2 s, so the samples at 1.05 s and 1.15 s both
    // read 1.1. At 2.35 s the single loop has ended.
    Play(1.05);
    EXPECT_NEAR(transform->localScale().x, 1.1f, 0.01f);
    Play(0.1);
    EXPECT_NEAR(transform->localScale().x, 1.1f, 0.01f) << "the pause of 0.2 x duration";
    Play(1.2);
    EXPECT_NEAR(transform->localScale().x, 0.9f, kNear);
    EXPECT_FALSE(breath.IsActive()) << "one loop";
}

TEST_F(TweeningHelperTest, ShakeEndsAtTheAbsoluteUnitScale) {
    // Starts at 2 so that an end relative to the old scale would give a value other than 1.
    transform->SetLocalScale({2.0f, 2.0f, 2.0f});
    Engine::Sequence shake = TweeningHelper::PlayShakeEffect(transform, 0.5f, 2);
    Play(1.2);
    EXPECT_TRUE(shake.IsActive()) << "the second loop is still running";
    Play(1.0);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_NEAR(transform->localScale().x, 1.0f, kNear);
    EXPECT_NEAR(transform->localScale().z, 1.0f, kNear);
}

TEST_F(TweeningHelperTest, SwayWaitsForItsDelayAndReturnsToZero) {
    Engine::Sequence sway = TweeningHelper::PlaySwayingEffect(transform, 0.25f, {0.0f, 0.0f, 20.0f}, 0.5f, 1);
    Play(0.45);
    EXPECT_NEAR(transform->localEulerAngles().z, 0.0f, kNear) << "nothing moves during the delay";
    Play(0.2);
    EXPECT_GT(transform->localEulerAngles().z, 1.0f) << "first towards the given angles";
    Play(1.0);
    EXPECT_FALSE(sway.IsActive());
    // Euler angles may be read back wrapped, so a tiny negative rest angle appears as just under
    // 360; both count as zero.
    const float z = transform->localEulerAngles().z;
    EXPECT_TRUE(std::abs(z) < kNear || std::abs(z - 360.0f) < kNear) << z;
}

} // namespace
