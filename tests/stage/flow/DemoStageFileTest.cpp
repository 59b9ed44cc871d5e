// The demo chapter as written: every scene file of every stage reads, its links point at objects and scenes
// that exist, every sprite it shows was requested from its stage's art, each stage of the table has its
// scenes on disk, and together the stages use every kind of behaviour.
#include "stage/data/StageData.h"
#include "stage/flow/DemoContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using DemoContent::ReadText;
using DemoContent::StageFiles;

fs::path Content() {
    return DemoContent::Folder();
}

// The sprites every art request file asks for, by atlas.
const std::map<std::string, std::set<std::string>>& RequestedSprites() {
    // The lambda runs on the first call only, so the request files are parsed once for the whole
    // run. Each call returns the same map, which lets a test compare an iterator from one call
    // with end() from another and keep a reference to a set.
    static const std::map<std::string, std::set<std::string>> names = [] {
        std::map<std::string, std::set<std::string>> out;
        for (const auto& file : fs::directory_iterator(Content() / "art" / "requests")) {
            const auto request = nlohmann::json::parse(ReadText(file.path()));
            for (const auto& sprite : request["sprites"])
                out[sprite["atlas"].get<std::string>()].insert(sprite["name"].get<std::string>());
        }
        return out;
    }();
    return names;
}

std::shared_ptr<StageData> Load(const std::string& stem) {
    return StageData::FromJson(ReadText(Content() / "stages" / (stem + ".json")));
}

// The scenes of the stage as found on disk.
std::map<std::string, std::shared_ptr<StageData>> ScenesOf(int chapter, int stage) {
    std::map<std::string, std::shared_ptr<StageData>> out;
    // The closing underscore keeps stage numbers apart: "StageData1_1_" matches
    // "StageData1_1_Room" but not "StageData1_10_Room".
    const std::string prefix = "StageData" + std::to_string(chapter) + "_" + std::to_string(stage) + "_";
    // The key is what follows the prefix, so "StageData1_1_Room" is stored under "Room". A scene
    // that loads as null still gets its entry, so callers must test the pointer as well as the
    // key.
    for (const std::string& stem : StageFiles())
        if (stem.starts_with(prefix)) out[stem.substr(prefix.size())] = Load(stem);
    return out;
}

// The parameter is a file stem without folder or extension, as Load expects it.
class DemoStageFile : public ::testing::TestWithParam<std::string> {};

TEST_P(DemoStageFile, LinksSpritesAndJumpsAreConsistent) {
    const auto scene = Load(GetParam());
    // Fatal, because all the checks below dereference the scene.
    ASSERT_NE(scene, nullptr);
    const std::string name = scene->Scene.value_or("");
    // Chapter 1, stage 1, scene "Enter" must sit in StageData1_1_Enter. The link checks rely on
    // this: siblings are keyed by file name but looked up by the scene name stored inside.
    EXPECT_EQ(GetParam(), "StageData" + std::to_string(scene->Chapter) + "_" +
                              std::to_string(scene->StageID) + "_" + name)
        << "the file is named by its own chapter, stage and scene";
    const auto siblings = ScenesOf(scene->Chapter, scene->StageID);
    // All scenes of a stage share one atlas, so a sprite requested for another stage's atlas does
    // not count here.
    const auto atlas = RequestedSprites().find("StageAtlas" + std::to_string(scene->Chapter) + "_" +
                                               std::to_string(scene->StageID));
    // Must stop the test, since the next line dereferences the iterator.
    ASSERT_NE(atlas, RequestedSprites().end());
    const std::set<std::string>& sprites = atlas->second;
    auto exists = [&](int id) { return scene->BaseDataMap.find(id) != scene->BaseDataMap.end(); };
    // An empty scene name means the scene under test. A sibling that failed to load counts as
    // lacking the object, so the link is reported instead of crashing the test.
    auto existsIn = [&](const std::string& other, int id) {
        const auto found = siblings.find(other.empty() ? name : other);
        return found != siblings.end() && found->second &&
               found->second->BaseDataMap.find(id) != found->second->BaseDataMap.end();
    };

    // Objects are looked up by map key, so the ID inside has to agree with it. A parent of -1
    // marks a top-level object and is not looked up.
    for (const auto& [id, base] : scene->BaseDataMap) {
        EXPECT_EQ(base.ID, id);
        if (base.parentObjectID != -1) {
            EXPECT_TRUE(exists(base.parentObjectID)) << id;
        }
    }
    // A state with an empty image name shows no picture and needs no request.
    for (const auto& [id, all] : scene->ImageDataMap) {
        EXPECT_TRUE(exists(id));
        for (const auto& [state, image] : all.AllImageDataMap)
            if (!image.ImageName.empty()) {
                EXPECT_TRUE(sprites.contains(image.ImageName)) << image.ImageName;
            }
    }
    if (scene->CallbackData.TriggerID != -1) {
        EXPECT_TRUE(exists(scene->CallbackData.TriggerID));
    }
    // These links may reach into another scene of the stage, so they go through existsIn; parents,
    // the callback trigger and drag targets must be in this scene.
    for (const auto& [id, all] : scene->TriggerOtherDataMap)
        for (const auto& [index, link] : all.AllTriggerOtherDataMap)
            EXPECT_TRUE(existsIn(link.Scene, link.TriggerID)) << id << " links to " << link.TriggerID;
    for (const auto& [id, all] : scene->DragDataMap)
        for (const auto& [index, drag] : all.AllDragDataMap)
            if (drag.TargetID != -1) {
                EXPECT_TRUE(exists(drag.TargetID)) << id << " drops on " << drag.TargetID;
            }
    for (const auto& [id, all] : scene->JumpSceneDataMap)
        for (const auto& [state, jump] : all.AllJumpSceneMap) {
            // Siblings hold only this chapter and stage, so a jump to another stage's scene fails
            // here, and so does a jump back to the scene itself.
            const std::string target = jump.Scene.value_or("");
            EXPECT_TRUE(siblings.contains(target)) << target;
            EXPECT_NE(target, name);
        }
    for (const auto& [id, lock] : scene->PasswordParentDataMap) {
        // Only the lengths are compared: three children need three answers, whatever their order.
        EXPECT_EQ(lock.ChildList.size(), lock.AnswerList.size());
        for (int child : lock.ChildList) {
            // Checked before the lookup below, because operator[] on a map would quietly add a
            // default entry for a missing child.
            ASSERT_NE(scene->PasswordChildDataMap.find(child), scene->PasswordChildDataMap.end()) << child;
            const auto& wheel = scene->PasswordChildDataMap[child];
            EXPECT_TRUE(sprites.contains(wheel.FirstIamge.value_or("")));
            EXPECT_TRUE(sprites.contains(wheel.LastIamge.value_or("")));
        }
        for (const std::string& answer : lock.AnswerList)
            EXPECT_TRUE(sprites.contains(answer)) << answer;
    }
    // Answers are stored without their prefix: "Key" in scene "Room" needs the sprite
    // "Answer_Room_Key".
    for (const std::string& answer : scene->AnswerList)
        EXPECT_TRUE(sprites.contains("Answer_" + name + "_" + answer)) << answer;
    // A found item must leave the scene: it needs a visibility entry to hide by.
    for (const auto& [id, all] : scene->ClickDataMap)
        for (const auto& [index, click] : all.AllClickDataMap)
            if (click.SelfTargetState == -1) {
                EXPECT_TRUE(scene->ShowDataMap.contains(id)) << id;
            }
}

