/*
 * Runs the AssemblySystem singleton over a list of small marked classes and systems, and checks
 * what it indexes, creates, logs and calls. The fixture adds the same list before each test,
 * empties the journal and makes a root scene under which the tests put their entities. The systems
 * write a line to the journal when they are called, so the order of a pass can be compared as a
 * plain list of strings. Because the registry outlives the tests, the root is disposed after each
 * one; the expected journals rely on no entity being left from an earlier test.
 */
#include "core/system/AssemblySystem.h"
#include "core/entity/Entity.h"
#include "core/entity/Scene.h"
#include "core/id/IdGenerator.h"
#include "core/system/CoreTypes.h"
#include "core/system/ObjectSystem.h"
#include "core/system/TypeFactory.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantrel;

namespace {

// Global because the registry constructs the systems itself, so a test has no way to hand them a
// place to write.
std::vector<std::string> journal;

// Markers and marked classes.
class TagAttribute : public BaseAttribute {};
// The pure method makes the marker impossible to construct; its set in the registry has to come
// back empty.
class AbstractAttribute : public BaseAttribute {
public:
    virtual void Pure() = 0;
};
class LabelAttribute : public BaseAttribute {
public:
    // The default text lets the marker be built without arguments as well as with a value.
    explicit LabelAttribute(std::string text = {}) : text(std::move(text)) {}
    std::string text;
};

// The virtual destructor matters: CreateInstance and the factory hand out derived objects through
// a pointer to this base.
class Achievement {
public:
    virtual ~Achievement() = default;
    // Derived classes inherit this static template, so with Self as the derived class they get the
    // tag and the base entry without a line of their own.
    template <class Self> static void Describe(TypeBuilder<Self>& type) {
        type.template With<TagAttribute>().template As<Achievement>();
    }
};
class FirstWin : public Achievement {};
// Inherits the tag but cannot be constructed, so it is missing from the tag set and refused when
// asked for by name.
class AbstractWin : public Achievement {
public:
    virtual void Check() = 0;
};
class LastWin : public Achievement {};
// Has no Describe; its marker is attached from outside, in MakeModule.
class Unmarked {
public:
    virtual ~Unmarked() = default;
};

struct Counter {
    // Static, so it runs on across tests; compare it with a value taken beforehand, not with a
    // fixed number.
    static inline int constructed = 0;
    Counter() { ++constructed; }
    virtual ~Counter() = default;
};

// Entities and systems of the passes.
class Ticker : public Entity {
public:
    // Goes into the journal lines, so that several tickers in one pass can be told apart.
    std::string name;
};
class Spawner : public Entity {};
class Spawned : public Entity {};
class SelfDisposer : public Entity {};
class Killer : public Entity {
public:
    // Not owned. KillerUpdate clears it after disposing the entity, so a later pass does not touch
    // it again.
    Entity* victim = nullptr;
};
class Broken : public Entity {};

// The four Ticker systems write different verbs, which shows in the journal which kind of pass
// reached which entity.
class TickerUpdate : public UpdateSystem<Ticker> {
    void Update(Ticker& self) override { journal.push_back("update " + self.name); }
};
class TickerLateUpdate : public LateUpdateSystem<Ticker> {
    void LateUpdate(Ticker& self) override { journal.push_back("late " + self.name); }
};
class TickerLoad : public LoadSystem<Ticker> {
    void Load(Ticker& self) override { journal.push_back("load " + self.name); }
};
class TickerDeserialize : public DeserializeSystem<Ticker> {
    void Deserialize(Ticker& self) override { journal.push_back("deserialize " + self.name); }
};
class SpawnerUpdate : public UpdateSystem<Spawner> {
    void Update(Spawner& self) override {
        journal.push_back("update Spawner");
        // Adds to the queues while a pass is walking them. The null check limits it to one
        // Spawned, however many passes run.
        if (self.GetComponent<Spawned>() == nullptr) self.AddComponent<Spawned>();
    }
};
class SpawnedUpdate : public UpdateSystem<Spawned> {
    void Update(Spawned&) override { journal.push_back("update Spawned"); }
};
// Disposes its entity while SelfDisposerSecond still has to run for it. The pair depends on being
// listed in this order in MakeModule.
class SelfDisposerFirst : public UpdateSystem<SelfDisposer> {
    void Update(SelfDisposer& self) override {
        journal.push_back("first");
        self.Dispose();
    }
};
class SelfDisposerSecond : public UpdateSystem<SelfDisposer> {
    void Update(SelfDisposer& self) override {
        // Reads the disposed flag on the entity itself, proving that the object can still be used
        // for the rest of its turn.
        journal.push_back(std::string("second, disposed: ") + (self.IsDisposed() ? "yes" : "no"));
    }
};
class KillerUpdate : public UpdateSystem<Killer> {
    void Update(Killer& self) override {
        journal.push_back("killer");
        // The victim is still waiting further back in the queue of the running pass when this
        // disposes it.
        if (self.victim) self.victim->Dispose();
        self.victim = nullptr;
    }
};
// Listed before BrokenUpdateRuns, so a journal line from that one proves the exception did not end
// the entity's turn.
class BrokenUpdateThrows : public UpdateSystem<Broken> {
    void Update(Broken&) override { throw std::runtime_error("update failed"); }
};
class BrokenUpdateRuns : public UpdateSystem<Broken> {
    void Update(Broken&) override { journal.push_back("update Broken"); }
};
class BrokenDestroyThrows : public DestroySystem<Broken> {
    void Destroy(Broken&) override { throw std::logic_error("destroy failed"); }
};
class BrokenDestroyRuns : public DestroySystem<Broken> {
    void Destroy(Broken&) override { journal.push_back("destroy Broken"); }
};
// Serves Spawned as SpawnedUpdate does but writes nothing, so it leaves the journals alone. Its
// count shows how often the registry builds a system.
class CountedSystem : public UpdateSystem<Spawned> {
public:
    static inline int constructed = 0;
    CountedSystem() { ++constructed; }
    void Update(Spawned&) override {}
};

// The order of the lines is part of the tests: marker sets follow it, and so do several systems
// that serve one entity class.
TypeList MakeModule() {
    TypeList list("AssemblySystemTest");
    RegisterCoreTypes(list);
    list.Add<TagAttribute>();
    list.Add<AbstractAttribute>();
    list.Add<LabelAttribute>();
    // LastWin stands before FirstWin on purpose: sorting by name or following the declarations
    // would give the opposite order, so the expected set can come from this list alone.
    list.Add<LastWin>();
    list.Add<AbstractWin>();
    list.Add<FirstWin>();
    list.Add<Unmarked>().With(LabelAttribute("plain"));
    list.Add<Counter>();
    list.Add<TickerUpdate>();
    list.Add<TickerLateUpdate>();
    list.Add<TickerLoad>();
    list.Add<TickerDeserialize>();
    list.Add<SpawnerUpdate>();
    list.Add<SpawnedUpdate>();
    list.Add<SelfDisposerFirst>();
    list.Add<SelfDisposerSecond>();
    list.Add<KillerUpdate>();
    list.Add<BrokenUpdateThrows>();
    list.Add<BrokenUpdateRuns>();
    list.Add<BrokenDestroyThrows>();
    list.Add<BrokenDestroyRuns>();
    list.Add<CountedSystem>();
    return list;
}

// Built on the first call and kept, so each SetUp adds the very same list object again.
const TypeList& Module() {
    static const TypeList module = MakeModule();
    return module;
}

// Keeps the order of the set, which is what the marker tests compare.
std::vector<std::string> Names(const AssemblySystem::TypeSet& set) {
    std::vector<std::string> names;
    for (const Type* type : set)
        names.push_back(type->Name());
    return names;
}

class AssemblySystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // After the first test this is a repeated Add, which keeps each class once but builds new
        // systems. The journal is emptied afterwards, before the test has any entities.
        AssemblySystem::S().Add(Module());
        journal.clear();
        // The id comes from the generator because a second entity under an id still in use makes
        // Create throw.
        root = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                             nullptr);
    }
    // Takes the test's entities out of the shared registry; otherwise tickers left by one test
    // would add lines to the next one's journal.
    void TearDown() override { root->Dispose(); }

    // The name is set after AddChild returns, so a system running inside that call would see it
    // empty. The root keeps the ticker; the pointer is just for use within the test.
    Ticker* AddTicker(const std::string& name) {
        auto* ticker = root->AddChild<Ticker>();
        ticker->name = name;
        return ticker;
    }

    AssemblySystem& registry = AssemblySystem::S();
    std::shared_ptr<Scene> root;
};

