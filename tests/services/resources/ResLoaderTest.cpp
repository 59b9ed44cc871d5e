/*
 * Exercises ResLoader and the resource registry behind it on a small package assembled in memory
 * by the fixture. A loader queues a name together with the bundles it depends on, loads them
 * synchronously or over later frames, and counts as one user of each resource until Recycle2Cache.
 * The last release unloads a resource at once, but its registry entry goes, and its object returns
 * to a pool, when a later frame runs the sweep. The pools are shared by the whole process, so
 * tests that count pooled objects empty the pool first. Listeners record results as strings, which
 * lets order and number be compared directly.
 */
#include "services/resources/ResLoader.h"

#include "services/resources/AssetBundleRes.h"
#include "services/resources/AssetRes.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResTestApp.h"
#include "services/resources/ResourcesRes.h"
#include "services/resources/SceneRes.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using Vantrel::IRes;
using Vantrel::ObjectPool;
using Vantrel::ResLoader;
using Vantrel::ResState;

std::string Text(const Engine::AssetPtr& asset) {
    const auto text = asset ? asset->As<Engine::TextAsset>() : nullptr;
    return text ? std::string(text->text()) : std::string("<none>");
}

// Records the load results that listeners hear, in order.
struct Heard {
    std::vector<std::string> events;
    // The listener keeps a pointer to this object, so the Heard must still exist when a result
    // arrives. The tag is copied. A success under the tag "first" is recorded as "first:ok", and
    // ":nores" is added if no resource came with it.
    Vantrel::ResListener Listener(const std::string& tag) {
        return [this, tag](bool result, IRes* res) {
            events.push_back(tag + (result ? ":ok" : ":failed") + (res ? "" : ":nores"));
        };
    }
};

// A package with three bundles: "deps/b1" and "deps/b2" are the dependencies of "stage/owner", which holds
// the asset "stagedata1_1_enter"; plus a scene, built-in resources and a few broken entries.
class ResLoading : public testing::Test {
protected:
    // Tables, bundles and resources are all added before Start, so the application begins with a
    // complete package.
    ResLoading() {
        app.AddTable("AssetBundles/deps",
                     ResTest::MakeTable("deps", {{"deps/b1", {}, {}}, {"deps/b2", {}, {}}}));
        // Several entries are broken on purpose: "notinbundle" is recorded for stage/owner but
        // absent from its files, stage/missing has no bundle file at all, and the two cycle
        // bundles depend on each other.
        Vantrel::AssetDataPackage::SerializeData stage = ResTest::MakeTable(
            "stage", {{"stage/owner", {"deps/b1", "deps/b2"}, {"stagedata1_1_enter", "notinbundle"}},
                      {"stage/missing", {}, {"lostasset"}},
                      {"cycle/a", {"cycle/b"}, {"cycled"}},
                      {"cycle/b", {"cycle/a"}, {}}});
        // This record has type 2 where the others have type 1, which makes the loader create a
        // scene resource for it.
        stage.mAssetDataArray->push_back(
            std::make_shared<Vantrel::AssetData>("room", int16_t{2}, 0, "stage/owner"));
        // Its owner, "nowhere", matches none of the bundles in this table.
        stage.mAssetDataArray->push_back(
            std::make_shared<Vantrel::AssetData>("orphan", int16_t{1}, 42, "nowhere"));
        // The same name also exists in the resources folder with other text, so the text that
        // comes back tells which source was used.
        stage.mAssetDataArray->push_back(
            std::make_shared<Vantrel::AssetData>("resources/ui/shadowed", int16_t{1}, 0, "stage/owner"));
        app.AddTable("AssetBundles/stage", stage);
        app.AddBundle("deps/b1", {{"b1.txt", "b1"}});
        app.AddBundle("deps/b2", {{"b2.txt", "b2"}});
        // The files use mixed case while the table records lower case, so a load by either
        // spelling depends on lookups that ignore case.
        app.AddBundle("stage/owner", {{"StageData1_1_Enter.bytes", "enter scene"},
                                      {"Resources/UI/Shadowed.txt", "from the bundle"}});
        app.AddBundle("cycle/a", {{"cycled.txt", "c"}});
        app.AddBundle("cycle/b", {{"x.txt", "x"}});
        app.AddResource("Config/SDKConfig.json", R"({"signatures": 0})");
        app.AddResource("UI/Shadowed.txt", "from the resources folder");
        app.Start();
    }

