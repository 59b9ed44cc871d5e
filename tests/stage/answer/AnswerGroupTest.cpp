// The items-to-find bar: slots per scene, the scene switch, finds, clues and the completion.
#include "AnswerFixture.h"

#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"

namespace AnswerTest {
namespace {

// The bar shows and hides its parts by scale, 1 or 0, so x alone tells which it is.
float ScaleOf(Engine::Transform* t) {
    return t->localScale().x;
}

float FillOf(Engine::Transform* t) {
    return t->gameObject()->GetComponent<Engine::Image>()->fillAmount();
}

// The comparison is exact, so a slot whose found pictures have begun to fill no longer counts as
// locked.
bool Locked(AnswerController* slot) {
    return ScaleOf(slot->lockTrans) == 1.0f && FillOf(slot->getedTrans) == 0.0f &&
           FillOf(slot->getedArrowTrans) == 0.0f;
}

class AnswerGroupTest : public AnswerFixture {
protected:
    // The scenes cover the odd cases: Enter lists Key twice, Room repeats a name that Enter has,
    // and Hall has no items.
    void SetUp() override {
        AnswerFixture::SetUp();
        AddScene("Enter", {"Candle", "Key", "Key"});
        AddScene("Room", {"Key", "Doll"});
        AddScene("Hall", {});
    }

    // PanelOpen only makes the slots; Turn2NextScene then brings those of the current scene into
    // the row. A test that wants another scene must set stage.current before calling this.
    AnswerGroup* OpenBar() {
        MakeBar();
        bar->PanelOpen({});
        bar->Turn2NextScene();
        return bar;
    }

