// The editor's mouse over the canvas: the 0.2-second rule between a click that selects and a hold that
// drags, the pick among stacked items, what blocks a press, and what a drag stores.
#include "editor/EditorFixture.h"
#include "editor/EditorSystemMgr.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "stage/input/TriggerCheckMask.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vec2;

class EditorInputTest : public EditorTest::EditorFixture {
protected:
    // Items 0 and 1 apart, item 0 selected.
    void TwoItemsApart() {
        NewItems(2);
        PosOf(0).Position = ArrVector3(-200, 0, 0);
        PosOf(1).Position = ArrVector3(200, 0, 0);
        // The positions above are written straight into the document. ScreenOf reads canvas
        // objects instead, so the choices and the step must come before a test asks for a screen
        // point.
        Doc().ChoiceCurrentItem(1);
        Doc().ChoiceCurrentItem(0);
        Step();
    }
    // The lookup uses at(), so a missing item or state 0 entry throws instead of quietly gaining a
    // position.
    PosChangeData& PosOf(int id) { return Data().PosDataMap.at(id).AllPosDataMap.at(0); }
    // Presses at `from`, holds past the hold time and moves to `to`; the button stays down.
    void HoldAndMove(Vec2 from, Vec2 to) {
        Engine::InputInjector::PointerMove(from);
        Engine::InputInjector::PointerDown(from);
        // 16 frames of 1/60 s are about 0.27 s, past the 0.2 s limit, before the pointer moves at
        // all.
        Step(16);
        Engine::InputInjector::PointerMove(to);
        Step();
    }
    void Release(Vec2 at) {
        Engine::InputInjector::PointerUp(at);
        Step(2);
    }
    // One canvas unit in screen pixels.
    static float Unit() { return Engine::Canvas::scaleFactor(); }
};

TEST_F(EditorInputTest, AReleaseWithinTheHoldTimeSelectsALongerOneDrags) {
    struct Case {
        const char* name;
        int frames; // held for frames + 2 frames of 1/60 s
        int selected;
        float x; // item 1's stored position
    };
    // The holds last 3, 10 and 18 frames, or 0.05, 0.17 and 0.3 s. All three move the pointer by
    // 100 units, but only the last passes 0.2 s, so only there does item 1 go from 200 to 300.
    const Case cases[] = {{"Click", 1, 1, 200}, {"QuickHold", 8, 1, 200}, {"Hold", 16, 1, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoItemsApart();
        const Vec2 at = ScreenOf(1);
        Press(at, at + Vec2(100 * Unit(), 0), c.frames);
        EXPECT_EQ(Doc().m_CurrentID, c.selected);
        EXPECT_NEAR(PosOf(1).Position.X, c.x, 1.0f);
        EXPECT_NEAR(ItemObject(1)->transform()->localPosition().x, c.x, 1.0f)
            << "and the item is drawn there";
        // Both items are deleted so that the next round meets the empty document NewItems demands
        // and its IDs start at 0 again.
        Doc().m_CurrentID = 1;
        Doc().DeleteCurrentData();
        Doc().m_CurrentID = 0;
        Doc().DeleteCurrentData();
    }
}

TEST_F(EditorInputTest, AClickOnTheSelectedItemAloneChangesNothing) {
    TwoItemsApart();
    // Item 0 is alone under this point: the items are 100 wide and their centres lie 400 apart, so
    // there is no second item to switch to.
    Click(ScreenOf(0));
    EXPECT_EQ(Doc().m_CurrentID, 0);
    EXPECT_NEAR(PosOf(0).Position.X, -200, 1e-3f);
}

TEST_F(EditorInputTest, ClicksOnAStackAlternateBetweenItsTwoTopItems) {
    NewItems(3);
    // With nothing selected the first click takes the top item, 2. A click while 2 is selected
    // goes to the one below, 1, and the next returns to 2, so item 0 is not reached.
    Doc().m_CurrentID = -1;
    std::vector<int> picked;
    for (int i = 0; i < 3; ++i) {
        Click(ScreenOf(0));
        picked.push_back(Doc().m_CurrentID);
    }
    EXPECT_EQ(picked, (std::vector<int>{2, 1, 2})) << "the last added item lies on top";
}

TEST_F(EditorInputTest, HoldingTheSelectedItemDragsItAndTheFrame) {
    TwoItemsApart();
    const Vec2 from = ScreenOf(0);
    const Vec2 to = from + Vec2(0, 150 * Unit());
    // The button is still down after this call, which lets the test tell the live position of the
    // object from the stored one.
    HoldAndMove(from, to);
    EXPECT_NEAR(ItemObject(0)->transform()->localPosition().y, 150, 1.0f) << "it follows while held";
    EXPECT_NEAR(Frame()->transform()->position().y, ItemObject(0)->transform()->position().y, 1e-3f);
    EXPECT_NEAR(PosOf(0).Position.Y, 0, 1e-3f) << "stored only on release";
    Release(to);
    EXPECT_NEAR(PosOf(0).Position.Y, 150, 1.0f);
    EXPECT_NEAR(ItemObject(0)->transform()->localPosition().y, 150, 1.0f);
    EXPECT_EQ(Doc().m_CurrentID, 0);
}

TEST_F(EditorInputTest, AnEndedGestureStoresNothing) {
    TwoItemsApart();
    const Vec2 from = ScreenOf(0);
    const Vec2 to = from + Vec2(0, 150 * Unit());
    HoldAndMove(from, to);
    ASSERT_NEAR(ItemObject(0)->transform()->localPosition().y, 150, 1.0f);
    // The gesture ends while the button is down, so the release further on must find nothing left
    // to store, although the pointer is 150 units away.
    EditorSystemMgr::S().runningSystemList.front()->EndGesture();
    EXPECT_NEAR(ItemObject(0)->transform()->localPosition().y, 0, 1e-3f) << "back where it was picked";
    Release(to);
    EXPECT_NEAR(PosOf(0).Position.Y, 0, 1e-3f);
    EXPECT_NEAR(ItemObject(0)->transform()->localPosition().y, 0, 1e-3f);
}

TEST_F(EditorInputTest, HoldingAnotherItemMovesThatItemAndSelectsIt) {
    TwoItemsApart();
    // Both points are worked out before the press starts, so the target does not shift as the item
    // moves. One gesture has to do both jobs here, the selection and the drag.
    Press(ScreenOf(1), ScreenOf(1) + Vec2(0, -100 * Unit()), 16);
    EXPECT_EQ(Doc().m_CurrentID, 1);
    EXPECT_NEAR(PosOf(1).Position.Y, -100, 1.0f);
    EXPECT_NEAR(PosOf(0).Position.X, -200, 1e-3f) << "the item selected before keeps its place";
    EXPECT_NEAR(ItemObject(0)->transform()->localPosition().x, -200, 1e-3f);
}

TEST_F(EditorInputTest, APressOnTheEditorsOwnPanelsNeitherSelectsNorDrags) {
    TwoItemsApart();
    Engine::GameObject* cover = Engine::GameObject::CreateUI("Cover", Canvas().transform()->parent());
    // The items' outer edges are 500 units apart, so a cover 750 wide can lie over both of them.
    cover->rectTransform()->SetSizeDelta({750, 1334});
    cover->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.01f});
    cover->AddComponent<TriggerCheckMask>();
    Step();
    // The click would select item 1 and the long press would drag item 0 if the cover let them
    // through, so both kinds of press are tried.
    Click(ScreenOf(1));
    Press(ScreenOf(0), ScreenOf(0) + Vec2(100 * Unit(), 0), 16);
    EXPECT_EQ(Doc().m_CurrentID, 0);
    EXPECT_NEAR(ItemObject(0)->transform()->localPosition().x, -200, 1e-3f);
}

