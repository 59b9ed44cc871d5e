/*
 * Calls DragController directly, with no pointer input, and checks how a finished drag picks one
 * of an object's drag entries. A test writes entries into the stage data, builds and opens the
 * scene, then passes Execute the objects under the drop and a movement vector, and reads the
 * result as the live state of object 1. Entries go in before the scene is built, and the tests
 * that loop reset the group at the end of a round so the next can build again.
 */
#include "stage/input/InputFixture.h"

#include "stage/runtime/DragController.h"
#include "stage/runtime/GameExension.h"

#include <optional>

namespace {

// Object 1 is dragged; object 2 (state 0) is a drop target.
class DragControllerTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Place(1, "small", 100, 0);
        Place(2, "box", 0, 200);
        stage->PosDataMap[1].AllPosDataMap[0].Scale = ArrVector3(1, 1, 1);
    }
    DragController* Ctrl() const { return Obj(1)->GetComponent<DragController>(); }
};

TEST_F(DragControllerTest, DropTable) {
    struct Entry {
        DragType type;
        int self;
        // Direction rows leave the target fields at these defaults; Formal rows name object 2.
        int target = -1;
        int targetState = 0;
        const char* scene = "";
    };
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        bool onTarget;
        Engine::Vec2 dir;
        int expected;
    };
    // The axis with the larger movement decides the direction, and positive y is up: {10, 2} is
    // right, {1, -10} is down. Equal amounts, as in {10, 10}, match no direction, and an unmatched
    // row stays in state 0.
    const Case cases[] = {
        {"right", {{DragType::Right, 3}}, false, {10, 2}, 3},
        {"right, moved left", {{DragType::Right, 3}}, false, {-10, 2}, 0},
        {"left", {{DragType::Left, 3}}, false, {-10, -2}, 3},
        {"up", {{DragType::Up, 3}}, false, {1, 10}, 3},
        {"down", {{DragType::Down, 3}}, false, {1, -10}, 3},
        {"diagonal is neither", {{DragType::Up, 3}, {DragType::Right, 4}}, false, {10, 10}, 0},
        {"no movement",
         {{DragType::Left, 1}, {DragType::Right, 2}, {DragType::Up, 3}, {DragType::Down, 4}},
         false,
         {0, 0},
         0},
        {"on target", {{DragType::Formal, 5, 2, 0}}, true, {0, 0}, 5},
        {"on target, any state", {{DragType::Formal, 5, 2, -1}}, true, {0, 0}, 5},
        {"on target in another state", {{DragType::Formal, 5, 2, 1}}, true, {0, 0}, 0},
        {"target missing", {{DragType::Formal, 5, 2, 0}}, false, {0, 0}, 0},
        {"target of another scene", {{DragType::Formal, 5, 2, 0, "Room"}}, true, {0, 0}, 0},
        {"target of this scene", {{DragType::Formal, 5, 2, 0, "Enter"}}, true, {0, 0}, 5},
        {"first match in list order", {{DragType::Right, 6}, {DragType::Formal, 5, 2, 0}}, true, {10, 0}, 6},
        {"later entry matches", {{DragType::Left, 6}, {DragType::Formal, 5, 2, 0}}, true, {10, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row may have had more entries; without clearing, its higher keys would stay
        // in the map beside the new ones.
        stage->DragDataMap.clear();
        stage->BaseDataMap[1].CurrentStateIndex = 0;
        int key = 0;
        for (const Entry& e : c.entries) {
            DragData& d = Drag(1, key++, e.type, e.self);
            d.TargetID = e.target;
            d.TargetState = e.targetState;
            d.Scene = e.scene;
        }
        Build();
        group->OpenScene();
        std::vector<Engine::GameObject*> drop;
        if (c.onTarget) drop.push_back(Obj(2));
        Ctrl()->Execute(drop, c.dir);
        EXPECT_EQ(Live(1), c.expected);
        group->Reset();
    }
}

// The entry wants an upward move and the drag goes right, so neither round matches and the state
// stays 0. What differs is the place: 100, 0 again with Back2Init, 250, 250 without.
TEST_F(DragControllerTest, UnmatchedDropSnapsBackOnlyWithBack2Init) {
    for (bool back : {true, false}) {
        SCOPED_TRACE(back);
        stage->DragDataMap.clear();
        Drag(1, 0, DragType::Up, 3).Back2Init = back;
        Build();
        group->OpenScene();
        Obj(1)->transform()->SetLocalPosition({250, 250, 0});
        Obj(1)->transform()->SetLocalScale({1, 1, 1});
        Ctrl()->Execute({}, {10, 0});
        EXPECT_EQ(Live(1), 0);
        const Engine::Vec3 expected = back ? Engine::Vec3{100, 0, 0} : Engine::Vec3{250, 250, 0};
        EXPECT_EQ(Obj(1)->transform()->localPosition(), expected);
        group->Reset();
    }
}

TEST_F(DragControllerTest, LimitedDragStaysInItsBox) {
    DragData& d = Drag(1, 0, DragType::Up, 3);
    d.MoveLimit = true;
    d.Horizontal = ArrVector3(50, 20, 0); // 50 to the left, 20 to the right of x 100
    d.Vertial = ArrVector3(30, 10, 0);    // 30 up, 10 down of y 0
    Open();
    // The limits count from initPos, so it is recorded before the first limited move. Here x may
    // run from 100 - 50 = 50 to 100 + 20 = 120, and y from -10 to 30.
    Ctrl()->RecordCurInitPos();
    EXPECT_EQ(Ctrl()->initPos, (Engine::Vec3{100, 0, 0}));
    struct Case {
        Engine::Vec3 in;
        Engine::Vec3 out;
    };
    // Each axis is clamped by itself and z passes through: {130, 40, 7} gives {120, 30, 7}.
    const Case cases[] = {{{0, 0, 0}, {50, 0, 0}},        {{200, 0, 0}, {120, 0, 0}},
                          {{80, 5, 0}, {80, 5, 0}},       {{100, 100, 0}, {100, 30, 0}},
                          {{100, -50, 0}, {100, -10, 0}}, {{130, 40, 7}, {120, 30, 7}}};
    for (const Case& c : cases) {
        Ctrl()->DragWithLimitMove(c.in);
        EXPECT_EQ(Obj(1)->transform()->localPosition(), c.out) << c.in.x << "," << c.in.y;
    }
}

// State 0 has one entry, state 2 has two, listed in key order, and state 7 has none: the list is
// then empty, yet the object still turns to that state.
TEST_F(DragControllerTest, TurnRebuildsTheListOfTheState) {
    Drag(1, 0, DragType::Up, 3, 0);
    Drag(1, 1, DragType::Down, 4, 2);
    Drag(1, 2, DragType::Left, 5, 2);
    Open();
    ASSERT_EQ(Ctrl()->CurrentDataList.size(), 1u);
    GameExension::Turn2AppointState(Obj(1), 2);
    ASSERT_EQ(Ctrl()->CurrentDataList.size(), 2u);
    EXPECT_EQ(Ctrl()->CurrentDataList[0].dragType, DragType::Down);
    EXPECT_EQ(Ctrl()->CurrentDataList[1].dragType, DragType::Left);
    GameExension::Turn2AppointState(Obj(1), 7);
    EXPECT_TRUE(Ctrl()->CurrentDataList.empty());
    EXPECT_EQ(Ctrl()->CurrentState(), 7);
}

} // namespace
