/*
 * Plays one-finger pans, item taps and two-finger pinches through injected input in the
 * hidden-object mode. SetUp opens the scene and ties it to a panel; the tests then move fingers
 * frame by frame and read the outcome from the layer's position and scale. The system's touching
 * flag tells whether a pan is under way, and initTwoFingerData whether a pinch has its starting
 * values.
 */
#include "stage/input/InputFixture.h"

#include "stage/input/FindHideSystem.h"

#include <cmath>

namespace {

// A hidden-object scene: object 1 is the movable layer (a large picture), object 2 an item on it.
class FindHideSystemTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        scenes.type = "FindHide";
        Place(1, "big");
        // The item is a child of the layer and has the scene's one click entry. A press at -50,
        // -50 misses it and so can start a pan.
        Place(2, "small", 60, 60, 1);
        Click(2, 0, 0, 4);
        auto* panelGo = Engine::GameObject::CreateUI("GamingPanel", root->transform());
        // First among its siblings, the panel is drawn below the scene and does not cover the
        // objects.
        panelGo->transform()->SetAsFirstSibling();
        panel = panelGo->AddComponent<GamingPanel>();
        panel->OnPanelInit();
        Open(GameModelType::FindHide);
        panel->curSceneGroup = Engine::Ref<SceneGroup>(group);
        ASSERT_EQ(group->dragTrans, Obj(1)->transform());
        // Fixes the clamp used by the pan test: x stops at 100 and y at 80.
        group->bgBorderVec = {100, 80};
    }
    // Valid only while the hidden-object mode is installed, as SetUp leaves it; at(0) throws on an
    // empty system list.
    FindHideSystem& System() const {
        return *dynamic_cast<FindHideSystem*>(SystemMgr::S().runningSystemList.at(0).get());
    }
    Engine::Vec3 Layer() const { return Obj(1)->transform()->localPosition(); }
    float LayerScale() const { return Obj(1)->transform()->localScale().x; }
    // Both fingers are injected before the one step, so the system meets them in the same frame
    // and does not see a lone finger that could start a pan.
    void Fingers(Engine::Vec2 a, Engine::Vec2 b, bool down) {
        if (down) {
            Engine::InputInjector::TouchDown(0, Screen(a.x, a.y));
            Engine::InputInjector::TouchDown(1, Screen(b.x, b.y));
        } else {
            Engine::InputInjector::TouchMove(0, Screen(a.x, a.y));
            Engine::InputInjector::TouchMove(1, Screen(b.x, b.y));
        }
        app.Step();
    }
    void LiftFingers() {
        Engine::InputInjector::TouchUp(0, {});
        Engine::InputInjector::TouchUp(1, {});
        app.Step(2);
    }

    GamingPanel* panel = nullptr;
};

// The layer follows the pointer's offset from the press: from -50, -50 to -20, -70 is 30, -20. The
// move to 400, 400 would give 450, 450 and is cut to the border. After the release a move changes
// nothing.
TEST_F(FindHideSystemTest, PressOnNothingPansTheLayerWithinItsBorder) {
    Press(-50, -50);
    EXPECT_TRUE(System().touching);
    Move(-20, -70);
    EXPECT_EQ(Layer(), (Engine::Vec3{30, -20, 0}));
    Move(400, 400);
    EXPECT_EQ(Layer(), (Engine::Vec3{100, 80, 0})) << "clamped to the border";
    Release(400, 400);
    EXPECT_FALSE(System().touching);
    Move(0, 0);
    EXPECT_EQ(Layer(), (Engine::Vec3{100, 80, 0}));
}

TEST_F(FindHideSystemTest, PressOnAnItemTapsItAndDoesNotPan) {
    Press(60, 60);
    EXPECT_FALSE(System().touching);
    Move(0, 0);
    Release(0, 0);
    EXPECT_EQ(Live(2), 4);
    EXPECT_EQ(Layer(), (Engine::Vec3{0, 0, 0}));
}

TEST_F(FindHideSystemTest, PinchScalesBetweenOneAndTwo) {
    // Start 100 apart around the centre; the ratio is (d / 100 - 1) x 0.5.
    Fingers({-50, 0}, {50, 0}, true);
    EXPECT_FALSE(System().touching) << "two fingers do not pan";
    struct Case {
        float distance;
        float scale;
    };
    // The ratio is added to scale 1 and the sum clamped: 500 gives 1 + 2.0, cut to 2, and 20 gives
    // 1 - 0.4, raised to 1. Distances are compared with the start, not the previous frame, so 220
    // still gives 1.6 after a clamped step.
    const Case cases[] = {{200, 1.5f}, {240, 1.7f}, {500, 2.0f}, {100, 1.0f},
                          {220, 1.6f}, {20, 1.0f},  {140, 1.2f}};
    for (const Case& c : cases) {
        Fingers({-c.distance / 2, 0}, {c.distance / 2, 0}, false);
        EXPECT_NEAR(LayerScale(), c.scale, 1e-4f) << c.distance;
        EXPECT_GE(LayerScale(), 1.0f);
        EXPECT_LE(LayerScale(), 2.0f);
    }
    LiftFingers();
    EXPECT_FALSE(System().initTwoFingerData);
}

TEST_F(FindHideSystemTest, PinchMovesTheLayerAboutTheFingersMidpoint) {
    // Both fingers later move outward by 50, so their midpoint stays at 50, 0 and the shift of the
    // layer comes from the pinch alone.
    Fingers({0, 0}, {100, 0}, true);
    Fingers({-50, 0}, {150, 0}, false);
    // Ratio 0.5: the layer goes to mid - (mid - start) x 0.5 with mid (50, 0) and start (0, 0).
    EXPECT_NEAR(LayerScale(), 1.5f, 1e-4f);
    EXPECT_NEAR(Layer().x, 25.0f, 1e-3f);
    EXPECT_NEAR(Layer().y, 0.0f, 1e-3f);
}

// A starting distance of 0 would be a division by zero in the ratio, so the pinch takes no
// starting values while the fingers coincide. The first 100 apart then becomes the base, and 200
// apart gives 1.5.
TEST_F(FindHideSystemTest, FingersStartingAtOnePointDoNotBreakTheLayer) {
    Fingers({10, 10}, {10, 10}, true);
    Fingers({10, 10}, {10, 10}, false);
    EXPECT_FALSE(System().initTwoFingerData);
    EXPECT_EQ(LayerScale(), 1.0f);
    EXPECT_TRUE(std::isfinite(Layer().x) && std::isfinite(Layer().y));
    // Once apart the pinch starts from there.
    Fingers({-40, 10}, {60, 10}, false);
    EXPECT_TRUE(System().initTwoFingerData);
    Fingers({-90, 10}, {110, 10}, false);
    EXPECT_NEAR(LayerScale(), 1.5f, 1e-4f);
    EXPECT_TRUE(std::isfinite(Layer().x) && std::isfinite(Layer().y));
}

TEST_F(FindHideSystemTest, PauseStopsPanning) {
    SystemMgr::S().SetPause(true);
    Press(-50, -50);
    Move(0, 0);
    EXPECT_EQ(Layer(), (Engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(System().touching);
}

} // namespace