// The folder is listed while tests are being registered, so a new stage file gets its own test
// with no edit here. The stem becomes part of the test name, so it must keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, DemoStageFile, ::testing::ValuesIn(StageFiles()),
                         [](const auto& info) { return info.param; });

// Every stage row of the table names two or more scenes, each with its file.
TEST(DemoChapter, EveryStageHasItsScenesOnDisk) {
    const auto rows = nlohmann::json::parse(ReadText(Content() / "tables" / "Stage_en.json"));
    // Keeps a nearly empty table from passing simply because the loop has little to check.
    ASSERT_GE(rows.size(), 4u);
    for (const auto& row : rows) {
        const int chapter = row["Chapter"].get<int>();
        const int stage = row["Stage"].get<int>();
        const auto scenes = ScenesOf(chapter, stage);
        std::string list = row["Scene"].get<std::string>();
        std::vector<std::string> named;
        // Splits the list at semicolons. "Enter;Room" has length 10: at 0 the end is 5 and gives
        // "Enter", at 6 no semicolon is left, so the end is 10 and gives "Room", then 11 ends the
        // loop. Because of the <=, a trailing semicolon yields an empty name, which the file check
        // below then looks up too.
        for (size_t at = 0; at <= list.size();) {
            const size_t end = std::min(list.find(';', at), list.size());
            named.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        EXPECT_GE(named.size(), 2u) << chapter << "-" << stage;
        // Checked one way only: a scene file that the row does not name passes.
        for (const std::string& scene : named)
            EXPECT_TRUE(scenes.contains(scene)) << chapter << "-" << stage << " " << scene;
    }
}

// Together the stages of the chapter use every kind of behaviour a stage file can hold.
TEST(DemoChapter, UsesEveryBehaviourKind) {
    std::set<std::string> used;
    for (const std::string& stem : StageFiles()) {
        // Reads the raw JSON instead of StageData so that the keys can be collected by their
        // spelling in the file. Empty maps and lists are left out, since writing one uses no
        // behaviour.
        const auto file = nlohmann::json::parse(ReadText(Content() / "stages" / (stem + ".json")));
        for (const auto& [key, value] : file.items())
            if ((value.is_object() || value.is_array()) && !value.empty()) used.insert(key);
    }
    // A new kind of behaviour is covered only once its key is added here, spelled as in the stage
    // files.
    for (const char* kind : {"ClickDataMap",
                             "DragDataMap",
                             "PackageDataMap",
                             "ShowDataMap",
                             "PosDataMap",
                             "ImageDataMap",
                             "TriggerOtherDataMap",
                             "CtrlOperateDataMap",
                             "TimeCtrlDataMap",
                             "TweenDataMap",
                             "PasswordParentDataMap",
                             "PasswordChildDataMap",
                             "AudioDataMap",
                             "EndDataMap",
                             "LockAllOperateDataMap",
                             "TriggerCounterDataMap",
                             "JudgeJumpDataMap",
                             "EffectDataMap",
                             "JumpSceneDataMap",
                             "DialogueDataMap",
                             "AcceptTriggeDataMap",
                             "AreaCheckDataMap",
                             "EndStageDataMap",
                             "PassSceneDataMap",
                             "TipDataMap",
                             "CounterDataMap",
                             "AnswerList",
                             "PackageList"})
        EXPECT_TRUE(used.contains(kind)) << kind;
}

TEST(DemoChapter, TheStudyOfTheFirstStageHoldsItsEndASkipAndALock) {
    // The exact counts tie this test to one authored scene: a second lock in the room fails it
    // even if the stage still plays.
    const auto room = Load("StageData1_1_Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->EndStageDataMap.size(), 1u);
    EXPECT_EQ(room->PassSceneDataMap.size(), 1u);
    EXPECT_EQ(room->PasswordParentDataMap.size(), 1u);
    EXPECT_FALSE(room->DragDataMap.empty());
}

} // namespace
