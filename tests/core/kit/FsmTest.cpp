/*
 * Tests the state machines from a single machine up to the procedure manager. An Fsm holds states
 * keyed by their class, FsmManager keeps machines by owner class and name and updates them, and
 * ProcedureManager keeps its procedures as the states of a machine that it creates in an
 * FsmManager. The door states write their events into their owner's list, so tests can compare
 * exact orders. Exception messages are compared word for word, and the type names in them carry
 * the kit namespace.
 */
#include "core/fsm/Fsm.h"
#include "core/fsm/FsmManager.h"
#include "core/fsm/TypeNamePair.h"
#include "core/procedure/ProcedureManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace kit {

using namespace Vantrel;
using testing::ElementsAre;

struct Door {
    // Shared by all states and machines of a test, so it also shows the order of events across
    // machines.
    std::vector<std::string> calls;
};

// A state of a Door's machine that records what happens to it in its owner.
template <int N> class DoorState : public FsmState<Door> {
public:
    // N makes each instantiation a class of its own. One machine can then hold several of them, as
    // it refuses two states of the same class.
    std::string Tag() const { return "S" + std::to_string(N); }
    void OnInit(IFsm<Door>& fsm) override {
        // The override has to pass the call on, or the base class's own initialisation would be
        // skipped.
        FsmState<Door>::OnInit(fsm);
        fsm.Owner()->calls.push_back("init " + Tag());
    }
    void OnEnter(const FsmParams& param) override {
        std::string text = "enter " + Tag();
        // The first parameter must hold a std::string; with any other type the any_cast throws.
        if (!param.empty()) text += " " + std::any_cast<std::string>(param[0]);
        m_Fsm->Owner()->calls.push_back(text);
        if (onEnter) onEnter();
    }
    void OnUpdate(float elapse, float real) override {
        m_Fsm->Owner()->calls.push_back("update " + Tag());
        // Runs after the entry is written, so whatever the hook sets off, such as destroying
        // another machine, is listed after this update.
        if (onUpdate) onUpdate();
    }
    void OnLeave(bool isShutdown) override {
        m_Fsm->Owner()->calls.push_back("leave " + Tag() + (isShutdown ? " shutdown" : ""));
    }
    // Sets a flag instead of writing to the Door, so the expected call lists contain no destroy
    // entries.
    void OnDestroy() override { destroyed = true; }

    IFsm<Door>* machine() const { return m_Fsm; }

    std::function<void()> onEnter;
    std::function<void()> onUpdate;
    bool destroyed = false;
};

using Closed = DoorState<1>;
using Open = DoorState<2>;
using Locked = DoorState<3>;

class NotAState {};

class Window {};
// A proper state, but for another owner, so a Door's machine has to refuse it.
class WindowState : public FsmState<Window> {};