    Vantrel::ResComponent& res() { return app.res(); }
    // Passing false makes this a pure lookup: a name that is not registered gives null and is not
    // created.
    std::shared_ptr<IRes> Registered(const std::string& name) { return res().GetRes(name, false); }

    ResTest::ResTestApp app;
};

TEST_F(ResLoading, SyncLoadGoesThroughDependenciesInOrder) {
    auto loader = ResLoader::Allocate();
    // Queuing the asset registers its bundles as well. The loop below relies on that when it uses
    // each lookup result without a null check.
    ASSERT_TRUE(loader->Add2Load("StageData1_1_Enter"));
    Heard heard;
    for (const char* name : {"deps/b1", "deps/b2", "stage/owner", "StageData1_1_Enter"})
        Registered(name)->RegisteOnResLoadDoneEvent(heard.Listener(name));

    EXPECT_EQ(Text(loader->LoadSync("StageData1_1_Enter")), "enter scene");
    EXPECT_EQ(heard.events, (std::vector<std::string>{"deps/b1:ok", "deps/b2:ok", "stage/owner:ok",
                                                      "StageData1_1_Enter:ok"}));
    // Four resources are held: two dependencies, the owning bundle and the asset itself. Each has
    // this loader as its single user.
    ASSERT_EQ(loader->heldRes().size(), 4u);
    for (const auto& held : loader->heldRes()) {
        EXPECT_EQ(held->refCount(), 1) << held->AssetName();
        EXPECT_EQ(held->State(), ResState::Ready) << held->AssetName();
    }
    EXPECT_EQ(loader->loadingCount(), 0);
    loader->Recycle2Cache();
}

