#pragma once
// The behaviour containers: one per object and kind, each a map of entries keyed by state or by
// data index. CurrentStateIndex holds the state most recently given to that behaviour.
#include "core/collections/OrderedMap.h"
#include "stage/data/BehaviourData.h"

// CLickData entries keyed by data index.
class AllClickData : public ComData {
public:
    Vantrel::OrderedMap<int, CLickData> AllClickDataMap;

    template <class V> void Fields(V& v) {
        v("AllClickDataMap", AllClickDataMap);
        ComData::Fields(v);
    }
};

// DragData entries keyed by data index.
class AllDragData : public ComData {
public:
    Vantrel::OrderedMap<int, DragData> AllDragDataMap;

    template <class V> void Fields(V& v) {
        v("AllDragDataMap", AllDragDataMap);
        ComData::Fields(v);
    }
};

// ImageChangeData entries keyed by state. Starts with a default entry under state 0.
class AllImageData : public ComData {
public:
    Vantrel::OrderedMap<int, ImageChangeData> AllImageDataMap;

    AllImageData() { AllImageDataMap.emplace(0, ImageChangeData{}); }

    template <class V> void Fields(V& v) {
        v("AllImageDataMap", AllImageDataMap);
        ComData::Fields(v);
    }
};

// PosChangeData entries keyed by state. Starts with a default entry under state 0.
class AllPosData : public ComData {
public:
    Vantrel::OrderedMap<int, PosChangeData> AllPosDataMap;

    AllPosData() { AllPosDataMap.emplace(0, PosChangeData{}); }

    template <class V> void Fields(V& v) {
        v("AllPosDataMap", AllPosDataMap);
        ComData::Fields(v);
    }
};

// ShowChangeData entries keyed by state. Starts with a default entry under state 0.
class AllShowData : public ComData {
public:
    Vantrel::OrderedMap<int, ShowChangeData> AllShowDataMap;

    AllShowData() { AllShowDataMap.emplace(0, ShowChangeData{}); }

    template <class V> void Fields(V& v) {
        v("AllShowDataMap", AllShowDataMap);
        ComData::Fields(v);
    }
};

// TriggerOtherData entries keyed by data index.
class AllTriggerOtherData : public ComData {
public:
    Vantrel::OrderedMap<int, TriggerOtherData> AllTriggerOtherDataMap;

    template <class V> void Fields(V& v) {
        v("AllTriggerOtherDataMap", AllTriggerOtherDataMap);
        ComData::Fields(v);
    }
};

// AcceptTriggerData entries keyed by data index.
class AllAcceptTriggeData : public ComData {
public:
    Vantrel::OrderedMap<int, AcceptTriggerData> AllAcceptTriggerDataMap;

    template <class V> void Fields(V& v) {
        v("AllAcceptTriggerDataMap", AllAcceptTriggerDataMap);
        ComData::Fields(v);
    }
};

// CtrlOpterateData entries keyed by state.
class AllCtrlOperateData : public ComData {
public:
    Vantrel::OrderedMap<int, CtrlOpterateData> AllCtrlOperateDataMap;

    template <class V> void Fields(V& v) {
        v("AllCtrlOperateDataMap", AllCtrlOperateDataMap);
        ComData::Fields(v);
    }
};

// TimeCtrlData entries keyed by state.
class AllTimeCtrlData : public ComData {
public:
    Vantrel::OrderedMap<int, TimeCtrlData> AllTimeCtrlDataMap;

    template <class V> void Fields(V& v) {
        v("AllTimeCtrlDataMap", AllTimeCtrlDataMap);
        ComData::Fields(v);
    }
};

// TweenData entries keyed by data index.
class AllTweenData : public ComData {
public:
    Vantrel::OrderedMap<int, TweenData> AllTweenDataMap;

    template <class V> void Fields(V& v) {
        v("AllTweenDataMap", AllTweenDataMap);
        ComData::Fields(v);
    }
};

// AudioData entries keyed by state.
class AllAudioData : public ComData {
public:
    Vantrel::OrderedMap<int, AudioData> AllAudioDataMap;

    template <class V> void Fields(V& v) {
        v("AllAudioDataMap", AllAudioDataMap);
        ComData::Fields(v);
    }
};

// LockAllOperateData entries keyed by data index.
class AllLockAllOperateData : public ComData {
public:
    Vantrel::OrderedMap<int, LockAllOperateData> AllLockAllOperateDataMap;

    template <class V> void Fields(V& v) {
        v("AllLockAllOperateDataMap", AllLockAllOperateDataMap);
        ComData::Fields(v);
    }
};

// JudgeJumpData entries keyed by data index.
class AllJudgeJumpData : public ComData {
public:
    Vantrel::OrderedMap<int, JudgeJumpData> AllJudgeJumpDataMap;

    template <class V> void Fields(V& v) {
        v("AllJudgeJumpDataMap", AllJudgeJumpDataMap);
        ComData::Fields(v);
    }
};

// EffectData entries keyed by data index.
class AllEffectData : public ComData {
public:
    Vantrel::OrderedMap<int, EffectData> AllEffectDataMap;

    template <class V> void Fields(V& v) {
        v("AllEffectDataMap", AllEffectDataMap);
        ComData::Fields(v);
    }
};

// JumpSceneData entries keyed by state.
class AllJumpSceneData : public ComData {
public:
    Vantrel::OrderedMap<int, JumpSceneData> AllJumpSceneMap;

    template <class V> void Fields(V& v) {
        v("AllJumpSceneMap", AllJumpSceneMap);
        ComData::Fields(v);
    }
};

// DialogueData entries keyed by state.
class AllDialogueData : public ComData {
public:
    Vantrel::OrderedMap<int, DialogueData> AllDialogueMap;

    template <class V> void Fields(V& v) {
        v("AllDialogueMap", AllDialogueMap);
        ComData::Fields(v);
    }
};

// TriggerCounterData entries keyed by data index.
class AllTriggerCounterData : public ComData {
public:
    Vantrel::OrderedMap<int, TriggerCounterData> AllTriggerCounterDataMap;

    template <class V> void Fields(V& v) {
        v("AllTriggerCounterDataMap", AllTriggerCounterDataMap);
        ComData::Fields(v);
    }
};

// AreaCheckData entries keyed by data index.
class AllAreaCheckData : public ComData {
public:
    Vantrel::OrderedMap<int, AreaCheckData> AllAreaCheckDataMap;

    template <class V> void Fields(V& v) {
        v("AllAreaCheckDataMap", AllAreaCheckDataMap);
        ComData::Fields(v);
    }
};

// TriggerPackageData entries keyed by state.
class AllPackageData : public ComData {
public:
    Vantrel::OrderedMap<int, TriggerPackageData> AllPackageDataMap;

    template <class V> void Fields(V& v) {
        v("AllPackageDataMap", AllPackageDataMap);
        ComData::Fields(v);
    }
};

// TipData entries keyed by state.
class AllTipData : public ComData {
public:
    Vantrel::OrderedMap<int, TipData> AllTipDataMap;

    template <class V> void Fields(V& v) {
        v("AllTipDataMap", AllTipDataMap);
        ComData::Fields(v);
    }
};
