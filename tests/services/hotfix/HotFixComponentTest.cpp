// The hot-fix service as the start-up adds it: the module and its symbols loaded through the resource layer
// into the interpreter domain, the failure line, and the adaptor registered in every case.
#include "HotFixTestApp.h"

#include "services/hotfix/HotFixDefine.h"
#include "services/hotfix/HotFixDomain.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace Vantrel;
using HotFixTest::HotFixTestApp;
using HotFixTest::ShopLogic;

namespace {

// Must stay equal to the text the service logs; otherwise the checks that expect no failure line
// would pass without proving anything.
constexpr const char* kFailure = "加载热更DLL失败，请确保已编译过热更DLL";
const std::string kValid = "local T = { base = 'ShopLogic' }\nfunction T:PanelInit() end\nreturn { T = T }";

// The domain is a static pointer that can be empty, so it is tested before use.
bool AdaptorRegistered() {
    return HotFixComponent::Appdomain &&
           HotFixComponent::Appdomain->FindAdaptor(typeid(ShopLogic)) != nullptr;
}

TEST(HotFixComponent, LoadsTheModuleOrLogsTheFailureAndRegistersTheAdaptorEitherWay) {
    // nullopt leaves the asset out of the app. An empty or missing module puts the attempt off
    // until the next step, whereas missing symbols let it run and fail within the awake system.
    struct Case {
        const char* what;
        std::optional<std::string> dll;
        std::optional<std::string> pdb;
        bool doneAtAwake; // the whole routine ran inside the awake system
        bool loaded;
    } cases[] = {
        {"valid module", kValid, "HotFix_Quorvane", true, true},
        {"empty module", "", "HotFix_Quorvane", false, false},
        {"missing module", std::nullopt, "HotFix_Quorvane", false, false},
        {"missing symbols", kValid, std::nullopt, true, false},
        {"module calling os.execute", "os.execute('true')\nreturn {}", "HotFix_Quorvane", true, false},
        {"module calling io.open", "io.open('/etc/hostname')\nreturn {}", "HotFix_Quorvane", true, false},
        {"module that never ends", "while true do end", "HotFix_Quorvane", true, false},
        {"module that allocates without end",
         "local t = {}\nwhile true do t[#t + 1] = string.rep('x', 4096) .. #t end", "HotFix_Quorvane", true,
         false},
    };
    for (const Case& c : cases) {
        // The second case expects no adaptor at first although the valid module before it
        // registered one, so a domain must not carry over from one case to the next.
        HotFixTestApp app(c.dll, c.pdb);
        HotFixComponent& component = app.AddHotFix();
        EXPECT_EQ(HotFixComponent::S, &component) << c.what;
        ASSERT_TRUE(HotFixComponent::Appdomain) << c.what << ": the domain exists from the first step";
        // The adaptor is registered after success and failure alike, so it marks that the attempt
        // has run, not that it worked.
        EXPECT_EQ(AdaptorRegistered(), c.doneAtAwake) << c.what;
        // Before the step the line may appear only for an attempt that has already run and failed;
        // a pending one has logged nothing yet.
        EXPECT_EQ(app.console().Contains(Engine::ConsoleLevel::Error, kFailure), c.doneAtAwake && !c.loaded)
            << c.what;
        // Lets a pending attempt run. Cases that finished in the awake system must come through
        // unchanged.
        app.app().Step();
        EXPECT_TRUE(AdaptorRegistered()) << c.what;
        EXPECT_EQ(HotFixComponent::Appdomain->loaded(), c.loaded) << c.what;
        EXPECT_EQ(app.console().Contains(Engine::ConsoleLevel::Error, kFailure), !c.loaded) << c.what;
        // Making an instance proves that the module can be used, beyond the loaded flag.
        EXPECT_EQ(HotFixComponent::Appdomain->Instantiate<ShopLogic>("T") != nullptr, c.loaded) << c.what;
    }
}

TEST(HotFixComponent, KeepsTheStreamsUntilDestroyAndTheDestroySystemOnlyClearsS) {
    HotFixTestApp app(kValid, "HotFix_Quorvane");
    HotFixComponent& component = app.AddHotFix();
    // An ASSERT, because the next line reads through the stream.
    ASSERT_TRUE(component.dllMStream && component.pMStream);
    EXPECT_EQ(component.dllMStream->str(), kValid);
    component.Destroy();
    EXPECT_FALSE(component.dllMStream);
    EXPECT_FALSE(component.pMStream);

    // Keeps its own reference, so the comparison after Dispose is made with a domain that is still
    // alive.
    std::shared_ptr<HotFixDomain> domain = HotFixComponent::Appdomain;
    component.Dispose();
    EXPECT_EQ(HotFixComponent::S, nullptr);
    EXPECT_EQ(HotFixComponent::Appdomain, domain);
}

TEST(HotFixComponent, AComponentGoneBeforeTheDeferredAttemptLoadsNothing) {
    HotFixTestApp app("", "HotFix_Quorvane");
    // The empty module leaves the attempt pending, and the component is gone before it comes due.
    // The pending work has to notice this and neither register the adaptor nor log.
    app.AddHotFix().Dispose();
    // One more step than a pending attempt needs, so a late one would show up too.
    app.app().Step(2);
    EXPECT_FALSE(AdaptorRegistered());
    EXPECT_FALSE(app.console().Contains(Engine::ConsoleLevel::Error, kFailure));
}

TEST(HotFixComponent, TheShippedModuleDrivesTheShopLogicAndAnswersTheStaticTest) {
    // Uses the module and symbols from the content folder instead of test text, so a change to
    // those files can fail this test.
    HotFixTestApp app(HotFixTest::ContentText("hotfix/HotFix_Quorvane.dll.lua"),
                      HotFixTest::ContentText("hotfix/HotFix_Quorvane.pdb.txt"));
    app.AddHotFix();
    ASSERT_TRUE(HotFixComponent::Appdomain->loaded());
    EXPECT_EQ(HotFixComponent::Appdomain->symbolName(), "HotFix_Quorvane");
    // A static method is reached by type and method name, without an instance, and its result
    // comes back as text.
    EXPECT_EQ(HotFixComponent::Appdomain->Invoke("HotFix_Quorvane.FormalTest.InstanceClass", "StaticFunTest"),
              "StaticFunTest");

    std::shared_ptr<ShopLogic> shop =
        HotFixComponent::Appdomain->Instantiate<ShopLogic>(std::string(HotFixDefine::GameShopLogic));
    ASSERT_NE(shop, nullptr);
    // The hooks are called on the game's own type; the lines checked below are written by the
    // module, which shows that the calls reached it.
    shop->PanelInit();
    shop->PanelOpen();
    shop->PanelClose();
    struct Line {
        const char* text;
    } lines[] = {{"HotFix_Quorvane.GameShopLogic PanelInit"},
                 {"HotFix_Quorvane.GameShopLogic PanelOpen 1"},
                 {"HotFix_Quorvane.GameShopLogic PanelClose"}};
    for (const Line& line : lines)
        EXPECT_TRUE(app.console().Contains(Engine::ConsoleLevel::Info, line.text)) << line.text;
    EXPECT_FALSE(app.console().Contains(Engine::ConsoleLevel::Error, kFailure));
}

} // namespace
