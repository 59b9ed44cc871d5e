// The UI root: its layers and camera found below it, panels left active in a layer hidden, and the two
// sort counters.
#include "UITestApp.h"

#include "engine/GameObject.h"
#include "services/ui/UIRoot.h"

#include <gtest/gtest.h>

using namespace Vantrel;

namespace {

TEST(UIRoot, FindsItsLayersAndCameraByPath) {
    UITest::UITestApp ui;
    UIRoot& root = ui.root();
    ASSERT_NE(root.NormalRoot(), nullptr);
    ASSERT_NE(root.PopRoot(), nullptr);
    ASSERT_NE(root.TopRoot(), nullptr);
    ASSERT_NE(root.UICamera(), nullptr);
    EXPECT_EQ(root.NormalRoot(), root.transform()->Find("Canvas/NormalRoot"));
    EXPECT_EQ(root.PopRoot(), root.transform()->Find("Canvas/PopRoot"));
    EXPECT_EQ(root.TopRoot(), root.transform()->Find("Canvas/TopRoot"));
    EXPECT_EQ(root.UICamera()->gameObject()->name(), "UICamera");
    // The manager must hold this very root, since it is the one whose layers the panels are placed
    // under.
    EXPECT_EQ(ui.mgr().m_UIRoot.get(), &root);
}

// A small hierarchy is built by hand with no TopRoot and no camera, to show that missing parts are
// left null while the others are still found.
TEST(UIRoot, HidesThePanelsLeftActiveInItsLayers) {
    UITest::UITestApp ui;
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas", holder->transform());
    Engine::GameObject* normal = Engine::GameObject::CreateUI("NormalRoot", canvas->transform());
    Engine::GameObject::CreateUI("PopRoot", canvas->transform());
    Engine::GameObject* left = Engine::GameObject::CreateUI("Left", normal->transform());
    // Left carries a panel component and Plain does not. Both start active in the same layer, and
    // just the one with the panel is switched off.
    left->AddComponent<UITest::Probe<UIID::MainPanel>>();
    Engine::GameObject* plain = Engine::GameObject::CreateUI("Plain", normal->transform());
    // Added after its layers: it wakes now and finds them.
    auto* root = holder->AddComponent<UIRoot>();
    EXPECT_EQ(root->NormalRoot(), normal->transform());
    EXPECT_NE(root->PopRoot(), nullptr);
    EXPECT_EQ(root->TopRoot(), nullptr);
    EXPECT_EQ(root->UICamera(), nullptr);
    EXPECT_FALSE(left->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
}

// The answers to two requests in a row for the same mode.
struct OrderCase {
    PanelShowMode mode;
    int first;
    int second;
};

class SortCounter : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SortCounter, GrowsByTenForItsMode) {
    // The new app brings a new root, so the first answer shows where the counter starts.
    UITest::UITestApp ui;
    UIRoot& root = ui.root();
    EXPECT_EQ(root.RequireNextPanelSortingOrder(GetParam().mode), GetParam().first);
    EXPECT_EQ(root.RequireNextPanelSortingOrder(GetParam().mode), GetParam().second);
}

// Normal and Pop count separately and by ten, with pop-ups starting so high that they sort above
// normal panels. HideOther gets 0 each time, and a value outside the named modes gets 10 each
// time, so neither uses up a number.
INSTANTIATE_TEST_SUITE_P(Modes, SortCounter,
                         ::testing::Values(OrderCase{PanelShowMode::Normal, 20, 30},
                                           OrderCase{PanelShowMode::Pop, 10000010, 10000020},
                                           OrderCase{PanelShowMode::HideOther, 0, 0},
                                           OrderCase{static_cast<PanelShowMode>(7), 10, 10}));

} // namespace
