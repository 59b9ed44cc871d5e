// In-scene item use: the widget each object with an item-use entry gets, browsing the inventory, offering
// the right and wrong items, inventory changes while it is open, and the widget going away from within its
// own tap.
#include "stage/package/InventoryFixture.h"

#include "core/pool/GameObjectPool.h"
#include "engine/Image.h"
#include "stage/package/PackageChoiceItem.h"
#include "stage/package/PackageFlags.h"
#include "stage/package/TriggerPackageController.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"
#include "support/ConsoleCapture.h"

namespace {

using InventoryTest::InventoryFixture;

class ItemUseTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        auto* panelGo = Engine::GameObject::CreateUI("GamingPanel", root->transform());
        gamingPanel = panelGo->AddComponent<GamingPanel>();
        auto* widget = Build<PackageChoiceItem>(InventoryTest::LayoutJson("PackageChoiceItem.prefab"),
                                                "PackageChoiceItem");
        ASSERT_NE(widget, nullptr);
        // With false the widget keeps its local placement under the new parent instead of its
        // place in the world.
        widget->transform()->SetParent(panelGo->transform(), false);
        // The template must be assigned before OnPanelInit. It is switched off afterwards, so a
        // widget seen active in a test is not the template itself.
        gamingPanel->packageChoiceItem = widget->gameObject();
        gamingPanel->OnPanelInit();
        widget->gameObject()->SetActive(false);
        templ = Engine::GameObject::CreateUI("GamingGo");
        templ->AddComponent<Engine::Image>();
        pool.InitPool("GamingGoPool", templ, nullptr, 50, 2);
    }

    // An object that expects `item` in state 0 and then turns to 2.
    void Expect(int id, const std::string& item, bool consume = true, int state = 0) {
        // Indexing creates missing entries, so a second call for the same id with another state
        // adds that state and keeps the first.
        BaseData& data = stage.data->BaseDataMap[id];
        data.ID = id;
        TriggerPackageData& entry = stage.data->PackageDataMap[id].AllPackageDataMap[state];
        entry.packageItemName = item;
        entry.SelfJumpState = 2;
        entry.Consume = consume;
        entry.StateIndex = state;
        // Tests compare the widget's local position with this 10 and 20, at rest and after a
        // shake.
        entry.Position = ArrVector3(10, 20, 0);
    }

    // Expect has to come first, since the group is built from the stage data of this moment. The
    // member group then refers to the newest scene, which is the one the helpers below read, so a
    // test that opens again resets the old one beforehand.
    SceneGroup* Open() {
        auto* go = Engine::GameObject::CreateUI("Scene_Study", root->transform());
        group = go->AddComponent<SceneGroup>();
        group->Init(&pool, stage.data);
        group->OpenScene();
        return group;
    }

    // Null when the object has no controller or its controller has no widget. The id itself must
    // belong to an object in the group, as the child is not checked.
    PackageChoiceItem* Widget(int id) const {
        auto* controller = group->GetChild(id)->GetComponent<TriggerPackageController>();
        return controller ? controller->packageChoiceItem.get() : nullptr;
    }
    int Live(int id) const { return group->GetChild(id)->GetComponent<BaseController>()->CurrentState(); }
    // F names the flag component of the part to tap, and inactive parts are searched too. A failed
    // assertion leaves only this helper, so the test goes on after it.
    template <class F> void Tap(int id) {
        auto flags = Widget(id)->gameObject()->GetComponentsInChildren<F>(true);
        ASSERT_EQ(flags.size(), 1u);
        flags.front()->TriggerEvent();
    }
    // Empty when the widget, its image or the sprite is missing, so a comparison fails cleanly
    // instead of crashing.
    std::string Shown(int id) const {
        PackageChoiceItem* w = Widget(id);
        return w && w->curShowImage && w->curShowImage->sprite() ? w->curShowImage->sprite()->name() : "";
    }

    GamingPanel* gamingPanel = nullptr;
    Engine::GameObject* templ = nullptr;
    Vantrel::GameObjectPool pool;
    SceneGroup* group = nullptr;
};

TEST_F(ItemUseTest, BrowsingToTheExpectedItemAndOfferingItTurnsTheObject) {
    for (bool consume : {true, false}) {
        SCOPED_TRACE(consume ? "consumed" : "kept");
        // Assigned before the scene opens, so the widget finds the items when it is made.
        player->PackageData.PackageList = {"1_2_A", "1_2_B", "1_2_C"};
        Expect(1, "1_2_B", consume);
        Open();
        PackageChoiceItem* w = Widget(1);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->gameObject()->activeSelf());
        EXPECT_EQ(w->transform()->localPosition().x, 10.0f);
        EXPECT_EQ(w->transform()->localPosition().y, 20.0f);
        EXPECT_EQ(Shown(1), "1_2_A");
        // The first of three items has nothing to its left, so only the right arrow shows. One
        // step on, at index 1, both do.
        EXPECT_FALSE(w->leftBtn->gameObject()->activeSelf());
        EXPECT_TRUE(w->rightBtn->gameObject()->activeSelf());

        Tap<PackageRightFlag>(1);
        // Gives the browsing animation time to finish before the item and the arrows are read.
        app.Step(20);
        EXPECT_EQ(Shown(1), "1_2_B");
        EXPECT_TRUE(w->leftBtn->gameObject()->activeSelf());
        EXPECT_TRUE(w->rightBtn->gameObject()->activeSelf());

        // The Ref can tell whether the widget still exists. The raw pointer must not be used after
        // the next tap, which destroys it.
        Engine::Ref<PackageChoiceItem> widget(w);
        Tap<PackageChoiceFlag>(1);
        EXPECT_FALSE(widget.alive()) << "the widget is gone at once";
        // 2 is the SelfJumpState that Expect wrote, and it has to be reached within the tap,
        // before any frame is stepped.
        EXPECT_EQ(Live(1), 2);
        const auto& held = player->PackageData.PackageList;
        // The item is gone from the inventory when consumed and still there when kept, so its
        // presence must equal !consume.
        EXPECT_EQ(std::find(held.begin(), held.end(), "1_2_B") != held.end(), !consume);
        app.Step(2);
        group->Reset();
        // Fresh data after the reset, so the next round starts in state 0 again instead of where
        // this one ended.
        stage.data = std::make_shared<StageData>();
        stage.data->Chapter = 1;
        stage.data->StageID = 2;
    }
}