// Gives the message of an exception of class E or one derived from it, and a marker text if
// nothing was thrown. An exception of an unrelated class passes through and fails the test.
template <class E> std::string ThrownBy(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

class FsmTest : public testing::Test {
protected:
    FsmTest() {
        closed = std::make_shared<Closed>();
        open = std::make_shared<Open>();
        types.Add<Closed>();
        types.Add<Open>();
        // Locked is known as a type but is not among the states Make uses, which separates "not
        // held" from "not a state".
        types.Add<Locked>();
        types.Add<NotAState>();
        types.Add<WindowState>();
    }

    // Takes the name without its namespace, such as "DoorState<1>" for kit.DoorState<1>. An
    // unknown name gives null, which the machine would then report as an invalid state type.
    const Type* TypeOf(const std::string& shortName) const {
        for (const auto& type : types.Types())
            if (type->Name() == shortName) return type.get();
        return nullptr;
    }

    // The states stay shared with the fixture, so a test can still look into them after the
    // machine has let them go.
    std::shared_ptr<Fsm<Door>> Make(const std::string& name = "front") {
        return Fsm<Door>::Create(name, &door, {closed, open});
    }

    Door door;
    std::shared_ptr<Closed> closed;
    std::shared_ptr<Open> open;
    // TypeOf returns plain pointers to types held here, so the list has to live as long as they
    // are used.
    TypeList types{"FsmTests"};
};

TEST_F(FsmTest, CreateInitialisesEveryStateInOrder) {
    auto fsm = Make();
    EXPECT_THAT(door.calls, ElementsAre("init S1", "init S2"));
    EXPECT_EQ(fsm->FsmStateCount(), 2);
    EXPECT_FALSE(fsm->IsDestroyed());
    // Creating a machine only initialises its states; none is current until Start.
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_EQ(fsm->Owner(), &door);
    EXPECT_EQ(fsm->FullName(), "kit.Door.front");
    EXPECT_EQ(closed->machine(), fsm.get());
    EXPECT_THAT(fsm->GetAllStates(), ElementsAre(closed.get(), open.get()));
}

TEST_F(FsmTest, CreateRejectsBadArguments) {
    EXPECT_EQ(ThrownBy<ArgumentException>([&] { Fsm<Door>::Create("x", nullptr, {closed}); }),
              "FSM owner is invalid.");
    EXPECT_EQ(ThrownBy<ArgumentException>([&] { Fsm<Door>::Create("x", &door, {}); }),
              "FSM states is invalid.");
    EXPECT_EQ(ThrownBy<ArgumentException>([&] {
                  Fsm<Door>::Create("x", &door, {closed, nullptr});
              }),
              "FSM states is invalid.");
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] {
                  // Duplicates are judged by class: this is another object, yet it is refused.
                  Fsm<Door>::Create("x", &door, {closed, std::make_shared<Closed>()});
              }),
              "FSM 'kit.Door.x' state 'kit.DoorState<1>' is already exist.");
}

TEST_F(FsmTest, StatesOfAFailedCreateForgetTheMachine) {
    // The null comes second, so closed may already be tied to the machine when Create throws. That
    // tie has to be undone, or closed would point at a machine that no longer exists.
    EXPECT_THROW(Fsm<Door>::Create("x", &door, {closed, nullptr}), ArgumentException);
    EXPECT_EQ(closed->machine(), nullptr);
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { closed->ChangeState<Open>(); }), "FSM is invalid.");
}

TEST_F(FsmTest, StartEntersWithParametersAndChangeStateLeavesFirst) {
    auto fsm = Make();
    door.calls.clear();
    // The explicit std::string matters: a bare literal would be stored as const char* and the
    // any_cast in OnEnter would throw.
    fsm->Start(TypeOf("DoorState<1>"), {std::string("knock")});
    EXPECT_EQ(fsm->CurrentState(), closed.get());
    EXPECT_EQ(fsm->CurrentStateName(), "kit.DoorState<1>");
    fsm->Update(0.5f, 0.25f);
    fsm->Update(0.5f, 0.25f);
    // Two updates of 0.5 give 1.0; counting the second argument would have given 0.5.
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 1.0f) << "only the scaled time counts";
    closed->ChangeState<Open>({std::string("push")});
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
    EXPECT_THAT(door.calls,
                ElementsAre("enter S1 knock", "update S1", "update S1", "leave S1", "enter S2 push"));
}

