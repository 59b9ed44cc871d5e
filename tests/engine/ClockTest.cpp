/*
 * Steps a headless app by chosen frame lengths and checks what Time reports. Scaled time follows
 * the time scale, while unscaled time, real time and the frame count do not. Time can also be read
 * when no app exists.
 */
#include "engine/App.h"
#include "engine/Time.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(ManualClock, StepsExactlyAndScalesOnlyScaledTime) {
    struct Case {
        float scale;
        int frames;
        double dt;
        double time;
        double unscaled;
    };
    // Second row: 30 frames of 0.1 make 3.0 unscaled, and half of that, 1.5, scaled.
    const Case cases[] = {
        {1.0f, 60, 1.0 / 60.0, 1.0, 1.0},
        {0.5f, 30, 0.1, 1.5, 3.0},
        {0.0f, 10, 0.25, 0.0, 2.5},
        {2.0f, 4, 0.125, 1.0, 0.5},
    };
    for (const Case& c : cases) {
        // A new app for each case starts the clock at zero.
        TestSupport::HeadlessApp app;
        Time::setTimeScale(c.scale);
        app.Step(c.frames, c.dt);
        // Sixty additions of 1/60 can round, hence the tolerance.
        EXPECT_NEAR(Time::time(), c.time, 1e-9) << "scale " << c.scale;
        EXPECT_NEAR(Time::unscaledTime(), c.unscaled, 1e-9);
        EXPECT_NEAR(Time::realtimeSinceStartup(), c.unscaled, 1e-9);
        EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(c.dt * c.scale));
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(c.dt));
        EXPECT_EQ(Time::frameCount(), c.frames);
    }
}

TEST(ManualClock, ScaleChangeAppliesFromNextFrame) {
    TestSupport::HeadlessApp app;
    app.Step(1, 0.5);
    Time::setTimeScale(0.0f);
    // Changing the scale leaves time already counted alone.
    EXPECT_DOUBLE_EQ(Time::time(), 0.5);
    app.Step(1, 0.5);
    EXPECT_DOUBLE_EQ(Time::time(), 0.5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    Time::setTimeScale(-3.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "negative scales count as 0";
}

TEST(ManualClock, NoAppMeansZeroTime) {
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_DOUBLE_EQ(Time::time(), 0.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(ManualClock, FrameCountIsZeroBeforeFirstFrameAndOneDuringIt) {
    TestSupport::HeadlessApp app;
    EXPECT_EQ(Time::frameCount(), 0);
    // Cannot be a real count, so a callback that never ran fails.
    std::int64_t seen = -1;
    app->AddFrameCallback([&] { seen = Time::frameCount(); });
    app.Step();
    EXPECT_EQ(seen, 1);
}
