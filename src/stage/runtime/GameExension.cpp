/*
 * Mounts the behaviour controllers of a scene object from the stage data and drives them as a
 * group. The object's id decides which kinds are attached, and the mount table fixes their order.
 * Group operations first copy the controllers into a list of references and test each one before
 * use, because a call may remove controllers while the loop runs. Turns and replays stop the whole
 * group before the first controller takes its state. Nested turns of all objects share one depth
 * counter.
 */
#include "stage/runtime/GameExension.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "stage/clue/TipController.h"
#include "stage/data/StageData.h"
#include "stage/dialogue/DialogueController.h"
#include "stage/flow/EndStageController.h"
#include "stage/package/TriggerPackageController.h"
#include "stage/runtime/AcceptTriggerController.h"
#include "stage/runtime/AreaCheckController.h"
#include "stage/runtime/AudioController.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/ClickController.h"
#include "stage/runtime/CtrlOperateController.h"
#include "stage/runtime/DragController.h"
#include "stage/runtime/EffectController.h"
#include "stage/runtime/EndController.h"
#include "stage/runtime/ImageController.h"
#include "stage/runtime/JudgeJumpController.h"
#include "stage/runtime/JumpSceneController.h"
#include "stage/runtime/LockAllOperateController.h"
#include "stage/runtime/PassSceneController.h"
#include "stage/runtime/PasswordChildController.h"
#include "stage/runtime/PasswordParentController.h"
#include "stage/runtime/PosController.h"
#include "stage/runtime/ShowController.h"
#include "stage/runtime/TimeCtrlController.h"
#include "stage/runtime/TriggerCounterController.h"
#include "stage/runtime/TriggerOtherController.h"
#include "stage/runtime/TweenController.h"

#include <array>
#include <vector>

namespace {

// An id missing from the map attaches nothing. A controller already on the object is reused and
// bound to the new data, so Init is called here just for a fresh one, before its first SetData.
// Controller<T> keeps the address of the map's value, so the entry must stay in place while the
// controller is bound.
template <class C, class D>
void MountKind(Engine::GameObject* go, Vantrel::OrderedMap<int, D>& map, int id, SceneGroup* sceneGroup) {
    auto it = map.find(id);
    if (it == map.end()) return;
    C* controller = go->GetComponent<C>();
    if (!controller) {
        controller = go->AddComponent<C>();
        controller->Init();
    }
    controller->SetData(&it->second, sceneGroup);
}

// The class and the map member are template arguments, so the lambda captures nothing and converts
// to the plain function pointer of MountEntry. That is what lets the table be constexpr.
template <class C, auto Map> constexpr GameExension::MountEntry Entry(int kind, std::string_view name) {
    return {kind, name, [](Engine::GameObject* go, StageData& stageData, int id, SceneGroup* sceneGroup) {
                MountKind<C>(go, stageData.*Map, id, sceneGroup);
            }};
}

// The position in this array, not the kind number, decides the order of mounting. Controllers
// freshly attached in one pass are therefore stopped and turned in this order too: ShowController
// acts before PosController, for instance. Moving a line changes which behaviour sees a new state
// first.
constexpr std::array kMountTable = {
    Entry<ClickController, &StageData::ClickDataMap>(1, "ClickController"),
    Entry<DragController, &StageData::DragDataMap>(2, "DragController"),
    Entry<TriggerPackageController, &StageData::PackageDataMap>(3, "TriggerPackageController"),
    Entry<ShowController, &StageData::ShowDataMap>(4, "ShowController"),
    Entry<PosController, &StageData::PosDataMap>(5, "PosController"),
    Entry<ImageController, &StageData::ImageDataMap>(6, "ImageController"),
    Entry<TriggerOtherController, &StageData::TriggerOtherDataMap>(7, "TriggerOtherController"),
    Entry<CtrlOperateController, &StageData::CtrlOperateDataMap>(8, "CtrlOperateController"),
    Entry<TimeCtrlController, &StageData::TimeCtrlDataMap>(9, "TimeCtrlController"),
    Entry<TweenController, &StageData::TweenDataMap>(10, "TweenController"),
    Entry<PasswordParentController, &StageData::PasswordParentDataMap>(11, "PasswordParentController"),
    Entry<PasswordChildController, &StageData::PasswordChildDataMap>(12, "PasswordChildController"),
    Entry<AudioController, &StageData::AudioDataMap>(13, "AudioController"),
    Entry<EndController, &StageData::EndDataMap>(14, "EndController"),
    Entry<LockAllOperateController, &StageData::LockAllOperateDataMap>(15, "LockAllOperateController"),
    Entry<TriggerCounterController, &StageData::TriggerCounterDataMap>(16, "TriggerCounterController"),
    Entry<JudgeJumpController, &StageData::JudgeJumpDataMap>(17, "JudgeJumpController"),
    Entry<EffectController, &StageData::EffectDataMap>(18, "EffectController"),
    Entry<JumpSceneController, &StageData::JumpSceneDataMap>(19, "JumpSceneController"),
    Entry<DialogueController, &StageData::DialogueDataMap>(20, "DialogueController"),
    Entry<AcceptTriggerController, &StageData::AcceptTriggeDataMap>(21, "AcceptTriggerController"),
    Entry<AreaCheckController, &StageData::AreaCheckDataMap>(22, "AreaCheckController"),
    Entry<EndStageController, &StageData::EndStageDataMap>(23, "EndStageController"),
    Entry<PassSceneController, &StageData::PassSceneDataMap>(24, "PassSceneController"),
    Entry<TipController, &StageData::TipDataMap>(25, "TipController"),
};

// Live controllers of the object, in attach order.
std::vector<Engine::Ref<IController>> ControllersOf(const Engine::GameObject* go) {
    std::vector<Engine::Ref<IController>> out;
    for (IController* c : go->GetComponents<IController>())
        out.emplace_back(c);
    return out;
}

// Controllers of the object and of its active descendants, depth-first.
std::vector<Engine::Ref<IController>> ControllersInTree(const Engine::GameObject* go) {
    std::vector<Engine::Ref<IController>> out;
    for (IController* c : go->GetComponentsInChildren<IController>())
        out.emplace_back(c);
    return out;
}

// An object without a base controller counts as neither ended nor dragged, so it can still be
// turned and stopped.
bool EndedOrDragged(const BaseController* base) {
    return base && (base->IsEnd() || base->isWorking);
}

} // namespace

