/*
 * Builds small entity trees under a root scene and checks what attaching, moving, disposing and
 * pooling do to them. Little entity classes are paired with awake, update and destroy systems that
 * append a line to a shared journal, so comparing the journal checks both which systems ran and in
 * what order. The fixture hands the type list to the AssemblySystem singleton, empties the journal
 * and creates a fresh root scene before a test, then disposes that root afterwards. The scene
 * tests at the end work without the fixture and create their own roots.
 */
#include "core/entity/Entity.h"
#include "core/entity/Scene.h"
#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "core/system/ObjectSystem.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantrel;

namespace Vantrel {
namespace {
// Declared inside Vantrel, unlike the other test classes, because the duplicate test expects the
// namespace in the error text: "Vantrel.ServiceComponent", where a global class gives just
// "CompA". It is not listed in Module(), so it also covers a component whose class was never added
// there.
class ServiceComponent : public Entity {};
} // namespace
} // namespace Vantrel

namespace {

// Global because the systems are created outside the tests and have no fixture to write to. Tests
// clear it midway when awake lines from the setup would blur what they compare.
std::vector<std::string> journal;

class Owner : public Entity {};
class Child : public Entity {};
class CompA : public Entity {};
class CompB : public Entity {};
class Faulty : public Entity {};
class Pooled : public Entity {};
// Holds what the awake system saw at the moment it ran. The defaults (null, false, -1, 0) differ
// from the expected values, so an awake system that never ran makes the test fail.
class Inspected : public Entity {
public:
    Entity* parentSeen = nullptr;
    bool registeredSeen = false;
    std::int64_t idSeen = -1;
    std::int64_t instanceSeen = 0;
};

class CompAAwake : public AwakeSystem<CompA> {
    void Awake(CompA&) override { journal.push_back("awake CompA"); }
};
// Second awake system for the same class with one int argument. AddComponent<CompA>() reaches the
// system above, AddComponent<CompA, int>(7) reaches this one, and neither call triggers both.
class CompAAwakeInt : public AwakeSystem<CompA, int> {
    void Awake(CompA&, const int& value) override {
        journal.push_back("awake CompA " + std::to_string(value));
    }
};
class ChildAwake4 : public AwakeSystem<Child, int, std::string, bool, double> {
    void Awake(Child&, const int& a, const std::string& b, const bool& c, const double& d) override {
        // Format writes the bool as "True", not "1" or "true", so the arguments 1, "two", true,
        // 4.5 give "awake Child 1 two True 4.5".
        journal.push_back(Format("awake Child {0} {1} {2} {3}", a, b, c, d));
    }
};
class InspectedAwake : public AwakeSystem<Inspected> {
    void Awake(Inspected& self) override {
        self.parentSeen = self.Parent();
        self.registeredSeen = self.IsRegister();
        self.idSeen = self.Id;
        self.instanceSeen = self.InstanceId();
    }
};
class FaultyAwake : public AwakeSystem<Faulty> {
    void Awake(Faulty&) override { throw std::runtime_error("awake failed"); }
};
class FaultyUpdate : public UpdateSystem<Faulty> {
    void Update(Faulty&) override { journal.push_back("update Faulty"); }
};
class OwnerDestroy : public DestroySystem<Owner> {
    void Destroy(Owner&) override { journal.push_back("destroy Owner"); }
};
class ChildDestroy : public DestroySystem<Child> {
    // Reads the Id during destruction, so the Id must survive until the destroy systems have run;
    // the disposal test tells the two children apart by it.
    void Destroy(Child& self) override { journal.push_back("destroy Child " + std::to_string(self.Id)); }
};
class CompADestroy : public DestroySystem<CompA> {
    // Dereferences Parent() without a null check, which relies on disposal keeping the parent link
    // until the destroy systems are done. The text says "no" when only the component is removed
    // and "yes" when the owner's own disposal takes it along.
    void Destroy(CompA& self) override {
        journal.push_back(std::string("destroy CompA, owner disposed: ") +
                          (self.Parent()->IsDisposed() ? "yes" : "no"));
    }
};
class CompBDestroy : public DestroySystem<CompB> {
    void Destroy(CompB&) override { journal.push_back("destroy CompB"); }
};

const TypeList& Module() {
    // Built on first use and kept for the rest of the program, so the returned reference stays
    // valid however long it is held. A new system for these tests has to be added here before its
    // journal lines can appear.
    static const TypeList module = [] {
        TypeList list("EntityTest");
        RegisterCoreTypes(list);
        list.Add<Owner>();
        list.Add<Child>();
        list.Add<CompA>();
        list.Add<CompB>();
        list.Add<CompAAwake>();
        list.Add<CompAAwakeInt>();
        list.Add<ChildAwake4>();
        list.Add<InspectedAwake>();
        list.Add<FaultyAwake>();
        list.Add<FaultyUpdate>();
        list.Add<OwnerDestroy>();
        list.Add<ChildDestroy>();
        list.Add<CompADestroy>();
        list.Add<CompBDestroy>();
        return list;
    }();
    return module;
}

class EntityTest : public ::testing::Test {
protected:
    // The types go in before the scene exists and the journal is emptied, so a test starts with
    // its systems in place and no lines left by an earlier one. The null parent makes the scene a
    // root that is its own domain, which is what lets entities attached to it be registered.
    void SetUp() override {
        AssemblySystem::S().Add(Module());
        journal.clear();
        root = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                             nullptr);
    }
    // Takes down everything still attached to the root. Destroy systems may write to the journal
    // here, after the assertions, which is one reason SetUp clears it.
    void TearDown() override { root->Dispose(); }

