// Each tween kind on live scene objects, stepped on the manual clock of a headless App.
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A one second tween is halfway after five steps and done after ten; most expected values below
// rest on this.
constexpr double kStep = 0.1;

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenKinds : public ::testing::Test {
protected:
    // With a linear default ease, half the time means half the way. The app member is built before
    // SetUp runs, so the objects are created in a live app.
    void SetUp() override {
        Tweens::SetDefaultEase(Ease::Linear);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        node = GameObject::Create("Node", canvas->transform());
    }
    void Step(int frames = 1) { app.Step(frames, kStep); }

    TestSupport::HeadlessApp app;
    GameObject* canvas = nullptr;
    GameObject* node = nullptr;
};

// Each case runs on its own object. The y of 10 in the X cases must survive, since a single-axis
// move may write no other axis. LocalMoveY from 10 to -90 covers 100, so it passes -40 at half
// time.
TEST_F(TweenKinds, MovesReachTheirTargetsOnTime) {
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> start;
        Vec3 from;
        Vec3 half;
        Vec3 end;
    };
    // The canvas sits at the world origin, so world and local positions agree here.
    const std::vector<Case> cases = {
        {"LocalMove",
         [](Transform* t) {
             return Tweens::LocalMove(t, {100, 50, 0}, 1);
         },
         {},
         {50, 25, 0},
         {100, 50, 0}},
        {"LocalMoveX",
         [](Transform* t) { return Tweens::LocalMoveX(t, 80, 1); },
         {0, 10, 0},
         {40, 10, 0},
         {80, 10, 0}},
        {"LocalMoveY",
         [](Transform* t) { return Tweens::LocalMoveY(t, -90, 1); },
         {0, 10, 0},
         {0, -40, 0},
         {0, -90, 0}},
        {"Move",
         [](Transform* t) {
             return Tweens::Move(t, {200, 10, 0}, 1);
         },
         {0, 10, 0},
         {100, 10, 0},
         {200, 10, 0}},
        {"MoveX",
         [](Transform* t) { return Tweens::MoveX(t, -60, 1); },
         {0, 10, 0},
         {-30, 10, 0},
         {-60, 10, 0}},
        {"MoveY", [](Transform* t) { return Tweens::MoveY(t, 30, 1); }, {0, 10, 0}, {0, 20, 0}, {0, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* target = GameObject::Create(c.name, canvas->transform());
        target->transform()->SetLocalPosition(c.from);
        bool done = false;
        c.start(target->transform()).OnComplete([&done] { done = true; });
        Step(5);
        ExpectVec(target->transform()->localPosition(), c.half);
        EXPECT_FALSE(done);
        Step(5);
        ExpectVec(target->transform()->localPosition(), c.end);
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenKinds, AnchoredMovesChangeOnlyTheirAxes) {
    RectTransform* rect = node->rectTransform();
    rect->SetAnchoredPosition({10, 20});
    Tweens::AnchorPos(rect, {110, 220}, 1);
    Step(5);
    EXPECT_NEAR(rect->anchoredPosition().x, 60, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, 120, 1e-3f);
    Step(5);
    // The two single-axis tweens run at the same time on one position, so each has to leave the
    // other's axis alone. After half a second x has ended at 0 and y is halfway from 220 to 0.
    Tweens::AnchorPosX(rect, 0, 0.5f);
    Tweens::AnchorPosY(rect, 0, 1);
    Step(5);
    EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, 110, 1e-3f);
}

TEST_F(TweenKinds, ScalesUniformAndPerAxis) {
    Transform* t = node->transform();
    Tweens::Scale(t, 2.0f, 1);
    Step(10);
    ExpectVec(t->localScale(), {2, 2, 2});
    Tweens::ScaleX(t, 1.0f, 1);
    Tweens::ScaleY(t, 4.0f, 1);
    Step(5);
    ExpectVec(t->localScale(), {1.5f, 3, 2});
    // The per-axis tweens still have half a second to run, with y heading for 4. This tween lasts
    // just as long but was created later, so its 1 is expected to remain.
    Tweens::Scale(t, Vec3(1, 1, 1), 0.5f);
    Step(10);
    ExpectVec(t->localScale(), {1, 1, 1});
}

struct RotateCase {
    RotateMode mode;
    float from;
    float to;
    float half;
    float end;
};

class RotateModes : public TweenKinds, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateModes, LocalRotationFollowsTheMode) {
    const RotateCase& c = GetParam();
    Transform* t = node->transform();
    t->SetLocalEulerAngles({0, 0, c.from});
    Tweens::LocalRotate(t, {0, 0, c.to}, 1, c.mode);
    Step(5);
    // The raw angles are read because expected ends such as -10 and 720 lie outside 0..360.
    EXPECT_NEAR(t->rawLocalEulerAngles().z, c.half, 1e-3f);
    Step(5);
    EXPECT_NEAR(t->rawLocalEulerAngles().z, c.end, 1e-3f);
}

