#pragma once
// One scene of a stage: its objects by id, their behaviour entries per kind, its counters, its
// completion link and the images that are items to find or inventory items. The content of one
// stage scene file, and the editing operations the stage editor applies before writing one.
#include "core/collections/OrderedMap.h"
#include "stage/data/BaseData.h"
#include "stage/data/BehaviourContainers.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class StageData : public IStageData {
public:
    TriggerOtherData CallbackData;
    Vantrel::OrderedMap<int, BaseData> BaseDataMap;
    Vantrel::OrderedMap<int, AllClickData> ClickDataMap;
    Vantrel::OrderedMap<int, AllDragData> DragDataMap;
    Vantrel::OrderedMap<int, AllImageData> ImageDataMap;
    Vantrel::OrderedMap<int, AllPosData> PosDataMap;
    Vantrel::OrderedMap<int, AllShowData> ShowDataMap;
    Vantrel::OrderedMap<int, AllTriggerOtherData> TriggerOtherDataMap;
    Vantrel::OrderedMap<int, AllAcceptTriggeData> AcceptTriggeDataMap;
    Vantrel::OrderedMap<int, AllCtrlOperateData> CtrlOperateDataMap;
    Vantrel::OrderedMap<int, AllTimeCtrlData> TimeCtrlDataMap;
    Vantrel::OrderedMap<int, AllTweenData> TweenDataMap;
    Vantrel::OrderedMap<int, PasswordParentData> PasswordParentDataMap;
    Vantrel::OrderedMap<int, PasswordChildData> PasswordChildDataMap;
    Vantrel::OrderedMap<int, AllAudioData> AudioDataMap;
    Vantrel::OrderedMap<int, EndData> EndDataMap;
    Vantrel::OrderedMap<int, AllLockAllOperateData> LockAllOperateDataMap;
    Vantrel::OrderedMap<int, AllTriggerCounterData> TriggerCounterDataMap;
    Vantrel::OrderedMap<int, AllJudgeJumpData> JudgeJumpDataMap;
    Vantrel::OrderedMap<int, AllEffectData> EffectDataMap;
    Vantrel::OrderedMap<int, AllJumpSceneData> JumpSceneDataMap;
    Vantrel::OrderedMap<int, AllDialogueData> DialogueDataMap;
    Vantrel::OrderedMap<int, CounterData> CounterDataMap;
    Vantrel::OrderedMap<int, AllPackageData> PackageDataMap;
    Vantrel::OrderedMap<int, AllAreaCheckData> AreaCheckDataMap;
    Vantrel::OrderedMap<int, PassSceneData> PassSceneDataMap;
    Vantrel::OrderedMap<int, EndStageData> EndStageDataMap;
    Vantrel::OrderedMap<int, AllTipData> TipDataMap;
    std::vector<std::string> AnswerList;
    std::vector<std::string> PackageList;

    // Adds a root object under the smallest free id, above every other object; returns the id.
    int AddData();
    // Removes the object and every behaviour entry under its id (also when the object is missing).
    void RemoveAt(int id);
    // Rebuilds AnswerList and PackageList from the atlases of the stage being played.
    void SetAnswerMap();
    // Recomputes every object's MaxStateIndex.
    void SetMaxStateIndex();
    // Reorders BaseDataMap parents first, siblings by SiblingIndex, and sets every live state to 0. Every
    // object stays at its address.
    void Sort();
    // Empties the objects, their behaviour entries (skip-scene and end-of-stage ones excepted) and
    // AnswerList.
    void Reset();
    // Leaves the map in its insertion order; kept for the editor's interface.
    template <class T> void DictionarySort(const Vantrel::OrderedMap<int, T>&) {}

    // The stage scene file text of this scene.
    std::string ToJson() const;
    // A scene read from stage scene file text; null when the text is empty or holds no object.
    static std::shared_ptr<StageData> FromJson(std::string_view text);

    template <class V> void Fields(V& v) {
        v("CallbackData", CallbackData);
        v("BaseDataMap", BaseDataMap);
        v("ClickDataMap", ClickDataMap);
        v("DragDataMap", DragDataMap);
        v("ImageDataMap", ImageDataMap);
        v("PosDataMap", PosDataMap);
        v("ShowDataMap", ShowDataMap);
        v("TriggerOtherDataMap", TriggerOtherDataMap);
        v("AcceptTriggeDataMap", AcceptTriggeDataMap);
        v("CtrlOperateDataMap", CtrlOperateDataMap);
        v("TimeCtrlDataMap", TimeCtrlDataMap);
        v("TweenDataMap", TweenDataMap);
        v("PasswordParentDataMap", PasswordParentDataMap);
        v("PasswordChildDataMap", PasswordChildDataMap);
        v("AudioDataMap", AudioDataMap);
        v("EndDataMap", EndDataMap);
        v("LockAllOperateDataMap", LockAllOperateDataMap);
        v("TriggerCounterDataMap", TriggerCounterDataMap);
        v("JudgeJumpDataMap", JudgeJumpDataMap);
        v("EffectDataMap", EffectDataMap);
        v("JumpSceneDataMap", JumpSceneDataMap);
        v("DialogueDataMap", DialogueDataMap);
        v("CounterDataMap", CounterDataMap);
        v("PackageDataMap", PackageDataMap);
        v("AreaCheckDataMap", AreaCheckDataMap);
        v("PassSceneDataMap", PassSceneDataMap);
        v("EndStageDataMap", EndStageDataMap);
        v("TipDataMap", TipDataMap);
        v("AnswerList", AnswerList);
        v("PackageList", PackageList);
        IStageData::Fields(v);
    }
};
