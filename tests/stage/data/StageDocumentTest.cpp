/*
 * Exercises the operations that change a StageData in memory: adding and removing objects, sorting
 * them, collecting answer images, computing the highest states and resetting. Objects live in
 * BaseDataMap, and the entries of other kinds sit in separate maps under the same object id, so
 * most tests check that these maps stay in step. SetAnswerMap also depends on the global
 * IGamingStage::S, which a fixture points at a fake stage and clears again. Expected orders are
 * insertion orders, since the maps are not sorted by key.
 */
#include "stage/data/GamingStage.h"
#include "stage/data/StageData.h"

#include "engine/Console.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Returns the ids as the map is walked, which is the order Sort changes.
std::vector<int> Order(const StageData& scene) {
    std::vector<int> ids;
    for (const auto& [id, object] : scene.BaseDataMap)
        ids.push_back(id);
    return ids;
}

// Links both sides when the parent already exists, so parents must be added before their children.
// With an absent parent only parentObjectID is set, which lets a test build a broken link.
BaseData& Object(StageData& scene, int id, int sibling, int parent = -1) {
    BaseData& object = scene.BaseDataMap[id];
    object.ID = id;
    object.SiblingIndex = sibling;
    object.parentObjectID = parent;
    // The contains check matters: [] on an absent parent would create it and repair the very link
    // a test wants broken.
    if (parent != -1 && scene.BaseDataMap.contains(parent))
        scene.BaseDataMap[parent].childObjectIDList.push_back(id);
    return object;
}

TEST(StageDocumentTest, AddDataTakesTheSmallestFreeIdAboveEverySibling) {
    StageData scene;
    // An empty scene counts its highest sibling as 0, so the first object gets id 0 and sibling 1.
    EXPECT_EQ(scene.AddData(), 0);
    EXPECT_EQ(scene.BaseDataMap[0].SiblingIndex, 1);
    EXPECT_EQ(scene.AddData(), 1);
    EXPECT_EQ(scene.BaseDataMap[1].SiblingIndex, 2);

    const BaseData& added = scene.BaseDataMap[1];
    EXPECT_EQ(added.ID, 1);
    EXPECT_EQ(added.parentObjectID, -1);
    EXPECT_TRUE(added.childObjectIDList.empty());
    // A new object gets image, position and show containers with their state 0 entry, but no
    // container for clicks.
    EXPECT_EQ(scene.ImageDataMap.find(1)->second.AllImageDataMap.size(), 1u);
    EXPECT_EQ(scene.PosDataMap.find(1)->second.AllPosDataMap.find(0)->second.Scale, ArrVector3(1, 1, 1));
    EXPECT_TRUE(scene.ShowDataMap.find(1)->second.AllShowDataMap.find(0)->second.Show);
    EXPECT_FALSE(scene.ClickDataMap.contains(1));
}

TEST(StageDocumentTest, AddDataCountsNegativeSiblingsAsZero) {
    StageData scene;
    Object(scene, 0, -5);
    EXPECT_EQ(scene.AddData(), 1);
    // The highest sibling is taken as 0 at least, so the result is 0 + 1 = 1 and not -5 + 1 = -4.
    EXPECT_EQ(scene.BaseDataMap[1].SiblingIndex, 1);
}

