// The hole overlay: the targets' images become the holes of the hole mask (slots without a hole are empty),
// touches pass inside a hole only, and a clip mask left on the hole mask goes at each opening and closing.
#include "guide/panels/UIClipPanel.h"
#include "../OverlayFixture.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "guide/components/CircleClip.h"
#include "guide/components/HoleMgr.h"

#include <gtest/gtest.h>

using Vantrel::UIID;

namespace GuideTest {
namespace {

class ClipPanel : public OverlayFixture {
protected:
    // The first argument turns the full blocker on with "1" or off with "0"; the finders of the
    // targets follow.
    UIClipPanel* OpenClip(const std::vector<std::any>& args) {
        clip = Open<UIClipPanel>(UIID::UIClipPanel, args);
        return clip;
    }
    // The hole manager sits on the mask's own object. It is dereferenced unchecked, so a panel
    // must have been opened first.
    HoleMgr& Holes() const { return *clip->m_MaskTrans->gameObject()->GetComponent<HoleMgr>(); }
    // Slots count from 1 while the hole list counts from 0. A slot holds left, bottom, right and
    // top in viewport units.
    Engine::Vec4 Slot(int n) const { return Holes().material->GetVector("_HoleRect" + std::to_string(n)); }

    UIClipPanel* clip = nullptr;
};

// Follows two holes through the whole chain: the list, the shader slots, the drawn frame, the
// raycast and a real tap.
TEST_F(ClipPanel, TwoTargetsFillSlotsOneAndTwoAndTouchesPassOnlyThroughThem) {
    ASSERT_NE(OpenClip({std::string("0"), Finder("Btn"), Finder("Other")}), nullptr);
    ASSERT_EQ(Holes().holes().size(), 2u);
    // The button: 300 x 100 around (0, 300) on the 750 x 1334 screen.
    const Engine::Vec4 first = Slot(1);
    // The button's left edge is 375 - 150 = 225 of 750, or 0.3, and its bottom edge 667 + 250 =
    // 917 of 1334, or about 0.687.
    EXPECT_NEAR(first.x, 225.0f / 750.0f, 1e-4f);
    EXPECT_NEAR(first.y, 917.0f / 1334.0f, 1e-4f);
    EXPECT_NEAR(first.z, 525.0f / 750.0f, 1e-4f);
    EXPECT_NEAR(first.w, 1017.0f / 1334.0f, 1e-4f);
    EXPECT_GT(Slot(2).w, Slot(2).y);
    EXPECT_EQ(Slot(3), Engine::Vec4());
    EXPECT_EQ(Slot(4), Engine::Vec4());
    // The texture of an unused slot is not even set, whereas its rectangle reads as zero.
    EXPECT_FALSE(Holes().material->HasProperty("_HoleTex3"));
    EXPECT_EQ(Holes().material->GetVector("_HoleUv1"), Engine::Vec4()) << "an image without a sprite";

    const Engine::FramePixels f = Frame();
    EXPECT_FALSE(DarkAt(f, WorldCentre("Btn")));
    EXPECT_FALSE(DarkAt(f, WorldCentre("Other")));
    EXPECT_TRUE(DarkAt(f, WorldCentre("Group/Pic")));
    // The mask lies over the button but refuses the raycast inside a hole, so the button itself is
    // found. Outside the holes the mask is the topmost.
    EXPECT_EQ(TopmostAt(WorldCentre("Btn")), Node("Btn")->gameObject());
    EXPECT_EQ(TopmostAt(WorldCentre("Other")), Node("Other")->gameObject());
    EXPECT_EQ(TopmostAt(WorldCentre("Group/Pic")), clip->m_MaskTrans->gameObject());
    TapWorld(WorldCentre("Btn"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(clip->m_MaskAllTrans->gameObject()->activeSelf());
}

// A hole is half open, x from -150 up to but not including 150 and y from 250 up to 350, so two
// holes that share an edge never both claim a point on it.
TEST_F(ClipPanel, HoleEdgesLeftAndBottomInRightAndTopOut) {
    OpenClip({std::string("0"), Finder("Btn")});
    struct Case {
        Engine::Vec2 world;
        // True when the mask takes the touch, false when it lets it through.
        bool maskHit;
    };
    const Case cases[] = {{{-150.0f, 300.0f}, false},
                          {{0.0f, 250.0f}, false},
                          {{150.0f, 300.0f}, true},
                          {{0.0f, 350.0f}, true},
                          {{-150.5f, 300.0f}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Holes().IsRaycastLocationValid(Screen(c.world), nullptr), c.maskHit)
            << c.world.x << "," << c.world.y;
}

TEST_F(ClipPanel, AnImageBelowTheTargetServesAndMissingTargetsAddNoHole) {
    // Three targets give one hole: the group lends the image of its child, the second finder finds
    // nothing and the third brings no hole.
    OpenClip({std::string("1"), Finder("Group"), Finder("Nothing"), Finder("Holder")});
    ASSERT_EQ(Holes().holes().size(), 1u);
    EXPECT_EQ(Holes().holes()[0], Node("Group/Pic")->GetComponent<Engine::Image>());
    EXPECT_TRUE(clip->m_MaskAllTrans->gameObject()->activeSelf());
    EXPECT_EQ(TopmostAt(WorldCentre("Group/Pic")), clip->m_MaskAllTrans->gameObject())
        << "the blocker is on top";

    // Opening again without a usable target must empty the list, or the hole of the group's image
    // would stay open.
    OpenClip({std::string("0"), Finder("Nothing")});
    EXPECT_TRUE(Holes().holes().empty());
    EXPECT_TRUE(Holes().IsRaycastLocationValid(Screen(WorldCentre("Btn")), nullptr))
        << "no hole, hit everywhere";
    EXPECT_TRUE(DarkAt(Frame(), WorldCentre("Btn")));
}

TEST_F(ClipPanel, AFifthHoleIsNeitherDrawnNorPassed) {
    OpenClip({std::string("0")});
    std::vector<Engine::Image*> images;
    // The images are handed over directly, past the finders. Their centres lie at x -300, -150, 0,
    // 150 and 300, and at 100 wide they leave gaps of 50, so no sample falls into a neighbour.
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* hole = Engine::GameObject::CreateUI(
            "Hole" + std::to_string(i), Vantrel::UIMgr::S().GetPanelLoaded(UIID::MainPanel)->transform());
        hole->rectTransform()->SetAnchoredPosition({-300.0f + 150.0f * static_cast<float>(i), -500.0f});
        hole->rectTransform()->SetSizeDelta({100, 100});
        images.push_back(hole->AddComponent<Engine::Image>());
    }
    Holes().SetHoles(images);
    Holes().RefreshHole();
    const Engine::FramePixels f = Frame();
    for (int i = 0; i < 4; ++i) {
        const Engine::Vec2 at{-300.0f + 150.0f * static_cast<float>(i), -500.0f};
        EXPECT_FALSE(DarkAt(f, at)) << i;
        EXPECT_FALSE(Holes().IsRaycastLocationValid(Screen(at), nullptr)) << i;
    }
    // The list may be longer than the four slots. The drawing and the raycast must stop at the
    // same hole, or a dark spot would let touches through.
    EXPECT_TRUE(DarkAt(f, {300.0f, -500.0f})) << "the fifth";
    EXPECT_TRUE(Holes().IsRaycastLocationValid(Screen({300.0f, -500.0f}), nullptr));
}

TEST_F(ClipPanel, EverySetHolesMakesAMaterialAndTheOldOneIsFreed) {
    OpenClip({std::string("0"), Finder("Btn")});
    // Held weakly so that the test does not keep the material alive. It expires only if the Image
    // has also moved on to the new one.
    const std::weak_ptr<Engine::Material> before = Holes().material;
    EXPECT_EQ(clip->m_MaskTrans->GetComponent<Engine::Image>()->material(), before.lock());
    OpenClip({std::string("0"), Finder("Other")});
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(Holes().material->shaderName(), "UIClip/HoleShader");
    EXPECT_EQ(clip->m_MaskTrans->GetComponent<Engine::Image>()->material(), Holes().material);
}

TEST_F(ClipPanel, OpeningAndClosingTakeAClipMaskOff) {
    OpenClip({std::string("0"), Finder("Btn")});
    clip->m_MaskTrans->gameObject()->AddComponent<CircleClip>();
    OpenClip({std::string("0"), Finder("Btn")});
    // Looking for the base type finds a clip of either shape. No frame runs after the opening, so
    // the clip has to be gone at once.
    EXPECT_EQ(clip->m_MaskTrans->gameObject()->GetComponent<BaseUIClip>(), nullptr);
    // The reopening took the first clip off, so closing needs a new one to remove.
    clip->m_MaskTrans->gameObject()->AddComponent<CircleClip>();
    Vantrel::UIMgr::S().ClosePanel(UIID::UIClipPanel);
    EXPECT_EQ(clip->m_MaskTrans->gameObject()->GetComponent<BaseUIClip>(), nullptr);
}

} // namespace
} // namespace GuideTest
