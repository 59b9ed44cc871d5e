// The chapter screen's pieces from their layouts: the chapter card's look by the newest chapter, its lock
// shake and buttons; the stage card's lock; the stage preview; the side-mission marker's place and mark.
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "frontend/menus/ChapterChoicePanel.h"
#include "frontend/menus/ChapterItem.h"
#include "frontend/menus/MenuFixture.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/menus/StagePreItem.h"
#include "frontend/menus/StagePrePanel.h"
#include "frontend/menus/SubStageMapItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using MenuTest::MenuFixture;

// Each test builds one menu piece from its layout, hands it a table row made on the spot, then
// presses its buttons or calls its methods and reads back the public fields. The fixture supplies
// the stepped app and an empty save, which Reached rewrites to put the player at a chosen stage.
// Reached touches only the save, so a piece that is already built shows the change after its next
// UpdateData. Card sends the chapter callback into opened, so a test can see which chapters were
// asked for and in what order.
class ChapterScreenTest : public MenuFixture {
protected:
    // The save has reached these stages; the last one is the newest.
    void Reached(const std::vector<std::pair<int, int>>& stages) {
        auto& progress = player->MainStageData;
        // Without the clear, stages from an earlier call would stay reached, and a test that calls
        // this once per case would carry one case into the next.
        progress.SavedStageDataMap.clear();
        for (const auto& [chapter, stage] : stages)
            progress.SaveData(chapter, stage);
        // The newest stage is the last one listed, not the highest, so the order of the list
        // matters and it must hold at least one stage. {{1, 1}, {1, 4}, {2, 1}} makes 2-1 the
        // newest.
        progress.NewestStageData = SingleMainStageData(stages.back().first, stages.back().second);
    }
    // Every call builds a separate card, so a test can hold several chapters' cards over the same
    // save. It returns null when the layout or its component is missing, which callers turn into
    // an ASSERT.
    ChapterItem* Card(int chapter) {
        Engine::GameObject* root = MenuTest::BuildLayout("ChapterItem");
        auto* card = root ? root->GetComponent<ChapterItem>() : nullptr;
        if (!card) return nullptr;
        auto row = std::make_shared<TDChapter>();
        row->Id = chapter;
        row->Chapter = chapter;
        // The title is a language key in braces, the same for every chapter. The fixture publishes
        // its text, so the card should show "The Quarter" whatever the chapter number.
        row->Title = "{Chapter_2_Title}";
        card->Init(row, [this](int c) { opened.push_back(c); });
        return card;
    }

    std::vector<int> opened;
};

TEST_F(ChapterScreenTest, TheCardsLookFollowsTheNewestChapterAndTheStagesReached) {
    struct Case {
        int card;
        std::vector<std::pair<int, int>> reached;
        bool lock, play, finished, enter;
    };
    // The card's chapter is measured against the newest one. With 2-1 newest, card 1 is finished,
    // card 2 can be played and card 3 is locked. Enter is live only where play shows, so a
    // finished card has it off too.
    const Case cases[] = {
        {1, {{1, 1}}, false, true, false, true},
        {2, {{1, 1}}, true, false, false, false},
        {1, {{1, 1}, {1, 4}, {2, 1}}, false, false, true, false},
        {2, {{1, 1}, {1, 4}, {2, 1}}, false, true, false, true},
        {3, {{1, 1}, {1, 4}, {2, 1}}, true, false, false, false},
    };
    for (const Case& c : cases) {
        // The save is set before the card is built, so Init and UpdateData both see this case's
        // stages.
        Reached(c.reached);
        ChapterItem* card = Card(c.card);
        ASSERT_NE(card, nullptr);
        card->UpdateData();
        const std::string at =
            "card " + std::to_string(c.card) + ", newest chapter " + std::to_string(c.reached.back().first);
        EXPECT_EQ(card->lockGo->activeSelf(), c.lock) << at;
        EXPECT_EQ(card->playGo->activeSelf(), c.play) << at;
        EXPECT_EQ(card->finishFlagGo->activeSelf(), c.finished) << at;
        EXPECT_EQ(card->enterBtn->interactable(), c.enter) << at;
    }
}