struct StartCase {
    const char* name;
    const char* stateType; // short name in the test's type list, or null
    const char* message;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in failures,
// not the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// FsmTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FsmStartErrors : public FsmTest, public testing::WithParamInterface<StartCase> {};

TEST_P(FsmStartErrors, StartAndChangeStateCheckTheStateClass) {
    auto fsm = Make();
    // A null name must not reach TypeOf, because a std::string cannot be built from a null
    // pointer.
    const Type* type = GetParam().stateType ? TypeOf(GetParam().stateType) : nullptr;
    // Catching the common base lets one body serve every case, whichever exception class it
    // throws.
    EXPECT_EQ(ThrownBy<std::runtime_error>([&] { fsm->Start(type); }), GetParam().message);
    EXPECT_FALSE(fsm->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Types, FsmStartErrors,
    testing::Values(
        StartCase{"Null", nullptr, "State type is invalid."},
        StartCase{"NotAState", "NotAState", "State type 'kit.NotAState' is invalid."},
        StartCase{"StateOfAnotherOwner", "WindowState", "State type 'kit.WindowState' is invalid."},
        StartCase{"NotHeld", "DoorState<3>",
                  "FSM 'kit.Door.front' can not start state 'kit.DoorState<3>' which is not exist."}),
    [](const auto& info) { return info.param.name; });

TEST_F(FsmTest, RunningMachineCannotStartAgain) {
    auto fsm = Make();
    fsm->Start<Closed>();
    // The refusal has to come before any state is entered or left, so closed remains the current
    // state.
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { fsm->Start<Open>(); }),
              "FSM is running, can not start again.");
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { fsm->Start(TypeOf("DoorState<2>")); }),
              "FSM is running, can not start again.");
    EXPECT_EQ(fsm->CurrentState(), closed.get());
}

TEST_F(FsmTest, ChangeStateNeedsARunningMachineAndAHeldTarget) {
    auto fsm = Make();
    // Before Start there is no current state to leave, so even a held target such as Open is
    // refused.
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { fsm->ChangeState<Open>(); }),
              "Current state is invalid.");
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { fsm->ChangeState(TypeOf("DoorState<2>")); }),
              "Current state is invalid.");
    fsm->Start<Closed>();
    door.calls.clear();
    // Locked is a valid Door state that this machine does not hold, whereas NotAState below is no
    // state at all, hence the two different messages. Both are checked before the current state is
    // left.
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { fsm->ChangeState<Locked>(); }),
              "FSM 'kit.Door.front' can not change state to 'kit.DoorState<3>' which is not exist.");
    EXPECT_EQ(ThrownBy<ArgumentException>([&] { closed->ChangeState(TypeOf("NotAState")); }),
              "State type 'kit.NotAState' is invalid.");
    EXPECT_EQ(ThrownBy<ArgumentException>([&] { closed->ChangeState(nullptr); }), "State type is invalid.");
    EXPECT_TRUE(door.calls.empty()) << "a refused change leaves the current state alone";
    EXPECT_EQ(fsm->CurrentState(), closed.get());
}

TEST_F(FsmTest, LookupsCheckTheStateClassOnlyInTheirNonGenericForms) {
    auto fsm = Make();
    EXPECT_TRUE(fsm->HasState(TypeOf("DoorState<2>")));
    EXPECT_FALSE(fsm->HasState(TypeOf("DoorState<3>")));
    EXPECT_EQ(fsm->GetState(TypeOf("DoorState<2>")), open.get());
    EXPECT_THROW(fsm->HasState(TypeOf("NotAState")), ArgumentException);
    EXPECT_THROW(fsm->GetState(nullptr), ArgumentException);
    // The generic form makes no check of the class: one that is no state is simply not found.
    EXPECT_FALSE(fsm->HasState<NotAState>());
    EXPECT_EQ(fsm->GetState<Open>(), open.get());
    EXPECT_EQ(fsm->GetState<Locked>(), nullptr);
    EXPECT_EQ(ThrownBy<ArgumentException>([&] { fsm->GetAllStates(nullptr); }), "Results is invalid.");
    // The three old entries must be cleared and not added to, so the result has exactly 2.
    std::vector<FsmState<Door>*> results{nullptr, nullptr, nullptr};
    fsm->GetAllStates(&results);
    EXPECT_THAT(results, ElementsAre(closed.get(), open.get()));
}

TEST_F(FsmTest, ShutdownLeavesTheCurrentStateBeforeDestroyingAny) {
    auto fsm = Make();
    fsm->Start<Open>();
    door.calls.clear();
    fsm->Shutdown();
    // Closed was never current, so it is destroyed without being left.
    EXPECT_THAT(door.calls, ElementsAre("leave S2 shutdown"));
    EXPECT_TRUE(closed->destroyed);
    EXPECT_TRUE(open->destroyed);
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_EQ(fsm->Name(), "");
    EXPECT_EQ(fsm->Owner(), nullptr);
    EXPECT_EQ(fsm->FsmStateCount(), 0);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
    EXPECT_EQ(open->machine(), nullptr) << "a state kept elsewhere no longer reaches the emptied machine";
}

