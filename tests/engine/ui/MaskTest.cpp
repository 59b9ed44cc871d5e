// Masks and cut-outs as drawn: clipping to the mask, and a darkening layer with holes over what lies below.
#include "engine/ui/Mask.h"
#include "engine/ui/CutOut.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Checks how a mask's area is split around holes, first as plain rectangles and then as pixels of
// a drawn frame. The drawing tests share one scene of flat colours, so the colour at a point tells
// which layer is on top there: green lies below the mask, red is the layer the hole cuts, blue is
// the hole's own image and white the mask's. Objects are drawn in the order they are created,
// parents before children, so a cut-out has to come before the layer it opens.
float Area(const std::vector<Rect>& pieces) {
    float area = 0.0f;
    for (const Rect& r : pieces)
        area += r.width * r.height;
    return area;
}

// Only an upper limit is set on the number of pieces, so the way of splitting may change. A hole
// counts just where it lies inside the area: the one over the edge removes 20 x 20 = 400. Where
// two holes overlap the shared part must be taken away once, or the remaining area would come out
// wrong.
TEST(MaskSubtract, LeavesTheAreaOutsideTheHoles) {
    struct Case {
        const char* what;
        std::vector<Rect> holes;
        float area;
        size_t maxPieces;
    };
    const Rect area(0, 0, 100, 100);
    const std::vector<Case> cases = {
        {"no hole", {}, 10000, 1},
        {"hole in the middle", {Rect(25, 25, 50, 50)}, 7500, 4},
        {"hole outside", {Rect(200, 200, 10, 10)}, 10000, 1},
        {"hole over an edge", {Rect(-10, 40, 30, 20)}, 10000 - 400, 3},
        {"hole covering all", {Rect(-1, -1, 102, 102)}, 0, 0},
        {"two holes", {Rect(0, 0, 50, 50), Rect(50, 50, 50, 50)}, 5000, 4},
        {"overlapping holes", {Rect(0, 0, 60, 100), Rect(40, 0, 60, 100)}, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> pieces = Mask::Subtract(area, c.holes);
        // The sum shows parts that were lost or counted twice, and the overlap check below shows
        // pieces in the wrong place. Neither is enough alone.
        EXPECT_FLOAT_EQ(Area(pieces), c.area) << c.what;
        EXPECT_LE(pieces.size(), c.maxPieces) << c.what;
        for (const Rect& piece : pieces)
            for (const Rect& hole : c.holes)
                EXPECT_FALSE(piece.Overlaps(hole)) << c.what;
    }
}

class Masks : public UiTest::UiFixture {
protected:
    // Green below everything; a 600 x 600 stencil mask at the centre holding a hole over (-150, 0) and a red
    // darkening layer drawn after it.
    void SetUp() override {
        UiFixture::SetUp();
        MakeImage("Below", nullptr, {0, 0}, {750, 1334}, Color::green());
        Image* maskImage = MakeImage("Mask", nullptr, {0, 0}, {600, 600}, Color::white());
        mask = maskImage->gameObject()->AddComponent<Mask>();
        // The mask still clips while its own white image is hidden. Otherwise the hole would show
        // white and not the green below.
        mask->SetShowMaskGraphic(false);
        holeImage = MakeImage("Hole", maskImage->transform(), {-150, 0}, {100, 100}, Color::blue());
        cut = holeImage->gameObject()->AddComponent<CutOut>();
        dark = MakeImage("Dark", maskImage->transform(), {0, 0}, {750, 1334}, Color::red());
    }

    // Handles for changing the scene from a test. They do not own anything: once a test destroys
    // an object, the pointers to it and its components must not be used again.
    Mask* mask = nullptr;
    Image* holeImage = nullptr;
    CutOut* cut = nullptr;
    Image* dark = nullptr;
};

TEST_F(Masks, TheDarkLayerCoversTheMaskExceptTheHole) {
    const FramePixels f = Frame();
    EXPECT_TRUE(UiTest::Near(At(f, {-150, 0}), Color::green())) << "the hole shows what lies below";
    EXPECT_TRUE(UiTest::Near(At(f, {150, 0}), Color::red()));
    // The hole covers y -50 to 50, so this point is 30 units past its edge.
    EXPECT_TRUE(UiTest::Near(At(f, {-150, 80}), Color::red())) << "just above the hole";
    EXPECT_TRUE(UiTest::Near(At(f, {0, 400}), Color::green()))
        << "the mask limits the layer to its rectangle";
}

TEST_F(Masks, AHalfDarkLayerIsEvenAlongTheEdgesOfAHoleAtFractionsOfAPixel) {
    // Half transparency makes seams visible. Where two pieces of the layer overlapped, red would
    // be blended twice and look darker, and a gap would show plain green; an opaque layer would
    // hide the overlap.
    dark->SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    holeImage->rectTransform()->SetAnchoredPosition({-150.3f, 0.4f});
    holeImage->rectTransform()->SetSizeDelta({100.5f, 60.7f});
    const FramePixels f = Frame();
    // Pixel column 100 is canvas x -275, inside the mask but left of the hole, which now covers
    // about columns 174 to 275. Column 225 is in the middle of the hole.
    const std::uint32_t shade = f.RGBA(100, 667);
    const std::uint32_t open = f.RGBA(225, 667);
    // If the two colours were equal, the loops below would prove nothing.
    ASSERT_NE(shade, open);
    // A column beside the hole through its top and bottom edges, a row through its sides.
    for (int y = 400; y < 930; ++y)
        ASSERT_EQ(f.RGBA(100, y), shade) << "row " << y;
    // Compares exact values: a pixel on the hole's side must be fully shaded or fully open, with
    // no blend in between even though the edges fall on fractions of a pixel.
    for (int x = 100; x < 650; ++x) {
        const std::uint32_t c = f.RGBA(x, 667);
        ASSERT_TRUE(c == shade || c == open) << "column " << x;
    }
}

TEST_F(Masks, TheHoleFollowsItsTarget) {
    // The target has no image of its own, so it changes nothing in the frame except through the
    // hole.
    GameObject* target = MakeRect("Target", nullptr, {100, 200}, {80, 60});
    cut->SetFitTarget(target->rectTransform());
    const FramePixels f = Frame();
    EXPECT_TRUE(UiTest::Near(At(f, {100, 200}), Color::green()));
    // The hole has moved and not been doubled: its old place is covered again.
    EXPECT_TRUE(UiTest::Near(At(f, {-150, 0}), Color::red()));
    EXPECT_EQ(holeImage->rectTransform()->rect().size(), Vec2(80, 60));
    // Following after every frame's updates.
    cut->SetFitOnLateUpdate(true);
    target->rectTransform()->SetAnchoredPosition({-100, -200});
    const FramePixels g = Frame();
    EXPECT_TRUE(UiTest::Near(At(g, {-100, -200}), Color::green()));
    // The hole has also left the first target position, so it is placed anew after the target
    // moves.
    EXPECT_TRUE(UiTest::Near(At(g, {100, 200}), Color::red()));
}

// Every case sets all four options, so none carries over from the one before. With the cut limited
// to children, or switched off, the red layer is drawn over the hole. With the mask's image shown,
// the opening reveals that white image and not the green behind it.
TEST_F(Masks, DrawingSettingsOfTheCutOutAndTheMask) {
    struct Case {
        const char* what;
        bool showHoleGraphic;
        bool onlyChildren;
        bool cutEnabled;
        bool showMask;
        Color atHole;
    };
    const Case cases[] = {
        {"hole graphic shown", true, false, true, false, Color::blue()},
        {"only children see the hole", false, true, true, false, Color::red()},
        {"cut-out disabled", false, false, false, false, Color::red()},
        {"mask graphic shown", false, false, true, true, Color::white()},
    };
    for (const Case& c : cases) {
        cut->SetShowUnmaskGraphic(c.showHoleGraphic);
        cut->SetOnlyForChildren(c.onlyChildren);
        cut->SetEnabled(c.cutEnabled);
        mask->SetShowMaskGraphic(c.showMask);
        const FramePixels f = Frame();
        EXPECT_TRUE(UiTest::Near(At(f, {-150, 0}), c.atHole)) << c.what;
        // A point away from the hole must stay red whatever the options are.
        EXPECT_TRUE(UiTest::Near(At(f, {150, 0}), Color::red())) << c.what;
    }
}

TEST_F(Masks, ChildrenOfTheHoleSeeIt) {
    cut->SetOnlyForChildren(true);
    // 300 wide against the hole's 100, so it sticks out by 100 on both sides and can be checked
    // inside and outside the hole.
    MakeImage("InHole", holeImage->transform(), {0, 0}, {300, 20}, Color::yellow());
    const FramePixels f = Frame();
    EXPECT_TRUE(UiTest::Near(At(f, {-150, 0}), Color::red())) << "the later layer is drawn whole";
    // With the layer below the hole's child, the child is cut where the hole is and drawn beside it.
    dark->transform()->SetAsFirstSibling();
    const FramePixels g = Frame();
    // Here red means that the child was cut: the layer is now drawn first and shows through the
    // opening.
    EXPECT_TRUE(UiTest::Near(At(g, {-150, 0}), Color::red()));
    EXPECT_TRUE(UiTest::Near(At(g, {-250, 0}), Color::yellow()));
}

TEST_F(Masks, ACutOutInANestedMaskCutsThatMasksLaterContent) {
    // The inner mask covers x 50 to 250 and y 100 to 300, inside the outer mask and clear of the
    // outer hole. It is created after the red layer and so drawn over it.
    Image* innerImage = MakeImage("Inner", mask->transform(), {150, 200}, {200, 200}, Color::white());
    innerImage->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("InnerHole", innerImage->transform(), {0, 0}, {50, 50}, Color::blue())
        ->gameObject()
        ->AddComponent<CutOut>();
    MakeImage("InnerLayer", innerImage->transform(), {0, 0}, {750, 1334}, Color::yellow());
    const FramePixels f = Frame();
    // An inner cut-out must not reach through to the green background: it opens the yellow layer
    // alone, and the red one was already drawn.
    EXPECT_TRUE(UiTest::Near(At(f, {150, 200}), Color::red())) << "the inner hole shows the outer layer";
    EXPECT_TRUE(UiTest::Near(At(f, {230, 200}), Color::yellow()));
    EXPECT_TRUE(UiTest::Near(At(f, {270, 200}), Color::red())) << "the inner layer stays in its mask";
    EXPECT_TRUE(UiTest::Near(At(f, {-150, 0}), Color::green())) << "the outer hole is kept";
}

TEST_F(Masks, WithoutCutOutsAMaskClipsItsChildren) {
    // Takes the CutOut away together with its image, leaving a mask with nothing to subtract.
    Destroy(holeImage->gameObject());
    mask->SetShowMaskGraphic(true);
    const FramePixels f = Frame();
    EXPECT_TRUE(UiTest::Near(At(f, {0, 0}), Color::red()));
    EXPECT_TRUE(UiTest::Near(At(f, {0, 400}), Color::green()));
    // Close to the corner at (300, 300), so the mask is seen to cover its whole square.
    EXPECT_TRUE(UiTest::Near(At(f, {290, 290}), Color::red()));
}

TEST_F(Masks, RectMaskClipsToItsRectangle) {
    // Destroys the mask's children too, which leaves only the green background from the shared
    // scene.
    Destroy(mask->gameObject());
    GameObject* clip = MakeRect("Clip", nullptr, {0, 0}, {200, 200});
    clip->AddComponent<RectMask>();
    MakeImage("Wide", clip->transform(), {0, 0}, {600, 100}, Color::blue());
    MakeImage("After", nullptr, {250, 0}, {50, 50}, Color::red());
    const FramePixels f = Frame();
    EXPECT_TRUE(UiTest::Near(At(f, {90, 0}), Color::blue()));
    // The blue image reaches x 300 but the clip ends at 100, so the background shows here.
    EXPECT_TRUE(UiTest::Near(At(f, {150, 0}), Color::green()));
    // This image lies outside the clip's rectangle and is drawn after it, so it would vanish if
    // the clipping stayed in force.
    EXPECT_TRUE(UiTest::Near(At(f, {250, 0}), Color::red())) << "the clip ends with its object";
}

} // namespace