// LastWin, AbstractWin and FirstWin all inherit the tag; dropping the abstract one leaves two, in
// listing order.
TEST_F(AssemblySystemTest, MarkerSetsFollowTheListingOrder) {
    EXPECT_EQ(Names(registry.GetTypes<TagAttribute>()), (std::vector<std::string>{"LastWin", "FirstWin"}))
        << "abstract classes are left out; derived classes carry their base's marker";
    EXPECT_EQ(Names(registry.GetTypes<LabelAttribute>()), std::vector<std::string>{"Unmarked"});
    EXPECT_TRUE(registry.GetTypes<AbstractAttribute>().empty()) << "an abstract marker indexes nothing";
    EXPECT_TRUE(registry.GetTypes<ConfigAttribute>().empty()) << "a marker nobody carries";
    EXPECT_TRUE(registry.GetTypes<Counter>().empty()) << "a class that is no marker";
    // The marker is kept with its data, not just noted as present.
    EXPECT_EQ(registry.FindType("Unmarked")->GetAttribute<LabelAttribute>()->text, "plain");
}

TEST_F(AssemblySystemTest, AddingTheModuleAgainKeepsEachClassOnceAndMakesNewSystems) {
    // Read after SetUp has already added the module, so the one further Add below must raise it by
    // exactly one.
    const int before = CountedSystem::constructed;
    registry.Add(Module());
    EXPECT_EQ(Names(registry.GetTypes<TagAttribute>()), (std::vector<std::string>{"LastWin", "FirstWin"}));
    EXPECT_EQ(CountedSystem::constructed, before + 1);
}