TEST_F(ChapterScreenTest, TheCardsButtonsOpenTheStageListOrOfferHp) {
    // Chapter 2 is the newest here, which gives the test all three kinds of card: 1 is earlier, 2
    // is current and 3 is still locked.
    Reached({{1, 1}, {2, 1}});
    ChapterItem* card = Card(2);
    ASSERT_NE(card, nullptr);
    // The published prefix is "Chapter " with its trailing space, so the number 2 follows it
    // directly.
    EXPECT_EQ(card->chapterText->text(), "Chapter 2");
    EXPECT_EQ(card->titleText->text(), "The Quarter");
    // The preview works on a locked card too.
    ChapterItem* locked = Card(3);
    locked->UpdateData();
    locked->preButton->onClick().Invoke();
    EXPECT_EQ(opened, std::vector<int>{3});
    // An earlier chapter's enter shows its stages.
    Card(1)->OnClickEnterChapter();
    // opened gathers calls from all the cards of this test, so the 3 from the preview is still in
    // front of the new 1.
    EXPECT_EQ(opened, (std::vector<int>{3, 1}));
    // The newest chapter without HP: the HP offer, nothing starts.
    player->BaseHp = 0;
    // The card is not refreshed after the HP drops to 0, so the HP has to be looked at when the
    // button is pressed.
    card->enterBtn->onClick().Invoke();
    EXPECT_TRUE(AskedFor("AddHPPanel"));
    // The count is still the 2 from before, so the press did not reach the chapter callback.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ChapterScreenTest, TheUnlockShakesTheLockInPlaceForASecondThenHidesIt) {
    Reached({{1, 1}});
    ChapterItem* card = Card(1);
    ASSERT_NE(card, nullptr);
    card->UpdateData();
    Engine::GameObject* lock = card->lockGo.get();
    // Chapter 1 is already reached, so the refresh has hidden the lock. That makes the next
    // activeSelf check prove that SetUnlockTween itself brings it back.
    ASSERT_FALSE(lock->activeSelf());
    // The rest position has to be read before the tween starts, as the shake moves the lock away
    // from it.
    const Engine::Vec3 rest = lock->transform()->localPosition();
    card->SetUnlockTween();
    EXPECT_TRUE(lock->activeSelf());
    // Wait rounds to whole frames of 1/64 s. The three waits are 19, 32 and 19 frames, so the lock
    // is looked at after about 0.30, 0.80 and 1.09 s, on both sides of the one-second end.
    Wait(0.3);
    EXPECT_NE(lock->transform()->localPosition(), rest) << "it shakes";
    Wait(0.5);
    EXPECT_TRUE(lock->activeSelf());
    Wait(0.3);
    EXPECT_FALSE(lock->activeSelf());
    // The comparison is exact: the shake must put the lock back where it was, or repeated unlocks
    // would let it wander.
    EXPECT_EQ(lock->transform()->localPosition(), rest);
}

