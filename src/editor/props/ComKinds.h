// The behaviour kinds of the property panel by name: where each kind's entries of the selected item live.
#pragma once

#include "editor/props/ComKind.h"

using AcceptTriggerKind =
    KeyedKind<&StageData::AcceptTriggeDataMap, &AllAcceptTriggeData::AllAcceptTriggerDataMap>;
using AreaCheckKind = KeyedKind<&StageData::AreaCheckDataMap, &AllAreaCheckData::AllAreaCheckDataMap>;
using AudioKind = KeyedKind<&StageData::AudioDataMap, &AllAudioData::AllAudioDataMap>;
using ClickKind = KeyedKind<&StageData::ClickDataMap, &AllClickData::AllClickDataMap>;
using CtrlOperateKind = KeyedKind<&StageData::CtrlOperateDataMap, &AllCtrlOperateData::AllCtrlOperateDataMap>;
using DialogueKind = KeyedKind<&StageData::DialogueDataMap, &AllDialogueData::AllDialogueMap>;
using DragKind = KeyedKind<&StageData::DragDataMap, &AllDragData::AllDragDataMap>;
using EffectKind = KeyedKind<&StageData::EffectDataMap, &AllEffectData::AllEffectDataMap>;
using EndKind = SingleKind<&StageData::EndDataMap>;
using EndStageKind = SingleKind<&StageData::EndStageDataMap>;
using ImageKind = KeyedKind<&StageData::ImageDataMap, &AllImageData::AllImageDataMap>;
using JudgeJumpKind = KeyedKind<&StageData::JudgeJumpDataMap, &AllJudgeJumpData::AllJudgeJumpDataMap>;
using JumpSceneKind = KeyedKind<&StageData::JumpSceneDataMap, &AllJumpSceneData::AllJumpSceneMap>;
using LockAllOperateKind =
    KeyedKind<&StageData::LockAllOperateDataMap, &AllLockAllOperateData::AllLockAllOperateDataMap>;
using PackageKind = KeyedKind<&StageData::PackageDataMap, &AllPackageData::AllPackageDataMap>;
using PassSceneKind = SingleKind<&StageData::PassSceneDataMap>;
using PasswordChildKind = SingleKind<&StageData::PasswordChildDataMap>;
using PasswordParentKind = SingleKind<&StageData::PasswordParentDataMap>;
using PosKind = KeyedKind<&StageData::PosDataMap, &AllPosData::AllPosDataMap>;
using ShowKind = KeyedKind<&StageData::ShowDataMap, &AllShowData::AllShowDataMap>;
using TimeCtrlKind = KeyedKind<&StageData::TimeCtrlDataMap, &AllTimeCtrlData::AllTimeCtrlDataMap>;
using TipKind = KeyedKind<&StageData::TipDataMap, &AllTipData::AllTipDataMap>;
using TriggerOtherKind =
    KeyedKind<&StageData::TriggerOtherDataMap, &AllTriggerOtherData::AllTriggerOtherDataMap>;
using TweenKind = KeyedKind<&StageData::TweenDataMap, &AllTweenData::AllTweenDataMap>;
using TriggerCounterKind =
    KeyedKind<&StageData::TriggerCounterDataMap, &AllTriggerCounterData::AllTriggerCounterDataMap>;
