/*
 * Checks how animations parsed from one small JSON skeleton advance, report their progress and
 * pose bones. The usual path is that Data() parses the text, SetAnimation starts an animation on a
 * track, callbacks go on the entry it returns, and Update moves time forward. Callbacks fire from
 * inside Update, so they must be added before the step under test. Update is not given the
 * skeleton, so Apply has to run before bones or slots are read.
 */
#include "engine/fx/AnimationState.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The expected numbers below come from these values. In the setup pose the arm sits at x 10, the
// hand 5 further along it, and the slot has alpha 0.5. "spin" and "empty" name no duration on
// purpose, and "left" and "right" hold one key each, so their pose is constant.
const char* kSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 0},
    {"name": "hand", "parent": "arm", "x": 5}
  ],
  "slots": [{"name": "glow", "bone": "hand", "sprite": "Star", "color": [1, 1, 1, 0.5]}],
  "animations": {
    "a_1": {"duration": 0.5, "events": [{"time": 0.25, "name": "peak"}]},
    "spin": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
             "events": [{"time": 0, "name": "start"}, {"time": 0.5, "name": "half"}]},
    "move": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 20, "y": 40}]}},
             "slots": {"glow": {"alpha": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}},
    "left": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "x": -10}]}}},
    "right": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "x": 10}]}}},
    "empty": {}
  }
})";

std::shared_ptr<const SkeletonData> Data() {
    std::string error;
    auto data = SkeletonData::Parse(kSkeleton, &error);
    EXPECT_TRUE(data) << error;
    // A parse failure is recorded with EXPECT because gtest's ASSERT macros need a function
    // returning void. The caller then gets a null pointer.
    return data;
}

// Steps `state` by dt until `done` or `limit` frames; the frame number (1-based) at which it happened, or 0.
template <class Pred> int FramesUntil(AnimationState& state, float dt, int limit, Pred done) {
    // The predicate is tested after the update, so an event in the very first step gives 1 and 0
    // is free to mean "not within the limit". A predicate that is always false simply runs `limit`
    // frames.
    for (int frame = 1; frame <= limit; ++frame) {
        state.Update(dt);
        if (done()) return frame;
    }
    return 0;
}