// GetType throws for an unknown name, while FindType returns null and leaves the check to the
// caller. Lookup takes the name with its namespace, but Name() gives the short form.
TEST_F(AssemblySystemTest, ClassesByFullName) {
    EXPECT_EQ(registry.GetType("Vantrel.ObjectSystemAttribute").Name(), "ObjectSystemAttribute");
    try {
        registry.GetType("Nowhere");
        FAIL();
    } catch (const RegistryError& e) {
        EXPECT_STREQ(e.what(), "The given key 'Nowhere' was not present in the dictionary.");
    }
    EXPECT_EQ(registry.FindType("Nowhere"), nullptr);
}

TEST_F(AssemblySystemTest, CreateByClassNameChecksBeforeConstructing) {
    LogCapture capture;
    const int before = Counter::constructed;
    // A null log means that nothing at all may be logged; the refused names must each log exactly
    // one line.
    const struct {
        const char* name;
        bool made;
        const char* log;
    } cases[] = {
        {"FirstWin", true, nullptr},
        {"Missing", false, "unknown class: Missing"},
        {"Counter", false, "Counter is not a Achievement"},
        {"AbstractWin", false, "cannot create class: AbstractWin"},
    };
    for (const auto& c : cases) {
        capture.Clear();
        const std::unique_ptr<Achievement> made = registry.CreateInstance<Achievement>(c.name);
        EXPECT_EQ(made != nullptr, c.made) << c.name;
        EXPECT_EQ(capture.Texts(), c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{})
            << c.name;
    }
    EXPECT_EQ(Counter::constructed, before) << "a class of the wrong base is never constructed";
    // The temporary pointer lives until the end of the statement, so the cast looks at a live
    // object.
    EXPECT_NE(dynamic_cast<FirstWin*>(registry.CreateInstance<Achievement>("FirstWin").get()), nullptr);
}

// The ticker "c" joins after the first three passes, so it shows up just once, at the end of the
// last Update.
TEST_F(AssemblySystemTest, PassesVisitEntitiesInRegistrationOrder) {
    AddTicker("a");
    AddTicker("b");
    registry.Update();
    registry.LateUpdate();
    registry.Load();
    AddTicker("c");
    registry.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"update a", "update b", "late a", "late b", "load a",
                                                 "load b", "update a", "update b", "update c"}));
}

// Works on the one entity it is given, at once, without a pass over the queues.
TEST_F(AssemblySystemTest, DeserializeDispatch) {
    auto* ticker = AddTicker("d");
    registry.Deserialize(*ticker);
    EXPECT_EQ(journal, std::vector<std::string>{"deserialize d"});
}

// Each pass gives three journal lines and one log line, so two passes give six and two. The second
// log line proves that a failing system stays in use after its first error.
TEST_F(AssemblySystemTest, FailingSystemIsLoggedEveryPassAndTheOthersRun) {
    AddTicker("before");
    root->AddChild<Broken>();
    AddTicker("after");
    LogCapture capture;
    registry.Update();
    registry.Update();
    const std::vector<std::string> pass{"update before", "update Broken", "update after"};
    std::vector<std::string> twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    EXPECT_EQ(journal, twice);
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"std.runtime_error: update failed",
                                                         "std.runtime_error: update failed"}));
}