TEST_F(ResLoading, TwoLoadersShareOneResourceUntilTheLastLetsGo) {
    auto first = ResLoader::Allocate();
    auto second = ResLoader::Allocate();
    const Engine::AssetPtr asset = first->LoadSync("StageData1_1_Enter");
    EXPECT_EQ(second->LoadSync("StageData1_1_Enter"), asset);
    // Keeping this pointer does not raise refCount, which counts the loaders that hold the
    // resource and not the C++ references to it.
    const std::shared_ptr<IRes> shared = Registered("StageData1_1_Enter");
    EXPECT_EQ(shared->refCount(), 2);
    // Still four entries, not eight, because the second loader joined the ones already registered.
    EXPECT_EQ(res().resList.size(), 4u);

    first->Recycle2Cache();
    EXPECT_EQ(shared->State(), ResState::Ready);
    EXPECT_TRUE(asset->loaded());
    // Gives the sweep a chance to run while one loader still holds the resource; the entry must
    // stay.
    app.Frame();
    EXPECT_EQ(Registered("StageData1_1_Enter"), shared);

    // Lowering the cap to 0 empties the shared pool and 40 restores it, so the count checked below
    // comes from this test alone.
    ObjectPool<Vantrel::AssetRes>::S().setMaxCacheCount(0);
    ObjectPool<Vantrel::AssetRes>::S().setMaxCacheCount(40);
    second->Recycle2Cache();
    // The last release unloads at once and puts the state back to Waiting, while the registry
    // still knows the object until the next frame.
    EXPECT_EQ(shared->State(), ResState::Waiting);
    EXPECT_FALSE(asset->loaded());
    EXPECT_EQ(Registered("StageData1_1_Enter"), shared) << "unregistered only by the sweep";
    app.Frame();
    EXPECT_EQ(Registered("StageData1_1_Enter"), nullptr);
    EXPECT_TRUE(res().resList.empty());
    EXPECT_FALSE(res().isResMapDirty);
    // One object, though four resources were released, since bundles go back to a pool of their
    // own type.
    EXPECT_EQ(ObjectPool<Vantrel::AssetRes>::S().CurrentCount(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Vantrel::AssetRes>(shared)->cacheFlag());
}

TEST_F(ResLoading, BuiltInResourcesLoadWithoutThePrefix) {
    auto loader = ResLoader::Allocate();
    // The file was added as Config/SDKConfig.json: the leading "Resources/" marks where to look,
    // and the extension is left out of the name.
    EXPECT_EQ(Text(loader->LoadSync("Resources/Config/SDKConfig")), R"({"signatures": 0})");
    EXPECT_NE(std::dynamic_pointer_cast<Vantrel::ResourcesRes>(Registered("Resources/Config/SDKConfig")),
              nullptr);
    loader->Recycle2Cache();
}

TEST_F(ResLoading, TheAssetTableIsAskedBeforeTheResourcesFolder) {
    auto loader = ResLoader::Allocate();
    EXPECT_EQ(Text(loader->LoadSync("Resources/UI/Shadowed")), "from the bundle");
    loader->Recycle2Cache();
}

TEST_F(ResLoading, EachNameGetsItsKind) {
    auto loader = ResLoader::Allocate();
    for (const char* name : {"deps/b1", "StageData1_1_Enter", "room", "Resources/Config/SDKConfig"})
        ASSERT_TRUE(loader->Add2Load(name)) << name;
    EXPECT_NE(res().GetRes<Vantrel::AssetBundleRes>("deps/b1"), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Vantrel::SceneRes>(Registered("room")), nullptr);
    EXPECT_EQ(res().GetRes<Vantrel::AssetBundleRes>("never"), nullptr);
    // GetRes throws when the name is registered under another resource type, but returns null for
    // a name that is unknown. GetAsset, further down, answers null where the asset asked for is
    // not a bundle.
    EXPECT_THROW(res().GetRes<Vantrel::AssetBundleRes>("StageData1_1_Enter"), std::bad_cast);
    // A scene gives no text asset and still becomes Ready, so a caller cannot judge a scene load
    // by the returned asset.
    EXPECT_EQ(Text(loader->LoadSync("room")), "<none>");
    EXPECT_EQ(Registered("room")->State(), ResState::Ready);
    EXPECT_NE(res().GetAsset<Engine::AssetBundle>("stage/owner"), nullptr);
    EXPECT_EQ(res().GetAsset<Engine::AssetBundle>("StageData1_1_Enter"), nullptr);
    loader->Recycle2Cache();
}

TEST_F(ResLoading, ListenersHearOneResultAndReadyOnesAreToldAtOnce) {
    auto loader = ResLoader::Allocate();
    Heard heard;
    ASSERT_TRUE(loader->Add2Load("StageData1_1_Enter", heard.Listener("first")));
    loader->LoadSync("StageData1_1_Enter");
    EXPECT_EQ(heard.events, std::vector<std::string>{"first:ok"});

    // The resource is Ready already, so the listener is called inside Add2Load and needs no
    // further load.
    ASSERT_TRUE(loader->Add2Load("StageData1_1_Enter", heard.Listener("again")));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"first:ok", "again:ok"}));
    loader->Recycle2Cache();
    auto next = ResLoader::Allocate();
    // The resource was unloaded and is loaded afresh here. A listener left over from before would
    // add a third event.
    next->LoadSync("StageData1_1_Enter");
    EXPECT_EQ(heard.events.size(), 2u) << "a listener is kept for one result only";
    next->Recycle2Cache();
}

TEST_F(ResLoading, RemovedListenersAreNotCalled) {
    auto loader = ResLoader::Allocate();
    Heard heard;
    // Kept in variables because the same listener must be given to Add2Load and later to the
    // removal, which has to tell it from the other one.
    const Vantrel::ResListener kept = heard.Listener("kept");
    const Vantrel::ResListener removed = heard.Listener("removed");
    ASSERT_TRUE(loader->Add2Load("deps/b1", kept));
    ASSERT_TRUE(loader->Add2Load("deps/b1", removed));
    Registered("deps/b1")->UnRegisteOnResLoadDoneEvent(removed);
    loader->LoadSync("deps/b1");
    EXPECT_EQ(heard.events, std::vector<std::string>{"kept:ok"});
    loader->Recycle2Cache();
}

