// Area checks: the reach of each side and of the area, the watched object's state, and the latch that turns
// the owner in the frame after its check holds (or after its own drag ends).
#include "stage/runtime/AreaCheckController.h"
#include "engine/Transform.h"
#include "stage/runtime/LinkSceneFixture.h"

namespace {

// The owner stands at (100, 200), so a check that forgot to subtract its position would fail the
// table: the first case puts the watched object at (105, 240).
TEST(AreaCheck, ReachOfEverySideAndOfTheArea) {
    TestSupport::HeadlessApp app;
    auto* owner = Engine::GameObject::Create("Owner");
    auto* watched = Engine::GameObject::Create("Watched");
    owner->transform()->SetPosition({100, 200, 0});
    struct Case {
        AreaCheckType type;
        bool limitAxis;
        float dx, dy; // watched object relative to the owner
        bool holds;
    };
    // The cases pin the bounds. A side's far end is inclusive (50 holds, 51 does not), its near
    // end is exclusive (0 fails), and with limitAxis an offset across the side must stay under 10
    // (-9.5 holds, -10 fails). For Area the length itself is outside, so 49 holds and 50 fails,
    // with or without limitAxis. A type outside the enum, such as 8, never holds.
    const Case cases[] = {
        {AreaCheckType::Up, true, 5, 40, true},
        {AreaCheckType::Up, true, 12, 40, false},
        {AreaCheckType::Up, false, 12, 40, true},
        {AreaCheckType::Up, true, 0, 50, true},
        {AreaCheckType::Up, true, 0, 51, false},
        {AreaCheckType::Up, true, 0, -10, false},
        {AreaCheckType::Up, true, -9.5f, 1, true},
        {AreaCheckType::Up, true, 0, 0, false},
        {AreaCheckType::Down, true, 5, -40, true},
        {AreaCheckType::Down, true, -10, -40, false},
        {AreaCheckType::Down, true, 0, 40, false},
        {AreaCheckType::Left, true, -40, 5, true},
        {AreaCheckType::Left, true, -40, 12, false},
        {AreaCheckType::Left, true, 40, 0, false},
        {AreaCheckType::Right, true, 40, -5, true},
        {AreaCheckType::Right, false, 40, -30, true},
        {AreaCheckType::Right, true, 60, 0, false},
        {AreaCheckType::Area, true, -49, 49, true},
        {AreaCheckType::Area, true, 50, 0, false},
        {AreaCheckType::Area, false, 0, -50, false},
        {static_cast<AreaCheckType>(8), false, 0, 0, false},
    };
    for (const Case& c : cases) {
        AreaCheckData data;
        data.areaCheckType = c.type;
        data.LimitAxis = c.limitAxis;
        data.CheckLength = 50;
        watched->transform()->SetPosition({100 + c.dx, 200 + c.dy, 0});
        EXPECT_EQ(AreaCheckController::Check(data, *watched->transform(), *owner->transform()), c.holds)
            << "type " << static_cast<int>(c.type) << " at (" << c.dx << ", " << c.dy << ")";
    }
}

// Object 1 (the owner) in state 1 watches object 2 from below: object 2 within 50 above turns 1 to 3.
class AreaCheckControllerTest : public LinkSceneFixture {
protected:
    void SetUp() override {
        LinkSceneFixture::SetUp();
        AddObject(1);
        AddObject(2);
        // The entry sits under key 0 while its StateIndex is 1, and turning the owner to 1 starts
        // the watch. Matching therefore goes by StateIndex and not by the map key.
        AreaCheckData& d = stage->AreaCheckDataMap[1].AllAreaCheckDataMap[0];
        d.areaCheckType = AreaCheckType::Up;
        d.LimitAxis = true;
        d.CheckID = 2;
        d.CheckLength = 50;
        d.SelfJumpState = 3;
        d.StateIndex = 1;
    }
    AreaCheckData& Entry() { return stage->AreaCheckDataMap[1].AllAreaCheckDataMap[0]; }
    AreaCheckController* Area() const { return Obj(1)->GetComponent<AreaCheckController>(); }
    void Place(int id, float x, float y) { Obj(id)->transform()->SetLocalPosition({x, y, 0}); }
};

TEST_F(AreaCheckControllerTest, WatchedObjectMovedIntoReachTurnsTheOwnerInTheNextFrame) {
    Build();
    // 200 above is beyond the reach of 50, so the watch runs for three frames without a hit.
    Place(2, 0, 200);
    Turn(1, 1);
    ASSERT_TRUE(Area()->running);
    app.Step(3);
    EXPECT_EQ(Live(1), 1);
    Place(2, 4, 30);
    // This frame latches: the entry moves into curData and the watch stops. The turn to 3 and the
    // clearing of curData come one frame later, which is why single steps are used here.
    app.Step();
    EXPECT_EQ(Live(1), 1) << "the check holds in this frame";
    EXPECT_TRUE(Area()->curData.has_value());
    EXPECT_FALSE(Area()->running);
    app.Step();
    EXPECT_EQ(Live(1), 3);
    EXPECT_FALSE(Area()->curData.has_value());
}

TEST_F(AreaCheckControllerTest, OwnerDraggedWhenItsCheckHoldsTurnsAfterTheDragEnds) {
    Build();
    Place(2, 0, 200);
    Turn(1, 1);
    auto* base = Obj(1)->GetComponent<BaseController>();
    // Set by hand in place of a real drag. While it is true, turns of this object are ignored.
    base->isWorking = true;
    // This time the owner moves: from 170 to 200 leaves 30, which is within reach.
    Place(1, 0, 170);
    app.Step(5);
    EXPECT_EQ(Live(1), 1);
    EXPECT_TRUE(Area()->curData.has_value());
    base->isWorking = false;
    // One frame is enough because the check was latched during the drag and need not hold again.
    app.Step();
    EXPECT_EQ(Live(1), 3);
}

TEST_F(AreaCheckControllerTest, WatchedObjectMustBeInTheCheckState) {
    Entry().CheckState = 2;
    Build();
    // Already within reach, so the state of object 2 is what holds the check back.
    Place(2, 0, 20);
    Turn(1, 1);
    app.Step(3);
    EXPECT_EQ(Live(1), 1);
    Turn(2, 2);
    // The first frame latches the check and the second turns the owner.
    app.Step(2);
    EXPECT_EQ(Live(1), 3);
}

TEST_F(AreaCheckControllerTest, MissingWatchedObjectOrAnotherStateLeavesTheWatchIdle) {
    // No object has id 9, so the watch must not start, even in the right state.
    Entry().CheckID = 9;
    Build();
    Turn(1, 1);
    EXPECT_FALSE(Area()->running);
    group->Reset();

    Entry().CheckID = 2;
    Build();
    Place(2, 0, 20);
    // Object 2 is in reach but no entry has StateIndex 4, so position alone cannot start the
    // watch.
    Turn(1, 4);
    EXPECT_FALSE(Area()->running);
    app.Step(3);
    EXPECT_EQ(Live(1), 4);
}

} // namespace
