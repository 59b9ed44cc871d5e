// The framework's own panels from their content layouts: the floating message's rise on the manual clock
// and its close, and the screen mask's arguments and place.
#include "UITestApp.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "services/ui/FloatMessagePanel.h"
#include "services/ui/MaskPanel.h"

#include <gtest/gtest.h>

using namespace Vantrel;

namespace {

// The step counts in these tests rest on 60 frames a second: a rise of 2 seconds takes 120 steps.
constexpr double kFrame = TestSupport::HeadlessApp::kFrame;
// One frame of rise at 100 units over 2 seconds, the tolerance for where a frame boundary falls.
constexpr float kFrameRise = 100.0f / 120.0f + 0.01f;

class FloatMessage : public ::testing::Test {
protected:
    // Opening again with new arguments reuses the same panel, so a pointer from an earlier call
    // stays usable in these tests.
    FloatMessagePanel* Open(std::vector<std::any> args) {
        ui.mgr().OpenPanel(UIID::FloatMessagePanel, std::move(args));
        return ui.Panel<FloatMessagePanel>(UIID::FloatMessagePanel);
    }
    static float Y(const FloatMessagePanel* panel) {
        return panel->msgText()->transform()->localPosition().y;
    }

    UITest::UITestApp ui;
};

// One moment of the rise: at 50 units a second from 100 below, 0.5 seconds leaves 75 units to go.
struct RiseCase {
    double seconds;
    float below; // units below the resting place
};

TEST_F(FloatMessage, RisesAHundredUnitsInTwoSecondsThenCloses) {
    // Opened without a text first, because the panel then doesn't move and its resting height can
    // be read.
    ui.mgr().OpenPanel(UIID::FloatMessagePanel, {});
    FloatMessagePanel* panel = ui.Panel<FloatMessagePanel>(UIID::FloatMessagePanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->msgText(), nullptr);
    const float rest = Y(panel);

    Open({std::string("No more hearts")});
    EXPECT_EQ(panel->msgText()->text(), "No more hearts");
    EXPECT_FLOAT_EQ(Y(panel), rest - 100.0f);
    double elapsed = 0.0;
    // Time carries over from one checkpoint to the next, 30 steps each. The half frame in the
    // loop's condition absorbs rounding in the sum, which could otherwise add a step.
    for (const RiseCase step : {RiseCase{0.5, 75.0f}, RiseCase{1.0, 50.0f}, RiseCase{1.5, 25.0f}}) {
        for (; elapsed + kFrame / 2 < step.seconds; elapsed += kFrame)
            ui.Step();
        EXPECT_NEAR(Y(panel), rest - step.below, kFrameRise) << step.seconds << " s";
        EXPECT_TRUE(panel->gameObject()->activeSelf());
    }
    // 90 steps have run, so 40 more make 130, ten past the end of the rise. Closing must also
    // restore the height and clear the text, as the same panel serves the next message.
    ui.Step(40);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Y(panel), rest);
    EXPECT_EQ(panel->msgText()->text(), "");
}

// 240 steps are twice the length of a rise, so a close that was started without a text would have
// happened by then.
TEST_F(FloatMessage, WithoutATextStaysEmptyAndOpen) {
    FloatMessagePanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    const float rest = Y(panel);
    ui.Step(240);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->msgText()->text(), "");
    EXPECT_FLOAT_EQ(Y(panel), rest);
}

TEST_F(FloatMessage, AnArgumentThatIsNoTextShowsNothing) {
    FloatMessagePanel* panel = Open({42});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->msgText()->text(), "");
    EXPECT_TRUE(ui.console().Contains(Engine::ConsoleLevel::Warning, "FloatMessagePanel"));
}

// The covered pop-up goes through Reset and Close, not just a hidden object, and comes back by a
// second Open without another Init. 150 steps, 2.5 seconds, outlast the message.
TEST_F(FloatMessage, ACoveredPopUpComesBackWhenTheMessageCloses) {
    ui.mgr().OpenPanel(UIID::ObtainPackagePanel, {std::string("item")});
    Open({std::string("Saved")});
    EXPECT_FALSE(ui.Panel(UIID::ObtainPackagePanel)->gameObject()->activeSelf());
    ui.Step(150);
    EXPECT_EQ(UITest::Calls(),
              (std::vector<std::string>{"ObtainPackagePanel.Init", "ObtainPackagePanel.Open(1)",
                                        "ObtainPackagePanel.Reset", "ObtainPackagePanel.Close",
                                        "ObtainPackagePanel.Open(0)"}));
    EXPECT_TRUE(ui.Panel(UIID::ObtainPackagePanel)->gameObject()->activeSelf());
    EXPECT_FALSE(ui.Panel(UIID::FloatMessagePanel)->gameObject()->activeSelf());
}