TEST_F(EditorInputTest, ADragWithNoPositionToStoreIsToastedAndTheHoldEnds) {
    TwoItemsApart();
    // The item has a position for state 0 but none for state 2, so the release has no entry to
    // write to. The drag must not create one either.
    Data().BaseDataMap.at(0).CurrentStateIndex = 2;
    // The list holds toasts since the launch, and the count below must cover this drag alone.
    tips.clear();
    Press(ScreenOf(0), ScreenOf(0) + Vec2(0, 100 * Unit()), 16);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("no position"), std::string::npos);
    EXPECT_FALSE(Data().PosDataMap.at(0).AllPosDataMap.contains(2));
    EXPECT_NEAR(ItemObject(0)->transform()->localPosition().y, 0, 1e-3f) << "the item goes back";
    Click(ScreenOf(1));
    EXPECT_EQ(Doc().m_CurrentID, 1) << "the next press is a click again";
    EXPECT_NEAR(PosOf(1).Position.X, 200, 1e-3f);
}

TEST_F(EditorInputTest, APressThatPickedNothingLeavesNoTimeHeldBehind) {
    TwoItemsApart();
    // 400 units above the centre is far outside the item, which reaches only 50 units up.
    const Vec2 empty = ScreenOf(0) + Vec2(0, 400 * Unit());
    // This press lasts 22 frames, about 0.37 s. If that time carried over, the short click that
    // follows would already count as a hold.
    Press(empty, empty, 20);
    Click(ScreenOf(1));
    EXPECT_EQ(Doc().m_CurrentID, 1);
    EXPECT_NEAR(PosOf(1).Position.X, 200, 1e-3f) << "a quick click is no drag";
}

TEST_F(EditorInputTest, TheFrameFollowsANestedDragInItsOwnSpace) {
    NewItems(2);
    PosOf(0).Position = ArrVector3(-100, 200, 0);
    PosOf(0).Scale = ArrVector3(2, 2, 1);
    // The nesting is recorded on both sides, as the parent's ID in the child and as the child's ID
    // in the parent's list, so both must be set.
    Data().BaseDataMap.at(1).parentObjectID = 0;
    Data().BaseDataMap.at(0).childObjectIDList.push_back(1);
    Doc().ChoiceCurrentItem(0);
    Doc().ChoiceCurrentItem(1);
    Step();
    const Vec2 from = ScreenOf(1);
    // The parent is scaled by 2, so 60 canvas units on screen are 30 units in the child's own
    // coordinates, which is the value expected after the release.
    const Vec2 to = from + Vec2(60 * Unit(), -60 * Unit());
    HoldAndMove(from, to);
    // World positions are compared because the local position of the nested item is measured in
    // its scaled parent. The button is still down, so this checks the frame during the drag.
    const Engine::Vec3 item = ItemObject(1)->transform()->position();
    EXPECT_NEAR(Frame()->transform()->position().x, item.x, 1e-2f);
    EXPECT_NEAR(Frame()->transform()->position().y, item.y, 1e-2f);
    Release(to);
    EXPECT_NEAR(PosOf(1).Position.X, 30, 1.0f) << "stored in the parent's space";
}

} // namespace
