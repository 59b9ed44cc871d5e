// How UIMgr orders, stacks and closes panels: sort indexes per show mode, the drawing order of the normal
// layer, the pop-up stack with its re-opening of covered panels, the top layer and the close-all walks.
#include "UITestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Vantrel;

namespace {

enum class Op { Open, OpenTop, Close, CloseAll, CloseAllExcept };

// One call on the manager. CloseAll ignores id, and args is the number of arguments passed by the
// two open operations.
struct Step {
    Op op;
    UIID id = UIID::MaskPanel;
    int args = 0;
};

// A script of steps and the state expected after the last one. The keys of sortIndex also choose
// the panels whose active flag is checked, so a panel named in active but missing from sortIndex
// would go unchecked. An empty normalOrder skips the sibling check.
struct StackCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> calls;
    std::map<UIID, int> sortIndex;
    // The probe panels whose objects are active at the end.
    std::set<UIID> active;
    // The normal layer's panels in sibling order, when the case is about it.
    std::vector<std::string> normalOrder;
};

constexpr UIID Chapter = UIID::ChapterChoicePanel;
constexpr UIID Standby = UIID::StandbyPanel;
constexpr UIID Main = UIID::MainPanel;
constexpr UIID PassMask = UIID::PassStageMaskPanel;
constexpr UIID Obtain = UIID::ObtainPackagePanel;
constexpr UIID Tip = UIID::GuideTipPanel;

// Each open through OpenPanel draws a new sort number, even for a panel already shown: Chapter
// opened twice goes from 20 to 30. A covered pop-up that comes back because the one above it
// closed keeps its number, so Obtain stays at 10000010 after Tip (10000020) is closed.
// OpenPanelTop draws none, which leaves Tip at 0. In the call lists a new pop-up's Init comes
// before the Reset and Close of the panel it covers, since it is created first, and its Open comes
// after them.
const StackCase kCases[] = {
    {"NormalOpensCountFromTwentyInTens",
     {{Op::Open, Chapter}, {Op::Open, Standby}, {Op::Open, Main}},
     {"ChapterChoicePanel.Init", "ChapterChoicePanel.Open(0)", "StandbyPanel.Init", "StandbyPanel.Open(0)",
      "MainPanel.Init", "MainPanel.Open(0)"},
     {{Chapter, 20}, {Standby, 30}, {Main, 40}},
     {Chapter, Standby, Main},
     {"ChapterChoicePanel", "StandbyPanel", "MainPanel"}},
    {"SameNormalTwiceInitsOnceAndIsShownOnce",
     {{Op::Open, Chapter, 1}, {Op::Open, Chapter, 2}, {Op::CloseAll}},
     {"ChapterChoicePanel.Init", "ChapterChoicePanel.Open(1)", "ChapterChoicePanel.Open(2)",
      "ChapterChoicePanel.Reset", "ChapterChoicePanel.Close"},
     {{Chapter, 30}},
     {},
     {}},
    {"ReopenedNormalIsSortedAboveTheOthers",
     {{Op::Open, Chapter}, {Op::Open, Standby}, {Op::Open, Chapter}},
     {"ChapterChoicePanel.Init", "ChapterChoicePanel.Open(0)", "StandbyPanel.Init", "StandbyPanel.Open(0)",
      "ChapterChoicePanel.Open(0)"},
     {{Chapter, 40}, {Standby, 30}},
     {Chapter, Standby},
     {"StandbyPanel", "ChapterChoicePanel"}},
    {"PopCoversTheTopAndReopensItWithNoArguments",
     {{Op::Open, Obtain, 1}, {Op::Open, Tip, 1}, {Op::Close, Tip}},
     {"ObtainPackagePanel.Init", "ObtainPackagePanel.Open(1)", "GuideTipPanel.Init",
      "ObtainPackagePanel.Reset", "ObtainPackagePanel.Close", "GuideTipPanel.Open(1)", "GuideTipPanel.Reset",
      "GuideTipPanel.Close", "ObtainPackagePanel.Open(0)"},
     {{Obtain, 10000010}, {Tip, 10000020}},
     {Obtain},
     {}},
    {"ShownPopIsNotPushedTwice",
     {{Op::Open, Obtain}, {Op::Open, Obtain}, {Op::Close, Obtain}},
     {"ObtainPackagePanel.Init", "ObtainPackagePanel.Open(0)", "ObtainPackagePanel.Open(0)",
      "ObtainPackagePanel.Reset", "ObtainPackagePanel.Close"},
     {{Obtain, 10000020}},
     {},
     {}},
    {"CoveredPopOpenedAgainComesToTheTop",
     {{Op::Open, Obtain}, {Op::Open, Tip}, {Op::Open, Obtain}, {Op::Close, Obtain}},
     {"ObtainPackagePanel.Init", "ObtainPackagePanel.Open(0)", "GuideTipPanel.Init",
      "ObtainPackagePanel.Reset", "ObtainPackagePanel.Close", "GuideTipPanel.Open(0)", "GuideTipPanel.Reset",
      "GuideTipPanel.Close", "ObtainPackagePanel.Open(0)", "ObtainPackagePanel.Reset",
      "ObtainPackagePanel.Close", "GuideTipPanel.Open(0)"},
     {{Obtain, 10000030}, {Tip, 10000020}},
     {Tip},
     {}},
    {"ClosingATopLayerPanelLeavesThePopStack",
     {{Op::Open, Obtain}, {Op::OpenTop, Tip}, {Op::Close, Tip}},
     {"ObtainPackagePanel.Init", "ObtainPackagePanel.Open(0)", "GuideTipPanel.Init", "GuideTipPanel.Open(0)",
      "GuideTipPanel.Reset", "GuideTipPanel.Close"},
     {{Obtain, 10000010}, {Tip, 0}},
     {Obtain},
     {}},
    {"CloseAllWalksFromTheLastShown",
     {{Op::Open, Chapter}, {Op::Open, Obtain}, {Op::Open, Standby}, {Op::CloseAll}},
     {"ChapterChoicePanel.Init", "ChapterChoicePanel.Open(0)", "ObtainPackagePanel.Init",
      "ObtainPackagePanel.Open(0)", "StandbyPanel.Init", "StandbyPanel.Open(0)", "StandbyPanel.Reset",
      "StandbyPanel.Close", "ObtainPackagePanel.Reset", "ObtainPackagePanel.Close",
      "ChapterChoicePanel.Reset", "ChapterChoicePanel.Close"},
     {{Chapter, 20}, {Obtain, 10000010}, {Standby, 30}},
     {},
     {}},
    {"CloseAllExceptKeepsThatPanel",
     {{Op::Open, PassMask}, {Op::Open, Chapter}, {Op::Open, Standby}, {Op::CloseAllExcept, PassMask}},
     {"PassStageMaskPanel.Init", "PassStageMaskPanel.Open(0)", "ChapterChoicePanel.Init",
      "ChapterChoicePanel.Open(0)", "StandbyPanel.Init", "StandbyPanel.Open(0)", "StandbyPanel.Reset",
      "StandbyPanel.Close", "ChapterChoicePanel.Reset", "ChapterChoicePanel.Close"},
     {{PassMask, 20}, {Chapter, 30}, {Standby, 40}},
     {PassMask},
     {}},
    {"ClosingAPanelNotShownDoesNothing",
     {{Op::Open, Chapter}, {Op::Close, Chapter}, {Op::Close, Chapter}, {Op::Close, Standby}},
     {"ChapterChoicePanel.Init", "ChapterChoicePanel.Open(0)", "ChapterChoicePanel.Reset",
      "ChapterChoicePanel.Close"},
     {{Chapter, 20}},
     {},
     {}},
};

