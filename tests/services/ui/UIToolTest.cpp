// Whether the pointer is over UI: the full-screen mask catches it only while its image takes raycasts.
#include "UITestApp.h"

#include "engine/Input.h"
#include "services/ui/UITool.h"

#include <gtest/gtest.h>

using namespace Vantrel;

namespace {

// What is opened and what the pointer query must then answer; maskRaycast has no effect when
// openMask is false.
struct PointerCase {
    const char* name;
    bool openMask;
    bool maskRaycast;
    bool overUI;
};

class PointerOverUI : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerOverUI, FollowsTheRaycastTargets) {
    const PointerCase& c = GetParam();
    UITest::UITestApp ui;
    // The mask takes its raycast flag and its colour as open arguments, in this order.
    if (c.openMask) ui.mgr().OpenPanel(UIID::MaskPanel, {c.maskRaycast, Engine::Color{0, 0, 0, 0.5f}});
    // The move is injected before the step so that the frame takes it in and the query sees the
    // new position.
    Engine::InputInjector::PointerMove({375.0f, 667.0f});
    ui.Step();
    EXPECT_EQ(UITool::CheckGuiRaycastObjects(), c.overUI);
}

// The last two cases differ just in the raycast flag, so a visible mask alone does not count as UI
// under the pointer.
INSTANTIATE_TEST_SUITE_P(Cases, PointerOverUI,
                         ::testing::Values(PointerCase{"NothingShown", false, false, false},
                                           PointerCase{"MaskCatchesThePointer", true, true, true},
                                           PointerCase{"MaskLetsItThrough", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