TEST_F(FsmTest, ShutdownRecordsLeaveBeforeDestroy) {
    struct Ordered : FsmState<Door> {
        std::vector<std::string>* log = nullptr;
        void OnLeave(bool isShutdown) override {
            log->push_back(isShutdown ? "leave(true)" : "leave(false)");
        }
        // Unlike DoorState this one logs its destruction, which makes the order against OnLeave
        // visible.
        void OnDestroy() override { log->push_back("destroy"); }
    };
    std::vector<std::string> log;
    auto state = std::make_shared<Ordered>();
    state->log = &log;
    // Closed writes nothing to this log, so the expected list holds only the entries of the
    // started state.
    auto fsm = Fsm<Door>::Create("", &door, {state, closed});
    fsm->Start<Ordered>();
    fsm->Shutdown();
    EXPECT_THAT(log, ElementsAre("leave(true)", "destroy"));
}

class Counter : public Variable {
public:
    int value = 0;
    std::type_index Type() const override { return typeid(int); }
    std::any GetValue() const override { return value; }
    // Accepts only an int, in line with Type(); for anything else the any_cast throws.
    void SetValue(const std::any& v) override { value = std::any_cast<int>(v); }
    void Reset() override { value = 0; }
};

// Stands for the wrong class in GetData; no Label is ever stored.
class Label : public Variable {
public:
    std::type_index Type() const override { return typeid(std::string); }
    std::any GetValue() const override { return std::string(); }
    void SetValue(const std::any&) override {}
    void Reset() override {}
};

TEST_F(FsmTest, DataAddsReplacesAndRemovesByName) {
    auto fsm = Make();
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    fsm->SetData<Counter>("knocks", first);
    EXPECT_TRUE(fsm->HasData("knocks"));
    EXPECT_FALSE(fsm->HasData("Knocks")) << "names are compared exactly";
    // The same name replaces the value without a RemoveData call first.
    fsm->SetData<Counter>("knocks", second);
    EXPECT_EQ(fsm->GetData<Counter>("knocks"), second.get());
    EXPECT_EQ(fsm->GetData("missing"), nullptr);
    // A value of another class throws, while a name that is missing gives null.
    EXPECT_THROW(fsm->GetData<Label>("knocks"), InvalidOperationException);
    EXPECT_TRUE(fsm->RemoveData("knocks"));
    EXPECT_FALSE(fsm->RemoveData("knocks"));
    // All four calls refuse an empty name with the same message.
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { fsm->HasData(""); }, [&] { fsm->GetData(""); },
                                            [&] { fsm->SetData("", first); }, [&] { fsm->RemoveData(""); }})
        EXPECT_EQ(ThrownBy<ArgumentException>(call), "Data name is invalid.");
}

TEST(TypeNamePairTest, TextEqualityAndHash) {
    // Without a name the text is the class alone, with no trailing dot.
    const TypeNamePair plain(typeid(Door));
    const TypeNamePair named(typeid(Door), "front");
    EXPECT_EQ(plain.ToString(), "kit.Door");
    EXPECT_EQ(named.ToString(), "kit.Door.front");
    EXPECT_EQ(named, TypeNamePair(typeid(Door), "front"));
    EXPECT_FALSE(named == TypeNamePair(typeid(Window), "front"));
    EXPECT_FALSE(named == plain);
    // The third key equals the second, so the set keeps 2. This needs equal pairs to have equal
    // hashes as well.
    std::unordered_set<TypeNamePair, TypeNamePairHash> keys{plain, named,
                                                            TypeNamePair(typeid(Door), "front")};
    EXPECT_EQ(keys.size(), 2u);
}

