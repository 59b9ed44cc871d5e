// The circle and square clip masks: their shape around a target in canvas units, a new material at each
// refresh, and the shrinking from the whole canvas onto the target.
#include "../OverlayFixture.h"
#include "engine/Image.h"
#include "guide/components/CircleClip.h"
#include "guide/components/SquareClip.h"
#include "services/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GuideTest {
namespace {

// The clips made here go on fresh objects under the top root, so a test needs no overlay panel
// open. Target is the test panel's button.
class ClipMasks : public OverlayFixture {
protected:
    // The object gets its Image before the clip, and the tests fetch that Image again to stop
    // drawing while they only watch numbers.
    template <class Clip> Clip* MakeClip() {
        Engine::GameObject* object =
            Engine::GameObject::CreateUI("Clip", Vantrel::UIMgr::S().m_UIRoot->TopRoot());
        // Anchors at opposite corners with a zero size delta give the object its parent's
        // rectangle, so the mask covers the canvas without naming its size.
        object->rectTransform()->SetAnchorMin({0, 0});
        object->rectTransform()->SetAnchorMax({1, 1});
        object->rectTransform()->SetSizeDelta({0, 0});
        // Black, because DarkAt tells the masked area from the panel's white widgets by darkness.
        object->AddComponent<Engine::Image>()->SetColor(Engine::Color::black());
        return object->AddComponent<Clip>();
    }
    Engine::RectTransform* Target() const { return Node("Btn")->gameObject()->rectTransform(); }
};

// The button: 300 x 100 around (0, 300); the canvas corners lie 375 and 667 from the centre.
constexpr float kHalfDiagonal = 158.11388f;
// The target stands 300 above the middle, so the bottom corners are farthest: 375 across and 967
// down, about 1037.17 away.
const float kFarthestCorner = std::hypot(375.0f, 667.0f + 300.0f);

TEST_F(ClipMasks, TheCircleTakesTheLargerRadiusAndShrinksOntoTheTarget) {
    CircleClip* clip = MakeClip<CircleClip>();
    // Half the diagonal is the root of 150² + 50², about 158.11, which beats the 50 passed in. The
    // offset moves the centre from (0, 300) to (10, 280).
    clip->RefreshMask(Target(), false, 50.0f, {10.0f, -20.0f});
    EXPECT_NEAR(clip->m_Radius, kHalfDiagonal, 0.01f) << "half the diagonal beats a smaller radius";
    ASSERT_NE(clip->m_Material, nullptr);
    EXPECT_EQ(clip->m_Material->shaderName(), "UIClip/Circle");
    EXPECT_EQ(clip->m_Material->GetVector("_Center"), Engine::Vec4(10.0f, 280.0f, 0.0f, 0.0f));
    EXPECT_NEAR(clip->m_Material->GetFloat("_Slider"), kHalfDiagonal, 0.01f);
    const Engine::FramePixels f = Frame();
    EXPECT_FALSE(DarkAt(f, {10.0f, 280.0f}));
    EXPECT_TRUE(DarkAt(f, {10.0f, 280.0f - kHalfDiagonal - 30.0f}));

    // A weak pointer does not keep the old material alive, so it expires only once the clip and
    // its Image have both let go of it.
    const std::weak_ptr<Engine::Material> first = clip->m_Material;
    // Here 200 beats 158.11 and becomes the final radius. The empty offset puts the centre back on
    // (0, 300), the point kFarthestCorner is measured from.
    clip->RefreshMask(Target(), true, 200.0f, {});
    // Not drawn while it shrinks: the frames stay cheap.
    clip->GetComponent<Engine::Image>()->SetEnabled(false);
    EXPECT_TRUE(first.expired()) << "each refresh makes a new material";
    EXPECT_EQ(clip->m_Radius, 200.0f);
    EXPECT_NEAR(clip->m_CurrentRadius, kFarthestCorner, 0.5f) << "wide enough to clear the canvas";
    EXPECT_NEAR(clip->m_Material->GetFloat("_Slider"), kFarthestCorner, 0.5f);
    float previous = clip->m_CurrentRadius;
    // Holds the first frame index below the midpoint of about 618.6. If that is never reached it
    // stays -1 and fails the lower bound below.
    int halfway = -1;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // The radius may stand still but not grow, so a bounce past the target would fail.
        EXPECT_LE(clip->m_CurrentRadius, previous);
        EXPECT_NEAR(clip->m_Material->GetFloat("_Slider"), clip->m_CurrentRadius, 0.01f);
        if (halfway < 0 && clip->m_CurrentRadius < (kFarthestCorner + 200.0f) * 0.5f) halfway = frame;
        previous = clip->m_CurrentRadius;
    }
    EXPECT_NEAR(clip->m_CurrentRadius, 200.0f, 0.5f);
    EXPECT_GE(halfway, 7) << "critically damped over 0.2 s";
    EXPECT_LE(halfway, 14);
    EXPECT_TRUE(clip->m_PlayAnim) << "the animation flag stays set";
}

TEST_F(ClipMasks, TheSquareTakesTheTargetsHalfSizesAndShrinksEachAxis) {
    SquareClip* clip = MakeClip<SquareClip>();
    // A radius of 999 would show at once in the half sizes if the square used it.
    clip->RefreshMask(Target(), false, 999.0f, {});
    EXPECT_NEAR(clip->_targetOffsetX, 150.0f, 0.01f);
    EXPECT_NEAR(clip->_targetOffsetY, 50.0f, 0.01f) << "the radius is not used";
    EXPECT_EQ(clip->m_Material->shaderName(), "UIClip/Square");
    EXPECT_NEAR(clip->m_Material->GetFloat("_SliderX"), 150.0f, 0.01f);
    EXPECT_NEAR(clip->m_Material->GetFloat("_SliderY"), 50.0f, 0.01f);
    const Engine::FramePixels f = Frame();
    // This point is 140 right and 40 above the centre, inside the 150 by 50 half sizes; the next
    // is 10 past the right edge.
    EXPECT_FALSE(DarkAt(f, {140.0f, 340.0f}));
    EXPECT_TRUE(DarkAt(f, {160.0f, 300.0f}));

    clip->RefreshMask(Target(), true, 0.0f, {});
    clip->GetComponent<Engine::Image>()->SetEnabled(false);
    // Opposite corners make a pair and each pair has one of the two far bottom corners, so both
    // axes start from the same 1037.17.
    EXPECT_NEAR(clip->_currentOffsetX, kFarthestCorner, 0.5f) << "corners 0 and 2";
    EXPECT_NEAR(clip->_currentOffsetY, kFarthestCorner, 0.5f) << "corners 1 and 3";
    Frames(60);
    EXPECT_NEAR(clip->_currentOffsetX, 150.0f, 0.5f);
    EXPECT_NEAR(clip->_currentOffsetY, 50.0f, 0.5f);
    EXPECT_NEAR(clip->m_Material->GetFloat("_SliderX"), clip->_currentOffsetX, 0.01f);
}

// The clip is new, so a null material at the end proves that a null target stops the refresh
// before one is made, even when shrinking is asked for.
TEST_F(ClipMasks, TheBaseShapesNothingAndOffCanvasPointsAreTheOrigin) {
    CircleClip* clip = MakeClip<CircleClip>();
    EXPECT_EQ(clip->WorldToCanvasPos(nullptr, {10, 10}), Engine::Vec2());
    clip->RefreshMask(nullptr, true, 10.0f, {});
    EXPECT_EQ(clip->m_Material, nullptr);
}

} // namespace
} // namespace GuideTest
