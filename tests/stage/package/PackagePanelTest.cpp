// The inventory panel built from its layout: selection and bob, the description and detail picture, view
// and choice modes, the wrong-choice shake, and the ways out of choice mode.
#include "stage/package/InventoryFixture.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "services/config/tables/PackageTable.h"
#include "stage/package/PackageItem.h"
#include "stage/package/PackagePanel.h"
#include "support/ConsoleCapture.h"

namespace {

using InventoryTest::InventoryFixture;

class PackagePanelTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        panel = Build<PackagePanel>(InventoryTest::LayoutJson("PackagePanel.prefab"), "PackagePanel");
        ASSERT_NE(panel, nullptr);
        panel->PanelInit();
    }

    // Sets the list directly, so an open panel is not told. Call it before Open.
    void Hold(std::vector<std::string> items) { player->PackageData.PackageList = std::move(items); }
    // Drops earlier events, so Presented and Count speak only of what happened since this opening.
    void Open(std::vector<std::any> args) {
        events.clear();
        panel->PanelOpen(args);
    }
    // An index without a cell throws instead of reading past the list.
    PackageItem* Cell(int i) const { return panel->packageItemList.at(i).get(); }
    bool Shown(Engine::Component* c) const { return c->gameObject()->activeSelf(); }
    // Gives the sprite name of the first PostProof whose single argument is a row that is not
    // null, and an empty string otherwise. The pointer form of any_cast returns null for another
    // type, so odd arguments are skipped instead of throwing.
    std::string Presented() const {
        for (const auto& [key, param] : events)
            if (key == Vantrel::GEID::PostProof && param.size() == 1)
                if (const auto* row = std::any_cast<PackageTable::RowPtr>(&param[0]); row && *row)
                    return (*row)->Sprite.value_or("");
        return {};
    }

    PackagePanel* panel = nullptr;
};

TEST_F(PackagePanelTest, OpeningSelectsTheFirstItemAndShowsItsDescription) {
    Hold({"1_2_A", "1_2_B"});
    // false opens the view mode, and true, used further down, the choice mode.
    Open({false});
    ASSERT_EQ(panel->packageItemList.size(), 2u);
    EXPECT_TRUE(Cell(0)->choicedGo->activeSelf());
    EXPECT_FALSE(Cell(1)->choicedGo->activeSelf());
    EXPECT_EQ(panel->curTDPackage->Sprite, "1_2_A");
    EXPECT_EQ(panel->showImg->sprite()->name(), "1_2_A");
    // The brackets around "lion" in the language text become a colour tag.
    EXPECT_EQ(panel->decriptionText->text(), "A key with a <color=\"#CD2626\">lion</color>");
    ASSERT_NE(panel->nameText, nullptr);
    EXPECT_EQ(panel->nameText->text(), "Lion key");
    // The item's Picture is 0, so there is no detail view to offer.
    EXPECT_FALSE(Shown(panel->detailBtn));

    app.Step(10);
    // Ten frames in, the picture must be above its resting height of 0.
    EXPECT_GT(Cell(0)->exhibitImg->transform()->localPosition().y, 0.0f) << "the selected picture bobs";
    Cell(1)->choiceBtn->onClick().Invoke();
    app.Step(10);
    EXPECT_FALSE(Cell(0)->choicedGo->activeSelf());
    // Exactly 0, so stopping the bob must also put the picture back and not leave it where it was.
    EXPECT_EQ(Cell(0)->exhibitImg->transform()->localPosition().y, 0.0f) << "the first one's bob stopped";
    EXPECT_GT(Cell(1)->exhibitImg->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(panel->curTDPackage->Sprite, "1_2_B");
    EXPECT_EQ(panel->nameText->text(), "Photograph");
}

TEST_F(PackagePanelTest, AnItemWithADetailPictureShowsItAtThePicturesSize) {
    Hold({"1_2_B"});
    Open({false});
    // 1_2_B is the item with Picture 1, which is what brings up the button.
    ASSERT_TRUE(Shown(panel->detailBtn));
    panel->detailBtn->onClick().Invoke();
    app.Step(20);
    EXPECT_EQ(panel->detailImg->sprite()->name(), "Detail_1_2_B");
    // The background takes the 120 by 90 of the detail sprite. The view opens and closes by scale,
    // so 1 is fully open and 0 is closed.
    const Engine::Vec2 size = panel->detailBGImg->gameObject()->rectTransform()->sizeDelta();
    EXPECT_EQ(size.x, 120.0f);
    EXPECT_EQ(size.y, 90.0f);
    EXPECT_FLOAT_EQ(panel->detailBGImg->transform()->localScale().x, 1.0f);
    panel->closeDetailBtn->onClick().Invoke();
    app.Step(20);
    EXPECT_FLOAT_EQ(panel->detailBGImg->transform()->localScale().x, 0.0f);
}

// The arguments and inventory for one opening, then whether the choose button and the back button
// are expected to show.
struct ModeCase {
    const char* name;
    std::vector<std::any> args;
    std::vector<std::string> items;
    bool choose;
    bool back;
};

TEST_F(PackagePanelTest, ModesShowTheirButtonsAndChoiceModeAlwaysLeavesAWayOut) {
    const ModeCase cases[] = {
        {"view", {false}, {"1_2_A"}, false, true},
        {"view without arguments", {}, {"1_2_A"}, false, true},
        {"choice with items", {true, std::string("Show me")}, {"1_2_A"}, true, false},
        {"choice with an empty inventory", {true, std::string("Show me")}, {}, true, true},
    };
    // Choice mode normally hides the way back until an item was offered. With an empty inventory
    // nothing can be offered, so the back button must show from the start or the player would be
    // stuck.
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.items);
        Open(c.args);
        EXPECT_EQ(Shown(panel->choiceBtn), c.choose);
        EXPECT_EQ(Shown(panel->backBtn), c.back);
        // Each round has to start from a closed panel, so that its buttons come from its own
        // opening.
        panel->PanelClose();
    }
}