// From 10 to 350 is 340 degrees, which Fast shortens to -20: half is 0 and the end -10, not 350.
// In the adding modes the end is the sum of both angles, so 30 and 90 give 120, with 75 halfway.
INSTANTIATE_TEST_SUITE_P(Modes, RotateModes,
                         ::testing::Values(
                             // The shortest way from 10 to 350 goes back through 0.
                             RotateCase{RotateMode::Fast, 10, 350, 0, -10},
                             // The full way passes every angle between.
                             RotateCase{RotateMode::FastBeyond360, 10, 350, 180, 350},
                             RotateCase{RotateMode::FastBeyond360, 0, 720, 360, 720},
                             // Adding: the angles are a change from where it starts.
                             RotateCase{RotateMode::LocalAxisAdd, 30, 90, 75, 120},
                             RotateCase{RotateMode::WorldAxisAdd, 30, -60, 0, -30}));

// Rotate takes a world angle. The parent already contributes 30 of the 90, so the child's own
// angle has to end at 60.
TEST_F(TweenKinds, WorldRotationAddsToTheParentsTurn) {
    GameObject* child = GameObject::Create("Child", node->transform());
    node->transform()->SetLocalEulerAngles({0, 0, 30});
    Tweens::Rotate(child->transform(), {0, 0, 90}, 1, RotateMode::FastBeyond360);
    Step(10);
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 60, 1e-3f);
}