// In order: text that is not JSON, a root that is not an object, an unknown parent, a duplicate
// bone name, a slot on an unknown bone, an animation of an unknown bone, a negative duration and a
// number given as text. Each must yield null and also a message.
TEST(SkeletonData, RejectsBrokenDefinitions) {
    const char* broken[] = {
        "not json",
        "[]",
        R"({"bones": [{"name": "a", "parent": "b"}]})",
        R"({"bones": [{"name": "a"}, {"name": "a"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"nope": {}}}}})",
        R"({"animations": {"x": {"duration": -1}}})",
        R"({"bones": [{"name": "a", "x": "ten"}]})",
    };
    for (const char* text : broken) {
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A stated duration wins over the keys: "a_1" lasts 0.5 although its only event is at 0.25. "spin"
// takes its last key at 1, which is later than its last event at 0.5, and "empty" has nothing to
// measure and gets 0.
TEST(SkeletonData, DurationDefaultsToTheLastKeyOrEvent) {
    auto data = Data();
    EXPECT_DOUBLE_EQ(data->FindAnimation("a_1")->duration, 0.5);
    EXPECT_DOUBLE_EQ(data->FindAnimation("spin")->duration, 1.0);
    EXPECT_DOUBLE_EQ(data->FindAnimation("empty")->duration, 0.0);
    EXPECT_EQ(data->FindAnimation("missing"), nullptr);
}

// The expected frame is the duration divided by the step: 0.5 s takes 30 frames of 1/60 s, 15 of
// 1/30 s or 5 of 0.1 s. An animation of length 0 still needs one update before it completes.
TEST(AnimationState, SinglePlayCompletesOnTheFrameItsDurationIsReached) {
    struct Case {
        const char* animation;
        float dt;
        int frame;
    } cases[] = {
        {"a_1", 1.0f / 60.0f, 30},  {"a_1", 1.0f / 30.0f, 15},  {"a_1", 0.1f, 5},
        {"spin", 1.0f / 60.0f, 60}, {"empty", 1.0f / 60.0f, 1},
    };
    auto data = Data();
    for (const Case& c : cases) {
        AnimationState state(data);
        auto entry = state.SetAnimation(0, c.animation, false);
        ASSERT_TRUE(entry);
        int completions = 0;
        entry->Complete.Add([&](TrackEntry&) { ++completions; });
        EXPECT_EQ(FramesUntil(state, c.dt, 200, [&] { return completions > 0; }), c.frame) << c.animation;
        // A hundred more frames past the end would expose a completion that repeats.
        FramesUntil(state, c.dt, 100, [] { return false; });
        EXPECT_EQ(completions, 1) << c.animation << ": a single play completes once";
    }
}

TEST(AnimationState, LoopCompletesEveryPlayEvenWhenOneStepSpansSeveral) {
    auto data = Data();
    AnimationState state(data);
    auto entry = state.SetAnimation(0, "a_1", true);
    int completions = 0;
    entry->Complete.Add([&](TrackEntry&) { ++completions; });
    // Time runs 0.4, 0.6, 1.6 against a play of 0.5 s. The second step crosses 0.5, the third
    // crosses two ends at once and must report both, and 1.6 - 1.5 leaves 0.1 inside the current
    // play.
    state.Update(0.4f);
    EXPECT_EQ(completions, 0);
    state.Update(0.2f);
    EXPECT_EQ(completions, 1);
    state.Update(1.0f); // passes 1.0 and 1.5
    EXPECT_EQ(completions, 3);
    EXPECT_NEAR(entry->animationTime(), 0.1, 1e-6);
}

TEST(AnimationState, EventsFireInOrderAndAgainOnEveryLoop) {
    auto data = Data();
    AnimationState state(data);
    auto entry = state.SetAnimation(0, "spin", true);
    std::vector<std::string> seen;
    entry->Event.Add([&](TrackEntry&, const std::string& name) { seen.push_back(name); });
    entry->Complete.Add([&](TrackEntry&) { seen.push_back("complete"); });
    // The event at time 0 fires in the first step rather than being skipped as already passed. The
    // third step goes from 0.75 to 1.25, so the finished play's completion must come before the
    // next play's "start".
    state.Update(0.25f);
    state.Update(0.5f);
    state.Update(0.5f); // crosses the loop end
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "half", "complete", "start"}));
}

TEST(AnimationState, CompletionCallbackMayStartTheNextAnimation) {
    auto data = Data();
    AnimationState state(data);
    auto first = state.SetAnimation(0, "a_1", false);
    std::vector<std::string> order;
    std::shared_ptr<TrackEntry> second;
    first->Complete.Add([&](TrackEntry& e) {
        order.push_back(e.animationName());
        // This replaces the current entry of track 0 while Update is still working on it, so the
        // state has to cope with its track changing under a running callback. The mix is set to 0
        // so that no fade from "a_1" is involved.
        second = state.SetAnimation(0, "spin", true);
        second->SetMixDuration(0.0f);
        second->Complete.Add([&](TrackEntry& s) { order.push_back(s.animationName()); });
    });
    // Five steps of 0.1 s finish "a_1" and so start "spin"; the ten after that cover exactly one
    // play of 1 s.
    FramesUntil(state, 0.1f, 5, [] { return false; });
    ASSERT_TRUE(second);
    EXPECT_EQ(state.GetCurrent(0), second);
    FramesUntil(state, 0.1f, 10, [] { return false; });
    EXPECT_EQ(order, (std::vector<std::string>{"a_1", "spin"}));
}

