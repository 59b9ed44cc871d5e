// Finding UI nodes inside panels: the node finder and the named method call with its allow-list.
#include "GuideFixture.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "guide/commands/MonoFuncAllowList.h"
#include "guide/commands/MonoFuncCall.h"
#include "guide/params/UINodeFinder.h"
#include "services/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace GuideTest;

namespace {

using Engine::ConsoleLevel;
using Vantrel::UIID;
using Vantrel::UIMgr;

GuideParams Texts(std::initializer_list<const char*> texts) {
    GuideParams list;
    for (const char* text : texts)
        list.emplace_back(std::string(text));
    return list;
}

std::shared_ptr<IRuntimeParam> Finder(const char* panel, const char* path) {
    auto finder = std::make_shared<UINodeFinder>();
    finder->SetParam(Texts({panel, path}));
    return finder;
}

class GuideFinderTest : public GuideFixture {
protected:
    Probe<UIID::MainPanel>* Main() const { return Panel<UIID::MainPanel>(); }
};

TEST_F(GuideFinderTest, AFinderFindsActiveRectanglesByPath) {
    struct Case {
        const char* panel;
        const char* path;
        const char* found; // the node's name, or null for none
    };
    const Case cases[] = {
        {"MainPanel", "", "MainPanel"},
        {"MainPanel", "Btn", "Btn"},
        {"MainPanel", "Btn/Label", "Label"},
        {"MainPanel", "Off", nullptr},          // its own flag is off
        {"MainPanel", "Holder/Inner", "Inner"}, // its parent's flag does not matter
        {"MainPanel", "Nowhere", nullptr},
        {"NoSuchPanel", "", nullptr},
        {"mainpanel", "", nullptr}, // short names are exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + "/" + c.path);
        UINodeFinder finder;
        finder.SetParam(Texts({c.panel, c.path}));
        Engine::Transform* node = finder.FindNode(false);
        EXPECT_EQ(node ? node->name() : "none", c.found ? c.found : "none");
        EXPECT_EQ(finder.result(), node);
    }
}

TEST_F(GuideFinderTest, AFinderLoadsAPanelWithoutOpeningItAndReadsALoadedOneWhereItIs) {
    EXPECT_EQ(Main(), nullptr);
    ASSERT_NE(UINodeFinder::FindTransformInPanel("MainPanel", "Btn"), nullptr);
    ASSERT_NE(Main(), nullptr);
    EXPECT_EQ(Main()->inits, 1);
    EXPECT_TRUE(Main()->opens.empty());
    EXPECT_FALSE(Main()->gameObject()->activeSelf());

    UIMgr::S().OpenPanel(UIID::MainPanel);
    EXPECT_EQ(Main()->inits, 1) << "opened later, it is not initialised again";
    // A panel shown on the top layer stays there, above the others, while a finder reads it.
    UIMgr::S().OpenPanelTop(UIID::MainPanel);
    ASSERT_TRUE(ShownOnTop(UIID::MainPanel));
    Main()->transform()->SetLocalPosition({5, 6, 0});
    EXPECT_NE(UINodeFinder::FindTransformInPanel("MainPanel", ""), nullptr);
    EXPECT_TRUE(ShownOnTop(UIID::MainPanel));
    EXPECT_EQ(Main()->transform()->localPosition().x, 5.0f);
}

TEST_F(GuideFinderTest, AFinderWithoutParametersFindsNothing) {
    UINodeFinder finder;
    finder.SetParam({});
    EXPECT_TRUE(log.Contains(ConsoleLevel::Warning, "UINodeFinder Init With Invalid Param."));
    EXPECT_EQ(finder.FindNode(false), nullptr);
    // A value that is no text leaves its field empty: the panel root is found.
    finder.SetParam({std::string("MainPanel"), Finder("MainPanel", "Btn")});
    ASSERT_NE(finder.FindNode(false), nullptr);
    EXPECT_EQ(finder.FindNode(false)->name(), "MainPanel");
}

TEST_F(GuideFinderTest, AMethodCallReachesOnlyListedMethods) {
    MonoFuncAllowList::S().Allow<Engine::Button>(
        "Throw", [](Engine::Button&, const std::vector<std::string>&) -> Engine::Transform* {
            throw std::runtime_error("the method failed");
        });
    struct Case {
        const char* path;
        const char* type;
        const char* method;
        std::vector<const char*> args;
        const char* found;  // the node's name, or null for none
        const char* logged; // the error, or null
    };
    const Case cases[] = {
        {"", "Engine.Transform", "Find", {"Btn/Label"}, "Label", nullptr},
        {"Btn", "Engine.Transform", "Find", {"Label", "ignored"}, "Label", nullptr},
        {"", "Engine.Transform", "Find", {"Nowhere"}, nullptr, nullptr},
        // Real classes and methods that are not listed cannot be reached.
        {"", "Engine.GameObject", "SetActive", {"false"}, nullptr, "Not Find Type Class:Engine.GameObject"},
        {"", "Engine.Transform", "SetAsFirstSibling", {}, nullptr, "Not Find Method Info:SetAsFirstSibling"},
        {"", "Engine.Button", "Throw", {}, nullptr, "Not Find Componment:Engine.Button"},
        {"Btn", "Engine.Button", "Throw", {}, nullptr, "the method failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.method);
        log.Clear();
        GuideParams param{Finder("MainPanel", c.path), std::string(c.type), std::string(c.method)};
        for (const char* arg : c.args)
            param.emplace_back(std::string(arg));
        MonoFuncCall call;
        call.SetParam(param);
        Engine::Transform* node = call.FindNode(false);
        EXPECT_EQ(node ? node->name() : "none", c.found ? c.found : "none");
        if (c.logged) {
            EXPECT_TRUE(log.Contains(ConsoleLevel::Error, c.logged));
        }
        EXPECT_EQ(call.ToString(), std::string("Panel:") + c.type + ",UI:" + c.method);
    }
}

TEST_F(GuideFinderTest, AMethodCallWithTwoParametersDoesNothing) {
    MonoFuncCall call;
    call.SetParam({Finder("MainPanel", ""), std::string("Engine.Transform")});
    EXPECT_EQ(call.FindNode(false), nullptr);
    EXPECT_EQ(Main(), nullptr) << "no panel was even looked up";

    // Without a finder object the call finds nothing either.
    call.SetParam(Texts({"MainPanel", "Engine.Transform", "Find", "Btn"}));
    EXPECT_EQ(call.FindNode(false), nullptr);
}

TEST_F(GuideFinderTest, AMethodCallStepCallsAndWaits) {
    // As a command it calls when the step runs and never finishes the step; as a finder of another command
    // it gives the node the method returns.
    Publish({1}, {{1, 1, "EmptyTrigger", "MonoFuncCall:#0,Engine.Transform,Find,Btn;ButtonCommand:#1",
                   "UINodeFinder:MainPanel,;MonoFuncCall:#0,Engine.Transform,Find,Btn", 0}});
    StartTrack();
    EXPECT_EQ(CurrentStepID(), 1);
    auto* button = Main()->transform()->Find("Btn")->GetComponent<Engine::Button>();
    button->onClick().Invoke();
    EXPECT_TRUE(guide().trackingGuideList.empty()) << "the button found through the call ended the step";
}

} // namespace
