/*
 * Edits and prepares the data of one scene, where an object is an id that ties together entries in
 * many maps, one map per kind of behaviour. BaseDataMap decides which objects exist and holds
 * their parents, order and states; the other maps add what an object can do. AddData and RemoveAt
 * keep these maps in step, SetMaxStateIndex and SetAnswerMap derive values from them, and Sort
 * rearranges BaseDataMap. ToJson and FromJson convert the whole scene to and from text.
 */
#include "stage/data/StageData.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "core/utility/Json.h"
#include "stage/data/GamingStage.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Keeps the order of first appearance, which a set would not promise.
template <class T> void AppendOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The larger of `max` and the StateIndex of every entry of the object's container in `map`.
template <class Map, class Member> void RaiseToStates(int& max, const Map& map, Member entries, int id) {
    const auto found = map.find(id);
    if (found == map.end()) return;
    // The member pointer selects the container's inner map, so one template serves containers
    // whose maps have different names. An object without an entry of this kind leaves `max` as it
    // was.
    for (const auto& [key, entry] : found->second.*entries)
        max = std::max(max, entry.StateIndex);
}

} // namespace

int StageData::AddData() {
    int id = 0;
    // Takes the smallest free id: with 0, 1 and 3 in use the new object gets 2. The id of a
    // removed object can therefore be given out again.
    while (BaseDataMap.contains(id))
        ++id;
    int sibling = 0;
    // The new object goes behind all others: SiblingIndex values 1 and 4 lead to 5, and the first
    // object of an empty scene gets 1.
    for (const auto& [key, data] : BaseDataMap)
        sibling = std::max(sibling, data.SiblingIndex);

    BaseData data;
    data.ID = id;
    data.SiblingIndex = sibling + 1;
    BaseDataMap.emplace(id, std::move(data));
    // A new object starts with empty image, position and show data. Assigning replaces an entry
    // that might still be stored under a reused id.
    ImageDataMap.insert_or_assign(id, AllImageData{});
    PosDataMap.insert_or_assign(id, AllPosData{});
    ShowDataMap.insert_or_assign(id, AllShowData{});
    return id;
}

// Removes one object and its entry in the parent's child list; its own children stay in the scene.
void StageData::RemoveAt(int id) {
    if (const auto found = BaseDataMap.find(id); found != BaseDataMap.end()) {
        const int parent = found->second.parentObjectID;
        // A parent of -1 marks a top-level object, which is in no child list.
        if (parent != -1) {
            if (const auto parentData = BaseDataMap.find(parent); parentData != BaseDataMap.end()) {
                auto& children = parentData->second.childObjectIDList;
                if (const auto child = std::find(children.begin(), children.end(), id);
                    child != children.end())
                    children.erase(child);
            } else {
                // A missing parent is only logged, and the removal goes on.
                Vantrel::Log::E("父物体ID不存在。");
            }
        }
        BaseDataMap.erase(id);
    }
    // The other maps have to drop the id as well: AddData can hand it out again, and a leftover
    // entry would then attach itself to the new object.
    ClickDataMap.erase(id);
    DragDataMap.erase(id);
    ImageDataMap.erase(id);
    PosDataMap.erase(id);
    ShowDataMap.erase(id);
    TriggerOtherDataMap.erase(id);
    AcceptTriggeDataMap.erase(id);
    CtrlOperateDataMap.erase(id);
    TimeCtrlDataMap.erase(id);
    TweenDataMap.erase(id);
    PasswordParentDataMap.erase(id);
    PasswordChildDataMap.erase(id);
    AudioDataMap.erase(id);
    EndDataMap.erase(id);
    LockAllOperateDataMap.erase(id);
    TriggerCounterDataMap.erase(id);
    JudgeJumpDataMap.erase(id);
    EffectDataMap.erase(id);
    JumpSceneDataMap.erase(id);
    DialogueDataMap.erase(id);
    PackageDataMap.erase(id);
    AreaCheckDataMap.erase(id);
    TipDataMap.erase(id);
    PassSceneDataMap.erase(id);
    EndStageDataMap.erase(id);
}

