// The cut-out overlay: a cut-out of each target's size at its place in a darkened screen, touches through the
// first cut-out only, the blocker taking every touch, the cut-outs gone on close.
#include "guide/panels/UIUnmaskPanel.h"
#include "../OverlayFixture.h"
#include "engine/RectTransform.h"
#include "engine/ui/CutOut.h"

#include <gtest/gtest.h>

using Vantrel::UIID;

namespace GuideTest {
namespace {

class UnmaskPanel : public OverlayFixture {
protected:
    // The arguments are the blocker flag, the offset as "x|y" text and then the finders.
    UIUnmaskPanel* OpenUnmask(const std::vector<std::any>& args) {
        unmask = Open<UIUnmaskPanel>(UIID::UIUnmaskPanel, args);
        return unmask;
    }
    // The checked access throws when a cut-out is missing, where plain indexing would read past
    // the end of the list.
    Engine::RectTransform& Cut(std::size_t i) const { return *unmask->maskList.at(i)->rectTransform(); }

    UIUnmaskPanel* unmask = nullptr;
};

// Drawing and touch are separate here: every cut-out shows what is below it, but the raycast
// filter holds a single target.
TEST_F(UnmaskPanel, TwoCutOutsShowButTouchesPassOnlyTheFirst) {
    ASSERT_NE(OpenUnmask({std::string("0"), std::string("0|0"), Finder("Btn"), Finder("Other")}), nullptr);
    ASSERT_EQ(unmask->maskList.size(), 2u);
    EXPECT_EQ(Cut(0).position().xy(), Node("Btn")->position().xy());
    EXPECT_EQ(Cut(0).rect().size(), Engine::Vec2(300, 100));
    EXPECT_EQ(Cut(1).position().xy(), Node("Other")->position().xy());
    EXPECT_EQ(unmask->unmaskRaycastFilter->target(), unmask->maskList[0]->GetComponent<Engine::CutOut>());
    // Later siblings draw on top, so the layer must be last among its parent's children, even
    // after cut-outs have been added.
    EXPECT_EQ(unmask->backMaskGo->transform()->GetSiblingIndex(),
              unmask->backMaskGo->transform()->parent()->childCount() - 1)
        << "the darkening layer draws after the cut-outs";
    EXPECT_FALSE(unmask->unmaskGo->activeSelf()) << "the template stays hidden";

    const Engine::FramePixels f = Frame();
    EXPECT_FALSE(DarkAt(f, WorldCentre("Btn")));
    EXPECT_FALSE(DarkAt(f, WorldCentre("Other")));
    EXPECT_TRUE(DarkAt(f, WorldCentre("Group/Pic"))) << "a widget outside the cut-outs is darkened";

    EXPECT_EQ(TopmostAt(WorldCentre("Btn")), Node("Btn")->gameObject());
    EXPECT_EQ(TopmostAt(WorldCentre("Other")), unmask->backMaskGo.get())
        << "the second cut-out takes no touch";
    TapWorld(WorldCentre("Btn"));
    EXPECT_EQ(clicks, 1) << "the control below the first cut-out is clicked";
    // The tap lands on the darkening layer, so the count stays at the 1 from the first tap.
    TapWorld(WorldCentre("Other"));
    EXPECT_EQ(clicks, 1);
}

// Moved by (20, -10), the cut-out spans x -130 to 170 and y 240 to 340. The button's centre at (0,
// 300) is still inside, so only the blocker can be what stops the tap.
TEST_F(UnmaskPanel, TheBlockerTakesEveryTouchAndTheOffsetMovesTheCutOut) {
    OpenUnmask({std::string("1"), std::string("20|-10"), Finder("Btn")});
    EXPECT_TRUE(unmask->shieldAllGo->activeSelf());
    EXPECT_EQ(Cut(0).position().xy(), Node("Btn")->position().xy() + Engine::Vec2(20, -10));
    EXPECT_EQ(TopmostAt(WorldCentre("Btn")), unmask->shieldAllGo.get());
    TapWorld(WorldCentre("Btn"));
    EXPECT_EQ(clicks, 0);

    Vantrel::UIMgr::S().ClosePanel(UIID::UIUnmaskPanel);
    EXPECT_TRUE(unmask->maskList.empty());
    // No frame runs between closing and counting, so cut-outs left for a later clean-up would
    // still be counted here.
    EXPECT_EQ(unmask->unmaskGo->transform()->parent()->childCount(), 2) << "the cut-outs are gone at once";
    // The flag is applied anew at each of these openings: "0" must hide the blocker that the "1"
    // before had shown.
    OpenUnmask({std::string("0"), std::string("0|0"), Finder("Btn")});
    EXPECT_FALSE(unmask->shieldAllGo->activeSelf());
}

TEST_F(UnmaskPanel, WithoutATargetNothingIsCutAndNoTouchPasses) {
    // The finder yields no node and the plain string is not a finder, so neither makes a cut-out.
    OpenUnmask({std::string("0"), std::string("0|0"), Finder("Nothing"), std::string("Btn")});
    EXPECT_TRUE(unmask->maskList.empty());
    // Without a target the filter has no place to let touches through, and they all end on the
    // darkening layer.
    EXPECT_EQ(unmask->unmaskRaycastFilter->target(), nullptr);
    EXPECT_TRUE(DarkAt(Frame(), WorldCentre("Btn")));
    EXPECT_EQ(TopmostAt(WorldCentre("Btn")), unmask->backMaskGo.get());

    // Counted after a normal opening, so the empty one is seen neither to add nor to remove a
    // child.
    const std::size_t children = unmask->unmaskGo->transform()->parent()->childCount();
    OpenUnmask({});
    EXPECT_EQ(unmask->unmaskGo->transform()->parent()->childCount(), children)
        << "no arguments, nothing done";
}

} // namespace
} // namespace GuideTest