    std::shared_ptr<Scene> root;
};

TEST_F(EntityTest, DuplicateComponentThrowsAndTheFirstStays) {
    auto* first = root->AddComponent<ServiceComponent>();
    try {
        root->AddComponent<ServiceComponent>();
        // Reached only when the second AddComponent did not throw. FAIL returns from the test, so
        // the checks below do not run on a tree in an unexpected state.
        FAIL();
    } catch (const EntityError& e) {
        EXPECT_STREQ(e.what(), "entity already has component: Vantrel.ServiceComponent");
    }
    EXPECT_EQ(root->GetComponent<ServiceComponent>(), first);
    EXPECT_FALSE(first->IsDisposed());
}

TEST_F(EntityTest, AddingAttachesAndRegistersBeforeTheAwakeSystemsRun) {
    auto* component = root->AddComponent<Inspected>();
    // The "seen" fields are the snapshot taken inside InspectedAwake; the calls on the component
    // itself further down look at its state after AddComponent has returned.
    EXPECT_EQ(component->parentSeen, root.get());
    EXPECT_TRUE(component->registeredSeen);
    EXPECT_EQ(component->idSeen, root->Id) << "a component carries its owner's Id";
    EXPECT_NE(component->instanceSeen, 0);
    EXPECT_TRUE(component->IsComponent());
    EXPECT_EQ(component->Domain(), root.get());
    EXPECT_TRUE(component->IsCreated());
    EXPECT_TRUE(component->IsNew());
}

TEST_F(EntityTest, AwakeSystemsOfTheMatchingArity) {
    root->AddComponent<CompA>();
    // The first CompA has to go before the next line, since an owner holds one component per class
    // and a second one throws. The root is still alive at this point, hence "owner disposed: no"
    // in the journal.
    root->RemoveComponent<CompA>();
    root->AddComponent<CompA, int>(7);
    auto* owner = root->AddChild<Owner>();
    // The argument types are spelled out because they select the awake system: "two" would
    // otherwise be a character array rather than the std::string that ChildAwake4 takes. Owner has
    // no awake system, so creating it leaves no line.
    owner->AddChild<Child, int, std::string, bool, double>(1, "two", true, 4.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake CompA", "destroy CompA, owner disposed: no",
                                                 "awake CompA 7", "awake Child 1 two True 4.5"}));
}

