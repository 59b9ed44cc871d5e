/*
 * Checks the order and timing in which ModuleMgr initialises, loads, updates and shuts down its
 * modules, and what PrepareModule changes when it is initialised and loaded. The manager tests add
 * recording modules to the singleton, start its load routine and step a headless app frame by
 * frame. The modules write to one shared list of strings, which the tests compare whole, so a
 * missing, extra or misplaced call fails. The PrepareModule tests call a module directly, without
 * the manager, and read the app's settings or the panel requests it sent.
 */
#include "core/module/ModuleMgr.h"
#include "core/LogCapture.h"
#include "core/app/PanelRequests.h"
#include "core/module/PrepareModule.h"
#include "core/utility/Exceptions.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "support/HeadlessApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using Vantrel::AbstractModule;
using Vantrel::ModuleMgr;

namespace {

// Shared by the whole file because the manager makes the modules itself, from their class alone,
// so a test can't hand a recorder to their constructors.
std::vector<std::string> g_Calls;

// A module that records its calls; it reports Loaded after `loadFrames` calls of OnLoad.
template <int P, bool NeedsUpdate, int Tag = 0> class Recording : public AbstractModule {
public:
    // Tag 0 adds no suffix: Recording<3, false> is "P3" and Recording<3, true, 2> is "P3#2", which
    // tells apart two classes of equal priority.
    static std::string Name() { return "P" + std::to_string(P) + (Tag ? "#" + std::to_string(Tag) : ""); }
    int Priority() const override { return P; }
    bool NeedUpdate() const override { return NeedsUpdate; }
    ModuleState moduleState() const override { return m_State; }
    void setModuleState(ModuleState state) override { m_State = state; }
    void OnInit() override { g_Calls.push_back("init " + Name()); }
    void OnLoad() override {
        g_Calls.push_back("load " + Name());
        // The call is counted before the comparison: with loadFrames 3 the first two calls leave
        // the state alone and the third sets Loaded.
        if (++m_Loads >= loadFrames) m_State = ModuleState::Loaded;
    }
    void Update(float elapse, float real) override {
        // std::to_string prints a float with six decimals, so 0.5f is expected as "0.500000".
        g_Calls.push_back("update " + Name() + " " + std::to_string(elapse) + " " + std::to_string(real));
    }
    void Shutdown() override { g_Calls.push_back("shutdown " + Name()); }

    // Public so that a test can change it on the module the manager made, before loading starts.
    int loadFrames = 1;

private:
    ModuleState m_State = ModuleState::Inited;
    int m_Loads = 0;
};

using Three = Recording<3, false>;
using Ten = Recording<10, true>;
using OtherThree = Recording<3, true, 2>;

class ModuleMgrTest : public testing::Test {
protected:
    // The app member is built before this body runs, so a call recorded while it was being set up
    // is dropped too.
    ModuleMgrTest() { g_Calls.clear(); }
    ~ModuleMgrTest() override { g_Calls.clear(); }

    std::vector<std::string> Loads() const {
        std::vector<std::string> loads;
        // With start position 0, rfind can match only at the very beginning, so this is a prefix
        // test; init, update and shutdown entries are left out.
        for (const std::string& call : g_Calls)
            if (call.rfind("load ", 0) == 0) loads.push_back(call);
        return loads;
    }

    // Loading is a routine spread over frames, so starting it isn't enough: the app has to be
    // stepped until the manager sets allLoaded.
    void LoadAll(ModuleMgr& mgr) {
        Engine::StartRoutine(&mgr, mgr.LoadModule());
        app.StepUntil([&] { return mgr.allLoaded; }, 20);
    }

