// The tip bubble: its text as given, placed by the offset and at its target's height in the target's panel.
#include "guide/panels/GuideTipPanel.h"
#include "../OverlayFixture.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

using Vantrel::UIID;

namespace GuideTest {
namespace {

class TipPanel : public OverlayFixture {
protected:
    // The arguments come in the order text, offset, finder, and a test may leave off the later
    // ones.
    GuideTipPanel* OpenTip(const std::vector<std::any>& args) {
        tip = Open<GuideTipPanel>(UIID::GuideTipPanel, args);
        return tip;
    }
    // The bubble is two levels above the text, and its position is read relative to its own
    // parent.
    Engine::Vec3 Bubble() const { return tip->m_TipText->transform()->parent()->parent()->localPosition(); }

    GuideTipPanel* tip = nullptr;
};

TEST_F(TipPanel, TheBubbleStandsAtTheTargetsHeightMovedByTheOffset) {
    ASSERT_NE(
        OpenTip({std::string("Open <color=red>the</color> door"), std::string("40|-30"), Finder("Other")}),
        nullptr);
    EXPECT_EQ(tip->m_TipText->text(), "Open <color=red>the</color> door");
    EXPECT_EQ(tip->transform()->localPosition().z, -1000.0f);
    EXPECT_NEAR(Bubble().x, 40.0f, 0.01f) << "x is the offset's alone";
    // The target's height of -300 plus the offset's -30 gives -330.
    EXPECT_NEAR(Bubble().y, -300.0f - 30.0f, 0.5f);
    EXPECT_NE(tip->m_Finder, nullptr);
}

TEST_F(TipPanel, WithoutATargetTheOffsetPlacesTheBubble) {
    OpenTip({std::string("First"), std::string("10|20"), Finder("Btn")});
    // Neither offset nor finder is given, so the 320 from the first opening must survive.
    OpenTip({std::string("Second")});
    EXPECT_EQ(tip->m_TipText->text(), "Second");
    EXPECT_NEAR(Bubble().y, 300.0f + 20.0f, 0.5f) << "a text alone leaves the bubble where it was";

    // A finder that finds nothing must not leave the earlier target's height behind: y is 20 and
    // not 320.
    OpenTip({std::string("Third"), std::string("10|20"), Finder("Nothing")});
    EXPECT_NEAR(Bubble().x, 10.0f, 0.01f);
    EXPECT_NEAR(Bubble().y, 20.0f, 0.01f);

    // A node with no panel above it.
    Engine::GameObject* loose = Engine::GameObject::CreateUI("Loose");
    loose->rectTransform()->SetAnchoredPosition({0, 500});
    // The finder does return a node here, but there is no panel to measure its height in. Using
    // its 500 would give 507 in place of 7.
    OpenTip({std::string("Fourth"), std::string("-5|7"), Fixed(loose->transform())});
    EXPECT_NEAR(Bubble().x, -5.0f, 0.01f);
    EXPECT_NEAR(Bubble().y, 7.0f, 0.01f);
    // The node was made without a parent, so the test removes it itself.
    Engine::Destroy(loose);
}

} // namespace
} // namespace GuideTest