class FsmManagerTest : public FsmTest {
protected:
    FsmManager manager;
};

TEST_F(FsmManagerTest, MachinesAreKeyedByOwnerClassAndName) {
    IFsm<Door>* front = manager.CreateFsm<Door>("front", &door, {closed});
    // Leaving out the name gives a key of its own, so a Door can have this machine beside "front".
    IFsm<Door>* plain = manager.CreateFsm<Door>(&door, {open});
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_TRUE(manager.HasFsm(&typeid(Door)));
    EXPECT_TRUE(manager.HasFsm(&typeid(Door), "front"));
    EXPECT_FALSE(manager.HasFsm(&typeid(Window)));
    EXPECT_EQ(manager.GetFsm<Door>("front"), front);
    EXPECT_EQ(manager.GetFsm<Door>(), plain);
    EXPECT_EQ(manager.GetFsm(&typeid(Door), "back"), nullptr);
    // A taken key is refused and not replaced, so front is still found afterwards.
    EXPECT_EQ(ThrownBy<InvalidOperationException>(
                  [&] { manager.CreateFsm<Door>("front", &door, {std::make_shared<Locked>()}); }),
              "FSM 'kit.Door.front' is already exist.");
    EXPECT_EQ(manager.GetFsm<Door>("front"), front);
}

TEST_F(FsmManagerTest, NullArgumentsThrow) {
    // DestroyFsm takes either an owner class or a machine, so a bare nullptr would be ambiguous
    // and is cast to choose one.
    const std::vector<std::function<void()>> calls{
        [&] { manager.HasFsm(nullptr); },
        [&] { manager.HasFsm(nullptr, "a"); },
        [&] { manager.GetFsm(nullptr); },
        [&] { manager.GetFsm(nullptr, "a"); },
        [&] { manager.DestroyFsm(static_cast<const std::type_info*>(nullptr)); },
        [&] { manager.DestroyFsm(nullptr, "a"); }};
    for (const auto& call : calls)
        EXPECT_EQ(ThrownBy<ArgumentException>(call), "Owner type is invalid.");
    EXPECT_EQ(ThrownBy<ArgumentException>([&] { manager.DestroyFsm(static_cast<const FsmBase*>(nullptr)); }),
              "FSM is invalid.");
    EXPECT_EQ(ThrownBy<ArgumentException>([&] { manager.GetAllFsms(nullptr); }), "Results is invalid.");
}

