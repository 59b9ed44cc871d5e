/*
 * Plain value records for the reactions of scene objects and for the scene's counters. Each passes
 * its members, name and reference together, to a visitor through its Fields template, so one list
 * fixes both the keys and their order, and the reference lets the visitor read or overwrite the
 * member. Nested records and lists are handed over whole, and the visitor has to descend into them
 * itself. Records derived from ComData hide its Fields with their own and call it explicitly as
 * the last step. The records check no values: a default or a freshly filled field is taken as it
 * is.
 */
#pragma once
// The behaviour entries of scene objects: each is tied to a state of its object by StateIndex.
// Field lists run in file order; classes deriving from ComData write their own fields first.
#include "stage/data/ArrVector3.h"
#include "stage/data/ComData.h"
#include "stage/data/StageEnums.h"

#include <list>
#include <optional>
#include <string>
#include <vector>

class CLickData {
public:
    // Starts at 0, as ComData::CurrentStateIndex does, so an entry left at its defaults belongs to
    // the state an object has by default.
    int StateIndex = 0;
    int Time = 1;
    bool DeductHP = false;
    // Starts at -1 while StateIndex starts at 0, so an entry whose target was never set differs
    // from one that names state 0.
    int SelfTargetState = -1;
    ClickType mClickType = ClickType::Single;
    int DataIndex = 0;

    // A member added to the class must be added here too, or the visitor never sees it. The string
    // is the key the visitor receives, so renaming a member is harmless but changing its string
    // changes the key. The same holds for the other records.
    template <class V> void Fields(V& v) {
        v("StateIndex", StateIndex);
        v("Time", Time);
        v("DeductHP", DeductHP);
        v("SelfTargetState", SelfTargetState);
        v("mClickType", mClickType);
        v("DataIndex", DataIndex);
    }
};

// Joins a target, given by Scene, TargetID and TargetState, with the dragged object's own
// SelfState and StateIndex. SelfState and StateIndex are separate numbers, and setting one leaves
// the other as it was.
class DragData {
public:
    DragType dragType = DragType::Formal;
    int TargetID = -1;
    std::string Scene;
    int TargetState = 0;
    int SelfState = 0;
    int StateIndex = 0;
    int DataIndex = 0;
    bool Back2Init = true;
    // Horizontal and Vertial are visited even while this is false, so their values survive
    // switching the flag off and on again.
    bool MoveLimit = false;
    ArrVector3 Horizontal;
    ArrVector3 Vertial;

    template <class V> void Fields(V& v) {
        v("dragType", dragType);
        v("TargetID", TargetID);
        v("Scene", Scene);
        v("TargetState", TargetState);
        v("SelfState", SelfState);
        v("StateIndex", StateIndex);
        v("DataIndex", DataIndex);
        v("Back2Init", Back2Init);
        v("MoveLimit", MoveLimit);
        v("Horizontal", Horizontal);
        // The key matches the member's spelling. Correcting the string alone would make the
        // visitor look for or write a different key.
        v("Vertial", Vertial);
    }
};

// Holds the image by name, not by handle, so the record owns nothing that has to be loaded or
// released and can be copied freely.
class ImageChangeData {
public:
    std::string ImageName;
    bool bMask = false;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("ImageName", ImageName);
        v("bMask", bMask);
        v("StateIndex", StateIndex);
    }
};

class PosChangeData {
public:
    ArrVector3 Position;
    ArrVector3 Rotation;
    // A scale of one keeps an object's size, while zero would collapse it, so this vector needs
    // its own start value. Position and Rotation take the default of ArrVector3.
    ArrVector3 Scale{1, 1, 1};
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("Position", Position);
        v("Rotation", Rotation);
        v("Scale", Scale);
        v("StateIndex", StateIndex);
    }
};

class ShowChangeData {
public:
    bool Show = true;
    // FullScreen and NoFullScreen are independent flags, not opposites: both start false, which is
    // a third case beside either one being set. Nothing in the record stops both from being true.
    bool FullScreen = false;
    bool NoFullScreen = false;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("Show", Show);
        v("FullScreen", FullScreen);
        v("NoFullScreen", NoFullScreen);
        v("StateIndex", StateIndex);
    }
};