TEST_F(EntityTest, DisposeRunsComponentsThenChildrenThenTheOwner) {
    // AddChildWithId returns a raw pointer, and disposal removes the owner from the root. The
    // shared pointer keeps the object alive for the checks made after Dispose.
    const std::shared_ptr<Entity> owner = root->AddChildWithId<Owner>(100)->shared_from_this();
    owner->AddComponent<CompA>();
    owner->AddComponent<CompB>();
    owner->AddChildWithId<Child>(1);
    owner->AddChildWithId<Child>(2);
    // Drops the "awake CompA" line so that only disposal output is compared.
    journal.clear();

    owner->Dispose();
    // "owner disposed: yes" shows the owner already counts as disposed while its components are
    // being destroyed, although its own destroy system runs last. Components and children each go
    // in the order they were added here: CompA before CompB, child 1 before child 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy CompA, owner disposed: yes", "destroy CompB",
                                                 "destroy Child 1", "destroy Child 2", "destroy Owner"}));
    EXPECT_EQ(root->GetChild<Owner>(100), nullptr) << "a disposed child leaves its parent";
    EXPECT_TRUE(owner->IsDisposed());
    EXPECT_EQ(owner->Parent(), nullptr);
    EXPECT_EQ(owner->Domain(), nullptr);

    journal.clear();
    owner->Dispose();
    EXPECT_TRUE(journal.empty()) << "a second Dispose does nothing";
}

TEST_F(EntityTest, DisposedEntityStaysValidWhileHeld) {
    std::shared_ptr<Entity> held = root->AddChild<Owner>()->shared_from_this();
    held->Dispose();
    EXPECT_TRUE(held->IsDisposed());
    EXPECT_FALSE(held->IsRegister());
    EXPECT_FALSE(held->IsCreated()) << "disposal clears every status flag";
}

TEST_F(EntityTest, RemovingTheLastComponentDropsTheMap) {
    root->AddComponent<CompA>();
    root->RemoveComponent<CompA>();
    EXPECT_EQ(root->GetComponent<CompA>(), nullptr);
    EXPECT_TRUE(root->Components().empty());
}

// Components are stored under their exact class. Inspected derives from Entity, yet asking for
// Entity finds nothing, while the lookup by type_index of Inspected does.
TEST_F(EntityTest, ComponentOfADerivedClassIsNotFoundUnderItsBase) {
    root->AddComponent<Inspected>();
    EXPECT_EQ(root->GetComponent<Entity>(), nullptr);
    EXPECT_NE(root->GetComponent(std::type_index(typeid(Inspected))), nullptr);
}

TEST_F(EntityTest, RemoveComponentByEntityChecksTheIncarnation) {
    auto* stored = root->AddComponent<CompA>();
    // Same class as the stored component but never attached to anything. Matching by class alone
    // would remove the wrong object here, so removal has to compare the entity itself.
    auto stranger = Entity::Create<CompA>(false);
    root->RemoveComponent(stranger.get());
    EXPECT_EQ(root->GetComponent<CompA>(), stored) << "another CompA is not the stored one";
    root->RemoveComponent(stored);
    EXPECT_EQ(root->GetComponent<CompA>(), nullptr);
}

TEST_F(EntityTest, PooledEntitiesComeBackFromThePool) {
    auto* pooled = root->AddChild<Pooled>(true);
    // Kept just to compare addresses; the object is not read through this pointer after Dispose.
    // Getting the same address back proves reuse, and the checks below show the reused object
    // starts over with Id 0, marked created and new but not registered.
    Entity* address = pooled;
    pooled->Dispose();
    auto again = Entity::Create<Pooled>(true);
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->Id, 0);
    EXPECT_TRUE(again->IsFromPool());
    EXPECT_TRUE(again->IsCreated());
    EXPECT_TRUE(again->IsNew());
    EXPECT_FALSE(again->IsRegister());

    auto* unpooled = root->AddChild<Pooled>(false);
    Entity* unpooledAddress = unpooled;
    // Keeps the disposed entity's memory occupied. Without it the allocator could place the next
    // object at the same address, and the comparison below would fail even though no pooling took
    // place.
    std::shared_ptr<Entity> keep = unpooled->shared_from_this();
    unpooled->Dispose();
    auto fresh = Entity::Create<Pooled>(true);
    EXPECT_NE(fresh.get(), unpooledAddress) << "an unpooled entity does not go to the pool";
}