// Rebuilds both lists from the image names used in any state. The atlases of the stage being
// played decide which names count, so without a stage both lists end up empty.
void StageData::SetAnswerMap() {
    AnswerList.clear();
    PackageList.clear();
    const IGamingStage* stage = IGamingStage::S;
    if (stage == nullptr) return;
    // The atlas is asked for a composed name, but the list stores the plain one: in scene S1, the
    // image key is looked up as Answer_S1_key and stored as key.
    for (const auto& [id, images] : ImageDataMap)
        for (const auto& [state, image] : images.AllImageDataMap)
            if (stage->StageAtlasHas("Answer_" + Scene.value_or("") + "_" + image.ImageName))
                AppendOnce(AnswerList, image.ImageName);
    // The same search in the inventory atlas, whose names begin with the stage: image key in
    // chapter 1, stage 2 is looked up as 1_2_key.
    for (const auto& [id, images] : ImageDataMap)
        for (const auto& [state, image] : images.AllImageDataMap)
            if (stage->PackageAtlasHas(Vantrel::Format("{0}_{1}_{2}", Chapter, StageID, image.ImageName)))
                AppendOnce(PackageList, image.ImageName);
}

// Stores in each object the highest StateIndex among its behaviours. An object with image states 0
// to 2 and a tween for state 4 gets 4; one without entries gets 0.
void StageData::SetMaxStateIndex() {
    for (auto& [id, data] : BaseDataMap) {
        int max = 0;
        RaiseToStates(max, ClickDataMap, &AllClickData::AllClickDataMap, id);
        RaiseToStates(max, DragDataMap, &AllDragData::AllDragDataMap, id);
        RaiseToStates(max, ImageDataMap, &AllImageData::AllImageDataMap, id);
        RaiseToStates(max, PosDataMap, &AllPosData::AllPosDataMap, id);
        RaiseToStates(max, ShowDataMap, &AllShowData::AllShowDataMap, id);
        RaiseToStates(max, TriggerOtherDataMap, &AllTriggerOtherData::AllTriggerOtherDataMap, id);
        RaiseToStates(max, AcceptTriggeDataMap, &AllAcceptTriggeData::AllAcceptTriggerDataMap, id);
        RaiseToStates(max, CtrlOperateDataMap, &AllCtrlOperateData::AllCtrlOperateDataMap, id);
        RaiseToStates(max, TimeCtrlDataMap, &AllTimeCtrlData::AllTimeCtrlDataMap, id);
        RaiseToStates(max, TweenDataMap, &AllTweenData::AllTweenDataMap, id);
        // An object has a single end entry here and not a container of entries, so it is compared
        // directly.
        if (const auto end = EndDataMap.find(id); end != EndDataMap.end())
            max = std::max(max, end->second.StateIndex);
        RaiseToStates(max, LockAllOperateDataMap, &AllLockAllOperateData::AllLockAllOperateDataMap, id);
        RaiseToStates(max, TriggerCounterDataMap, &AllTriggerCounterData::AllTriggerCounterDataMap, id);
        RaiseToStates(max, JudgeJumpDataMap, &AllJudgeJumpData::AllJudgeJumpDataMap, id);
        RaiseToStates(max, EffectDataMap, &AllEffectData::AllEffectDataMap, id);
        RaiseToStates(max, JumpSceneDataMap, &AllJumpSceneData::AllJumpSceneMap, id);
        RaiseToStates(max, DialogueDataMap, &AllDialogueData::AllDialogueMap, id);
        RaiseToStates(max, AreaCheckDataMap, &AllAreaCheckData::AllAreaCheckDataMap, id);
        RaiseToStates(max, TipDataMap, &AllTipData::AllTipDataMap, id);
        data.MaxStateIndex = max;
    }
}