    TestSupport::HeadlessApp app;
};

// The module class is a template argument, so a case can't store it as a value; each add is a
// lambda without captures, kept as a function pointer, that names its class. The vector's order is
// the adding order.
struct OrderCase {
    const char* name;
    std::vector<void (*)(ModuleMgr&)> adds;
    std::vector<std::string> loads;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name for a parameter
// instead of its raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

// ModuleMgrTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ModuleOrder : public ModuleMgrTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(ModuleOrder, LowerPriorityLoadsFirstAndEqualPriorityKeepsAddingOrder) {
    ModuleMgr& mgr = ModuleMgr::S();
    for (auto add : GetParam().adds)
        add(mgr);
    LoadAll(mgr);
    EXPECT_EQ(Loads(), GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(
    Adds, ModuleOrder,
    testing::Values(
        OrderCase{"ThreeThenTen",
                  {[](ModuleMgr& m) { m.AddModule<Three>(); }, [](ModuleMgr& m) { m.AddModule<Ten>(); }},
                  {"load P3", "load P10"}},
        OrderCase{"TenThenThree",
                  {[](ModuleMgr& m) { m.AddModule<Ten>(); }, [](ModuleMgr& m) { m.AddModule<Three>(); }},
                  {"load P3", "load P10"}},
        OrderCase{"SecondThreeAfterFirst",
                  {[](ModuleMgr& m) { m.AddModule<Ten>(); }, [](ModuleMgr& m) { m.AddModule<Three>(); },
                   [](ModuleMgr& m) { m.AddModule<OtherThree>(); }},
                  {"load P3", "load P3#2", "load P10"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ModuleMgrTest, SameClassTwiceKeepsTheFirstAndInitialisesOnce) {
    ModuleMgr& mgr = ModuleMgr::S();
    mgr.AddModule<Three>();
    // Taken before the second add, so that a replaced module would show as a different pointer.
    AbstractModule* first = mgr.GetModule<Three>();
    mgr.AddModule<Three>();
    EXPECT_EQ(mgr.GetModule<Three>(), first);
    EXPECT_EQ(mgr.allModulesList.size(), 1u);
    // Nothing has been loaded yet, so OnInit runs within AddModule itself.
    EXPECT_THAT(g_Calls, ElementsAre("init P3"));
}

// AbstractModule has pure virtual methods, so it can be listed as a type but no object of it can
// be built.
TEST_F(ModuleMgrTest, ClassThatCannotBeMadeThrowsWithItsFullName) {
    Vantrel::TypeList list("ModuleTests");
    const Vantrel::Type& type = list.Add<AbstractModule>().type();
    try {
        ModuleMgr::S().AddModule(type);
        // FAIL returns from the test at once, so the check below the catch is reached only after
        // the expected exception.
        FAIL() << "no exception";
    } catch (const Vantrel::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can not create module 'Vantrel.AbstractModule'.");
    }
    // The failed add must leave no half-registered entry behind. This also relies on the singleton
    // starting each test without modules.
    EXPECT_TRUE(ModuleMgr::S().allModulesList.empty());
}

TEST_F(ModuleMgrTest, RegistryClassIsMadeByItsParameterlessConstructor) {
    Vantrel::TypeList list("ModuleTests");
    // The class is added by its runtime Type here but looked up by template argument below, so
    // both ways have to lead to the same entry.
    const Vantrel::Type& type = list.Add<Three>().As<AbstractModule>().type();
    ModuleMgr::S().AddModule(type);
    EXPECT_NE(ModuleMgr::S().GetModule<Three>(), nullptr);
}

TEST_F(ModuleMgrTest, ModuleStillLoadingHoldsBackTheNextAndIsAskedEveryFrame) {
    ModuleMgr& mgr = ModuleMgr::S();
    mgr.AddModule<Three>();
    mgr.AddModule<Ten>();
    // Must be set before the routine starts, because the first OnLoad call already happens inside
    // StartRoutine, before any frame.
    mgr.GetModule<Three>()->loadFrames = 3;
    LogCapture log;

    Engine::StartRoutine(&mgr, mgr.LoadModule());
    EXPECT_THAT(Loads(), ElementsAre("load P3"));
    // Calls two and three of P3; the third reports Loaded, yet P10 is not asked before the
    // following frame.
    app.Step();
    app.Step();
    EXPECT_THAT(Loads(), ElementsAre("load P3", "load P3", "load P3")) << "P10 waits for P3";
    app.Step();
    EXPECT_THAT(Loads(), ElementsAre("load P3", "load P3", "load P3", "load P10"));
    // P10 reported Loaded in its only call, but the manager notices that one frame later, so
    // allLoaded needs a fourth step.
    EXPECT_FALSE(mgr.allLoaded);
    app.Step();
    EXPECT_TRUE(mgr.allLoaded);
    // The logged class name spells out the default Tag argument as 0. The list is exact, so any
    // further log text would fail the test.
    EXPECT_THAT(log.Texts(), ElementsAre("Loaded[Recording<3, false, 0>]", "Loaded[Recording<10, true, 0>]",
                                         "All Module load finished.",
                                         "All modules are loaded but there is no game to enter"));
}

TEST_F(ModuleMgrTest, FrameUpdateReachesOnlyModulesThatNeedItAndOnlyOnceAllAreLoaded) {
    ModuleMgr& mgr = ModuleMgr::S();
    mgr.AddModule<Ten>();
    mgr.AddModule<Three>();
    mgr.AddModule<OtherThree>();
    app.Step();
    // Init entries follow the adding order; priority shows only in the later calls.
    EXPECT_THAT(g_Calls, ElementsAre("init P10", "init P3", "init P3#2")) << "no update before loading";

    LoadAll(mgr);
    g_Calls.clear();
    // Two different values, so that swapped arguments would be noticed. P3 stays silent because
    // its NeedUpdate is false, and P3#2 comes before P10 although it was added last.
    mgr.Update(0.5f, 0.25f);
    EXPECT_THAT(g_Calls, ElementsAre("update P3#2 0.500000 0.250000", "update P10 0.500000 0.250000"));
    g_Calls.clear();
    // Here the app's own frame drives the manager, with no direct call to Update.
    app.Step(1, 0.125);
    EXPECT_THAT(g_Calls, ElementsAre("update P3#2 0.125000 0.125000", "update P10 0.125000 0.125000"))
        << "each frame passes the scaled delta as both times";
}

TEST_F(ModuleMgrTest, ShutdownReachesEveryModuleThenForgetsThem) {
    ModuleMgr& mgr = ModuleMgr::S();
    mgr.AddModule<Ten>();
    mgr.AddModule<Three>();
    g_Calls.clear();
    // The modules were never loaded: Shutdown reaches them all the same, in priority order rather
    // than adding order.
    mgr.Shutdown();
    EXPECT_THAT(g_Calls, ElementsAre("shutdown P3", "shutdown P10"));
    EXPECT_TRUE(mgr.allModulesList.empty());
    EXPECT_TRUE(mgr.updateModulesList.empty());
    EXPECT_TRUE(mgr.allModulesMap.empty());
    // A lookup after shutdown gives null, not a pointer to a module that is gone.
    EXPECT_EQ(mgr.GetModule<Ten>(), nullptr);
}

class PrepareModuleTest : public testing::Test {
protected:
    // The installed callbacks capture this fixture, so they have to be removed before it goes;
    // this body runs while `opened` still exists.
    ~PrepareModuleTest() override { Vantrel::PanelRequests::Uninstall(); }

    TestSupport::HeadlessApp app;
    std::vector<std::string> opened;

    // The prefix records which of the two callbacks was used, so a panel opened on the wrong layer
    // gives "open 6" instead of "top 6".
    void ListenForPanels() {
        Vantrel::PanelRequests::Install(
            [this](int id, const Vantrel::EventParams&) { opened.push_back("open " + std::to_string(id)); },
            nullptr, nullptr,
            [this](int id, const Vantrel::EventParams&) { opened.push_back("top " + std::to_string(id)); });
    }
};

TEST_F(PrepareModuleTest, InitAppliesTheRuntimeSettings) {
    // Frame rate, VSync count, ease and module state are first set to values other than the
    // expected ones, so the checks pass only if OnInit wrote them.
    app->SetTargetFrameRate(30);
    app->SetVSyncCount(1);
    Engine::Tweens::SetDefaultEase(Engine::Ease::OutBack);
    Vantrel::PrepareModule module;
    module.setModuleState(AbstractModule::ModuleState::Loaded);
    module.OnInit();
    EXPECT_EQ(app->targetFrameRate(), 60);
    EXPECT_EQ(app->vSyncCount(), 0);
    EXPECT_EQ(app->sleepTimeout(), static_cast<int>(Engine::SleepTimeout::NeverSleep));
    EXPECT_EQ(app->orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_EQ(Engine::Tweens::DefaultEase(), Engine::Ease::Linear);
    EXPECT_EQ(module.moduleState(), AbstractModule::ModuleState::Inited);
    EXPECT_EQ(module.Priority(), 3);
    EXPECT_FALSE(module.NeedUpdate());
}

TEST_F(PrepareModuleTest, LoadOpensTheLoadingScreenOnTheTopLayerOnlyInMain) {
    ListenForPanels();
    Engine::SceneManager::RegisterScene("Main", [] {});
    Engine::SceneManager::RegisterScene("Editor", [] {});
    Vantrel::PrepareModule module;

    // A failed scene switch ends the test here; otherwise the checks below would describe the
    // wrong scene.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Editor"));
    module.OnLoad();
    EXPECT_TRUE(opened.empty());
    // Outside Main no panel is requested, yet the module still has to report Loaded, or the
    // manager would wait for it and hold back the modules after it.
    EXPECT_EQ(module.moduleState(), AbstractModule::ModuleState::Loaded);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Main"));
    // The same module is loaded again while already Loaded, so the request depends on the current
    // scene and not on the module's state.
    module.OnLoad();
    EXPECT_THAT(opened, ElementsAre("top 6"));
}

} // namespace
