// The editor's document through the real editor: adding, deleting and selecting items and the events each
// sends, loading with its failures, and saving with its paths, derivations and refusals.
#include "core/event/EventSystem.h"
#include "core/utility/TextFile.h"
#include "editor/EditorDataMgr.h"
#include "editor/EditorFixture.h"
#include "editor/EditorSystemMgr.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/ImageController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Vantrel::EventParams;
using Vantrel::EventSystem;
using Vantrel::GEID;

// The fixture listens to five document events and records each as text, its name followed by the
// item id when one is sent. Tests act through the document, then compare that record with the item
// map, the canvas objects, the toasts and the files in the stage folder. Setup steps send events
// as well, so a test that checks the record clears it just before the action it measures.
// Listeners are added after the base fixture is up and removed before it goes down.
class StageMgrTest : public EditorTest::EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // A skipped base setup leaves no tokens. TearDown still runs after a skip, and its loop
        // over the tokens then has nothing to unregister.
        if (IsSkipped()) return;
        for (GEID key : kKeys)
            m_Tokens.push_back(EventSystem::S().Register(key, [this](int k, const EventParams& args) {
                // The pointer form of any_cast gives null instead of throwing when the first
                // argument is not an int, so such an event is recorded by name alone, like one
                // without arguments.
                const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
                events.push_back(std::string(*Vantrel::EnumName(static_cast<GEID>(k))) +
                                 (id ? " " + std::to_string(*id) : std::string()));
            }));
    }
    // Token i belongs to kKeys[i], since both loops follow the same order. The callbacks capture
    // this fixture, so they must be gone before it is destroyed.
    void TearDown() override {
        for (std::size_t i = 0; i < m_Tokens.size(); ++i)
            EventSystem::S().UnRegister(kKeys[i], m_Tokens[i]);
        EditorFixture::TearDown();
    }

    // Parents `child` under `parent` in the document and redraws it there.
    void Nest(int child, int parent) {
        Data().BaseDataMap.at(child).parentObjectID = parent;
        Data().BaseDataMap.at(parent).childObjectIDList.push_back(child);
        EventSystem::S().Send(GEID::UpdateGamingObject, {child});
    }
    // Gives the ids in the map's own order, not sorted by number; a save reorders the map by
    // sibling index, and tests read that order here.
    std::vector<int> Items() const {
        std::vector<int> ids;
        for (const auto& [id, item] : Data().BaseDataMap)
            ids.push_back(id);
        return ids;
    }
    fs::path SavedFile(const std::string& name) const { return StageDir() / (name + ".json"); }

    static constexpr GEID kKeys[] = {GEID::AddItemData, GEID::DeleteItemData, GEID::UpdateCurrentItemData,
                                     GEID::UpdateGamingObject, GEID::ShowInit};
    std::vector<std::string> events;

private:
    std::vector<Vantrel::ListenerToken> m_Tokens;
};

TEST_F(StageMgrTest, AddingToAnEmptyDocumentMakesItemZeroAndSelectsIt) {
    Doc().AddData();
    EXPECT_EQ(events,
              (std::vector<std::string>{"AddItemData 0", "UpdateCurrentItemData 0", "UpdateGamingObject 0"}))
        << "the item data event comes before the canvas event";
    EXPECT_EQ(Doc().m_CurrentID, 0);
    ASSERT_NE(Doc().m_CurrentBaseData(), nullptr);
    EXPECT_EQ(Doc().m_CurrentBaseData()->SiblingIndex, 1);
    ASSERT_NE(ItemObject(0), nullptr);
    EXPECT_EQ(ItemObject(0)->name(), "0");
    EXPECT_TRUE(Frame()->activeSelf()) << "the frame surrounds the drawn item";
}