    // Slot objects (the controllers' parents) under the bar's row, in sibling order.
    std::vector<std::string> RowItems() const {
        // These are sprite names such as Answer_Enter_Key, not the short names that the save
        // records.
        std::vector<std::string> names;
        Engine::Transform* row = bar->answerParTrans;
        for (int i = 0; i < row->childCount(); ++i)
            names.push_back(
                row->GetChild(i)->GetChild(0)->gameObject()->GetComponent<AnswerController>()->answerName);
        return names;
    }
};

// Calls PanelOpen without the scene switch, so the slots of all three scenes exist while no scene
// is current and none is in the row.
TEST_F(AnswerGroupTest, OpeningMakesOneLockedSlotPerItemOfEveryScene) {
    MakeBar();
    bar->PanelOpen({});
    EXPECT_TRUE(bar->curScene.empty());
    ASSERT_EQ(bar->sceneAnswerMap.size(), 3u);
    ASSERT_NE(bar->sceneAnswerMap["Hall"], nullptr) << "a scene without items still has its map";
    EXPECT_TRUE(bar->sceneAnswerMap["Hall"]->empty());
    EXPECT_EQ(bar->sceneAnswerMap["Enter"]->size(), 2u) << "a second listing of one image gets one slot";
    ASSERT_NE(Slot("Enter", "Key"), nullptr);
    ASSERT_NE(Slot("Room", "Key"), nullptr);
    EXPECT_NE(Slot("Enter", "Key"), Slot("Room", "Key")) << "the same image in two scenes: two slots";

    for (const auto& [scene, name] : {std::pair{"Enter", "Candle"}, {"Room", "Doll"}}) {
        AnswerController* slot = Slot(scene, name);
        ASSERT_NE(slot, nullptr) << name;
        EXPECT_EQ(slot->answerName, std::string("Answer_") + scene + "_" + name);
        auto* image = slot->GetComponent<Engine::Image>();
        ASSERT_NE(image->sprite(), nullptr) << name;
        EXPECT_EQ(image->sprite()->name(), slot->answerName);
        EXPECT_TRUE(Locked(slot)) << name;
        EXPECT_FALSE(slot->UnLock());
        // The slot's parent is the object that gets moved and scaled. While parked it hangs
        // directly under the bar and is hidden by scale 0 alone, since it stays active.
        Engine::Transform* object = slot->transform()->parent();
        EXPECT_EQ(object->parent(), bar->transform()) << "parked beside the row";
        EXPECT_EQ(ScaleOf(object), 0.0f);
        EXPECT_TRUE(object->gameObject()->activeSelf());
    }
}

TEST_F(AnswerGroupTest, SceneSwitchMovesSlotsBetweenTheRowAndTheParkingPlace) {
    OpenBar();
    EXPECT_EQ(bar->curScene, "Enter");
    EXPECT_EQ(RowItems(), (std::vector<std::string>{"Answer_Enter_Candle", "Answer_Enter_Key"}));
    EXPECT_EQ(ScaleOf(Slot("Enter", "Candle")->transform()->parent()), 1.0f);

    stage.current = "Room";
    // Drops what opening the bar sent, so the comparison below covers this one switch.
    events.clear();
    bar->Turn2NextScene();
    EXPECT_EQ(RowItems(), (std::vector<std::string>{"Answer_Room_Key", "Answer_Room_Doll"}));
    Engine::Transform* parked = Slot("Enter", "Candle")->transform()->parent();
    EXPECT_EQ(parked->parent(), bar->transform());
    EXPECT_EQ(ScaleOf(parked), 0.0f);
    EXPECT_EQ(events, (std::vector<Vantrel::GEID>{Vantrel::GEID::HideClueBtn}))
        << "a scene without clue rows leaves the clue button hidden";

    // Even with nothing to put in, the switch has to take the previous scene's slots out of the
    // row.
    stage.current = "Hall";
    bar->Turn2NextScene();
    EXPECT_TRUE(RowItems().empty());
}

TEST_F(AnswerGroupTest, AFindRecordsAtOnceAndTheSlotShowsFoundWhenTheStarArrives) {
    OpenBar();
    AnswerController* slot = Slot("Enter", "Candle");
    Find("Candle", {200, 300, 0});
    EXPECT_EQ(Found("Enter"), (std::vector<std::string>{"Candle"}));
    // The record and the look are separate: UnLock is already true while the pictures still show
    // the locked state.
    EXPECT_TRUE(slot->UnLock());
    EXPECT_TRUE(Locked(slot)) << "the look waits for the star";
    // Waits at most 1200 frames, 20 seconds at 60 frames a second, for the flight to end.
    ASSERT_TRUE(app->StepUntil([&] { return ScaleOf(slot->lockTrans) == 0.0f; }, 60 * 20));
    EXPECT_EQ(ScaleOf(slot->getedTrans), 1.0f);
    EXPECT_EQ(ScaleOf(slot->getedArrowTrans), 1.0f);
    // The found pictures are at full scale once the lock is gone; a quarter of a second more lets
    // their fill reach 1.
    app->Step(15);
    EXPECT_FLOAT_EQ(FillOf(slot->getedTrans), 1.0f);
    EXPECT_FLOAT_EQ(FillOf(slot->getedArrowTrans), 1.0f);
}

// Items found before a resume are gone from the scene: their slots show the found look from the start.
TEST_F(AnswerGroupTest, ResumedFindsShowTheFoundLookAtOnce) {
    // Written to the save before the bar opens and without a GetAnswer event, so no star flies and
    // the look must come from the record alone.
    save->AnswerData.AddData("Room", "Doll");
    OpenBar();
    AnswerController* doll = Slot("Room", "Doll");
    EXPECT_TRUE(doll->UnLock());
    EXPECT_EQ(ScaleOf(doll->lockTrans), 0.0f);
    EXPECT_EQ(ScaleOf(doll->getedTrans), 1.0f);
    EXPECT_FLOAT_EQ(FillOf(doll->getedTrans), 1.0f);
    EXPECT_FLOAT_EQ(FillOf(doll->getedArrowTrans), 1.0f);
    EXPECT_TRUE(Locked(Slot("Room", "Key")));
    EXPECT_FALSE(Slot("Room", "Key")->UnLock());
    EXPECT_FALSE(Slot("Enter", "Candle")->UnLock());
}

// Without inventory items, finding the last item sends CurStageAllCollect, but only while playing.
// With inventory items the bar asks for ObtainPackagePanel in either state and sends no completion
// itself. The log line about the panel not being found is the sign that it was asked for.
TEST_F(AnswerGroupTest, CompletionIsJudgedAtTheTapOfTheLastItem) {
    struct Case {
        const char* what;
        std::vector<std::string> packages;
        GameState state;
        size_t collected;
        bool obtainOpened;
    };
    const Case cases[] = {
        {"no inventory items, playing", {}, GameState::Gaming, 1, false},
        {"no inventory items, paused", {}, GameState::Pause, 0, false},
        {"inventory items, playing", {"Map"}, GameState::Gaming, 0, true},
        {"inventory items, paused", {"Map"}, GameState::Pause, 0, true},
    };
    for (const Case& c : cases) {
        stage.map.at("Enter")->PackageList = c.packages;
        // Without this the next bar would open with both items already found.
        save->AnswerData.Reset();
        OpenBar();
        // Set after opening, so only the two finds run in the case's state. The console is cleared
        // next, so a line left by an earlier case cannot satisfy the check.
        SetState(c.state);
        console->Clear();
        Find("Candle");
        EXPECT_EQ(Count(Vantrel::GEID::CurStageAllCollect), 0u) << c.what << ": one item is still hidden";
        // One find of Key completes the scene although the list names it twice, since both
        // listings share one slot.
        Find("Key");
        EXPECT_EQ(Count(Vantrel::GEID::CurStageAllCollect), c.collected) << c.what;
        EXPECT_EQ(console->Contains("No find panel:ObtainPackagePanel"), c.obtainOpened) << c.what;
        events.clear();
        SetState(GameState::Gaming);
        // The bar is closed, destroyed and stepped away, so each case starts with a single new
        // one.
        bar->PanelClose();
        Engine::Destroy(bar->gameObject());
        app->Step();
    }
}

// With an empty list the condition that every item is found would hold trivially; this fixes that
// such a scene stays silent.
TEST_F(AnswerGroupTest, ASceneWithoutItemsNeverAnnouncesItsCompletion) {
    stage.current = "Hall";
    OpenBar();
    Find("Candle");
    EXPECT_EQ(Count(Vantrel::GEID::CurStageAllCollect), 0u);
    EXPECT_TRUE(Found("Hall").empty());
}

TEST_F(AnswerGroupTest, AFoundNameWithoutASlotIsLoggedAndIgnored) {
    OpenBar();
    // Doll has a slot in Room but none in Enter, so the search must be limited to the current
    // scene.
    Find("Doll");
    EXPECT_TRUE(console->Contains("AnswerGroup: no slot for the found item \"Doll\" in scene \"Enter\""));
    EXPECT_TRUE(Found("Enter").empty());
    // Candle does have a slot here, so accepting a name without a position would show up in Found.
    // The second payload has two values, but both of the wrong type.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GetAnswer, {std::string("Candle")});
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GetAnswer, {42, 43});
    EXPECT_TRUE(console->Contains("AnswerGroup: GetAnswer without a position and an image name ignored"));
    EXPECT_TRUE(Found("Enter").empty());
}

TEST_F(AnswerGroupTest, CluesAreGrantedOnEnteringAndRemovedWhenTheirItemsAreFound) {
    // Replaces the Enter scene from SetUp with one that also lists Map.
    AddScene("Enter", {"Candle", "Key", "Map"});
    // With Map already found, Clue_Letter is the only one granted: Clue_Map has nothing left to
    // find, Clue_Note names no items and Clue_Doll belongs to Room.
    PublishClues({{"Enter", "Clue_Letter", "Candle;Key"},
                  {"Enter", "Clue_Map", "Map"},
                  {"Enter", "Clue_Note", ""},
                  {"Room", "Clue_Doll", "Doll"}});
    save->AnswerData.AddData("Enter", "Map");
    OpenBar();
    ASSERT_NE(Clues("Enter"), nullptr);
    EXPECT_EQ(*Clues("Enter"), (std::vector<std::string>{"Clue_Letter"}))
        << "only clues with unfound items are granted";
    EXPECT_EQ(events, (std::vector<Vantrel::GEID>{Vantrel::GEID::HideClueBtn, Vantrel::GEID::AddClue,
                                                  Vantrel::GEID::ShowClueBtn}));
    events.clear();
    // Clue_Letter still waits for Key, so nothing is removed yet; the one HideClueBtn comes from
    // the Clue_Map row, whose items are all found.
    Find("Candle");
    EXPECT_EQ(Count(Vantrel::GEID::HideClueBtn), 1u) << "the Map clue's item was found before";
    EXPECT_EQ(Count(Vantrel::GEID::RemoveClue), 0u);
    events.clear();
    // Now the rows of Clue_Letter and Clue_Map are both complete, which gives two HideClueBtn
    // events, but only Clue_Letter had been granted and can be removed.
    Find("Key");
    // The scene keeps its entry with an empty list, so Clues does not return null here.
    EXPECT_TRUE(Clues("Enter")->empty());
    EXPECT_EQ(Count(Vantrel::GEID::RemoveClue), 1u);
    EXPECT_EQ(Count(Vantrel::GEID::HideClueBtn), 2u) << "one per row whose items are all found";
}

// Room's 25 slots and Enter's 2 make 27 to give back, more than the pool may keep.
TEST_F(AnswerGroupTest, ClosingReturnsEverySlotAndThePoolKeepsAtMostTwenty) {
    std::vector<std::string> many;
    for (int i = 0; i < 25; ++i)
        many.push_back("Item" + std::to_string(i));
    AddScene("Room", many);
    OpenBar();
    EXPECT_EQ(bar->sceneAnswerMap["Room"]->size(), 25u);
    Engine::Ref<AnswerController> slot(Slot("Enter", "Candle"));
    bar->PanelClose();
    EXPECT_TRUE(bar->sceneAnswerMap.empty());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    app->Step();
    EXPECT_EQ(bar->bottomAnswerPool->currentCount(), AnswerGroup::kPoolMax);

    // The reopened bar needs 27 slots again, so it has to make new ones besides those the pool
    // kept.
    bar->PanelOpen({});
    bar->Turn2NextScene();
    EXPECT_EQ(bar->sceneAnswerMap["Room"]->size(), 25u);
    EXPECT_TRUE(Locked(Slot("Enter", "Candle")));
}

} // namespace
} // namespace AnswerTest