TEST_F(ChapterScreenTest, AStageCardOpensWhenTheSaveHasReachedItsStage) {
    Engine::GameObject* root = MenuTest::BuildLayout("StagePreItem");
    auto* card = root ? root->GetComponent<StagePreItem>() : nullptr;
    ASSERT_NE(card, nullptr);
    auto row = std::make_shared<TDStage>();
    row->Chapter = 1;
    row->Stage = 2;
    row->Title = "{Chapter_2_Title}";
    Reached({{1, 1}});
    card->Init(row, nullptr);
    EXPECT_EQ(card->serialText->text(), "2");
    EXPECT_EQ(card->titleText->text(), "The Quarter");
    EXPECT_FLOAT_EQ(card->processSlider->fillAmount(), 1.0f) << "collection progress is whole";
    // The save holds only 1-1 while the row is stage 1-2, so the card is locked.
    EXPECT_TRUE(card->lockFlagGo->activeSelf());
    EXPECT_FALSE(card->restartFlagGo->activeSelf());
    EXPECT_FALSE(card->enterBtn->interactable());
    // Only the save changes here. The same card with the same row has to open through UpdateData,
    // without a second Init.
    Reached({{1, 1}, {1, 2}});
    card->UpdateData();
    EXPECT_FALSE(card->lockFlagGo->activeSelf());
    EXPECT_TRUE(card->restartFlagGo->activeSelf());
    EXPECT_TRUE(card->enterBtn->interactable());
    player->BaseHp = 0;
    card->enterBtn->onClick().Invoke();
    EXPECT_TRUE(AskedFor("AddHPPanel"));
}

// A preview with its two prop pictures, each in a holder.
constexpr const char* kPreviewLayout = R"({
  "name": "StagePrePanel",
  "rect": {"anchoredPosition": [0, 0], "sizeDelta": [600, 800]},
  "components": [{"type": "StagePrePanel", "titleText": "Title", "descrpitionText": "Description",
                  "mainPropImg": "Main/Image", "subPropImg": "Sub/Image", "closeBtn": "Close", "startBtn": "Start"}],
  "children": [
    {"name": "Title", "rect": {"sizeDelta": [400, 50]}, "components": [{"type": "Text", "text": "-"}]},
    {"name": "Description", "rect": {"sizeDelta": [400, 50]}, "components": [{"type": "Text", "text": "-"}]},
    {"name": "Main", "rect": {"sizeDelta": [100, 100]},
     "children": [{"name": "Image", "rect": {"sizeDelta": [90, 90]}, "components": [{"type": "Image"}]}]},
    {"name": "Sub", "rect": {"sizeDelta": [100, 100]},
     "children": [{"name": "Image", "rect": {"sizeDelta": [90, 90]}, "components": [{"type": "Image"}]}]},
    {"name": "Close", "rect": {"sizeDelta": [80, 80]},
     "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button"}]},
    {"name": "Start", "rect": {"sizeDelta": [80, 80]},
     "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button"}]}
  ]
})";

TEST_F(ChapterScreenTest, ThePreviewShowsAStageRowIgnoresOtherArgumentsAndSlidesOutByTheCanvasWidth) {
    Engine::GameObject* root = MenuTest::BuildLayoutText(kPreviewLayout, "StagePrePanel");
    auto* preview = root ? root->GetComponent<StagePrePanel>() : nullptr;
    ASSERT_NE(preview, nullptr);
    // The test drives the panel by hand, so it has to keep the order itself: PanelInit once, then
    // PanelOpen for each set of arguments.
    preview->PanelInit();
    auto row = std::make_shared<TDStage>();
    row->Chapter = 1;
    row->Stage = 2;
    row->Title = "The Manor";
    row->Description = "The hall is dark.";
    // Only the main prop is named. SubProp keeps its default, which is the case where the second
    // holder must disappear.
    row->MainProp = "Key";
    // Main and Sub are the holders around the pictures, so the checks below cover the whole frame
    // and not just the image inside it.
    const Engine::Transform* main = root->transform()->Find("Main");
    const Engine::Transform* sub = root->transform()->Find("Sub");
    // std::any remembers the exact type put into it, so the row is converted to StageTable::RowPtr
    // first instead of being passed as a pointer to TDStage.
    preview->PanelOpen({StageTable::RowPtr(row)});
    EXPECT_EQ(preview->titleText->text(), "2.The Manor");
    EXPECT_EQ(preview->descrpitionText->text(), "The hall is dark.");
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_FALSE(sub->gameObject()->activeSelf()) << "no second prop";
    // The two bad arguments fail in different ways: 5 has the wrong type, while the empty RowPtr
    // has the right type but no row behind it.
    for (const std::vector<std::any>& args :
         {std::vector<std::any>{5}, std::vector<std::any>{StageTable::RowPtr()}}) {
        // Clearing the log ties the message to this call; otherwise the first case's line would
        // satisfy the second.
        test.log.Clear();
        preview->PanelOpen(args);
        EXPECT_TRUE(test.log.Contains("no stage row"));
        EXPECT_EQ(preview->tdStage, row) << "the shown stage stays";
        EXPECT_EQ(preview->titleText->text(), "2.The Manor");
    }
    preview->closeBtn->onClick().Invoke();
    Wait(0.25);
    // The panel starts at x 0, so a slide of one canvas width to the right leaves its x equal to
    // that width.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().x, Engine::Canvas::canvasSize().x);
    EXPECT_TRUE(root->activeSelf()) << "slid away, not closed";
}

