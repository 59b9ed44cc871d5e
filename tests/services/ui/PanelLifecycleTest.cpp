// A panel's life through UIMgr: created once from its layout, initialised once, opened on every open,
// hidden on close; the failures an id can meet; the hide-other mode; requests from the layers below.
#include "UITestApp.h"

#include "core/app/PanelRequests.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "services/ui/MaskPanel.h"

#include <gtest/gtest.h>

using namespace Vantrel;

namespace {

using Calls = std::vector<std::string>;

// GetPanel runs Init but leaves the new object inactive and makes no Open call, so looking a panel
// up is not showing it. The UITestApp constructor empties the call log, which lets the lists below
// be compared whole.
TEST(PanelLifecycle, GetPanelInitialisesOnceAndOpensNothing) {
    UITest::UITestApp ui;
    AbstractPanel* panel = ui.mgr().GetPanel(UIID::ChapterChoicePanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiID(), UIID::ChapterChoicePanel);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(ui.mgr().GetPanel(UIID::ChapterChoicePanel), panel);
    EXPECT_EQ(UITest::Calls(), Calls{"ChapterChoicePanel.Init"});

    ui.mgr().OpenPanel(UIID::ChapterChoicePanel);
    ui.mgr().OpenPanel(UIID::ChapterChoicePanel);
    // Opening a panel that is already shown runs its open step again, but Init does not come back:
    // one Init, then two Open(0).
    EXPECT_EQ(UITest::Calls(),
              (Calls{"ChapterChoicePanel.Init", "ChapterChoicePanel.Open(0)", "ChapterChoicePanel.Open(0)"}));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

// Before an open or a GetPanel, the lookup returns null. The empty call log and the empty normal
// layer show that it created nothing on the way.
TEST(PanelLifecycle, GetPanelLoadedNeverCreates) {
    UITest::UITestApp ui;
    EXPECT_EQ(ui.mgr().GetPanelLoaded(UIID::ChapterChoicePanel), nullptr);
    EXPECT_TRUE(UITest::Calls().empty());
    EXPECT_TRUE(UITest::UITestApp::Children(ui.root().NormalRoot()).empty());
}

TEST(PanelLifecycle, PanelsFillTheirLayer) {
    UITest::UITestApp ui;
    ui.mgr().OpenPanel(UIID::ChapterChoicePanel);
    ui.mgr().OpenPanel(UIID::ObtainPackagePanel);
    AbstractPanel* normal = ui.Panel(UIID::ChapterChoicePanel);
    AbstractPanel* pop = ui.Panel(UIID::ObtainPackagePanel);
    // The parent follows the registered show mode: ChapterChoicePanel is Normal and
    // ObtainPackagePanel is Pop.
    EXPECT_EQ(normal->transform()->parent(), ui.root().NormalRoot());
    EXPECT_EQ(pop->transform()->parent(), ui.root().PopRoot());
    for (AbstractPanel* panel : {normal, pop}) {
        const Engine::RectTransform* rect = panel->gameObject()->rectTransform();
        ASSERT_NE(rect, nullptr);
        // The probe layouts anchor the rect from 0 to 1 on both axes, so zero offsets put its
        // edges exactly on those of the layer. A scale other than one would still draw it at the
        // wrong size, hence the third check.
        EXPECT_EQ(rect->offsetMin(), (Engine::Vec2{0.0f, 0.0f}));
        EXPECT_EQ(rect->offsetMax(), (Engine::Vec2{0.0f, 0.0f}));
        EXPECT_EQ(rect->localScale(), Engine::Vec3::one());
    }
}

// Where a panel hangs depends on the call that last placed it. OpenPanelTop puts the pop-up under
// the top layer, a later OpenPanel leaves it there, and GetPanel moves the same instance back to
// the layer of its registered mode.
TEST(PanelLifecycle, TopLayerPanelStaysThereUntilLookedUpAgain) {
    UITest::UITestApp ui;
    ui.mgr().OpenPanelTop(UIID::GuideTipPanel);
    AbstractPanel* tip = ui.Panel(UIID::GuideTipPanel);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->transform()->parent(), ui.root().TopRoot());
    ui.mgr().OpenPanel(UIID::GuideTipPanel);
    EXPECT_EQ(tip->transform()->parent(), ui.root().TopRoot());
    EXPECT_EQ(ui.mgr().GetPanel(UIID::GuideTipPanel), tip);
    EXPECT_EQ(tip->transform()->parent(), ui.root().PopRoot());
}

// One way for an id to have no panel. The flag top picks OpenPanelTop over OpenPanel, and line is
// text that the Info output must contain afterwards.
struct MissingCase {
    const char* name;
    UIID id;
    bool top;
    const char* line;
};

class PanelNotFound : public ::testing::TestWithParam<MissingCase> {};

TEST_P(PanelNotFound, IsLoggedAndShowsNothing) {
    const MissingCase& c = GetParam();
    UITest::UITestApp ui;
    if (c.top)
        ui.mgr().OpenPanelTop(c.id, {std::string("x")});
    else
        ui.mgr().OpenPanel(c.id, {std::string("x")});
    EXPECT_TRUE(ui.console().Contains(Engine::ConsoleLevel::Info, c.line));
    // A failed open leaves nothing behind that a later lookup could return, whether the lookup may
    // create the panel or not.
    EXPECT_EQ(ui.mgr().GetPanel(c.id), nullptr);
    EXPECT_EQ(ui.mgr().GetPanelLoaded(c.id), nullptr);
    // The layers are counted after a frame has run, so the check is about what remains in them and
    // not about the moment of the failed open.
    ui.Step();
    EXPECT_TRUE(UITest::UITestApp::Children(ui.root().NormalRoot()).empty());
    EXPECT_TRUE(UITest::UITestApp::Children(ui.root().TopRoot()).empty());
    // The output is emptied first because the failed open has already logged. What is left to
    // prove is that closing an id that was never shown stays silent.
    ui.console().Clear();
    ui.mgr().ClosePanel(c.id);
    EXPECT_TRUE(ui.console().Lines().empty());
}

// The ids fail at different steps: finding the record, loading the layout, and finding a panel in
// the loaded layout. The caller sees the same message for each of them.
const MissingCase kMissing[] = {
    {"Unregistered", UIID::SubGameOverPanel, false, "No find panel:SubGameOverPanel"},
    {"UnregisteredOnTop", UIID::SubGameOverPanel, true, "No find panel:SubGameOverPanel"},
    {"LayoutMissing", UIID::ShopPanel, false, "No find panel:ShopPanel"},
    {"LayoutWithoutPanel", UIID::SevenDayPanel, false, "No find panel:SevenDayPanel"},
    {"LayoutWithoutPanelOnTop", UIID::SevenDayPanel, true, "No find panel:SevenDayPanel"},
};

INSTANTIATE_TEST_SUITE_P(Ids, PanelNotFound, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.name); });

