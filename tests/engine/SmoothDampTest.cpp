// Critically damped smoothing: approaches without overshoot, at a speed set by the smoothing time.
#include "engine/Math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

TEST(SmoothDamp, ApproachesTheTargetWithoutOvershoot) {
    // Target 0 starts from 100 and falls, target 100 starts from 0 and rises, so both directions
    // are covered.
    for (const float target : {0.0f, 100.0f}) {
        float value = 100.0f - target;
        float velocity = 0.0f;
        float previous = value;
        bool past = false;
        int halfway = -1;
        for (int frame = 0; frame < 120; ++frame) {
            value = SmoothDamp(value, target, velocity, 0.2f, kNoLimit, 1.0f / 60.0f);
            // Stays true once set, so a brief overshoot that settles again still fails. Which side
            // counts as past depends on the direction of travel.
            past = past || (target > 50.0f ? value > target : value < target);
            EXPECT_LE(std::fabs(value - target), std::fabs(previous - target)) << frame;
            if (halfway < 0 && std::fabs(value - target) < 50.0f) halfway = frame;
            previous = value;
        }
        EXPECT_FALSE(past);
        EXPECT_NEAR(value, target, 0.01f) << "settled within two seconds";
        // Critically damped with 0.2 s: half the way in a little over a sixth of a second.
        EXPECT_GE(halfway, 8);
        EXPECT_LE(halfway, 14);
    }
}

TEST(SmoothDamp, SpeedCapAndEmptySteps) {
    float velocity = 0.0f;
    // A zero time step must hand back the current value and leave the velocity alone.
    EXPECT_FLOAT_EQ(SmoothDamp(0.0f, 100.0f, velocity, 0.2f, kNoLimit, 0.0f), 0.0f) << "no time, no change";
    EXPECT_FLOAT_EQ(velocity, 0.0f);
    float capped = 0.0f;
    velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        capped = SmoothDamp(capped, 1000.0f, velocity, 0.2f, 10.0f, 1.0f / 60.0f);
    // 60 frames of 1/60 s at 10 units a second allow 10 units, with 0.5 of slack.
    EXPECT_LE(capped, 10.5f) << "ten units a second at most";
    EXPECT_GT(capped, 5.0f);
    // The velocity carries over between calls, so it is cleared before this unrelated case.
    velocity = 0.0f;
    EXPECT_FLOAT_EQ(SmoothDamp(5.0f, 5.0f, velocity, 0.2f, kNoLimit, 0.1f), 5.0f);
}

} // namespace