// Destroy systems run inside Dispose, with no pass needed. The first one throws, yet Dispose
// returns normally and the second still runs.
TEST_F(AssemblySystemTest, FailingDestroySystemIsIsolated) {
    auto* broken = root->AddChild<Broken>();
    LogCapture capture;
    broken->Dispose();
    EXPECT_EQ(journal, std::vector<std::string>{"destroy Broken"});
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"std.logic_error: destroy failed"});
}

// The new entity goes to the back of the queue: with Spawner and "t" waiting, Spawned comes third
// but still within the same pass.
TEST_F(AssemblySystemTest, EntityAddedDuringAPassIsUpdatedInThatPassAfterTheCurrentOne) {
    root->AddChild<Spawner>();
    AddTicker("t");
    registry.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"update Spawner", "update t", "update Spawned"}));
}

// The second Update adds no line, so the journal still holds the two from the first.
TEST_F(AssemblySystemTest, EntityDisposingItselfFinishesItsPassAndLeavesTheNext) {
    root->AddChild<SelfDisposer>();
    registry.Update();
    registry.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second, disposed: yes"}));
}

TEST_F(AssemblySystemTest, EntityDisposedByAnEarlierOneIsNotCalledThatPass) {
    // Must be added before the victim, so that the disposal happens while the victim is still
    // waiting. The survivor shows that dropping an entry does not skip the one behind it.
    auto* killer = root->AddChild<Killer>();
    auto* victim = AddTicker("victim");
    AddTicker("survivor");
    killer->victim = victim;
    registry.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"killer", "update survivor"}));
}

// Were the ticker queued twice after registering again, the two passes would write more than two
// lines.
TEST_F(AssemblySystemTest, UnregisteredEntitiesLeaveTheQueues) {
    auto* ticker = AddTicker("back");
    ticker->SetIsRegister(false);
    registry.Update();
    EXPECT_TRUE(journal.empty());
    ticker->SetIsRegister(true);
    registry.Update();
    registry.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"update back", "update back"}))
        << "registering enqueues it once";
}

TEST_F(AssemblySystemTest, SecondEntityUnderARegisteredInstanceIdThrows) {
    // Has no parent, so TearDown does not reach it through the root; the test disposes it itself.
    // It must stay alive until the second Create, since its registration is what makes that call
    // throw.
    auto scene = Scene::Create(root->InstanceId() + 1000000, 0, SceneType::Map, "Twin", nullptr);
    EXPECT_THROW(Scene::Create(scene->InstanceId(), 0, SceneType::Map, "Twin", nullptr), RegistryError);
    scene->Dispose();
}

// Register by name refuses the same cases with the same messages as CreateInstance, and a refused
// name does not join the factory.
TEST_F(AssemblySystemTest, TypeFactoryTakesOnlyClassesOfItsBase) {
    TypeFactory<Achievement> factory;
    LogCapture capture;
    const struct {
        const char* name;
        bool joined;
        const char* log;
    } cases[] = {
        {"LastWin", true, nullptr},
        {"Missing", false, "unknown class: Missing"},
        {"Counter", false, "Counter is not a Achievement"},
        {"AbstractWin", false, "cannot create class: AbstractWin"},
    };
    const int before = Counter::constructed;
    for (const auto& c : cases) {
        capture.Clear();
        EXPECT_EQ(factory.Register(c.name), c.joined) << c.name;
        EXPECT_EQ(factory.Contains(c.name), c.joined) << c.name;
        EXPECT_EQ(capture.Texts(), c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{})
            << c.name;
    }
    EXPECT_EQ(Counter::constructed, before);

    // Registering by type needs no lookup by name; Create finds the class under its name all the
    // same.
    factory.Register<FirstWin>();
    EXPECT_NE(dynamic_cast<FirstWin*>(factory.Create("FirstWin").get()), nullptr);
    EXPECT_NE(dynamic_cast<LastWin*>(factory.Create("LastWin").get()), nullptr);
    capture.Clear();
    // The registry knows Counter, but the factory refused it above. Create looks among the
    // factory's own classes, so the message is now "unknown class" and not the one about the base.
    EXPECT_EQ(factory.Create("Counter"), nullptr);
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"unknown class: Counter"});
}

} // namespace