// Ids are reused, so any entry left under a removed id would silently attach itself to the next
// object that receives it.
TEST(StageDocumentTest, RemovedIdIsReusedWithNothingLeftBehind) {
    StageData scene;
    for (int i = 0; i < 3; ++i)
        scene.AddData();
    scene.ClickDataMap[1].AllClickDataMap[0].StateIndex = 4;
    scene.ImageDataMap[1].AllImageDataMap[3].ImageName = "Old";
    scene.EndDataMap[1].StateIndex = 2;
    scene.PassSceneDataMap[1].StateIndex = 1;
    scene.EndStageDataMap[1].StateIndex = 1;
    scene.TipDataMap[1].AllTipDataMap[0].TipKey = "Clue";
    scene.CounterDataMap[1].CounterID = 1;

    scene.RemoveAt(1);
    EXPECT_EQ(Order(scene), (std::vector<int>{0, 2}));
    // Ids 0 and 2 are taken, which makes 1 the smallest free one.
    EXPECT_EQ(scene.AddData(), 1);
    EXPECT_FALSE(scene.ClickDataMap.contains(1));
    EXPECT_FALSE(scene.EndDataMap.contains(1));
    EXPECT_FALSE(scene.PassSceneDataMap.contains(1));
    EXPECT_FALSE(scene.EndStageDataMap.contains(1));
    EXPECT_FALSE(scene.TipDataMap.contains(1));
    // A surviving container would hold states 0 and 3; size 1 shows that the new object got a new
    // one.
    EXPECT_EQ(scene.ImageDataMap.find(1)->second.AllImageDataMap.size(), 1u);
    // Counters are keyed by counter id, not object id.
    EXPECT_TRUE(scene.CounterDataMap.contains(1));
}

TEST(StageDocumentTest, RemoveAtDetachesFromTheParent) {
    StageData scene;
    Object(scene, 0, 1);
    Object(scene, 1, 1, 0);
    Object(scene, 2, 2, 0);
    scene.RemoveAt(1);
    EXPECT_EQ(scene.BaseDataMap[0].childObjectIDList, (std::vector<int>{2}));
}

TEST(StageDocumentTest, RemoveAtReportsAMissingParentAndRemovesAllTheSame) {
    std::vector<std::string> errors;
    // The sink captures a local vector by reference, so it must not outlive this test.
    Engine::SetConsoleSink([&](Engine::ConsoleLevel level, std::string_view text) {
        if (level == Engine::ConsoleLevel::Error) errors.emplace_back(text);
    });
    StageData scene;
    Object(scene, 4, 1, 9);
    scene.ShowDataMap[4];
    scene.RemoveAt(4);
    // Removed before the checks, because a failing ASSERT returns at once and would leave the sink
    // pointing at a destroyed vector.
    Engine::SetConsoleSink(nullptr);
    EXPECT_TRUE(scene.BaseDataMap.empty());
    EXPECT_TRUE(scene.ShowDataMap.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("父物体ID不存在。"), std::string::npos);
}

// Entries are removed by id even when BaseDataMap has no such object, which clears orphaned data.
TEST(StageDocumentTest, RemoveAtOfAMissingObjectStillRemovesItsEntries) {
    StageData scene;
    scene.DragDataMap[6];
    scene.AudioDataMap[6];
    scene.RemoveAt(6);
    EXPECT_TRUE(scene.DragDataMap.empty());
    EXPECT_TRUE(scene.AudioDataMap.empty());
}

struct SortCase {
    const char* name;
    // id, sibling, parent; in BaseDataMap order.
    std::vector<std::array<int, 3>> objects;
    std::vector<int> expected;
};

class StageSortTest : public ::testing::TestWithParam<SortCase> {};

// Objects are ordered by generation, then by sibling within the whole generation, not per parent.
// In GenerationsSortAcrossParents the children 2 (sibling 9) and 3 (sibling 4) have different
// parents, yet 3 comes first, giving 0, 1, 3, 2, 4. Equal siblings keep their map order, and
// objects that no root leads to go last, so a loop of parents still ends.
TEST_P(StageSortTest, ParentsComeFirstAndLiveStatesReset) {
    StageData scene;
    std::map<int, const BaseData*> addresses;
    for (const auto& [id, sibling, parent] : GetParam().objects) {
        BaseData& object = scene.BaseDataMap[id];
        object.ID = id;
        object.SiblingIndex = sibling;
        object.parentObjectID = parent;
        object.CurrentStateIndex = 3;
        // Taken while later objects are still being added, so the map must keep its elements in
        // place during insertion as well as during Sort.
        addresses[id] = &object;
    }
    // Sort resets the live state of the objects only; the one in a click container must stay at 5.
    scene.ClickDataMap[GetParam().objects.front()[0]].CurrentStateIndex = 5;

    scene.Sort();
    EXPECT_EQ(Order(scene), GetParam().expected);
    for (const auto& [id, object] : scene.BaseDataMap) {
        EXPECT_EQ(object.CurrentStateIndex, 0) << id;
        // Tree rows and canvas objects hold the objects across a save.
        EXPECT_EQ(&object, addresses[id]) << id;
    }
    EXPECT_EQ(scene.ClickDataMap[GetParam().objects.front()[0]].CurrentStateIndex, 5);
}

