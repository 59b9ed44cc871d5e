/*
 * Checks that particle effects described in JSON emit, move, age and end as their data says.
 * Parse() turns the text into shared data, an emitter built on it is started with Play, and
 * Simulate then advances it by steps chosen by the test. Tests that count emissions use lifetimes
 * longer than the simulated time, so that deaths do not blur the totals. The emitter counts as
 * alive while it is emitting or still has particles.
 */
#include "engine/fx/ParticleEmitter.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

std::shared_ptr<const ParticleSystemData> Parse(const std::string& json) {
    std::string error;
    auto data = ParticleSystemData::Parse(json, &error);
    EXPECT_TRUE(data) << error;
    // Null after a failed parse; the parser's message is then in the test output.
    return data;
}

// In order: cut-off JSON, a root that is not an object, a duration of zero, a negative rate, a
// gravity with one component, a speed given as text, and bursts that are not a list.
TEST(ParticleSystemData, RejectsBrokenEffects) {
    const char* broken[] = {"{",
                            "[]",
                            R"({"duration": 0})",
                            R"({"rate": -1})",
                            R"({"gravity": [1]})",
                            R"({"startSpeed": "fast"})",
                            R"({"bursts": {}})"};
    for (const char* text : broken) {
        std::string error;
        EXPECT_FALSE(ParticleSystemData::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ParticleEmitter, BurstsAndRateEmitOverTheDuration) {
    auto data = Parse(R"({"duration": 1, "rate": 10, "startLifetime": 5,
                          "bursts": [{"time": 0, "count": 4}, {"time": 0.5, "count": 2}]})");
    ParticleEmitter emitter(data);
    emitter.Play();
    // The rate's fractions carry over between steps. At 0.25 s, 2.5 particles are due and 2
    // appear, giving 4 + 2 = 6. At 0.5 s, 5 are due in all and the second burst adds 2, giving 11.
    // At 1 s it is 10 + 6 = 16, and emission stops there.
    struct Step {
        float dt;
        size_t count; // alive after the step
        bool emitting;
    } steps[] = {{0.0f, 4, true}, {0.25f, 6, true}, {0.25f, 11, true}, {0.5f, 16, false}, {1.0f, 16, false}};
    for (const Step& s : steps) {
        emitter.Simulate(s.dt);
        EXPECT_EQ(emitter.particles().size(), s.count) << "after " << emitter.time();
        EXPECT_EQ(emitter.isEmitting(), s.emitting);
    }
}

TEST(ParticleEmitter, ParticlesDieAfterTheirLifetimeAndTheSystemEnds) {
    auto data = Parse(R"({"duration": 0.5, "startLifetime": 0.3, "bursts": [{"time": 0, "count": 3}]})");
    ParticleEmitter emitter(data);
    emitter.Play();
    emitter.Simulate(0.1f);
    EXPECT_EQ(emitter.particles().size(), 3u);
    // The clock is now at 0.4 s: past the particles' 0.3 s but short of the 0.5 s duration, so the
    // emitter is empty yet alive.
    emitter.Simulate(0.3f);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_TRUE(emitter.isAlive()) << "still emitting until the duration is over";
    emitter.Simulate(0.1f);
    EXPECT_FALSE(emitter.isAlive());
}

TEST(ParticleEmitter, LoopRepeatsItsBursts) {
    auto data =
        Parse(R"({"duration": 1, "loop": true, "startLifetime": 10, "bursts": [{"time": 0, "count": 1}]})");
    ParticleEmitter emitter(data);
    emitter.Play();
    emitter.Simulate(0.5f);
    emitter.Simulate(0.5f); // reaches the end of the first play
    emitter.Simulate(0.1f); // the second play's burst at 0
    // One step may span several plays and must not lose their bursts. The clock ends at 3.1 s, so
    // the plays beginning at 0, 1, 2 and 3 give one particle each.
    emitter.Simulate(2.0f); // two more plays
    EXPECT_EQ(emitter.particles().size(), 4u);
    EXPECT_TRUE(emitter.isEmitting());
}

TEST(ParticleEmitter, MotionSizeAndColourFollowTheData) {
    // Equal ends of the angle range remove the randomness: the particle goes straight up.
    auto data = Parse(R"({"duration": 1, "startLifetime": 2, "startSpeed": 10, "angle": [90, 90],
                          "gravity": [0, -10], "startSize": 8, "endSize": 0,
                          "startColor": [1, 0, 0, 1], "endColor": [1, 0, 0, 0],
                          "bursts": [{"time": 0, "count": 1}]})");
    ParticleEmitter emitter(data);
    emitter.Play();
    // A step of zero length emits the burst without ageing it, so the next step makes the particle
    // exactly 1 s old, half its lifetime.
    emitter.Simulate(0.0f);
    emitter.Simulate(1.0f);
    ASSERT_EQ(emitter.particles().size(), 1u);
    const Particle& p = emitter.particles()[0];
    EXPECT_NEAR(p.position.x, 0.0f, 1e-4);
    // Gravity is applied before the move: the speed becomes 10 - 10 * 1 = 0, and the position then
    // changes by 0. Moving first would put the particle at y 10.
    EXPECT_NEAR(p.velocity.y, 0.0f, 1e-4);
    EXPECT_NEAR(p.position.y, 0.0f, 1e-4); // rose with v=0 after the gravity step
    EXPECT_FLOAT_EQ(emitter.SizeOf(p), 4.0f);
    EXPECT_FLOAT_EQ(emitter.ColorOf(p).a, 0.5f);
}

// A burst of 50 is cut to the limit of 5 instead of being refused as a whole.
TEST(ParticleEmitter, NeverExceedsMaxParticles) {
    auto data = Parse(
        R"({"duration": 1, "startLifetime": 5, "maxParticles": 5, "bursts": [{"time": 0, "count": 50}]})");
    ParticleEmitter emitter(data);
    emitter.Play();
    emitter.Simulate(0.1f);
    EXPECT_EQ(emitter.particles().size(), 5u);
}

TEST(ParticleEmitter, StopWithClearDropsParticles) {
    auto data = Parse(R"({"duration": 1, "startLifetime": 5, "bursts": [{"time": 0, "count": 3}]})");
    ParticleEmitter emitter(data);
    emitter.Play();
    emitter.Simulate(0.1f);
    // A plain Stop ends emission but lets the existing particles live on, which keeps the emitter
    // alive. Stop(true) removes them as well.
    emitter.Stop();
    EXPECT_EQ(emitter.particles().size(), 3u);
    EXPECT_TRUE(emitter.isAlive());
    emitter.Stop(true);
    EXPECT_FALSE(emitter.isAlive());
}

} // namespace
