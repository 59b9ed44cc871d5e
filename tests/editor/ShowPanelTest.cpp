// The editor's canvas: items drawn by the play runtime's controllers, nested like the items, the frame
// around the item drawn last, the show-init switch, and what closing and deleting leave behind.
#include "core/event/EventSystem.h"
#include "core/pool/GameObjectPool.h"
#include "editor/EditorDataMgr.h"
#include "editor/EditorFixture.h"
#include "engine/Image.h"
#include "stage/runtime/BaseController.h"

#include <gtest/gtest.h>

namespace {

using Vantrel::EventSystem;
using Vantrel::GEID;

// These tests write into the document's data maps, send the redraw event for the item concerned,
// and then read the canvas object that results. A data change needs its redraw before any
// expectation, which is why the nesting and state helpers end with one. Position and show entries
// are kept per item and state, so a test prepares the entry first and then turns the item to that
// state. Redraw order matters too, because the frame follows the item redrawn last.
class ShowPanelTest : public EditorTest::EditorFixture {
protected:
    void Redraw(int id) { EventSystem::S().Send(GEID::UpdateGamingObject, {id}); }
    // Writes both ends of the link, the child's parent field and the parent's child list, before
    // the redraw reads them. A parent of -1 means the canvas itself, which has no document entry
    // and so no list to extend; the helper takes nothing out of the former parent's list.
    void Nest(int child, int parent) {
        Data().BaseDataMap.at(child).parentObjectID = parent;
        if (parent != -1) Data().BaseDataMap.at(parent).childObjectIDList.push_back(child);
        Redraw(child);
    }
    void TurnTo(int id, int state) {
        Data().BaseDataMap.at(id).CurrentStateIndex = state;
        Redraw(id);
    }
    // An unknown item throws through at(), while a missing state gets a default entry through
    // operator[], so tests can describe states the item does not have yet.
    PosChangeData& PosOf(int id, int state) { return Data().PosDataMap.at(id).AllPosDataMap[state]; }
    ShowChangeData& ShowOf(int id, int state) {
        ShowChangeData& entry = Data().ShowDataMap.at(id).AllShowDataMap[state];
        // A fresh entry does not take its state from the map key, so the index is set here to keep
        // key and StateIndex equal.
        entry.StateIndex = state;
        return entry;
    }
    float Alpha(int id) const { return ItemObject(id)->GetComponent<Engine::Image>()->color().a; }
};

TEST_F(ShowPanelTest, AnItemLeavingStateMinusOneShowsAgain) {
    NewItems(1);
    TurnTo(0, -1);
    EXPECT_FALSE(ItemObject(0)->activeSelf());
    TurnTo(0, 0);
    EXPECT_TRUE(ItemObject(0)->activeSelf());
}

TEST_F(ShowPanelTest, AParentHidesTheChildrenAttachedAfterIt) {
    NewItems(2);
    Nest(1, 0);
    // Only state 1 is hidden. The item itself goes to alpha 0 and stays an object, whereas its
    // child is deactivated.
    ShowOf(0, 1).Show = false;
    TurnTo(0, 1);
    EXPECT_EQ(Alpha(0), 0.0f);
    EXPECT_FALSE(ItemObject(1)->activeSelf()) << "the parent's show controller knows its child";
    TurnTo(0, 0);
    EXPECT_TRUE(ItemObject(1)->activeSelf());

    // Only item 1's parent field changes here, and its redraw must be enough to take it out of
    // item 0's reach when that turns to state 1 again.
    Nest(1, -1);
    TurnTo(0, 1);
    EXPECT_TRUE(ItemObject(1)->activeSelf()) << "a child moved away is no longer the parent's";
}

TEST_F(ShowPanelTest, ShowInitDrawsEveryItemOpaqueUntilSwitchedOff) {
    NewItems(2);
    ShowOf(1, 1).Show = false;
    TurnTo(1, 1);
    ASSERT_EQ(Alpha(1), 0.0f);
    // No redraw is sent by the test after either switch, so SetShowInit itself has to update items
    // already on the canvas.
    EditorDataMgr::S().SetShowInit(true);
    EXPECT_EQ(Alpha(1), 1.0f);
    Redraw(1);
    EXPECT_EQ(Alpha(1), 1.0f) << "redraws leave the show controller out";
    EditorDataMgr::S().SetShowInit(false);
    EXPECT_EQ(Alpha(1), 0.0f);
    EXPECT_EQ(Alpha(0), 1.0f);
}

TEST_F(ShowPanelTest, ItemsNestAndComeBackToTheCanvasAtTheirOwnPosition) {
    NewItems(2);
    PosOf(0, 0).Position = ArrVector3(200, 100, 0);
    PosOf(1, 0).Position = ArrVector3(10, 20, 0);
    Redraw(0);
    Nest(1, 0);
    EXPECT_EQ(ItemObject(1)->transform()->parent(), ItemObject(0)->transform());
    EXPECT_NEAR(ItemObject(1)->transform()->position().x, ItemObject(0)->transform()->position().x + 10,
                1e-3f);
    Nest(1, -1);
    EXPECT_EQ(ItemObject(1)->transform()->parent(), Canvas().transform());
    // The position is read as an offset from the new parent: item 1 returns to its own 10, 20 and
    // does not keep the world place it had inside item 0 at 200, 100.
    EXPECT_NEAR(ItemObject(1)->transform()->localPosition().x, 10, 1e-3f);
    EXPECT_NEAR(ItemObject(1)->transform()->localPosition().y, 20, 1e-3f);
}

TEST_F(ShowPanelTest, TheFrameSurroundsTheDrawnItemInItsOwnSpace) {
    NewItems(2);
    PosOf(0, 0).Position = ArrVector3(-150, 80, 0);
    PosOf(0, 0).Scale = ArrVector3(2, 2, 1);
    Nest(1, 0);
    // Nest redrew only the child, so item 0's position and scale reach the canvas here. Item 1 is
    // redrawn last to make the frame surround it.
    Redraw(0);
    PosOf(1, 0).Position = ArrVector3(30, -40, 0);
    Redraw(1);
    Engine::GameObject* frame = Frame();
    ASSERT_TRUE(frame->activeSelf());
    EXPECT_EQ(frame->transform()->parent(), Canvas().transform());
    EXPECT_EQ(frame->transform()->GetSiblingIndex(), Canvas().transform()->childCount() - 1)
        << "drawn on top";
    // Item 1 inherits a scale of 2 from its parent, yet the rect is measured unscaled: 100 + 5 =
    // 105, not 205.
    EXPECT_NEAR(frame->rectTransform()->rect().width, 105, 1e-3f) << "the item's 100 units and a margin";
    EXPECT_NEAR(frame->rectTransform()->rect().height, 105, 1e-3f);
    const Engine::Vec3 item = ItemObject(1)->transform()->position();
    EXPECT_NEAR(frame->transform()->position().x, item.x, 1e-3f);
    EXPECT_NEAR(frame->transform()->position().y, item.y, 1e-3f);
}

TEST_F(ShowPanelTest, ClosingGivesEveryObjectBackOnItsOwn) {
    NewItems(3);
    Nest(1, 0);
    Nest(2, 1);
    // The items form a chain, 0 holding 1 holding 2, so returning an outer object without
    // detaching its child first would carry the inner ones into the pool with it.
    Screen().Reset();
    EXPECT_TRUE(Canvas().m_GamingObjectMap.empty());
    Engine::Transform* pool = Canvas().m_GoPrefabPool->root();
    int pooled = 0;
    for (int i = 0; i < pool->childCount(); ++i) {
        const Engine::GameObject* go = pool->GetChild(i)->gameObject();
        EXPECT_EQ(go->transform()->childCount(), 0) << "no object went back inside another";
        EXPECT_EQ(go->GetComponent<BaseController>(), nullptr);
        ++pooled;
    }
    // The total equals the initial stock, so the three objects in use all came back and none was
    // lost or added.
    EXPECT_EQ(pooled, ShowPanel::kPoolInit);
    // Reset clears the canvas but not the document, so starting again rebuilds the chain from the
    // parent fields.
    Screen().Start();
    Step();
    EXPECT_TRUE(ItemObject(2)->activeInHierarchy());
    EXPECT_EQ(ItemObject(2)->transform()->parent(), ItemObject(1)->transform());
}

} // namespace