TEST_F(PackagePanelTest, ChoiceModeShowsThePromptAndPresentsTheSelectedRow) {
    Hold({"1_2_A", "1_2_C"});
    Open({true, std::string("Which one?")});
    // The prompt grows to full size over some frames, and its scale is checked only after they
    // have passed.
    app.Step(20);
    EXPECT_EQ(panel->questionText->text(), "Which one?");
    // The same prompt is held by two texts, which have to stay equal.
    EXPECT_EQ(panel->questionBGText->text(), "Which one?");
    EXPECT_FLOAT_EQ(panel->questionBGText->transform()->localScale().x, 1.0f);
    // Opening has already selected the first item, so picking the second shows that the click
    // decides what is presented.
    Cell(1)->choiceBtn->onClick().Invoke();
    panel->choiceBtn->onClick().Invoke();
    EXPECT_EQ(Presented(), "1_2_C");
}

TEST_F(PackagePanelTest, AWrongChoiceShakesFromHomeEveryTimeAndOffersTheWayBack) {
    Hold({"1_2_A"});
    // Choice mode is opened here without a prompt, which is accepted as well.
    Open({true});
    EXPECT_FALSE(Shown(panel->backBtn));
    // The button's resting place as the panel recorded it, and the point each shake has to start
    // from and return to.
    const Engine::Vec3 home = panel->choiceBtnInitPos;
    panel->ClickErrorShake();
    app.Step(5);
    EXPECT_NE(panel->choiceBtn->transform()->localPosition().x, home.x);
    // Called while the first shake is still running. If the new shake took the shifted position as
    // its start, the button would wander a little further with every wrong choice.
    panel->ClickErrorShake();
    EXPECT_EQ(panel->choiceBtn->transform()->localPosition().x, home.x) << "restarted from home";
    app.Step(60);
    EXPECT_EQ(panel->choiceBtn->transform()->localPosition().x, home.x);
    EXPECT_TRUE(Shown(panel->backBtn)) << "after a wrong item the player may leave";
}

TEST_F(PackagePanelTest, AStaleSelectionIsNeverPresented) {
    Hold({"1_2_A"});
    Open({true});
    // Makes sure there is a selection to go stale, or the checks after reopening would prove
    // nothing.
    ASSERT_NE(panel->curTDPackage, nullptr);
    panel->PanelClose();
    Hold({});
    Open({true});
    // Opening with no items must clear the row left from last time. Otherwise the click below
    // would present an item the player no longer holds.
    EXPECT_EQ(panel->curTDPackage, nullptr);
    EXPECT_FALSE(Shown(panel->showImg));
    EXPECT_FALSE(Shown(panel->decriptionText));
    panel->choiceBtn->onClick().Invoke();
    EXPECT_EQ(Count(Vantrel::GEID::PostProof), 0);
}

TEST_F(PackagePanelTest, AnItemWithoutARowMakesNoCellAndIsLogged) {
    TestSupport::ConsoleCapture console;
    // The unknown name comes first, so finding 1_2_C in cell 0 shows that a skipped item leaves no
    // gap.
    Hold({"1_2_Unknown", "1_2_C"});
    Open({false});
    ASSERT_EQ(panel->packageItemList.size(), 1u);
    EXPECT_EQ(Cell(0)->tdPackage->Sprite, "1_2_C");
    EXPECT_TRUE(console.Contains("1_2_Unknown"));
}

TEST_F(PackagePanelTest, ReopeningReusesCellsAndTheBoxAnimationEndsOnItsLastFrame) {
    Hold({"1_2_A", "1_2_B", "1_2_C"});
    Open({false});
    panel->PanelClose();
    // Fewer items than before: the list must shrink from three cells to one, and the selection
    // must move to the item now held.
    Hold({"1_2_B"});
    Open({false});
    ASSERT_EQ(panel->packageItemList.size(), 1u);
    EXPECT_EQ(panel->curTDPackage->Sprite, "1_2_B");
    ASSERT_FALSE(panel->boxOpenList.empty());
    // Two seconds at 60 frames, after which the last picture of the box animation must be the one
    // left showing.
    app.Step(120);
    EXPECT_TRUE(panel->boxOpenList.back()->gameObject()->activeSelf());
    EXPECT_EQ(panel->boxOpenList.front()->localPosition().x, 0.0f);
}

} // namespace