// A link that turns another object; also the scene's completion link and a counter's target.
class TriggerOtherData {
public:
    std::string Scene;
    int TriggerID = -1;
    int FitState = -1;
    std::string TriggerImage;
    int TargetIndex = 0;
    int StateIndex = 0;
    int DataIndex = 0;

    template <class V> void Fields(V& v) {
        v("Scene", Scene);
        v("TriggerID", TriggerID);
        v("FitState", FitState);
        v("TriggerImage", TriggerImage);
        v("TargetIndex", TargetIndex);
        v("StateIndex", StateIndex);
        v("DataIndex", DataIndex);
    }
};

// Carries TriggerID and TriggerImage under the same names and types as TriggerOtherData, which
// lets the two sides of a trigger be compared field by field.
class AcceptTriggerData {
public:
    int TriggerID = -1;
    std::string TriggerImage;
    // Starts false, whereas TriggerPackageData::Consume starts true, so the two kinds of entry
    // differ when the field is left unset.
    bool Consume = false;
    int SelfJumpIndex = 0;
    int StateIndex = 0;
    int DataIndex = 0;

    template <class V> void Fields(V& v) {
        v("TriggerID", TriggerID);
        v("TriggerImage", TriggerImage);
        v("Consume", Consume);
        v("SelfJumpIndex", SelfJumpIndex);
        v("StateIndex", StateIndex);
        v("DataIndex", DataIndex);
    }
};

// An entry left at its defaults switches on, not off, because IsOn starts true.
class CtrlOpterateData {
public:
    bool IsOn = true;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("IsOn", IsOn);
        v("StateIndex", StateIndex);
    }
};

// DuringTime is a float and starts at 0, so a new entry has no duration until one is set.
// TargetState and StateIndex both start at 0, and such an entry names the same state twice.
class TimeCtrlData {
public:
    float DuringTime = 0;
    int TargetState = 0;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("DuringTime", DuringTime);
        v("TargetState", TargetState);
        v("StateIndex", StateIndex);
    }
};

class TweenData {
public:
    TweenType tweenType = TweenType::Position;
    // One vector serves whichever tweenType is chosen, so changing the type keeps the numbers but
    // changes what they apply to.
    ArrVector3 EndVec;
    float DuringTime = 0;
    int SelfState = 0;
    int StateIndex = 0;
    // A plain int, not an enum as tweenType is, so the compiler does not restrict its values. It
    // is visited for all tween types.
    int RotateMode = 1;
    bool MakeNewTRS = true;
    int DataIndex = 0;

    template <class V> void Fields(V& v) {
        v("tweenType", tweenType);
        v("EndVec", EndVec);
        v("DuringTime", DuringTime);
        v("SelfState", SelfState);
        v("StateIndex", StateIndex);
        v("RotateMode", RotateMode);
        v("MakeNewTRS", MakeNewTRS);
        v("DataIndex", DataIndex);
    }
};

// A password lock: the wheels in ChildList must show the images of AnswerList.
class PasswordParentData : public ComData {
public:
    // Wheels are integers here and answers are image names, kept in two separate vectors whose
    // lengths nothing in this class ties together. Adding a wheel therefore means editing both.
    // Growing a vector can move its elements, so references into it must not be kept, unlike those
    // into the lists of the counter records.
    std::vector<int> ChildList;
    std::vector<std::string> AnswerList;
    int SelfState = 0;

    template <class V> void Fields(V& v) {
        v("ChildList", ChildList);
        v("AnswerList", AnswerList);
        v("SelfState", SelfState);
        ComData::Fields(v);
    }
};

// A password wheel cycling from FirstIamge to LastIamge ("prefix_number").
class PasswordChildData : public ComData {
public:
    // Optional, so a missing name stays distinct from an empty one, and the visitor must handle
    // both cases. For a cycle from "a_1" to "a_4" the two ends share the prefix and differ in the
    // number.
    std::optional<std::string> FirstIamge;
    std::optional<std::string> LastIamge;