TEST_F(EntityTest, ReparentingWithinTheDomainKeepsTheInstance) {
    auto* first = root->AddChild<Owner>();
    auto* second = root->AddChild<Owner>();
    auto* child = first->AddChildWithId<Child>(5);
    // Both owners lie in the root's domain, so the move must not register the child anew; an
    // unchanged instance id shows that. Only the parent link and the two child maps change.
    const std::int64_t instance = child->InstanceId();
    child->SetParent(second);
    EXPECT_EQ(first->GetChild<Child>(5), nullptr);
    EXPECT_EQ(second->GetChild<Child>(5), child);
    EXPECT_EQ(child->InstanceId(), instance);
    EXPECT_EQ(child->Parent(), second);
    EXPECT_EQ(child->GetParent<Owner>(), second);
    // The typed getter gives null when the parent is of another class, rather than a wrongly cast
    // pointer.
    EXPECT_EQ(child->GetParent<Scene>(), nullptr);
}

TEST_F(EntityTest, RefusedMoveLeavesTheTreeUnchanged) {
    auto* first = root->AddChild<Owner>();
    auto* second = root->AddChild<Owner>();
    auto* taken = first->AddChildWithId<Child>(5);
    // Two children may share Id 5 as long as their parents differ. The clash arises only on moving
    // one to the other's parent, and the refusal has to come before the child is detached, or it
    // would be lost from both.
    auto* moving = second->AddChildWithId<Child>(5);
    EXPECT_THROW(moving->SetParent(first), EntityError);
    EXPECT_EQ(moving->Parent(), second);
    EXPECT_EQ(second->GetChild<Child>(5), moving);
    EXPECT_EQ(first->GetChild<Child>(5), taken);
    EXPECT_FALSE(moving->IsComponent());

    // The same rule for components, where the clash is over the class instead of the Id: first
    // already owns a CompA, so the one from second cannot move in.
    auto* component = second->AddComponent<CompA>();
    first->AddComponent<CompA>();
    EXPECT_THROW(component->SetComponentParent(first), EntityError);
    EXPECT_EQ(component->Parent(), second);
    EXPECT_EQ(second->GetComponent<CompA>(), component);
}