// The values do not matter because the probes log just the argument count; Args(2) shows up as
// Open(2).
std::vector<std::any> Args(int count) {
    return std::vector<std::any>(static_cast<std::size_t>(count), std::any(std::string("arg")));
}

class UIMgrStack : public ::testing::TestWithParam<StackCase> {};

TEST_P(UIMgrStack, FollowsTheShowModes) {
    const StackCase& c = GetParam();
    // A new app for each case gives it a new UI root and an empty call log, so the numbers start
    // from 20 and 10000010 again whatever ran before.
    UITest::UITestApp ui;
    for (const Step& step : c.steps) {
        switch (step.op) {
        case Op::Open:
            ui.mgr().OpenPanel(step.id, Args(step.args));
            break;
        case Op::OpenTop:
            ui.mgr().OpenPanelTop(step.id, Args(step.args));
            break;
        case Op::Close:
            ui.mgr().ClosePanel(step.id);
            break;
        case Op::CloseAll:
            ui.mgr().CloseAllPanel();
            break;
        case Op::CloseAllExcept:
            ui.mgr().CloseAllPanelExcpet(step.id);
            break;
        }
    }
    // The whole log is compared, so an extra call, a missing one or a changed order fails the
    // case. This is what proves, for example, that CloseAll closes Standby, Obtain and Chapter in
    // the reverse of the order they were opened, across show modes.
    EXPECT_EQ(UITest::Calls(), c.calls);
    for (const auto& [id, index] : c.sortIndex) {
        // Closed panels are looked up here as well. They must still be loaded, because closing
        // hides a panel and keeps its object and its sort number.
        AbstractPanel* panel = ui.Panel(id);
        ASSERT_NE(panel, nullptr) << *EnumName(id);
        EXPECT_EQ(panel->SortIndex(), index) << *EnumName(id);
        // Both directions are checked: a panel listed in active must be on, and one with a sort
        // index that is not listed must be off.
        EXPECT_EQ(panel->gameObject()->activeSelf(), c.active.contains(id)) << *EnumName(id);
    }
    // Sibling order decides what is drawn over what, so a reopened normal panel has to move to the
    // end: Chapter, Standby, Chapter leaves Standby first and Chapter last.
    if (!c.normalOrder.empty()) {
        EXPECT_EQ(UITest::UITestApp::Children(ui.root().NormalRoot()), c.normalOrder);
    }
    // No case may run into the failed close, not even the one that closes a panel twice and
    // another that was never opened.
    EXPECT_FALSE(ui.console().Contains("Close Panel failed:"));
}

// The case name becomes the test name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, UIMgrStack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