// Fades change alpha alone, so the red stays 1. The group sits on the canvas above the image, yet
// the image's own alpha reads 0.5, not multiplied by the group's.
TEST_F(TweenKinds, FadesColoursAndFills) {
    Image* image = node->AddComponent<Image>();
    image->SetColor({1, 0, 0, 1});
    GameObject* label = GameObject::Create("Label", canvas->transform());
    Text* text = label->AddComponent<Text>();
    CanvasGroup* group = canvas->AddComponent<CanvasGroup>();
    Tweens::Fade(image, 0.0f, 1);
    Tweens::Fade(text, 0.5f, 1);
    Tweens::Fade(group, 0.0f, 1);
    Step(5);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(image->color().r, 1.0f, 1e-6f);
    EXPECT_NEAR(text->color().a, 0.75f, 1e-3f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    Step(5);
    Tweens::ColorTo(image, {0, 1, 0, 1}, 1);
    Tweens::ColorTo(text, {0, 0, 1, 1}, 1);
    // Set before the tween's first update, so the fill starts from 0; one step of 0.1 is half of
    // its 0.2 seconds.
    image->SetFillAmount(0.0f);
    Tweens::FillAmount(image, 1.0f, 0.2f);
    Step(1);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
    Step(9);
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(text->color(), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(TweenKinds, ShakeStaysWithinStrengthFadesAndEndsExactlyAtTheStart) {
    Transform* t = node->transform();
    t->SetLocalPosition({5, 7, 0});
    ShakeSettings settings;
    settings.strength = {10, 10, 0};
    Tweens::Manager().SetRandomSeed(7);
    Tweens::ShakePosition(t, 1.0f, settings);
    float early = 0.0f;
    float late = 0.0f;
    bool moved = false;
    for (int frame = 1; frame <= 20; ++frame) {
        app.Step(1, 0.05);
        const Vec3 offset = t->localPosition() - Vec3(5, 7, 0);
        EXPECT_LE(std::fabs(offset.x), 10.0f + 1e-3f);
        EXPECT_LE(std::fabs(offset.y), 10.0f + 1e-3f);
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        if (offset.magnitude() > 0.5f) moved = true;
        // Frames 1 to 10 and 11 to 19 are compared by their largest offset, as a single frame may
        // lie near the centre by chance. Frame 20 completes the second and is back at the start,
        // so it is left out.
        if (frame <= 10)
            early = std::max(early, offset.magnitude());
        else if (frame < 20)
            late = std::max(late, offset.magnitude());
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(late, early);
    EXPECT_EQ(t->localPosition(), Vec3(5, 7, 0));
}

TEST_F(TweenKinds, ShakesRepeatExactlyFromTheSameSeed) {
    // Reseeds, then records five frames of a new object, half of its shake. The shake of an
    // earlier run is still going when the next one starts, so equal paths also show that it does
    // not disturb the new one.
    auto run = [this](uint32_t seed) {
        Transform* t = GameObject::Create("Shaken", canvas->transform())->transform();
        Tweens::Manager().SetRandomSeed(seed);
        ShakeSettings settings;
        settings.strength = {20, 20, 0};
        settings.randomness = 180;
        Tweens::ShakePosition(t, 0.5f, settings);
        std::vector<Vec3> path;
        for (int i = 0; i < 5; ++i) {
            app.Step(1, 0.05);
            path.push_back(t->localPosition());
        }
        return path;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

TEST_F(TweenKinds, TimeScaleZeroHoldsScaledTweensWhileRealTimeOnesRun) {
    GameObject* other = GameObject::Create("Other", canvas->transform());
    Tweens::LocalMoveX(node->transform(), 100, 1);
    Tweens::LocalMoveX(other->transform(), 100, 1).SetIgnoreTimeScale();
    bool delayed = false;
    // Without a third argument the call follows real time and fires although the scale is 0; with
    // false it waits for scaled time.
    Tweens::DelayedCall(0.5f, [&delayed] { delayed = true; });
    bool scaledDelay = false;
    Tweens::DelayedCall(
        0.5f, [&scaledDelay] { scaledDelay = true; }, false);
    Time::setTimeScale(0.0f);
    Step(5);
    EXPECT_NEAR(node->transform()->localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(other->transform()->localPosition().x, 50, 1e-3f);
    EXPECT_TRUE(delayed);
    EXPECT_FALSE(scaledDelay);
    // Scaled time has stood still until now, so five steps bring the node to 50 and the scaled
    // delay to its end, as if the first five had not happened.
    Time::setTimeScale(1.0f);
    Step(5);
    EXPECT_NEAR(node->transform()->localPosition().x, 50, 1e-3f);
    EXPECT_TRUE(scaledDelay);
}

TEST_F(TweenKinds, KillByTransformLeavesTheImageFadeRunning) {
    Image* image = node->AddComponent<Image>();
    Transform* t = node->transform();
    std::vector<std::string> done;
    Tweens::LocalMove(t, {100, 0, 0}, 1).OnComplete([&done] { done.push_back("move"); });
    Tweens::Scale(t, 3.0f, 1).OnComplete([&done] { done.push_back("scale"); });
    Tweens::Fade(image, 0.0f, 1).OnComplete([&done] { done.push_back("fade"); });
    Step(5);
    // The fade is keyed to the image and the other two to the transform, hence the count of 2. The
    // killed tweens leave their halfway values: 50, and 2 on the way from 1 to 3.
    EXPECT_EQ(Tweens::Kill(t), 2);
    Step(5);
    ExpectVec(t->localPosition(), {50, 0, 0});
    ExpectVec(t->localScale(), {2, 2, 2});
    EXPECT_EQ(done, std::vector<std::string>{"fade"});
}

TEST_F(TweenKinds, KillCompletingJumpsToTheEndInCreationOrder) {
    Transform* t = node->transform();
    std::vector<std::string> done;
    Tweens::LocalMoveX(t, 100, 1).OnComplete([&done] { done.push_back("x"); });
    Tweens::LocalRotate(t, {0, 0, 90}, 1).OnComplete([&done] { done.push_back("rotate"); });
    // No frame has passed yet, so the kill itself has to apply the end values as well as run the
    // callbacks.
    Tweens::Kill(t, true);
    EXPECT_EQ(done, (std::vector<std::string>{"x", "rotate"}));
    EXPECT_NEAR(t->localPosition().x, 100, 1e-4f);
    EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-4f);
}

// Fourteen steps make 1.4 seconds, longer than the 1.1 second sequence, so an empty manager alone
// would not prove a drop. The flag staying false does: the move was dropped, not completed.
TEST_F(TweenKinds, ADestroyedTargetDropsItsTweensSafely) {
    Image* image = node->AddComponent<Image>();
    bool completed = false;
    Tweens::LocalMove(node->transform(), {1, 1, 0}, 1).OnComplete([&completed] { completed = true; });
    Tweens::Fade(image, 0.0f, 1);
    Tweens::NewSequence().Append(Tweens::Scale(node->transform(), 2.0f, 1)).AppendInterval(0.1f);
    Step(2);
    Destroy(node);
    Step(12); // the objects are freed at the end of the frame; the tweens must not touch them
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

TEST_F(TweenKinds, SequenceOfTransformTweensLoopsAndRestarts) {
    Transform* t = node->transform();
    int loops = 0;
    Tweens::NewSequence()
        .Append(Tweens::Scale(t, 1.2f, 0.5f))
        .Append(Tweens::Scale(t, 1.0f, 0.5f))
        .AppendCallback([&loops] { ++loops; })
        .SetLoops(-1)
        .SetIgnoreTimeScale();
    Time::setTimeScale(0.0f);
    // 1.5 seconds of real time end one loop and reach the top of the second, where the scale is
    // 1.2. With the time scale at 0, SetIgnoreTimeScale is what keeps the sequence moving.
    Step(15);
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(t->localScale().x, 1.2f, 1e-4f);
    Time::setTimeScale(1.0f);
}

// A tween takes the default ease when it is created: the first keeps InQuad after the default has
// changed, and 0.5 squared gives 25. The y move replaces the default with OutQuad, giving 75.
TEST_F(TweenKinds, TheDefaultEaseAppliesToNewTweensOnly) {
    Transform* t = node->transform();
    Tweens::SetDefaultEase(Ease::InQuad);
    Tweens::LocalMoveX(t, 100, 1);
    Tweens::SetDefaultEase(Ease::Linear);
    GameObject* other = GameObject::Create("Other", canvas->transform());
    Tweens::LocalMoveX(other->transform(), 100, 1);
    Tweens::LocalMoveY(t, 100, 1).SetEase(Ease::OutQuad);
    Step(5);
    EXPECT_NEAR(t->localPosition().x, 25, 1e-3f);
    EXPECT_NEAR(other->transform()->localPosition().x, 50, 1e-3f);
    EXPECT_NEAR(t->localPosition().y, 75, 1e-3f);
}

TEST_F(TweenKinds, ZeroDurationCompletesOnTheNextFrameAndCallbacksKeepCreationOrder) {
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        GameObject* o = GameObject::Create("o" + std::to_string(i), canvas->transform());
        // Even items have no duration and odd ones 0.05 seconds, so one step of 0.1 finishes all
        // four; the callbacks follow creation order, not duration.
        Tweens::LocalMoveX(o->transform(), 10, i % 2 == 0 ? 0.0f : 0.05f).OnComplete([&order, i] {
            order.push_back(i);
        });
    }
    EXPECT_TRUE(order.empty());
    Step(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

} // namespace

namespace {

TEST(TweenHandles, OutliveTheirAppSafely) {
    Tween kept;
    {
        TestSupport::HeadlessApp app;
        GameObject* node = GameObject::Create("Node");
        // Loops without end, so the tween is still active when the app is destroyed at the end of
        // this block and only the handle remains.
        kept = Tweens::LocalMoveX(node->transform(), 10, 1).SetLoops(-1);
        app.Step(2);
        EXPECT_TRUE(kept.IsActive());
    }
    // With the app gone, the handle still accepts a kill and reports itself inactive, and a kill
    // by key finds nothing.
    kept.Kill(true);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(Tweens::Kill(&kept), 0);
}

} // namespace