// The object is destroyed behind the manager's back while the manager still counts the panel as
// shown. No frame runs in between, so the close has to notice the loss at once.
TEST(PanelLifecycle, ShownPanelWhoseObjectIsGoneFailsToClose) {
    UITest::UITestApp ui;
    ui.mgr().OpenPanel(UIID::ChapterChoicePanel);
    Engine::Destroy(ui.Panel(UIID::ChapterChoicePanel)->gameObject());
    ui.mgr().ClosePanel(UIID::ChapterChoicePanel);
    EXPECT_TRUE(ui.console().Contains(Engine::ConsoleLevel::Info, "Close Panel failed:ChapterChoicePanel"));
    // The lost panel is not built anew: opening its id reports it as not found. Another id still
    // opens normally, so the damage stays with the one panel.
    ui.mgr().OpenPanel(UIID::ChapterChoicePanel);
    EXPECT_TRUE(ui.console().Contains(Engine::ConsoleLevel::Info, "No find panel:ChapterChoicePanel"));
    ui.mgr().OpenPanel(UIID::StandbyPanel);
    EXPECT_TRUE(ui.Panel(UIID::StandbyPanel)->gameObject()->activeSelf());
}

// A HideOther panel takes no number from the sort counters and keeps index 0. Both layers are
// switched off as whole objects, so the panels inside them keep their own active flag.
TEST(PanelLifecycle, HideOtherPanelStaysInViewAndHidesTheOtherLayers) {
    UITest::UITestApp ui;
    ui.mgr().OpenPanel(UIID::ChapterChoicePanel);
    ui.mgr().OpenPanel(UIID::ShieldPanel);
    AbstractPanel* shield = ui.Panel(UIID::ShieldPanel);
    EXPECT_EQ(shield->SortIndex(), 0);
    EXPECT_FALSE(ui.root().NormalRoot()->gameObject()->activeSelf());
    EXPECT_FALSE(ui.root().PopRoot()->gameObject()->activeSelf());
    // activeInHierarchy needs every ancestor to be active, so this also proves that the shield
    // hangs under neither of the hidden layers.
    EXPECT_TRUE(shield->gameObject()->activeInHierarchy());

    ui.mgr().ClosePanel(UIID::ShieldPanel);
    EXPECT_TRUE(ui.root().NormalRoot()->gameObject()->activeSelf());
    EXPECT_TRUE(ui.root().PopRoot()->gameObject()->activeSelf());
    EXPECT_TRUE(ui.Panel(UIID::ChapterChoicePanel)->gameObject()->activeInHierarchy());
}