// The second message starts from 100 below the resting height, not from the 50 below that the
// first had reached. After 60 steps it is halfway, and 70 more take it past 120. A start measured
// from the current height would let the resting place drift down with each interruption.
TEST_F(FloatMessage, ASecondMessageMidRiseRisesToTheSameRestingPlace) {
    FloatMessagePanel* panel = Open({});
    const float rest = Y(panel);
    Open({std::string("first")});
    ui.Step(60);
    Open({std::string("second")});
    EXPECT_EQ(panel->msgText()->text(), "second");
    EXPECT_FLOAT_EQ(Y(panel), rest - 100.0f);
    ui.Step(60);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_NEAR(Y(panel), rest - 50.0f, kFrameRise);
    ui.Step(70);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Y(panel), rest);
}

// The first message has 60 steps left when it is closed. The next 120 steps would reveal a rise or
// a delayed close that survived, since the panel was reopened without a text and must stay open.
TEST_F(FloatMessage, ClosedMidRiseRestsAndDoesNotCloseALaterOpening) {
    FloatMessagePanel* panel = Open({});
    const float rest = Y(panel);
    Open({std::string("first")});
    ui.Step(60);
    ui.mgr().CloseAllPanel();
    EXPECT_FLOAT_EQ(Y(panel), rest);
    Open({});
    ui.Step(120);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

// `raycast` and `color` are the image's expected state after opening, whether it comes from the
// arguments or from the layout; `warns` tells whether a console warning must mention the panel.
struct MaskCase {
    const char* name;
    std::vector<std::any> args;
    bool raycast;
    Engine::Color color;
    bool warns;
};

class MaskOpen : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskOpen, SetsTheImageAndMovesToTheLastSibling) {
    const MaskCase& c = GetParam();
    UITest::UITestApp ui;
    ui.mgr().OpenPanel(UIID::ObtainPackagePanel);
    // The mask is fetched before GuideTipPanel opens, so it has to be moved on opening to end up
    // last; the order in which the panels were made would not put it there.
    ui.mgr().GetPanel(UIID::MaskPanel);
    ui.mgr().OpenPanel(UIID::GuideTipPanel);
    ui.mgr().OpenPanel(UIID::MaskPanel, c.args);
    auto* mask = ui.Panel<MaskPanel>(UIID::MaskPanel);
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->imgBG(), nullptr);
    EXPECT_EQ(mask->imgBG()->raycastTarget(), c.raycast);
    EXPECT_EQ(mask->imgBG()->color(), c.color);
    const Engine::Transform* pop = ui.root().PopRoot();
    // Sibling indexes start at zero, so the last child's index is the count less one. Later
    // siblings draw over earlier ones, so the mask covers the other panels under this root.
    EXPECT_EQ(mask->transform()->GetSiblingIndex(), pop->childCount() - 1);
    EXPECT_EQ(ui.console().Contains(Engine::ConsoleLevel::Warning, "MaskPanel"), c.warns);
}

// The layout's image: black at 0.6 alpha, catching pointer input.
const Engine::Color kLayoutColor{0.0f, 0.0f, 0.0f, 0.6f};

// The flag takes effect together with a colour: `false` alone still leaves the image catching
// input. Two arguments of the wrong types change neither setting and give a warning, while too few
// arguments pass quietly.
const MaskCase kMaskCases[] = {
    {"NoArgumentsKeepTheLayout", {}, true, kLayoutColor, false},
    {"OneArgumentKeepsTheLayout", {false}, true, kLayoutColor, false},
    {"FlagAndColour",
     {false, Engine::Color{1.0f, 0.0f, 0.0f, 0.5f}},
     false,
     Engine::Color{1.0f, 0.0f, 0.0f, 0.5f},
     false},
    {"WrongTypesAreRefused", {std::string("no"), 3}, true, kLayoutColor, true},
};

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Args, MaskOpen, ::testing::ValuesIn(kMaskCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
