/*
 * Checks an event bus that maps integer keys to ordered lists of listeners. Listeners append to a
 * shared list of calls, and the tests compare that list after a send to see who ran, in what order
 * and with how many arguments. Much of the attention goes to listeners that change the bus while a
 * send is under way. The last test pins the numbers and names of the event enums whose values
 * serve as keys.
 */
#include "core/event/EventSystem.h"
#include "core/event/GEID.h"
#include "core/life/Lifetime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantrel;

namespace {

// Global so that the free function and the lambdas without captures can write to it. SetUp clears
// it, and tests that loop over cases clear it again for each one.
std::vector<std::string> calls;

// Derives from Lifetime, as does the other class here whose methods are registered. OnEvent writes
// name, key and argument count, so "a:12:2" means listener a got key 12 with two arguments.
struct Listener : Lifetime {
    explicit Listener(std::string label) : name(std::move(label)) {}
    std::string name;
    void OnEvent(int key, const EventParams& param) {
        calls.push_back(name + ":" + std::to_string(key) + ":" + std::to_string(param.size()));
    }
    // A second method on the same owner, needed to show that a registration is identified by owner
    // and method together.
    void Other(int, const EventParams&) { calls.push_back(name + ":other"); }
};

void FreeListener(int, const EventParams&) {
    calls.push_back("free");
}

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // A new fixture object is made for each test, so this bus starts empty. It is declared before
    // the listeners and is therefore destroyed after them.
    EventSystem bus;
    Listener a{"a"}, b{"b"}, c{"c"};
};

TEST_F(EventSystemTest, ListenersRunInRegistrationOrderWithTheArguments) {
    // b is registered before a, so sorting by name or address would not produce the expected
    // order.
    bus.Register(GEID::GameStart, &b, &Listener::OnEvent);
    bus.Register(GEID::GameStart, &a, &Listener::OnEvent);
    bus.Register(GEID::GameStart, &a, &Listener::Other);
    bus.Register(GEID::GameStart, &FreeListener);
    EXPECT_TRUE(bus.Send(GEID::GameStart, {1, std::string("x")}));
    EXPECT_EQ(calls, (std::vector<std::string>{"b:12:2", "a:12:2", "a:other", "free"}));
}

