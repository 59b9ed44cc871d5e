// Map follow: the map scrolls down as the followed character climbs, never back, and stops on MapMoveStop.
#include "minigames/frame/MapMoveSystem.h"
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace {

// The runner is a child of the map, so its height in the world is the map's height plus its own
// local height. A climb raises the local part and the follow lowers the map by as much: 100 + 40 -
// 40 = 100.
class MapMoveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = Engine::GameObject::CreateUI("Map");
        // Deliberately off the origin, so that the first test can see SetObject move the map to
        // rest.
        map->transform()->SetLocalPosition({30, -80, 0});
        runner = Engine::GameObject::CreateUI("Runner", map->transform());
        runner->transform()->SetLocalPosition({10, 100, 0});
        follow.Init();
        follow.SetObject(map->transform(), runner->transform());
    }
    // The event system outlives each test, so the listener of this follow must be gone before the
    // follow itself is destroyed.
    void TearDown() override { follow.Reset(); }
    float Shown() const { return runner->transform()->position().y; }
    // Moves the runner inside the map and then runs one update. Climb(0) is thus a bare update,
    // used to see what the follow catches up with.
    void Climb(float by) {
        Engine::Vec3 at = runner->transform()->localPosition();
        at.y += by;
        runner->transform()->SetLocalPosition(at);
        follow.Update();
    }

    // Declared first, so it is built before the follow and destroyed after it.
    TestSupport::HeadlessApp app;
    Engine::GameObject* map = nullptr;
    Engine::GameObject* runner = nullptr;
    MapMoveSystem follow;
};

TEST_F(MapMoveSystemTest, AClimbScrollsTheMapDownAndAFallScrollsNothing) {
    EXPECT_EQ(map->transform()->localPosition(), Engine::Vec3::zero()) << "SetObject puts the map at rest";
    Climb(40);
    EXPECT_FLOAT_EQ(map->transform()->position().y, 0.0f) << "off until Start";
    follow.Start();
    Climb(0);
    EXPECT_FLOAT_EQ(map->transform()->position().y, -40.0f) << "the climb before Start is followed at once";
    EXPECT_FLOAT_EQ(Shown(), 100.0f);
    Climb(40);
    EXPECT_FLOAT_EQ(map->transform()->position().y, -80.0f);
    EXPECT_FLOAT_EQ(Shown(), 100.0f) << "at its starting height again";
    // The local height drops from 180 to 120, while the map keeps the -80 it reached at 180, so
    // the runner is seen at 120 - 80 = 40.
    Climb(-60);
    EXPECT_FLOAT_EQ(map->transform()->position().y, -80.0f);
    EXPECT_FLOAT_EQ(Shown(), 40.0f);
    // The climb back only reaches 150, still short of the remembered 180, so there is nothing new
    // to follow.
    Climb(30);
    EXPECT_FLOAT_EQ(map->transform()->position().y, -80.0f) << "below the remembered height";
}

TEST_F(MapMoveSystemTest, MapMoveStopEndsFollowingUntilTheNextStartAndResetStopsListening) {
    follow.Start();
    Vantrel::EventSystem::S().Send(Vantrel::GEID::MapMoveStop);
    Climb(50);
    EXPECT_FLOAT_EQ(map->transform()->position().y, 0.0f);
    follow.Start();
    // The stop did not discard the 50 climbed meanwhile: the first update after the next Start
    // catches up with it in one go.
    Climb(0);
    EXPECT_FLOAT_EQ(map->transform()->position().y, -50.0f);

    follow.Reset();
    // Reset removes the listener but keeps the map, the runner and the height, so following can go
    // on from -50 to -60.
    follow.Start();
    Vantrel::EventSystem::S().Send(Vantrel::GEID::MapMoveStop);
    Climb(10);
    EXPECT_FLOAT_EQ(map->transform()->position().y, -60.0f) << "no longer listening";
}

} // namespace