    template <class V> void Fields(V& v) {
        v("FirstIamge", FirstIamge);
        v("LastIamge", LastIamge);
        ComData::Fields(v);
    }
};

class AudioData {
public:
    std::string AudioName;
    bool Loop = false;
    bool BGM = false;
    AudioType audioType = AudioType::Play;
    // Starts at -1 so that an unset time can be told from a time of 0.
    float TriggerTime = -1;
    int TargetState = 0;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("AudioName", AudioName);
        v("Loop", Loop);
        v("BGM", BGM);
        v("audioType", audioType);
        v("TriggerTime", TriggerTime);
        v("TargetState", TargetState);
        v("StateIndex", StateIndex);
    }
};

// The state in which the object counts as ended.
class EndData : public ComData {
public:
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("StateIndex", StateIndex);
        ComData::Fields(v);
    }
};

// Has no switch of its own: the presence of an entry for a state is all the information it adds,
// unlike CtrlOpterateData with its IsOn.
class LockAllOperateData {
public:
    int StateIndex = 0;

    template <class V> void Fields(V& v) { v("StateIndex", StateIndex); }
};

// A condition on a counter's value: value Type Value, Type one of "=", "!=", ">", "<", ">=", "<=".
class ConstraintData {
public:
    // The operator is kept as text, so a string outside the listed six is not caught by the
    // compiler. With ">=" and Value 3, counter values 3 and 4 meet the condition and 2 does not.
    std::string Type = "=";
    int Value = 0;

    template <class V> void Fields(V& v) {
        v("Type", Type);
        v("Value", Value);
    }
};

// Stores two operations with their amounts, triggerCounterType with Value and
// elseTriggerCounterType with ElseValue, so one entry can describe both outcomes of its
// constraints. Each pair has to be changed together: an amount means nothing without its
// operation.
class TriggerCounterData {
public:
    int CounterID = 0;
    // A list: the editor keeps references to its elements while others are added and removed.
    std::list<ConstraintData> ConstraintDataList;
    // Tells how several constraints combine. With "> 2" and "< 5" on a counter at 7, Or holds
    // because the first does, while a rule needing both would fail.
    ConstraintType constraintType = ConstraintType::Or;
    TriggerCounterType triggerCounterType = TriggerCounterType::Add;
    int Value = 0;
    TriggerCounterType elseTriggerCounterType = TriggerCounterType::Add;
    int ElseValue = 0;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("CounterID", CounterID);
        v("ConstraintDataList", ConstraintDataList);
        v("constraintType", constraintType);
        v("triggerCounterType", triggerCounterType);
        v("Value", Value);
        v("elseTriggerCounterType", elseTriggerCounterType);
        v("ElseValue", ElseValue);
        v("StateIndex", StateIndex);
    }
};

// The links fired each time a counter is changed to TargetValue.
class CounterTriggerData {
public:
    int TargetValue = 0;
    // A list: the editor keeps references to its elements while others are added and removed.
    std::list<TriggerOtherData> TriggerDataList;

    template <class V> void Fields(V& v) {
        v("TargetValue", TargetValue);
        v("TriggerDataList", TriggerDataList);
    }
};

// A scene counter; InitValue is its starting and, during play, its live value.
class CounterData {
public:
    int CounterID = 0;
    // Since play changes this very field, visiting the record during play yields the current count
    // and not the starting one. Restarting a scene therefore needs the starting value from another
    // copy of the data.
    int InitValue = 0;
    // A list: the editor keeps references to its elements while others are added and removed.
    std::list<CounterTriggerData> CounterTriggerDataList;

    template <class V> void Fields(V& v) {
        v("CounterID", CounterID);
        v("InitValue", InitValue);
        // Passing the outer list makes the visitor go down two more levels, to CounterTriggerData
        // and then to TriggerOtherData, each through its own Fields.
        v("CounterTriggerDataList", CounterTriggerDataList);
    }
};

