/*
 * Checks that the event bus calls listeners by event class and in registration order, on local
 * buses and on the shared one behind the static functions. Listeners are plain functions that
 * write to one list, and the same function pointer serves to register and to remove them.
 */
#include "core/typeevent/TypeEventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using Vantrel::TypeEventSystem;

namespace {

struct Scored {
    // Not zero, so that an event built by a Send without argument is recognisable as "first 7".
    int points = 7;
};
struct Other {};

std::vector<std::string> g_Heard;

void First(const Scored& e) {
    g_Heard.push_back("first " + std::to_string(e.points));
}
void Second(const Scored& e) {
    g_Heard.push_back("second " + std::to_string(e.points));
}
void Leaver(const Scored&) {
    g_Heard.push_back("leaver");
    // Removes itself while the bus is still in the middle of calling it.
    TypeEventSystem::UnRegister<Scored>(&Leaver);
}
// Registered only for Other, which no test sends, so an "other" entry would mean that event
// classes got mixed up.
void Nobody(const Other&) {
    g_Heard.push_back("other");
}

class TypeEventSystemTest : public testing::Test {
protected:
    TypeEventSystemTest() { g_Heard.clear(); }
    ~TypeEventSystemTest() override {
        // Only the shared bus outlives a test; the local ones take their listeners with them.
        TypeEventSystem::Global().Clear();
        g_Heard.clear();
    }
};

TEST_F(TypeEventSystemTest, ListenersOfTheClassHearItInRegistrationOrder) {
    TypeEventSystem bus;
    EXPECT_TRUE(bus.RegisterEvent<Scored>(&First));
    EXPECT_TRUE(bus.RegisterEvent<Scored>(&Second));
    EXPECT_FALSE(bus.RegisterEvent<Scored>(&First)) << "once per listener";
    EXPECT_FALSE(bus.RegisterEvent<Scored>(nullptr));
    bus.RegisterEvent<Other>(&Nobody);
    bus.SendEvent(Scored{3});
    bus.SendEvent<Scored>();
    EXPECT_THAT(g_Heard, ElementsAre("first 3", "second 3", "first 7", "second 7"));
}

TEST_F(TypeEventSystemTest, UnregisterAndClearDropListeners) {
    TypeEventSystem bus;
    bus.RegisterEvent<Scored>(&First);
    bus.RegisterEvent<Scored>(&Second);
    bus.UnRegisterEvent<Scored>(&First);
    bus.SendEvent(Scored{1});
    bus.Clear();
    bus.SendEvent(Scored{2});
    EXPECT_THAT(g_Heard, ElementsAre("second 1"));
    EXPECT_TRUE(bus.RegisterEvent<Scored>(&First)) << "a cleared bus takes listeners again";
}

TEST_F(TypeEventSystemTest, SharedBusAndAListenerThatLeavesDuringASend) {
    TypeEventSystem::Register<Scored>(&Leaver);
    TypeEventSystem::Register<Scored>(&First);
    TypeEventSystem::Send(Scored{5});
    TypeEventSystem::Send<Scored>();
    // Leaver's removal must not make the running send skip First, so 5 reaches both. The second
    // send finds only First, with the default 7.
    EXPECT_THAT(g_Heard, ElementsAre("leaver", "first 5", "first 7"));
}

} // namespace