TEST_F(ResLoading, APooledResourceKeepsNoListenerForItsNextName) {
    // Emptying the pool makes sure the next AssetRes taken from it is the very object this test
    // puts back.
    ObjectPool<Vantrel::AssetRes>::S().setMaxCacheCount(0);
    ObjectPool<Vantrel::AssetRes>::S().setMaxCacheCount(40);
    Heard heard;
    auto loader = ResLoader::Allocate();
    ASSERT_TRUE(loader->Add2Load("StageData1_1_Enter", heard.Listener("never loaded")));
    const std::shared_ptr<IRes> pooled = Registered("StageData1_1_Enter");
    // Released while still queued, so the listener has heard nothing by the time the object goes
    // to the pool.
    loader->Recycle2Cache();
    app.Frame();
    ASSERT_EQ(ObjectPool<Vantrel::AssetRes>::S().CurrentCount(), 1);

    auto next = ResLoader::Allocate();
    // Loading a name that fails still reports a result. A listener surviving in the reused object
    // would therefore record "never loaded:failed".
    EXPECT_EQ(next->LoadSync("notinbundle"), nullptr);
    // The same object now answers to another name, which shows it was reused and not made anew.
    EXPECT_EQ(Registered("notinbundle"), pooled);
    EXPECT_TRUE(heard.events.empty());
    next->Recycle2Cache();
}

TEST_F(ResLoading, AsyncLoadFinishesOverLaterFramesInDependencyOrder) {
    auto loader = ResLoader::Allocate();
    Heard heard;
    ASSERT_TRUE(loader->Add2Load("StageData1_1_Enter", heard.Listener("asset")));
    for (const char* name : {"deps/b1", "deps/b2", "stage/owner"})
        Registered(name)->RegisteOnResLoadDoneEvent(heard.Listener(name));
    int finished = 0;
    loader->LoadAsync([&] { ++finished; });
    // The callback must not come from within LoadAsync when there is real work left to do.
    EXPECT_EQ(finished, 0);
    // Bundles without dependencies start at once, while the asset stays Waiting until its bundle
    // is ready.
    EXPECT_EQ(Registered("deps/b1")->State(), ResState::Loading);
    EXPECT_EQ(Registered("StageData1_1_Enter")->State(), ResState::Waiting) << "waits for its bundle";

    ASSERT_TRUE(app.FramesUntil([&] { return finished > 0; }));
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(heard.events.size(), 4u);
    // The last two positions are fixed: the owning bundle, then the asset. The two dependencies
    // may finish in either order, so theirs is not checked.
    EXPECT_EQ(heard.events.back(), "asset:ok");
    EXPECT_EQ(heard.events[2], "stage/owner:ok");
    EXPECT_EQ(Text(Registered("StageData1_1_Enter")->Asset()), "enter scene");
    EXPECT_EQ(Registered("StageData1_1_Enter")->Progress(), 1.0f);
    // One more frame shows that the callback is not repeated.
    app.Frame();
    EXPECT_EQ(finished, 1);
    loader->Recycle2Cache();
}