TEST_F(EntityTest, TreeMisuseMessages) {
    auto* child = root->AddChild<Child>();
    // Created but never attached, so it has no domain and cannot serve as a parent.
    auto loose = Entity::Create<Owner>(false);
    // Each message ends with the class name of the entity being attached, followed by the parent's
    // where there is one. In the last case that is "CompB Owner", although the call was made on
    // the owner.
    const struct {
        const char* name;
        std::function<void()> act;
        const char* message;
    } cases[] = {
        {"null parent", [&] { child->SetParent(nullptr); }, "cant set parent null: Child"},
        {"self parent", [&] { child->SetParent(child); }, "cant set parent self: Child"},
        {"parent without domain", [&] { child->SetParent(loose.get()); },
         "cant set parent because parent domain is null: Child Owner"},
        {"null component parent", [&] { child->SetComponentParent(nullptr); }, "cant set parent null: Child"},
        {"null domain", [&] { child->SetDomain(nullptr); }, "domain cant set null: Child"},
        {"component on a detached owner", [&] { loose->AddComponent<CompB>(); },
         "cant set parent because parent domain is null: CompB Owner"},
    };
    for (const auto& c : cases) {
        try {
            c.act();
            // ADD_FAILURE records the problem and carries on, so one case that fails to throw does
            // not hide the others.
            ADD_FAILURE() << c.name << " did not throw";
        } catch (const EntityError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    EXPECT_EQ(child->Parent(), root.get());
}

TEST_F(EntityTest, SettingTheSameParentAgainOnlyLogs) {
    auto* owner = root->AddChild<Owner>();
    auto* child = owner->AddChildWithId<Child>(3);
    // Starts after the tree is built, so the log line from creating the root scene stays out of
    // the comparison. Repeating the parent is an error in the log but not an exception, and the
    // child stays where it was.
    LogCapture capture;
    child->SetParent(owner);
    EXPECT_EQ(capture.Lines(),
              (std::vector<LogLine>{{Engine::ConsoleLevel::Error, "重复设置了Parent: Child parent: Owner"}}));
    EXPECT_EQ(owner->GetChild<Child>(3), child);
}

TEST_F(EntityTest, FailingAwakeSystemStillAttachesAndRegisters) {
    LogCapture capture;
    auto* faulty = root->AddComponent<Faulty>();
    // An assertion that stops the test, because the pointer is dereferenced below.
    ASSERT_NE(faulty, nullptr);
    EXPECT_EQ(root->GetComponent<Faulty>(), faulty);
    EXPECT_TRUE(faulty->IsRegister());
    // The exception from the awake system ends up in the log instead of reaching the caller of
    // AddComponent, which still returns the attached component.
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"std.runtime_error: awake failed"});
    AssemblySystem::S().Update();
    EXPECT_EQ(journal, std::vector<std::string>{"update Faulty"})
        << "its update systems run from the next pass";
}

TEST_F(EntityTest, ChildrenGetFreshIdsAndAreFoundByKind) {
    auto* a = root->AddChild<Owner>();
    auto* b = root->AddChild<Owner>();
    EXPECT_NE(a->Id, b->Id);
    EXPECT_EQ(root->GetChild<Owner>(a->Id), a);
    // The Id exists under the root but belongs to an Owner, so asking for a Child gives null, just
    // as an unknown Id does.
    EXPECT_EQ(root->GetChild<Child>(a->Id), nullptr);
    EXPECT_EQ(root->GetChild<Owner>(-5), nullptr);
}

TEST_F(EntityTest, AttachingExistingEntities) {
    auto component = Entity::Create<CompB>(false);
    component->Id = 77;
    root->AddComponent(component);
    EXPECT_EQ(root->GetComponent<CompB>(), component.get());
    // A component made by its owner takes the owner's Id; one that is handed in ready-made keeps
    // its own, here 77.
    EXPECT_EQ(component->Id, 77) << "attaching keeps the Id";
    EXPECT_TRUE(journal.empty()) << "attaching runs no awake systems";
    // The one-component-per-class rule also holds for ready-made components.
    EXPECT_THROW(root->AddComponent(Entity::Create<CompB>(false)), EntityError);

    auto child = Entity::Create<Child>(false);
    child->Id = 12;
    root->AddChild(child);
    EXPECT_EQ(root->GetChild<Child>(12), child.get());
}

// Children waiting in childrenDB join the tree when their owner first gets a domain, and are registered with
// the rest of the subtree; disposing the owner empties the waiting list.
TEST_F(EntityTest, WaitingChildrenAttachAtTheFirstDomain) {
    auto owner = Entity::Create<Owner>(false);
    owner->Id = 5;
    auto waiting = Entity::Create<Child>(false);
    waiting->Id = 31;
    // Set to the wrong value on purpose: after attaching, IsComponent() must be false, which shows
    // that joining as a child resets the flag.
    waiting->SetIsComponent(true);
    owner->ChildrenDB().push_back(waiting);
    EXPECT_EQ(owner->GetChild<Child>(31), nullptr) << "nothing moves before a domain";

    // Gives the owner its first domain, and that is what moves the waiting child into the tree.
    root->AddChild(owner);
    EXPECT_EQ(owner->GetChild<Child>(31), waiting.get());
    EXPECT_EQ(waiting->Parent(), owner.get());
    EXPECT_FALSE(waiting->IsComponent());
    EXPECT_EQ(waiting->Domain(), root.get());
    EXPECT_NE(waiting->InstanceId(), 0);
    EXPECT_TRUE(owner->ChildrenDB().empty());

    // Added once the owner already has a domain, so nothing attaches it and it is still waiting
    // when the owner is disposed. A use count of 1 then means only this local pointer is left.
    auto late = Entity::Create<Child>(false);
    late->Id = 32;
    owner->ChildrenDB().push_back(late);
    owner->Dispose();
    EXPECT_TRUE(waiting->IsDisposed());
    EXPECT_EQ(late.use_count(), 1) << "the owner lets go of what still waits";
}