std::span<const GameExension::MountEntry> GameExension::MountTable() {
    return kMountTable;
}

void GameExension::MountController(Engine::GameObject* go, StageData& stageData, int id,
                                   SceneGroup* sceneGroup) {
    if (!go) return;
    auto* base = go->GetComponent<BaseController>();
    auto data = stageData.BaseDataMap.find(id);
    // Both are looked up before anything is bound, so a failure leaves the object's controllers as
    // they were.
    if (!base || data == stageData.BaseDataMap.end()) {
        Vantrel::Log::W("GameExension: object {0} has no base controller or no base data; not mounted", id);
        return;
    }
    base->SetData(&data->second, sceneGroup);
    for (const MountEntry& entry : kMountTable)
        entry.mount(go, stageData, id, sceneGroup);
}

void GameExension::HandleControllerData(Engine::GameObject* go) {
    if (!go) return;
    // The list is complete before the first call, so a controller added by a handler is not
    // visited in this pass.
    for (const auto& c : ControllersInTree(go))
        if (c) c->HandleData();
}

void GameExension::Turn2AppointState(Engine::GameObject* go, int stateIndex) {
    if (!go || EndedOrDragged(go->GetComponent<BaseController>())) return;
    // The counter starts at 0, so 64 nested turns run and the 65th is dropped. It counts across
    // objects: a turn of one object that turns a second, which turns the first again, has reached
    // depth 3.
    if (s_TurnDepth >= kMaxTurnDepth) {
        Vantrel::Log::W("GameExension: turns nested deeper than {0}; turn of {1} to state {2} dropped",
                        kMaxTurnDepth, go->name(), stateIndex);
        return;
    }
    // The destructor lowers the counter on every way out of the function, so a finished turn
    // cannot use up depth for later ones.
    struct DepthGuard {
        DepthGuard() { ++s_TurnDepth; }
        ~DepthGuard() { --s_TurnDepth; }
    } guard;
    const auto controllers = ControllersOf(go);
    // With a single loop, a later controller would still be running its old state while an earlier
    // one already acts on the new one.
    for (const auto& c : controllers)
        if (c) c->Stop();
    for (const auto& c : controllers)
        if (c) c->Turn2AppointState(stateIndex);
}

// Unlike a turn, a replay also runs on an ended object and does not itself count towards the
// nesting depth. Each controller gets its own recorded state, and these can differ: after a turn
// from 1 to 2, a CtrlOperateController without an entry for 2 still holds 1 and is replayed to 1.
void GameExension::Replay(Engine::GameObject* go, bool withAudio) {
    if (!go) return;
    if (const auto* base = go->GetComponent<BaseController>(); base && base->isWorking) return;
    const auto controllers = ControllersOf(go);
    // The stop pass includes the sound controller even when withAudio is false; just its turn is
    // left out below.
    for (const auto& c : controllers)
        if (c) c->Stop();
    for (const auto& c : controllers) {
        // The sound controller is recognised by the text of TypeName(), so this literal has to
        // match what that class returns.
        if (!c || (!withAudio && c->TypeName() == "AudioController")) continue;
        c->Turn2AppointState(c->CurrentState());
    }
}

void GameExension::Turn2AllSelfComState(Engine::GameObject* go) {
    Replay(go, true);
}

void GameExension::Turn2SelfComState(Engine::GameObject* go) {
    Replay(go, false);
}

void GameExension::StopCom(Engine::GameObject* go) {
    if (!go || EndedOrDragged(go->GetComponent<BaseController>())) return;
    for (const auto& c : ControllersOf(go))
        if (c) c->Stop();
}

void GameExension::RemoveCurrentController(Engine::GameObject* go) {
    if (!go) return;
    // The object's own controllers go also while it is inactive, so a pooled object never keeps any.
    auto controllers = ControllersOf(go);
    // The walk starts at the children because the object's own controllers are already in the
    // list. Everything is gathered before the first reset, so removals cannot disturb the search.
    for (int i = 0; i < go->transform()->childCount(); ++i)
        for (const auto& c : ControllersInTree(go->transform()->GetChild(i)->gameObject()))
            controllers.push_back(c);
    for (const auto& c : controllers)
        if (c) c->OnCacheReset();
}