// Orders the objects level by level, so that a parent comes before its children, and within a
// level by SiblingIndex. Example: top-level objects 1 and 2 have SiblingIndex 2 and 1, and object
// 3 is a child of 1; the result is 2, 1, 3.
void StageData::Sort() {
    std::vector<int> placed;
    std::unordered_set<int> placedIds;
    std::vector<int> remaining;
    for (const auto& [id, data] : BaseDataMap)
        remaining.push_back(id);

    const auto bySibling = [this](int a, int b) {
        return BaseDataMap.find(a)->second.SiblingIndex < BaseDataMap.find(b)->second.SiblingIndex;
    };
    // Moves the remaining objects that `take` picks, in map order, to the end of `placed` by SiblingIndex.
    const auto place = [&](auto take) {
        std::vector<int> picked;
        std::vector<int> kept;
        for (int id : remaining)
            (take(BaseDataMap.find(id)->second) ? picked : kept).push_back(id);
        // The stable sort leaves objects with equal SiblingIndex in their map order.
        std::stable_sort(picked.begin(), picked.end(), bySibling);
        for (int id : picked) {
            placed.push_back(id);
            placedIds.insert(id);
        }
        remaining = std::move(kept);
        // Tells the loop below whether this pass placed anything.
        return !picked.empty();
    };

    place([](const BaseData& data) { return data.parentObjectID == -1; });
    for (;;) {
        const std::unordered_set<int> before = placedIds;
        // Each pass places the children of the objects placed so far. Because every successful
        // pass shortens `remaining`, the loop ends, even when parents form a cycle.
        if (!place([&before](const BaseData& data) { return before.contains(data.parentObjectID); })) break;
    }
    // What is left has a parent that does not exist or is part of a parent cycle. It goes last, so
    // no object is missing from `placed`.
    place([](const BaseData&) { return true; });

    // Reordered in place: every object keeps its address.
    for (int id : placed) {
        // `placed` holds each id once, so moving the objects to the back one after another leaves
        // the map in exactly that order. Sorting also returns each object to state 0.
        BaseDataMap.at(id).CurrentStateIndex = 0;
        BaseDataMap.move_to_back(id);
    }
}

void StageData::Reset() {
    BaseDataMap.clear();
    ClickDataMap.clear();
    DragDataMap.clear();
    ImageDataMap.clear();
    PosDataMap.clear();
    ShowDataMap.clear();
    TriggerOtherDataMap.clear();
    AcceptTriggeDataMap.clear();
    CtrlOperateDataMap.clear();
    TimeCtrlDataMap.clear();
    TweenDataMap.clear();
    PasswordParentDataMap.clear();
    PasswordChildDataMap.clear();
    AudioDataMap.clear();
    EndDataMap.clear();
    LockAllOperateDataMap.clear();
    TriggerCounterDataMap.clear();
    JudgeJumpDataMap.clear();
    EffectDataMap.clear();
    JumpSceneDataMap.clear();
    DialogueDataMap.clear();
    PackageDataMap.clear();
    AreaCheckDataMap.clear();
    TipDataMap.clear();
    AnswerList.clear();
}

std::string StageData::ToJson() const {
    return Vantrel::ToJson(*this);
}

std::shared_ptr<StageData> StageData::FromJson(std::string_view text) {
    // Blank text means there is no scene and gives null without a log entry, unlike text that
    // cannot be read.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
    try {
        // A JSON null also stands for no scene and must not become an empty StageData.
        if (Vantrel::HoldsOnlyNull(text)) return nullptr;
        auto data = std::make_shared<StageData>();
        Vantrel::FromJson(*data, text);
        // Reached only after the whole text was read; when reading throws a JsonError, the partly
        // filled object is dropped and the caller gets null.
        return data;
    } catch (const Vantrel::JsonError& e) {
        Vantrel::Log::E("StageData unreadable: {0}", e.what());
        return nullptr;
    }
}