TEST_F(EventSystemTest, SameOwnerAndMethodRegisteredOnce) {
    EXPECT_TRUE(bus.Register(GEID::HPChange, &a, &Listener::OnEvent));
    // Refused, because owner and method match the line above. For a free function the function
    // itself is the identity, so its second registration is refused as well, and the send reaches
    // each listener once.
    EXPECT_FALSE(bus.Register(GEID::HPChange, &a, &Listener::OnEvent));
    EXPECT_TRUE(bus.Register(GEID::HPChange, &FreeListener));
    EXPECT_FALSE(bus.Register(GEID::HPChange, &FreeListener));
    bus.Send(GEID::HPChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:19:0", "free"}));
}

TEST_F(EventSystemTest, EmptiedAndForgottenKeys) {
    EXPECT_FALSE(bus.Send(GEID::GameOver)) << "never registered";
    bus.Register(GEID::GameOver, &a, &Listener::OnEvent);
    bus.UnRegister(GEID::GameOver, &a, &Listener::OnEvent);
    // Send reports whether the key has a list, not whether anyone was called: true with an emptied
    // list, false once the key has been forgotten.
    EXPECT_TRUE(bus.Send(GEID::GameOver)) << "the emptied list stays";
    EXPECT_TRUE(calls.empty());
    bus.UnRegister(GEID::GameOver);
    EXPECT_FALSE(bus.Send(GEID::GameOver)) << "forgotten";
    // Removing from a key that was forgotten, or on the next line was never registered, must do
    // nothing.
    bus.UnRegister(GEID::GameOver, &b, &Listener::OnEvent);
    bus.UnRegister(GEID::AddClue, &b, &Listener::OnEvent);
}

TEST_F(EventSystemTest, TokensIdentifyCallables) {
    // A lambda cannot be named again later the way an owner and method can, so the token returned
    // here is the only handle for removing it. The two lambdas must get different tokens, or
    // removing the first could take out the second.
    const ListenerToken first = bus.Register(EngineEventID::OnApplicationQuit,
                                             [](int, const EventParams&) { calls.push_back("first"); });
    const ListenerToken second = bus.Register(EngineEventID::OnApplicationQuit,
                                              [](int, const EventParams&) { calls.push_back("second"); });
    EXPECT_NE(first, second);
    bus.UnRegister(EngineEventID::OnApplicationQuit, first);
    bus.Send(EngineEventID::OnApplicationQuit);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// The walk goes on with the first listener that is still there and came after the one just called.
TEST_F(EventSystemTest, ChangesDuringASend) {
    // After removing itself, the first listener is gone but the walk still goes on to the second.
    // Forgetting the key leaves nobody to continue with, so the send ends there. A listener added
    // during the send goes to the end of the list and is still called in that same send.
    const struct {
        const char* name;
        std::function<void(EventSystem&, ListenerToken&)> act; // run by the first listener
        std::vector<std::string> expected;
    } cases[] = {
        {"first removes itself",
         [](EventSystem& bus, ListenerToken& self) { bus.UnRegister(1, self); },
         {"first", "second", "third"}},
        {"first forgets the key", [](EventSystem& bus, ListenerToken&) { bus.UnRegister(1); }, {"first"}},
        {"first adds a listener",
         [](EventSystem& bus, ListenerToken&) {
             bus.Register(1, [](int, const EventParams&) { calls.push_back("added"); });
         },
         {"first", "second", "third", "added"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        EventSystem local;
        // The token is known only after Register returns, so the lambda captures this variable by
        // reference and reads it when the send runs. Capturing by value would pass 0 to
        // UnRegister.
        ListenerToken self = 0;
        self = local.Register(1, [&](int, const EventParams&) {
            calls.push_back("first");
            c.act(local, self);
        });
        local.Register(1, [](int, const EventParams&) { calls.push_back("second"); });
        local.Register(1, [](int, const EventParams&) { calls.push_back("third"); });
        local.Send(1);
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(EventSystemTest, RemovingALaterListenerDuringASendSkipsIt) {
    struct Remover : Lifetime {
        Remover(EventSystem* on, Listener* removed) : bus(on), target(removed) {}
        EventSystem* bus;
        Listener* target;
        void OnEvent(int key, const EventParams&) {
            calls.push_back("remover");
            bus->UnRegister(key, target, &Listener::OnEvent);
        }
    };
    // Covers both positions of the removed listener: false removes b, directly after the remover,
    // and c must still be called; true removes c at the end, and b must still be called.
    for (const bool last : {false, true}) {
        calls.clear();
        EventSystem local;
        Remover remover{&local, last ? &c : &b};
        local.Register(GEID::AddClue, &remover, &Remover::OnEvent);
        local.Register(GEID::AddClue, &b, &Listener::OnEvent);
        local.Register(GEID::AddClue, &c, &Listener::OnEvent);
        local.Send(GEID::AddClue);
        const std::vector<std::string> expected = last ? std::vector<std::string>{"remover", "b:31:0"}
                                                       : std::vector<std::string>{"remover", "c:31:0"};
        EXPECT_EQ(calls, expected);
        calls.clear();
        // The remover asks again to remove a listener that is already gone, which must be
        // harmless. Two calls remain: the remover and the one listener left.
        local.Send(GEID::AddClue);
        EXPECT_EQ(calls.size(), 2u) << "the removed listener stays removed";
    }
}

TEST_F(EventSystemTest, ListenerAddedDuringASendComesAfterEveryEarlierOne) {
    bool added = false;
    bus.Register(GEID::JumpScene, [&](int, const EventParams&) {
        calls.push_back("adder");
        // c is registered before a has run but goes behind it, so the order is adder, a, c.
        if (!added) added = bus.Register(GEID::JumpScene, &c, &Listener::OnEvent);
    });
    bus.Register(GEID::JumpScene, &a, &Listener::OnEvent);
    bus.Send(GEID::JumpScene);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "a:24:0", "c:24:0"}));
}

TEST_F(EventSystemTest, ThrowingListenerStopsTheSendAndReachesTheSender) {
    bus.Register(GEID::GamePause,
                 [](int, const EventParams&) { throw std::runtime_error("listener failed"); });
    bus.Register(GEID::GamePause, &a, &Listener::OnEvent);
    // The exception passes through Send to the caller, and a, which comes after the throwing
    // listener, is not called.
    EXPECT_THROW(bus.Send(GEID::GamePause, {true}), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    bus.UnRegister(GEID::GamePause, &a, &Listener::OnEvent);
    // The throwing listener is still registered, so a second throw shows that the interrupted send
    // left the bus able to walk its list again.
    EXPECT_THROW(bus.Send(GEID::GamePause, {true}), std::runtime_error) << "the bus is usable after a throw";
}

TEST_F(EventSystemTest, NestedSendsOfTheSameKey) {
    int depth = 0;
    bus.Register(5, [&](int, const EventParams&) {
        calls.push_back("outer " + std::to_string(depth));
        // The first call sees depth 0, raises it to 1 and sends again; the nested call sees 1,
        // raises it to 2 and stops. Without this condition the listener would call itself without
        // end.
        if (depth++ == 0) bus.Send(5);
    });
    bus.Send(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 0", "outer 1"}));
}

TEST_F(EventSystemTest, StaticBusIsSeparateFromTheSingleton) {
    EventSystem::RegisterEvent(GEID::ShowTip, &a, &Listener::OnEvent);
    // The singleton has no list for this key, so a registration made through the static functions
    // did not land there.
    EXPECT_FALSE(EventSystem::S().Send(GEID::ShowTip));
    EXPECT_TRUE(EventSystem::SendEvent(GEID::ShowTip, {std::string("tip")}));
    EXPECT_EQ(calls, std::vector<std::string>{"a:6:1"});
    // The static bus outlives this fixture while the listener does not, so the registration is
    // taken back here.
    EventSystem::UnRegisterEvent(GEID::ShowTip, &a, &Listener::OnEvent);
}

TEST_F(EventSystemTest, CacheResetEmptiesEveryKey) {
    bus.Register(1, &a, &Listener::OnEvent);
    bus.Register(2, &b, &Listener::OnEvent);
    bus.OnCacheReset();
    // False rather than true means the reset forgets the keys, instead of leaving emptied lists
    // behind.
    EXPECT_FALSE(bus.Send(1));
    EXPECT_FALSE(bus.Send(2));
}

TEST(EventVocabularyTest, ValuesAndNamesStandAsGiven) {
    // Spellings are compared letter by letter in both directions, odd ones included, so renaming
    // an enumerator or shifting its number fails here.
    const struct {
        int value;
        const char* name;
    } cases[] = {
        {0, "AddItemData"}, {9, "GetAnswer"},       {12, "GameStart"},       {16, "GamePause"},
        {19, "HPChange"},   {23, "PostProof"},      {27, "ShowStroyPenTip"}, {29, "PackgeCountChange"},
        {31, "AddClue"},    {37, "OpenAddHPPanel"}, {41, "WallRunSubHP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnumName(static_cast<GEID>(c.value)), c.name);
        EXPECT_EQ(EnumFromName<GEID>(c.name), static_cast<GEID>(c.value));
    }
    // Stops the test on a wrong size. The loop below then requires entry i to have value i, so the
    // 42 values run from 0 to 41 without gaps or duplicates.
    ASSERT_EQ(std::size(EnumNames<GEID>::entries), 42u);
    for (std::size_t i = 0; i < std::size(EnumNames<GEID>::entries); ++i)
        EXPECT_EQ(static_cast<int>(EnumNames<GEID>::entries[i].first), static_cast<int>(i));

    // These values start at 1000000, far above the 0 to 41 of the other enum, so the two do not
    // collide when both are used as integer keys on one bus.
    const struct {
        int value;
        const char* name;
    } engine[] = {
        {1000000, "EngineEventIDMin"},
        {1000001, "OnApplicationFocusChange"},
        {1000002, "OnApplicationPauseChange"},
        {1000003, "OnAfterApplicationPauseChange"},
        {1000004, "OnAfterApplicationFocusChange"},
        {1000005, "OnApplicationQuit"},
        {1000006, "OnLanguageChange"},
        {1000007, "OnLanguageTableSwitchFinish"},
    };
    for (const auto& e : engine)
        EXPECT_EQ(EnumName(static_cast<EngineEventID>(e.value)), e.name);
}

} // namespace