class JudgeJumpData {
public:
    int CheckID = -1;
    int FitState = -1;
    // SuitIndex and NotSuitIndex both start at 0, so until one is set the outcome of the check
    // makes no difference to the number chosen.
    int SuitIndex = 0;
    int NotSuitIndex = 0;
    int StateIndex = 0;
    int DataIndex = 0;

    template <class V> void Fields(V& v) {
        v("CheckID", CheckID);
        v("FitState", FitState);
        v("SuitIndex", SuitIndex);
        v("NotSuitIndex", NotSuitIndex);
        v("StateIndex", StateIndex);
        v("DataIndex", DataIndex);
    }
};

// FloatValue and VecValue are both stored and visited for each effectType, with no union between
// them, so switching the type loses neither.
class EffectData {
public:
    EffectType effectType = EffectType::ScreenShake;
    float FloatValue = 0;
    ArrVector3 VecValue;
    int StateIndex = 0;
    int DataIndex = 0;

    template <class V> void Fields(V& v) {
        v("effectType", effectType);
        v("FloatValue", FloatValue);
        v("VecValue", VecValue);
        v("StateIndex", StateIndex);
        v("DataIndex", DataIndex);
    }
};

class JumpSceneData {
public:
    SwitchType switchType = SwitchType::None;
    // Optional, unlike the plain Scene strings of DragData and TriggerOtherData: no scene at all
    // is a valid value here and must be tested before the name is read.
    std::optional<std::string> Scene;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("switchType", switchType);
        v("Scene", Scene);
        v("StateIndex", StateIndex);
    }
};

// Group is a key into dialogue kept elsewhere, so the record holds no lines of text. TargetState
// and StateIndex are independent and both start at 0.
class DialogueData {
public:
    std::string Group;
    int TargetState = 0;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("Group", Group);
        v("TargetState", TargetState);
        v("StateIndex", StateIndex);
    }
};

class AreaCheckData {
public:
    AreaCheckType areaCheckType = AreaCheckType::Up;
    bool LimitAxis = true;
    // Starts at 0, while CheckID in JudgeJumpData starts at -1, so a test for an unset id written
    // for one does not carry over to the other.
    int CheckID = 0;
    int CheckState = -1;
    int SelfJumpState = 0;
    float CheckLength = 0;
    int StateIndex = 0;
    int DataIndex = 0;

    template <class V> void Fields(V& v) {
        v("areaCheckType", areaCheckType);
        v("LimitAxis", LimitAxis);
        v("CheckID", CheckID);
        v("CheckState", CheckState);
        v("SelfJumpState", SelfJumpState);
        v("CheckLength", CheckLength);
        v("StateIndex", StateIndex);
        v("DataIndex", DataIndex);
    }
};

// Entering StateIndex passes the stage.
class EndStageData : public ComData {
public:
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("StateIndex", StateIndex);
        ComData::Fields(v);
    }
};

// A clue grant or removal.
class TipData : public ComData {
public:
    // Starts at Null, so whether the clue is granted or removed has to be set explicitly along
    // with TipKey.
    TipState tipState = TipState::Null;
    std::string TipKey;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("tipState", tipState);
        v("TipKey", TipKey);
        v("StateIndex", StateIndex);
        ComData::Fields(v);
    }
};

// In-scene item use: the item expected and the widget that offers it.
class TriggerPackageData : public ComData {
public:
    ArrVector3 Position;
    std::string packageItemName;
    int SelfJumpState = 0;
    // Show and Consume start true, so the item is offered and used up unless the data says
    // otherwise.
    bool Show = true;
    bool Consume = true;
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("Position", Position);
        v("packageItemName", packageItemName);
        v("SelfJumpState", SelfJumpState);
        v("Show", Show);
        v("Consume", Consume);
        v("StateIndex", StateIndex);
        ComData::Fields(v);
    }
};

// The state entered when the object's skip-scene button is pressed.
class PassSceneData : public ComData {
public:
    int StateIndex = 0;

    template <class V> void Fields(V& v) {
        v("StateIndex", StateIndex);
        // The call must stay explicit: this Fields hides the one in ComData, and without it
        // CurrentStateIndex would drop out of the visit.
        ComData::Fields(v);
    }
};