TEST_F(FsmManagerTest, DestroyShutsDownAndForgets) {
    IFsm<Door>* front = manager.CreateFsm<Door>("front", &door, {closed});
    front->Start<Closed>();
    // CreateFsm returns the IFsm interface, so a dynamic_cast is needed to get at FsmBase.
    // Afterwards front must not be used, because the manager has dropped the machine.
    EXPECT_TRUE(manager.DestroyFsm(dynamic_cast<FsmBase*>(front)));
    EXPECT_TRUE(closed->destroyed);
    EXPECT_FALSE(manager.HasFsm<Door>("front"));
    // Destroying a machine that is already gone gives false and does not throw.
    EXPECT_FALSE(manager.DestroyFsm(&typeid(Door), "front"));
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(FsmManagerTest, MachineDestroyedDuringAPassIsSkipped) {
    IFsm<Door>* first = manager.CreateFsm<Door>("first", &door, {closed});
    IFsm<Door>* second = manager.CreateFsm<Door>("second", &door, {open});
    first->Start<Closed>();
    second->Start<Open>();
    // Changes the manager's set of machines in the middle of its own Update: one that is still to
    // be visited goes away and a new one is added.
    closed->onUpdate = [&] {
        manager.DestroyFsm<Door>("second");
        manager.CreateFsm<Door>("third", &door, {std::make_shared<Locked>()})->Start<Locked>();
    };
    door.calls.clear();
    manager.Update(0.1f, 0.1f);
    EXPECT_THAT(door.calls, ElementsAre("update S1", "leave S2 shutdown", "init S3", "enter S3"))
        << "the destroyed machine is skipped and the new one waits for the next pass";
    // Without this the second pass would run the hook again, and creating "third" a second time
    // would throw.
    closed->onUpdate = nullptr;
    door.calls.clear();
    manager.Update(0.1f, 0.1f);
    EXPECT_THAT(door.calls, ElementsAre("update S1", "update S3"));
}

TEST_F(FsmManagerTest, ShutdownShutsEveryMachineDown) {
    manager.CreateFsm<Door>("a", &door, {closed})->Start<Closed>();
    // This machine is never started, so Shutdown destroys its state without a leave entry.
    manager.CreateFsm<Door>("b", &door, {open});
    door.calls.clear();
    manager.Shutdown();
    EXPECT_THAT(door.calls, ElementsAre("leave S1 shutdown"));
    EXPECT_TRUE(open->destroyed);
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_TRUE(manager.GetAllFsms().empty());
}

// As with DoorState, N gives each procedure its own class, so that one machine can hold several.
template <int N> class Procedure : public ProcedureBase {
public:
    void OnEnter(const FsmParams&) override { ++entered; }
    int entered = 0;
};

TEST(ProcedureManagerTest, OperationsNeedInitialize) {
    ProcedureManager procedures;
    // StartProcedure(nullptr) belongs here too: the missing Initialize is reported before the null
    // type is.
    const std::vector<std::function<void()>> calls{[&] { procedures.StartProcedure<Procedure<1>>(); },
                                                   [&] { procedures.HasProcedure<Procedure<1>>(); },
                                                   [&] { procedures.GetProcedure<Procedure<1>>(); },
                                                   [&] { procedures.StartProcedure(nullptr); },
                                                   [&] { procedures.CurrentProcedure(); },
                                                   [&] { procedures.CurrentProcedureTime(); }};
    for (const auto& call : calls)
        EXPECT_EQ(ThrownBy<InvalidOperationException>(call), "You must initialize procedure first.");
    // The procedure list is empty as well, so the message shows that the manager is checked first.
    EXPECT_EQ(ThrownBy<ArgumentException>([&] { procedures.Initialize(nullptr, {}); }),
              "FSM manager is invalid.");
}

TEST(ProcedureManagerTest, ProceduresAreTheStatesOfItsOwnMachine) {
    // Declared before procedures and so destroyed after it, since the procedure manager goes back
    // to it in Shutdown.
    FsmManager fsms;
    ProcedureManager procedures;
    auto launch = std::make_shared<Procedure<1>>();
    auto menu = std::make_shared<Procedure<2>>();
    // Creates one machine in fsms under the owner class IProcedureManager, which is how HasFsm
    // finds it.
    procedures.Initialize(&fsms, {launch, menu});
    EXPECT_TRUE(fsms.HasFsm<IProcedureManager>());
    EXPECT_EQ(procedures.Priority(), 10);
    EXPECT_FALSE(procedures.NeedUpdate());

    procedures.StartProcedure<Procedure<1>>();
    EXPECT_EQ(procedures.CurrentProcedure(), launch.get());
    // The test never calls fsms.Update, so the 0.25 below comes from this call alone, although
    // NeedUpdate is false.
    procedures.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(procedures.CurrentProcedureTime(), 0.25f);
    // A procedure switches through its own ChangeState, as any other state does, and the manager
    // then reports the new one.
    launch->ChangeState<Procedure<2>>();
    EXPECT_EQ(procedures.CurrentProcedure(), menu.get());
    EXPECT_EQ(procedures.GetProcedure<Procedure<1>>(), launch.get());
    EXPECT_TRUE(procedures.HasProcedure<Procedure<2>>());

    // Removes the machine from fsms and puts the manager back to where it was before Initialize,
    // so its operations throw again.
    procedures.Shutdown();
    EXPECT_FALSE(fsms.HasFsm<IProcedureManager>());
    EXPECT_THROW(procedures.CurrentProcedure(), InvalidOperationException);
}

} // namespace kit