// Id 1 is the lowest free one and is handed out again, but the sibling index goes past the highest
// still in use: 4, where counting the two items left would give 3.
TEST_F(StageMgrTest, AFreedIdIsReusedAboveTheRemainingSiblings) {
    NewItems(3);
    Doc().ChoiceCurrentItem(1);
    Doc().DeleteCurrentData();
    EXPECT_EQ(Items(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Doc().m_CurrentID, 0) << "the first item left is selected";
    Doc().AddData();
    EXPECT_EQ(Doc().m_CurrentID, 1);
    EXPECT_EQ(Data().BaseDataMap.at(1).SiblingIndex, 4);
}

TEST_F(StageMgrTest, DeletingAParentTakesItsChildrenAndLeavesTheGrandchildLive) {
    // The tree is 0 with children 1 and 2, 1 with child 3, and 4 on its own. Deleting 0 removes
    // one level only, so 3 survives and, being first in the map, becomes the selection.
    NewItems(5);
    Nest(1, 0);
    Nest(2, 0);
    Nest(3, 1);
    Doc().ChoiceCurrentItem(0);
    // Creating, nesting and selecting the items have sent events of their own, which would
    // otherwise precede the expected ones.
    events.clear();
    Doc().DeleteCurrentData();

    EXPECT_EQ(Items(), (std::vector<int>{3, 4}));
    EXPECT_EQ(Data().BaseDataMap.at(3).parentObjectID, 1) << "a grandchild keeps naming its deleted parent";
    // The grandchild still names a parent: its redraw has the property panel re-read.
    EXPECT_EQ(events, (std::vector<std::string>{"DeleteItemData 0", "UpdateCurrentItemData 3",
                                                "UpdateCurrentItemData", "UpdateGamingObject 3"}));
    for (int id : {0, 1, 2})
        EXPECT_EQ(ItemObject(id), nullptr) << id;
    Engine::GameObject* grandchild = ItemObject(3);
    ASSERT_NE(grandchild, nullptr);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    // The object hangs directly on the canvas although the document still names parent 1, because
    // item 1 has no object any more.
    EXPECT_EQ(grandchild->transform()->parent(), Canvas().transform());
    EXPECT_NE(grandchild->GetComponent<BaseController>(), nullptr) << "its controllers stay";
}

TEST_F(StageMgrTest, DeletingTheLastItemSelectsNothingAndThenDeletesNothing) {
    NewItems(1);
    events.clear();
    Doc().DeleteCurrentData();
    EXPECT_TRUE(Data().BaseDataMap.empty());
    // -1 stands for no selection. No selection or redraw event follows the delete, as there is no
    // item left to name in one.
    EXPECT_EQ(Doc().m_CurrentID, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"DeleteItemData 0"}));
    EXPECT_FALSE(Frame()->activeSelf());

    events.clear();
    Doc().DeleteCurrentData();
    EXPECT_TRUE(events.empty()) << "with nothing selected a delete sends nothing";
    EXPECT_EQ(Doc().m_CurrentImageData(), nullptr);
    Doc().m_CurrentImageData(AllImageData{});
    EXPECT_TRUE(Data().ImageDataMap.empty()) << "with nothing selected an entry is not stored";
}

TEST_F(StageMgrTest, AFailedLoadToastsAndKeepsTheDocumentAndTheScreen) {
    ASSERT_TRUE(Load(1, 1, "Enter"));
    // Holding the old document keeps it alive, so an equal pointer later proves that it is the
    // same document and not a new one at a reused address.
    const std::shared_ptr<StageData> before = Doc().m_StageData;
    Engine::GameObject* object = ItemObject(0);
    ASSERT_NE(object, nullptr);
    // The JSON is cut off inside an array, so the file is found but can not be parsed.
    std::ofstream(StageDir() / "StageData1_1_Room.json") << "{\"BaseDataMap\": [1, 2";

    struct Case {
        int chapter;
        int stage;
        const char* scene;
    };
    // Three ways to fail: a scene that is not found, a file that does not parse, and a chapter and
    // stage that are not found. Each must give exactly one toast.
    for (const Case& c : {Case{1, 1, "Cellar"}, Case{1, 1, "Room"}, Case{7, 7, "Enter"}}) {
        SCOPED_TRACE(c.scene);
        tips.clear();
        EXPECT_FALSE(Load(c.chapter, c.stage, c.scene));
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_NE(tips[0].find("can not be loaded"), std::string::npos);
        EXPECT_EQ(Doc().m_StageData, before);
        EXPECT_EQ(ItemObject(0), object) << "the canvas was not rebuilt";
    }
    EXPECT_TRUE(log.Contains("StageData unreadable"))
        << "the stage folder's broken file is not replaced by the package's";
}

// The package's own 1-1 "Enter" has an item 3, which the lamp test uses, so a load that yields
// just items 0 and 1 must have read the file saved here.
TEST_F(StageMgrTest, TheStageFolderIsReadBeforeThePackage) {
    NewItems(2);
    Data().Chapter = 1;
    Data().StageID = 1;
    Data().Scene = "Enter";
    ASSERT_TRUE(Doc().SaveData());
    ASSERT_TRUE(Load(1, 1, "Enter"));
    EXPECT_EQ(Items(), (std::vector<int>{0, 1}));
}

TEST_F(StageMgrTest, TwoLoadsLeaveOneListenerPerPanelAndOneInputSystem) {
    ASSERT_TRUE(Load(1, 1, "Enter"));
    ASSERT_TRUE(Load(1, 1, "Enter"));
    int frames = 0;
    const auto token =
        EventSystem::S().Register(GEID::ShowFrameGo, [&frames](int, const EventParams&) { ++frames; });
    // Selecting an item redraws it and the redraw sends ShowFrameGo. A canvas listener left over
    // from the first load would answer too and make the count 2.
    Doc().ChoiceCurrentItem(2);
    EventSystem::S().UnRegister(GEID::ShowFrameGo, token);
    EXPECT_EQ(frames, 1) << "one canvas redraw";
    EXPECT_EQ(EditorSystemMgr::S().runningSystemList.size(), 1u);
    EXPECT_EQ(Canvas().m_GamingObjectMap.size(), Data().BaseDataMap.size());
}

