// Screen, viewport and world conversions of cameras and rectangles.
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Checks point conversions on a 750 x 1334 screen whose centre, pixel (375, 667), shows the world
// origin while the camera stands there. Tests build cameras or rectangles through the fixture,
// convert points and compare them with values worked out by hand. The camera table runs each
// conversion in both directions, so a pair that disagrees fails. The rectangle test passes a null
// camera and still expects that same centred mapping.
void ExpectVec(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class Cameras : public UiTest::UiFixture {
protected:
    Camera* MakeCamera(Vec3 position, float size = 0.0f) {
        GameObject* object = GameObject::Create("Camera");
        object->transform()->SetPosition(position);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
};

TEST_F(Cameras, ConvertScreenViewportAndWorldPoints) {
    struct Case {
        Vec3 position;
        float size;
        Vec3 screen;
        Vec3 world;
    };
    // Depth passes through unchanged: the camera at z -10 still maps screen z 0 to world z 0. In
    // the last row the size is half the view's height, so 2668 units cover 1334 pixels, and a
    // point 375 pixels right of the centre is 750 units away.
    const Case cases[] = {
        {{0, 0, 0}, 0, {375, 667, 0}, {0, 0, 0}},          // follows the canvas: the centre is the origin
        {{0, 0, 0}, 0, {0, 1334, 5}, {-375, 667, 5}},      // top-left corner, depth kept
        {{100, 50, -10}, 0, {375, 667, 0}, {100, 50, 0}},  // a moved camera looks at its position
        {{0, 0, 0}, 1334, {750, 1334, 0}, {750, 1334, 0}}, // twice the view: two units per pixel
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera(c.position, c.size);
        ExpectVec(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectVec(camera->WorldToScreenPoint(c.world), c.screen);
        const Vec3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(viewport.x, c.screen.x / 750.0f, 1e-4f);
        EXPECT_NEAR(viewport.y, c.screen.y / 1334.0f, 1e-4f);
        ExpectVec(camera->ViewportToWorldPoint(viewport), c.world);
        Destroy(camera->gameObject());
    }
}

TEST_F(Cameras, MainIsTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera({0, 0, 0});
    // An enabled camera is not enough: without the tag there is still no main camera.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* tagged = MakeCamera({0, 0, 0});
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NEAR(plain->aspect(), 750.0f / 1334.0f, 1e-6f);
}

TEST_F(Cameras, ScreenPointsInTurnedAndScaledRectangles) {
    GameObject* parent = MakeRect("Parent", nullptr, {100, 0}, {400, 400});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    // The pivot moves to the corner afterwards while the position stays (0, 0), so the box grows
    // right and up from the parent's centre.
    GameObject* box = MakeRect("Box", parent->transform(), {0, 0}, {100, 50});
    box->rectTransform()->SetPivot({0, 0});
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(parent->rectTransform(),
                                                                         Screen({100, 60}), nullptr, local));
    // 60 units up on screen is 30 of the parent's (scaled) units along its turned x axis.
    EXPECT_NEAR(local.x, 30, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // A null rectangle is reported through the return value, and the output is not looked at.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, nullptr, local));

    struct Hit {
        Vec2 canvasPoint;
        bool inside;
    };
    // The box spans parent x 0..100 (screen up 0..200) and y 0..50 (screen left 0..100).
    const Hit hits[] = {{{100, 0}, true},    {{60, 150}, true},  {{100, 200}, false},
                        {{99.5f, 10}, true}, {{101, 10}, false}, {{50, -10}, false}};
    // The low edges count as inside and the high ones do not: (100, 0) is the box's own corner,
    // while (100, 200) falls exactly on its far x edge.
    for (const Hit& h : hits)
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(),
                                                                     Screen(h.canvasPoint), nullptr),
                  h.inside)
            << h.canvasPoint.x << "," << h.canvasPoint.y;
    // The box's pivot sits on the parent's position, (100, 0), so the expected x is 375 + 100.
    const Vec2 back = RectTransformUtility::WorldToScreenPoint(nullptr, box->transform()->position());
    EXPECT_NEAR(back.x, 475, 1e-3f);
    EXPECT_NEAR(back.y, 667, 1e-3f);
}

} // namespace