TEST_F(EntityTest, ComponentsMadeByRegisteredClass) {
    const Type* type = AssemblySystem::S().FindType(std::type_index(typeid(CompA)));
    ASSERT_NE(type, nullptr);
    // Creates the component from the runtime type record instead of a template argument. Unlike
    // attaching a ready-made entity, this path runs the awake system, and it refuses duplicates
    // with the same message.
    Entity* component = root->AddComponent(*type);
    EXPECT_EQ(root->GetComponent<CompA>(), component);
    EXPECT_EQ(journal, std::vector<std::string>{"awake CompA"});
    try {
        root->AddComponent(*type);
        FAIL();
    } catch (const EntityError& e) {
        EXPECT_STREQ(e.what(), "entity already has component: CompA");
    }
}

TEST(SceneTest, RootSceneIsItsOwnParentAndDomainAndLogs) {
    // Must exist before the scene is created, or the "scene create" line would be missed.
    LogCapture capture;
    const std::int64_t id = IdGenerator::Instance().GenerateInstanceId();
    auto scene = Scene::Create(id, 0, SceneType::Process, "Process", nullptr);
    EXPECT_EQ(scene->Parent(), scene.get());
    EXPECT_EQ(scene->Domain(), scene.get());
    EXPECT_EQ(scene->Id, id);
    EXPECT_EQ(scene->InstanceId(), id);
    EXPECT_TRUE(scene->IsRegister());
    EXPECT_EQ(scene->Name(), "Process");
    EXPECT_EQ(scene->GetSceneType(), SceneType::Process);
    scene->Dispose();
    const std::string ids = std::to_string(id);
    // The second number changes from the id to 0 between the two lines, so that value has already
    // been reset when the dispose line is written, while the first still shows the id.
    EXPECT_EQ(capture.Texts(),
              (std::vector<std::string>{"scene create: Process Process " + ids + " " + ids + " 0",
                                        "scene dispose: Process Process " + ids + " 0 0"}));
}

TEST(SceneTest, ChildScenesAndLookup) {
    auto root = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                              nullptr);
    // This form takes the Id and the instance id separately, so the Id can be the fixed 500; the
    // shorter form used for the root gives both the same value.
    auto zone = Scene::Create(500, IdGenerator::Instance().GenerateInstanceId(), 3, SceneType::Zone, "Zone",
                              root.get());
    EXPECT_EQ(zone->Parent(), root.get());
    EXPECT_EQ(zone->Domain(), zone.get()) << "joining a parent does not change a scene's domain";
    EXPECT_EQ(root->Get(500), zone.get());
    auto* plain = root->AddChildWithId<Child>(600);
    EXPECT_NE(plain, nullptr);
    EXPECT_EQ(root->Get(600), nullptr) << "only scenes are found";
    // A twin with Id 500 under the same root is refused like any other child with a taken Id, and
    // the next check shows the first scene is still the one found.
    EXPECT_THROW(Scene::Create(500, IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Map, "Twin",
                               root.get()),
                 EntityError);
    EXPECT_EQ(root->Get(500), zone.get());
    // Disposal follows the parent link, not the domain: the zone goes down with the root although
    // it is its own domain.
    root->Dispose();
    EXPECT_TRUE(zone->IsDisposed());
}

} // namespace