TEST_F(StageMgrTest, SavingWritesTheDocumentsOwnFileAndToastsOnlyWhenWritten) {
    NewItems(1);
    Data().Chapter = 1;
    Data().StageID = 3;
    Data().Scene = "Enter";
    tips.clear();
    EXPECT_TRUE(Doc().SaveData());
    ASSERT_TRUE(fs::exists(SavedFile("StageData1_3_Enter")));
    EXPECT_EQ(tips, (std::vector<std::string>{"保存成功！"}));
    const std::string first = Vantrel::ReadTextFile(SavedFile("StageData1_3_Enter"));

    // The file name is built from the document's chapter, stage and scene at the time of the save,
    // so changing the stage redirects the next save to another file.
    Data().StageID = 4;
    Doc().AddData();
    EXPECT_TRUE(Doc().SaveData());
    EXPECT_TRUE(fs::exists(SavedFile("StageData1_4_Enter")));
    EXPECT_EQ(Vantrel::ReadTextFile(SavedFile("StageData1_3_Enter")), first)
        << "the first file keeps its content";

    // Without its folder the file can not be written, which makes the save fail after the scene
    // name has been accepted.
    fs::remove_all(StageDir());
    tips.clear();
    EXPECT_FALSE(Doc().SaveData());
    EXPECT_TRUE(tips.empty()) << "a failed write shows no toast";
    EXPECT_TRUE(log.Contains("StageData Write Failed!"));
}

TEST_F(StageMgrTest, ASceneNameThatIsNoFileNameIsRefusedBeforeTheSave) {
    NewItems(2);
    // Index 0 puts item 1 ahead of item 0 once a save sorts the items. The order 0, 1 found below
    // therefore shows that the refusal came before the sort.
    Data().BaseDataMap.at(1).SiblingIndex = 0;
    // The names cover a path upwards, both kinds of slash, a bare parent folder, and two control
    // characters, line feed and delete.
    for (const char* scene : {"../Enter", "a/b", "a\\b", "..", "Ent\ner", "\x7f"}) {
        SCOPED_TRACE(scene);
        Data().Scene = scene;
        tips.clear();
        EXPECT_FALSE(Doc().SaveData());
        EXPECT_EQ(tips.size(), 1u);
        EXPECT_EQ(Items(), (std::vector<int>{0, 1})) << "nothing was derived";
    }
    EXPECT_TRUE(fs::is_empty(StageDir()));
}

TEST_F(StageMgrTest, TheSaveDerivesFromTheDocumentsOwnStageAtlas) {
    ASSERT_TRUE(Load(1, 1, "Enter"));
    Doc().AddData();
    const int key = Doc().m_CurrentID;
    Doc().m_CurrentImageData()->AllImageDataMap.at(0).ImageName = "Key";
    // operator[] creates the entry for state 2, and its StateIndex is set next because the save
    // takes MaxStateIndex from the states the item has.
    Doc().m_CurrentImageData()->AllImageDataMap[2].ImageName = "Key";
    Doc().m_CurrentImageData()->AllImageDataMap.at(2).StateIndex = 2;
    // The document now claims stage 1-3 while the atlas loaded last is still that of 1-1. Deriving
    // from the loaded one would leave "Key" out of the answers.
    Data().StageID = 3;
    ASSERT_TRUE(Doc().SaveData());
    // Stage 1-3's atlas has "Answer_Enter_Key" and no "Answer_Enter_Letter"; 1-1's, loaded last, the reverse.
    EXPECT_EQ(Data().AnswerList, (std::vector<std::string>{"Key"}));
    EXPECT_EQ(Data().BaseDataMap.at(key).MaxStateIndex, 2);
}

TEST_F(StageMgrTest, AfterASaveTheCanvasShowsTheStatesItResetAndKeepsItsObjects) {
    ASSERT_TRUE(Load(1, 1, "Enter"));
    // The lamp (item 3) is lit at state 1.
    BaseData* lamp = &Data().BaseDataMap.at(3);
    lamp->CurrentStateIndex = 1;
    EventSystem::S().Send(GEID::UpdateGamingObject, {3});
    auto* image = ItemObject(3)->GetComponent<ImageController>();
    ASSERT_NE(image->CurrentStateData(), nullptr);
    // Copied as a string, since the controller's current state data changes with the save.
    const std::string lit = image->CurrentStateData()->ImageName;
    // Item 0 would otherwise stay in front, and the sort would have nothing to move.
    Data().BaseDataMap.at(0).SiblingIndex = 99;

    ASSERT_TRUE(Doc().SaveData());
    EXPECT_EQ(&Data().BaseDataMap.at(3), lamp) << "the sort keeps every item where it was";
    EXPECT_EQ(ItemObject(3)->GetComponent<BaseController>()->Data(), lamp);
    EXPECT_EQ(Items().back(), 0) << "sorted by sibling index";
    EXPECT_EQ(lamp->CurrentStateIndex, 0);
    EXPECT_EQ(ItemObject(3)->GetComponent<BaseController>()->CurrentState(), 0);
    EXPECT_NE(image->CurrentStateData()->ImageName, lit) << "the canvas shows state 0 again";
}

} // namespace