TEST_F(ItemUseTest, AWrongItemShakesTheWidgetAndIsReported) {
    struct Case {
        const char* name;
        std::vector<std::string> held;
        std::string event;
        bool locked;
    };
    // The id is built from the stage, the expected item and the shown item: 1_2, then 1_2_B, then
    // a dash and 1_2_A. With an empty inventory nothing follows the dash, and the lock is shown.
    const Case cases[] = {{"another item", {"1_2_A", "1_2_B"}, "ClickExhibitError_1_2_1_2_B-1_2_A", false},
                          {"an empty inventory", {}, "ClickExhibitError_1_2_1_2_B-", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.clear();
        player->PackageData.PackageList = c.held;
        // Set in every round, because the data made at the end of the previous round does not
        // carry these numbers.
        stage.data->Chapter = 1;
        stage.data->StageID = 2;
        Expect(1, "1_2_B");
        Open();
        PackageChoiceItem* w = Widget(1);
        ASSERT_NE(w, nullptr);
        // Lock and unlock pictures are swapped by scale, so exactly one of them is at 1.
        EXPECT_EQ(w->lockTrans->localScale().x, c.locked ? 1.0f : 0.0f);
        EXPECT_EQ(w->unLockTrans->localScale().x, c.locked ? 0.0f : 1.0f);
        Tap<PackageChoiceFlag>(1);
        EXPECT_EQ(analytics, std::vector<std::string>{c.event});
        app.Step(3);
        // Three frames in, the shake must have moved the widget. After 60 more it has to be over,
        // with the widget alive and the object still in state 0.
        EXPECT_NE(w->transform()->localPosition().x, 10.0f) << "shaking";
        app.Step(60);
        EXPECT_FLOAT_EQ(w->transform()->localPosition().x, 10.0f) << "back at its place";
        EXPECT_EQ(Widget(1), w) << "the widget stays";
        EXPECT_EQ(Live(1), 0);
        group->Reset();
        stage.data = std::make_shared<StageData>();
    }
}

TEST_F(ItemUseTest, AnInventoryChangeShowsTheFirstItemAgain) {
    player->PackageData.PackageList = {"1_2_A", "1_2_B"};
    // Each object expects an item at a different place in the list, yet both must jump back to the
    // first item when the list changes.
    Expect(1, "1_2_C");
    Expect(2, "1_2_A");
    Open();
    ASSERT_NE(Widget(1), nullptr);
    ASSERT_NE(Widget(2), nullptr);
    EXPECT_NE(Widget(1), Widget(2)) << "each object has its own widget";
    Tap<PackageRightFlag>(1);
    Tap<PackageRightFlag>(2);
    app.Step(20);
    EXPECT_EQ(Widget(1)->savePackageListIndex, 1);
    // Goes through AddData because the widgets must hear of the change. No frame is stepped, so
    // both have to be back at index 0 when the call returns.
    player->PackageData.AddData("1_2_C");
    for (int id : {1, 2}) {
        EXPECT_EQ(Widget(id)->savePackageListIndex, 0);
        EXPECT_EQ(Shown(id), "1_2_A");
    }
}

TEST_F(ItemUseTest, AStateWithoutAnEntryLeavesTheWidgetAsItWas) {
    player->PackageData.PackageList = {"1_2_A", "1_2_B"};
    Expect(1, "1_2_B");
    Open();
    PackageChoiceItem* w = Widget(1);
    Tap<PackageRightFlag>(1);
    app.Step(20);
    // Only state 0 has an entry. The turn to 5 leaves the widget and its chosen item alone, and
    // the controller still reports 0.
    GameExension::Turn2AppointState(group->GetChild(1), 5);
    EXPECT_EQ(Widget(1), w);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(Shown(1), "1_2_B");
    EXPECT_EQ(group->GetChild(1)->GetComponent<TriggerPackageController>()->CurrentState(), 0);
}

TEST_F(ItemUseTest, ResettingTheSceneRemovesWidgetAndListener) {
    player->PackageData.PackageList = {"1_2_A"};
    Expect(1, "1_2_B");
    Open();
    Engine::Ref<PackageChoiceItem> widget(Widget(1));
    group->Reset();
    EXPECT_FALSE(widget.alive());
    // A listener left behind would now act on a destroyed widget. There is nothing to compare:
    // getting through this call and two frames is the check.
    player->PackageData.AddData("1_2_C");
    app.Step(2);
}

TEST_F(ItemUseTest, WithoutAWidgetTemplateNoWidgetIsMadeAndItIsLogged) {
    TestSupport::ConsoleCapture console;
    // Cleared before Open, because widgets are made from the template while the scene opens.
    gamingPanel->packageChoiceItem = nullptr;
    player->PackageData.PackageList = {"1_2_A"};
    Expect(1, "1_2_A");
    Open();
    EXPECT_EQ(Widget(1), nullptr);
    EXPECT_TRUE(console.Contains("no item-use widget template"));
}

} // namespace