// A = 0, B = 1, C = 2, D = 3.
INSTANTIATE_TEST_SUITE_P(
    Scenes, StageSortTest,
    ::testing::Values(
        SortCase{"RootsAndChildrenBySibling", {{0, 2, -1}, {1, 1, -1}, {2, 1, 0}, {3, 5, 1}}, {1, 0, 2, 3}},
        SortCase{"ChildBeforeParent", {{2, 1, 1}, {1, 1, 0}, {0, 1, -1}}, {0, 1, 2}},
        SortCase{"EqualSiblingsKeepMapOrder", {{3, 1, -1}, {1, 1, -1}, {2, 0, -1}}, {2, 3, 1}},
        SortCase{"GenerationsSortAcrossParents",
                 {{0, 1, -1}, {1, 2, -1}, {2, 9, 0}, {3, 4, 1}, {4, 1, 3}},
                 {0, 1, 3, 2, 4}},
        SortCase{"MissingParentGoesLast", {{5, 0, 42}, {0, 3, -1}, {1, 1, 0}}, {0, 1, 5}},
        SortCase{"LoopOfParentsGoesLast", {{1, 2, 2}, {2, 1, 1}, {0, 7, -1}}, {0, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class FakeStage : public IGamingStage {
public:
    // The transparent comparator lets contains() take a string_view directly, without building a
    // string.
    std::set<std::string, std::less<>> stageSprites;
    std::set<std::string, std::less<>> packageSprites;

    std::string CurScene() const override { return "Enter"; }
    std::shared_ptr<StageData> CurStageData() const override { return nullptr; }
    bool StageAtlasHas(std::string_view sprite) const override { return stageSprites.contains(sprite); }
    bool PackageAtlasHas(std::string_view sprite) const override { return packageSprites.contains(sprite); }
};

class StageAnswerMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The global holds a plain pointer to a fixture member, so TearDown has to clear it before
        // that member is destroyed.
        IGamingStage::S = &stage;
        scene.Chapter = 1;
        scene.StageID = 2;
        scene.Scene = "Enter";
        scene.ImageDataMap[0].AllImageDataMap[0].ImageName = "Cup";
        scene.ImageDataMap[0].AllImageDataMap[1].ImageName = "Key";
        scene.ImageDataMap[0].AllImageDataMap[2].ImageName = "Key";
        scene.ImageDataMap[1].AllImageDataMap[0].ImageName = "Coin";
        scene.ImageDataMap[1].AllImageDataMap[1].ImageName = "Lamp";
        // The old contents show that SetAnswerMap replaces both lists instead of appending to
        // them.
        scene.AnswerList = {"Stale"};
        scene.PackageList = {"Stale"};
    }
    void TearDown() override { IGamingStage::S = nullptr; }

    FakeStage stage;
    StageData scene;
};

// Answer sprites are named Answer_scene_image and package sprites chapter_stage_image, so the
// sprites for Room and for 2_1 do not match. Key is used by two states but listed once, and it
// precedes Coin because object 0 comes before object 1.
TEST_F(StageAnswerMapTest, ListsEachImageWithASpriteOnceInMapOrder) {
    stage.stageSprites = {"Answer_Enter_Key", "Answer_Enter_Coin", "Answer_Room_Cup"};
    stage.packageSprites = {"1_2_Lamp", "1_2_Cup", "2_1_Coin"};
    scene.SetAnswerMap();
    EXPECT_EQ(scene.AnswerList, (std::vector<std::string>{"Key", "Coin"}));
    EXPECT_EQ(scene.PackageList, (std::vector<std::string>{"Cup", "Lamp"}));
}

// Without a stage no sprite can be looked up, yet the old lists are still cleared.
TEST_F(StageAnswerMapTest, NoStageListsNothing) {
    IGamingStage::S = nullptr;
    scene.SetAnswerMap();
    EXPECT_TRUE(scene.AnswerList.empty());
    EXPECT_TRUE(scene.PackageList.empty());
}

TEST(StageMaxStateTest, HighestStateOfTheCountedKinds) {
    StageData scene;
    for (int id = 0; id < 5; ++id)
        scene.BaseDataMap[id].ID = id;
    // A leftover value that is too high: the maximum is computed afresh, so object 0 drops from 9
    // to 0.
    scene.BaseDataMap[0].MaxStateIndex = 9;
    // Object 0 has only audio and other kinds that do not count.
    scene.AudioDataMap[0].AllAudioDataMap[3].StateIndex = 3;
    scene.PackageDataMap[0].AllPackageDataMap[4].StateIndex = 4;
    scene.PassSceneDataMap[0].StateIndex = 5;
    scene.EndStageDataMap[0].StateIndex = 6;
    scene.PasswordParentDataMap[0];
    // Object 1: data-index entries with their own states.
    scene.ClickDataMap[1].AllClickDataMap[0].StateIndex = 2;
    // The state counts, not the key: the entry under 7 contributes 4, and object 1 gets max(2, 4)
    // = 4.
    scene.TweenDataMap[1].AllTweenDataMap[7].StateIndex = 4;
    // Object 2: the single end entry.
    scene.EndDataMap[2].StateIndex = 6;
    scene.ImageDataMap[2].AllImageDataMap[1].StateIndex = 1;
    // Object 3: only negative states.
    scene.JumpSceneDataMap[3].AllJumpSceneMap[-1].StateIndex = -1;
    // Object 4: a tip entry.
    scene.TipDataMap[4].AllTipDataMap[8].StateIndex = 8;

    scene.SetMaxStateIndex();
    std::vector<int> max;
    for (const auto& [id, object] : scene.BaseDataMap)
        max.push_back(object.MaxStateIndex);
    // Object 3 gives 0 because its only counted state is -1 and the result never falls below 0.
    EXPECT_EQ(max, (std::vector<int>{0, 4, 6, 0, 8}));
}

// Reset is partial: pass-scene, end-stage and counter entries, PackageList and CallbackData stay,
// while AnswerList is emptied along with the objects.
TEST(StageResetTest, EmptiesObjectsAndEntriesButKeepsSceneFields) {
    StageData scene;
    scene.Chapter = 2;
    scene.StageID = 3;
    scene.Scene = "Room";
    scene.CallbackData.TriggerID = 4;
    scene.AddData();
    scene.ClickDataMap[0];
    scene.EndDataMap[0];
    scene.PassSceneDataMap[0];
    scene.EndStageDataMap[0];
    scene.CounterDataMap[1];
    scene.AnswerList = {"Key"};
    scene.PackageList = {"Key"};

    scene.Reset();
    EXPECT_TRUE(scene.BaseDataMap.empty());
    EXPECT_TRUE(scene.ClickDataMap.empty());
    EXPECT_TRUE(scene.ImageDataMap.empty());
    EXPECT_TRUE(scene.EndDataMap.empty());
    EXPECT_TRUE(scene.AnswerList.empty());
    EXPECT_EQ(scene.PassSceneDataMap.size(), 1u);
    EXPECT_EQ(scene.EndStageDataMap.size(), 1u);
    EXPECT_EQ(scene.CounterDataMap.size(), 1u);
    EXPECT_EQ(scene.PackageList, (std::vector<std::string>{"Key"}));
    EXPECT_EQ(scene.CallbackData.TriggerID, 4);
    EXPECT_EQ(scene.Scene, "Room");
}

// Keys added as 3, 1 must stay in that order, so a caller cannot rely on this call to sort by key.
TEST(StageDictionarySortTest, LeavesTheMapOrder) {
    StageData scene;
    scene.BaseDataMap[3];
    scene.BaseDataMap[1];
    scene.DictionarySort(scene.BaseDataMap);
    EXPECT_EQ(Order(scene), (std::vector<int>{3, 1}));
}

} // namespace