TEST_F(ResLoading, AsyncLoadOfWhatIsReadyOrNothingCallsBackAtOnce) {
    auto loader = ResLoader::Allocate();
    int finished = 0;
    // An empty queue counts as finished, so the callback runs before LoadAsync returns.
    loader->LoadAsync([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    loader->LoadSync("deps/b1");
    auto other = ResLoader::Allocate();
    // The bundle was made Ready by the first loader, which leaves this one nothing to wait for.
    ASSERT_TRUE(other->Add2Load("deps/b1"));
    other->LoadAsync([&] { ++finished; });
    EXPECT_EQ(finished, 2);
    loader->Recycle2Cache();
    other->Recycle2Cache();
}

TEST_F(ResLoading, AsyncLoadOfAnAssetAnotherLoaderMadeReadyWhileQueuedStillCallsBack) {
    auto loader = ResLoader::Allocate();
    ASSERT_TRUE(loader->Add2Load("Resources/Config/SDKConfig"));
    auto other = ResLoader::Allocate();
    // The resource turns Ready while the first loader still has it queued. That loader must notice
    // this in LoadAsync and finish at once, as no later load result will reach it.
    other->LoadSync("Resources/Config/SDKConfig");
    int finished = 0;
    loader->LoadAsync([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    loader->Recycle2Cache();
    other->Recycle2Cache();
}

TEST_F(ResLoading, ReleasingDuringAnAsyncLoadLetsTheSweepTakeTheResult) {
    auto loader = ResLoader::Allocate();
    ASSERT_TRUE(loader->Add2Load("Resources/Config/SDKConfig"));
    int finished = 0;
    loader->LoadAsync([&] { ++finished; });
    const std::shared_ptr<IRes> loading = Registered("Resources/Config/SDKConfig");
    EXPECT_EQ(loading->State(), ResState::Loading);
    // The loader lets go in the middle of the load. The resource remains registered until the load
    // ends, then a sweep finds it without users and removes it.
    loader->Recycle2Cache();
    app.Frame();
    EXPECT_EQ(Registered("Resources/Config/SDKConfig"), loading) << "a loading resource is not swept";
    ASSERT_TRUE(app.FramesUntil([&] { return Registered("Resources/Config/SDKConfig") == nullptr; }));
    EXPECT_EQ(finished, 0) << "the released loader's listener is gone";
    // The finished load did not leave the unused resource Ready; it is back in its starting state.
    EXPECT_EQ(loading->State(), ResState::Waiting);
}

// Loads that cannot succeed: every listener hears false and nothing waits for ever.
struct FailureCase {
    const char* name;
    bool async;
    // A refused name is never registered, so its listener hears nothing; an accepted one reports
    // false later.
    bool added; // Add2Load accepts the name
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name << (c.async ? " async" : " sync");
}

class ResLoadFailure : public ResLoading, public testing::WithParamInterface<FailureCase> {};

TEST_P(ResLoadFailure, ReportsFalseToItsListeners) {
    TestSupport::ConsoleCapture console;
    const FailureCase& c = GetParam();
    auto loader = ResLoader::Allocate();
    Heard heard;
    // The result separates names refused when queued from names that fail while loading.
    EXPECT_EQ(loader->Add2Load(c.name, heard.Listener("res")), c.added);
    if (c.async) {
        int finished = 0;
        loader->LoadAsync([&] { ++finished; });
        // The loader's callback comes even if its name was refused and the queue is empty;
        // otherwise a caller waiting for it would hang.
        ASSERT_TRUE(app.FramesUntil([&] { return finished > 0; })) << "the loader's listener never came";
        EXPECT_EQ(finished, 1);
    } else {
        EXPECT_EQ(loader->LoadSync(c.name), nullptr);
    }
    if (c.added) {
        EXPECT_EQ(heard.events, std::vector<std::string>{"res:failed"});
        // A failed resource goes back to Waiting and does not stay in Loading, where the sweep
        // would leave it alone.
        EXPECT_EQ(Registered(c.name)->State(), ResState::Waiting);
    } else {
        EXPECT_TRUE(heard.events.empty());
        EXPECT_TRUE(loader->heldRes().empty());
    }
    EXPECT_EQ(loader->loadingCount(), 0);
    loader->Recycle2Cache();
    app.Frame();
    EXPECT_TRUE(res().resList.empty()) << "failed resources leave with the sweep";
}

// Most names run both synchronously and asynchronously. "lostasset" fails through its bundle,
// whose file is absent. Resources/Config/Missing is accepted when queued, as its prefix is enough
// for that, and fails when the file is looked for. The cyclic names are refused before any load
// starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResLoadFailure,
    testing::Values(FailureCase{"NotAnAsset", false, false}, FailureCase{"NotAnAsset", true, false},
                    FailureCase{"", false, false},
                    // The bundle file is missing.
                    FailureCase{"stage/missing", false, true}, FailureCase{"stage/missing", true, true},
                    FailureCase{"lostasset", false, true}, FailureCase{"lostasset", true, true},
                    // The bundle holds no such asset.
                    FailureCase{"notinbundle", false, true}, FailureCase{"notinbundle", true, true},
                    // The record names no bundle of its package.
                    FailureCase{"orphan", false, true}, FailureCase{"orphan", true, true},
                    // Not in the resources folder.
                    FailureCase{"Resources/Config/Missing", false, true},
                    FailureCase{"Resources/Config/Missing", true, true},
                    // Bundles that depend on each other.
                    FailureCase{"cycle/a", false, false}, FailureCase{"cycled", true, false}));

TEST_F(ResLoading, ADependencyCycleIsRefusedWithALogLine) {
    TestSupport::ConsoleCapture console;
    auto loader = ResLoader::Allocate();
    EXPECT_FALSE(loader->Add2Load("cycled"));
    // The path in the message starts at the requested asset and ends at the first bundle met
    // twice, here cycle/a.
    EXPECT_TRUE(console.Contains(
        Engine::ConsoleLevel::Error,
        "ResLoader refused cycled: its bundle dependencies form a cycle cycled -> cycle/a -> "
        "cycle/b -> cycle/a"));
    loader->Recycle2Cache();
}

TEST_F(ResLoading, AFailedNameIsNotRetriedByTheSameLoaderButIsByAnother) {
    auto loader = ResLoader::Allocate();
    EXPECT_EQ(loader->LoadSync("stage/missing"), nullptr);
    // The bundle appears after the first failure. The same loader still answers null because it
    // keeps its failed resource, while a new loader tries again and succeeds.
    app.AddBundle("stage/missing", {{"lostasset.txt", "found again"}});
    EXPECT_EQ(loader->LoadSync("stage/missing"), nullptr);
    auto other = ResLoader::Allocate();
    EXPECT_EQ(Text(other->LoadSync("lostasset")), "found again");
    loader->Recycle2Cache();
    other->Recycle2Cache();
}

TEST_F(ResLoading, QueuingAtTheFrontPutsTheNameBeforeItsDependencies) {
    auto loader = ResLoader::Allocate();
    ASSERT_TRUE(loader->Add2Load("deps/b1"));
    // The third argument, false, puts the name at the front of the queue, ahead of deps/b1, which
    // was queued earlier.
    ASSERT_TRUE(loader->Add2Load("Resources/Config/SDKConfig", {}, false));
    Heard heard;
    Registered("deps/b1")->RegisteOnResLoadDoneEvent(heard.Listener("b1"));
    Registered("Resources/Config/SDKConfig")->RegisteOnResLoadDoneEvent(heard.Listener("sdk"));
    // Asking for one name loads the whole queue in order, so the resource queued in front reports
    // first.
    loader->LoadSync("deps/b1");
    EXPECT_EQ(heard.events, (std::vector<std::string>{"sdk:ok", "b1:ok"}));
    loader->Recycle2Cache();
}

// A list of names is queued from its last entry to its first, an array from its first to its last; a name
// nothing answers is skipped.
TEST_F(ResLoading, NamesQueueInListOrArrayOrder) {
    const std::vector<std::string> names{"deps/b1", "unknown name", "Resources/Config/SDKConfig"};
    struct Case {
        const char* form;
        // Each entry picks an overload by its argument type: the vector is the list, the span over
        // the same names is the array.
        std::function<void(ResLoader&)> queue;
        std::vector<std::string> held;
    };
    const Case cases[] = {
        {"list", [&](ResLoader& l) { l.Add2Load(names); }, {"Resources/Config/SDKConfig", "deps/b1"}},
        {"array",
         [&](ResLoader& l) { l.Add2Load(std::span<const std::string>(names)); },
         {"deps/b1", "Resources/Config/SDKConfig"}},
    };
    for (const Case& c : cases) {
        auto loader = ResLoader::Allocate();
        c.queue(*loader);
        // heldRes lists resources in the order they were queued. Since neither name has
        // dependencies, that order is exactly the one under test.
        std::vector<std::string> held;
        for (const auto& res : loader->heldRes())
            held.push_back(res->AssetName());
        EXPECT_EQ(held, c.held) << c.form;
        EXPECT_EQ(loader->loadingCount(), 2) << c.form;
        loader->Recycle2Cache();
    }
}

TEST_F(ResLoading, TheFactoryMakesNothingByAssetType) {
    ASSERT_NE(res().resFactory, nullptr);
    EXPECT_NE(res().resFactory->Create("deps/b1"), nullptr);
    // Giving an asset type along with the name makes the factory decline, even for a name it can
    // serve without one.
    EXPECT_EQ(res().resFactory->Create("deps/b1", 1), nullptr);
}

// Resource objects go back to pools with caps.
struct CapCase {
    const char* kind;
    // Makes the i-th distinct name of this kind, so that each queued name needs its own resource
    // object.
    std::function<std::string(int)> name;
    // Reads the count at the moment of the call, since the pool fills during the test.
    std::function<int()> pooled;
    int cap;
};

void PrintTo(const CapCase& c, std::ostream* os) {
    *os << c.kind;
}

class ResPoolCaps : public testing::TestWithParam<CapCase> {};

TEST_P(ResPoolCaps, KeepAtMostTheirCap) {
    const CapCase& c = GetParam();
    ResTest::ResTestApp app;
    std::vector<ResTest::BundleEntry> bundles;
    // Five more than the cap, so some objects must be turned away: a cap of 20 gives 25 bundles,
    // one of 40 gives 45.
    for (int i = 0; i < c.cap + 5; ++i)
        bundles.push_back({"pool/b" + std::to_string(i), {}, {"pooled" + std::to_string(i)}});
    app.AddTable("AssetBundles/pool", ResTest::MakeTable("pool", bundles));
    app.Start();

    auto loader = ResLoader::Allocate();
    // Names are queued but never loaded, so the bundles need no files; being registered is enough
    // to create the objects.
    for (int i = 0; i < c.cap + 5; ++i)
        ASSERT_TRUE(loader->Add2Load(c.name(i)));
    loader->Recycle2Cache();
    // Objects reach the pool in the sweep, not on release, so the count means nothing before this
    // frame.
    app.Frame();
    EXPECT_TRUE(app.res().resList.empty());
    EXPECT_EQ(c.pooled(), c.cap);
}

// The bundle and asset names match the table built in the test. The Resources names need no
// record, as their prefix alone gets them accepted. Queuing an asset also creates its bundle
// object, but that goes to another pool and does not disturb the count.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ResPoolCaps,
    testing::Values(CapCase{"AssetBundleRes", [](int i) { return "pool/b" + std::to_string(i); },
                            [] { return ObjectPool<Vantrel::AssetBundleRes>::S().CurrentCount(); }, 20},
                    CapCase{"AssetRes", [](int i) { return "pooled" + std::to_string(i); },
                            [] { return ObjectPool<Vantrel::AssetRes>::S().CurrentCount(); }, 40},
                    CapCase{"ResourcesRes", [](int i) { return "Resources/Pool/" + std::to_string(i); },
                            [] { return ObjectPool<Vantrel::ResourcesRes>::S().CurrentCount(); }, 40}));

TEST(ResComponentLife, DestroyClearsTheStaticAndALoaderStillHoldingLetsGoSafely) {
    // Allocated outside the block so that it outlives the application and still holds a resource
    // when the component is destroyed.
    auto loader = ResLoader::Allocate();
    {
        ResTest::ResTestApp app;
        app.AddResource("Config/SDKConfig.json", "{}");
        app.Start();
        // The static points at the component of the running application and must be null again
        // once that is gone.
        EXPECT_EQ(Vantrel::ResComponent::S, &app.res());
        EXPECT_NE(loader->LoadSync("Resources/Config/SDKConfig"), nullptr);
    }
    EXPECT_EQ(Vantrel::ResComponent::S, nullptr);
    // Letting go has to work without a component to report to.
    loader->Recycle2Cache();
    // With no component there is no registry to create the resource in, so the name is refused.
    EXPECT_FALSE(loader->Add2Load("Resources/Config/SDKConfig"));
}

} // namespace