TEST(PanelLifecycle, CloseSelfPanelClosesItsOwnId) {
    UITest::UITestApp ui;
    ui.mgr().OpenPanel(UIID::StandbyPanel);
    ui.Panel(UIID::StandbyPanel)->CloseSelfPanel();
    // Reset comes before Close, the same order as in a close through the manager.
    EXPECT_EQ(UITest::Calls(), (Calls{"StandbyPanel.Init", "StandbyPanel.Open(0)", "StandbyPanel.Reset",
                                      "StandbyPanel.Close"}));
}

TEST(PanelLifecycle, RequestsFromBelowReachTheManager) {
    UITest::UITestApp ui;
    // PanelRequests takes plain int ids, hence the casts. The single argument must arrive too,
    // which the log shows as Open(1).
    PanelRequests::OpenPanel(static_cast<int>(UIID::StandbyPanel), {std::string("a")});
    PanelRequests::OpenPanel(static_cast<int>(UIID::ChapterChoicePanel));
    PanelRequests::ClosePanel(static_cast<int>(UIID::StandbyPanel));
    PanelRequests::OpenPanelTop(static_cast<int>(UIID::StandbyPanel));
    EXPECT_EQ(ui.Panel(UIID::StandbyPanel)->transform()->parent(), ui.root().TopRoot());
    PanelRequests::CloseAllPanel();
    // StandbyPanel is closed and then opened on top without a second Init. CloseAllPanel starts
    // with it because it was shown last, and ChapterChoicePanel follows.
    EXPECT_EQ(UITest::Calls(),
              (Calls{"StandbyPanel.Init", "StandbyPanel.Open(1)", "ChapterChoicePanel.Init",
                     "ChapterChoicePanel.Open(0)", "StandbyPanel.Reset", "StandbyPanel.Close",
                     "StandbyPanel.Open(0)", "StandbyPanel.Reset", "StandbyPanel.Close",
                     "ChapterChoicePanel.Reset", "ChapterChoicePanel.Close"}));
}

TEST(PanelLifecycle, OnlyAPopPanelCanHaveTheMask) {
    UITest::UITestApp ui;
    ui.mgr().OpenPanel(UIID::ChapterChoicePanel);
    // ChapterChoicePanel is a Normal panel, so the request is refused with a log line and the mask
    // is not even created.
    ui.Panel(UIID::ChapterChoicePanel)->SetLucenyAndPenetrate(false, Engine::Color{0, 0, 0, 0.5f});
    EXPECT_TRUE(ui.console().Contains(Engine::ConsoleLevel::Info, "类型不符合使用maskpanel"));
    EXPECT_EQ(ui.mgr().GetPanelLoaded(UIID::MaskPanel), nullptr);

    ui.mgr().OpenPanel(UIID::ObtainPackagePanel);
    const Engine::Color tint{0.1f, 0.2f, 0.3f, 0.4f};
    ui.Panel(UIID::ObtainPackagePanel)->SetLucenyAndPenetrate(false, tint);
    // MaskPanel is the framework's own panel and not a probe, so its image can be read. The false
    // passed above ends up as raycastTarget and the tint as the image's colour.
    auto* mask = ui.Panel<MaskPanel>(UIID::MaskPanel);
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->imgBG(), nullptr);
    EXPECT_FALSE(mask->imgBG()->raycastTarget());
    EXPECT_EQ(mask->imgBG()->color(), tint);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
}

} // namespace