TEST(AnimationState, UnknownAnimationLeavesTheTrackAsItWas) {
    auto data = Data();
    AnimationState state(data);
    auto entry = state.SetAnimation(0, "spin", true);
    // An unknown name and a negative track both return null and must not disturb what is playing.
    // Asking for a track that was never used gives null too.
    EXPECT_FALSE(state.SetAnimation(0, "missing", true));
    EXPECT_FALSE(state.SetAnimation(-1, "spin", true));
    EXPECT_EQ(state.GetCurrent(0), entry);
    EXPECT_FALSE(state.GetCurrent(3));
}

TEST(AnimationState, TimeScaleZeroHoldsPlayback) {
    auto data = Data();
    AnimationState state(data);
    auto entry = state.SetAnimation(0, "a_1", false);
    int completions = 0;
    entry->Complete.Add([&](TrackEntry&) { ++completions; });
    state.SetTimeScale(0.0f);
    // Five seconds would finish the 0.5 s animation ten times over if the scale were ignored.
    FramesUntil(state, 1.0f, 5, [] { return false; });
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(entry->trackTime(), 0.0);
}

TEST(AnimationState, PosesBonesAndSlotsFromTheirKeys) {
    auto data = Data();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "move", false);
    state.Update(0.5f);
    state.Apply(skeleton);
    int arm = data->FindBone("arm");
    // Keys are offsets from the setup pose: halfway through, x is 10 + 20 / 2 = 20 and y is 0 + 40
    // / 2 = 20. Slot alpha multiplies instead, 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(skeleton.bones()[arm].position.x, 20.0f);
    EXPECT_FLOAT_EQ(skeleton.bones()[arm].position.y, 20.0f);
    EXPECT_FLOAT_EQ(skeleton.slotAlphas()[0], 0.25f);
    // Transforming the bone's own origin gives its place in the skeleton, with the parent's offset
    // included: 20 + 5 = 25.
    Vec3 hand = skeleton.BoneTransform(data->FindBone("hand")).Point({});
    EXPECT_FLOAT_EQ(hand.x, 25.0f);
    EXPECT_FLOAT_EQ(hand.y, 20.0f);
}

TEST(AnimationState, ChildBonesFollowTheirParentsRotation) {
    auto data = Data();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "spin", false);
    state.Update(1.0f);
    state.Apply(skeleton);
    Vec3 hand = skeleton.BoneTransform(data->FindBone("hand")).Point({});
    // At 90 degrees the hand's offset (5, 0) turns into (0, 5) and is added to the arm at (10, 0).
    // The tolerance absorbs the rounding of the rotation.
    EXPECT_NEAR(hand.x, 10.0f, 1e-4);
    EXPECT_NEAR(hand.y, 5.0f, 1e-4);
}

TEST(AnimationState, MixFadesFromThePreviousAnimation) {
    struct Case {
        float mix;
        float halfway; // arm x 0.1 s after the switch
    } cases[] = {{0.0f, 20.0f}, {0.2f, 10.0f}, {0.4f, 5.0f}};
    auto data = Data();
    const int arm = data->FindBone("arm");
    for (const Case& c : cases) {
        Skeleton skeleton(data);
        AnimationState state(data);
        state.SetAnimation(0, "left", true); // arm at x 0
        state.Update(0.3f);
        auto entry = state.SetAnimation(0, "right", true); // arm at x 20
        entry->SetMixDuration(c.mix);
        state.Update(0.1f);
        state.Apply(skeleton);
        EXPECT_NEAR(skeleton.bones()[arm].position.x, c.halfway, 1e-4) << c.mix;
        // Together with the 0.1 s already run, this passes the end of the mix in each case, so
        // nothing of "left" may remain.
        state.Update(c.mix);
        state.Apply(skeleton);
        EXPECT_NEAR(skeleton.bones()[arm].position.x, 20.0f, 1e-4) << c.mix << ": the mix is over";
    }
}

} // namespace