TEST_F(ChapterScreenTest, AMarkerStandsAtItsRowsPositionAndHandsItsRowToTheCallback) {
    Engine::GameObject* screen = MenuTest::BuildLayout("ChapterChoicePanel");
    ASSERT_NE(screen, nullptr);
    auto* marker =
        screen->transform()->Find("Book/Map/SubStageMapItem")->gameObject()->GetComponent<SubStageMapItem>();
    ASSERT_NE(marker, nullptr);
    struct Case {
        const char* position;
        Engine::Vec3 at;
    };
    // The text is x|y. A missing or unreadable part counts as 0, so "12.5" gives (12.5, 0) and
    // "x|7" gives (0, 7). Blanks around a number are ignored, and so is a third part, as in
    // "1|2|9".
    const Case cases[] = {{"-200|300", {-200, 300, 0}}, {"", {0, 0, 0}},          {"12.5", {12.5f, 0, 0}},
                          {"x|7", {0, 7, 0}},           {" 3 | -4 ", {3, -4, 0}}, {"1|2|9", {1, 2, 0}}};
    std::vector<SubMissionTable::RowPtr> tapped;
    for (const Case& c : cases) {
        auto row = std::make_shared<TDSubMission>();
        row->Chapter = 1;
        row->StageID = 2;
        row->Position = c.position;
        // One marker takes all the rows in turn, so each Init must drop the button binding of the
        // one before.
        marker->Init(row, nullptr, [&](const SubMissionTable::RowPtr& r) { tapped.push_back(r); });
        EXPECT_EQ(marker->transform()->localPosition(), c.at) << '"' << c.position << '"';
        marker->enterBtn->onClick().Invoke();
        ASSERT_FALSE(tapped.empty());
        // This compares pointers, so the callback has to hand over the very row given to Init and
        // not an equal copy.
        EXPECT_EQ(tapped.back(), row);
    }
    // Six cases give six calls. If the bindings piled up, the taps would make 1 + 2 + 3 + 4 + 5 +
    // 6 = 21.
    EXPECT_EQ(tapped.size(), std::size(cases)) << "one call per tap: Init replaces the binding";
    // The "new" mark follows the player's record of the mission.
    marker->gameObject()->SetActive(true);
    marker->UpdateData();
    EXPECT_FALSE(marker->bNewFlag->activeSelf()) << "no record";
    // Chapter 1 and stage 2 match the row left by the last Init. A record under other numbers
    // would belong to another mission.
    player->submissionData.AddFreePlayTime(1, 2);
    marker->UpdateData();
    EXPECT_TRUE(marker->bNewFlag->activeSelf());
    Wait(0.2);
    // 0.2 s rounds to 13 frames, about 0.203 s, so the scale is compared with a small tolerance.
    EXPECT_NEAR(marker->transform()->localScale().x, SubStageMapItem::kPulseScale, 0.02f) << "it pulses";
}

} // namespace
