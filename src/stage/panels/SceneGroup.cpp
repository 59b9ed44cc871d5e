#include "stage/panels/SceneGroup.h"

#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "stage/data/StageData.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"

#include <utility>

namespace {
// The engine layer named "UI".
constexpr int kUiLayer = 5;
// The reference canvas that the pan layer is seen through, canvas units.
constexpr Engine::Vec2 kRefSize{750.0f, 1334.0f};
} // namespace

void SceneGroup::Init(Vantrel::GameObjectPool* pool, std::shared_ptr<StageData> data) {
    running = false;
    objectPool = pool;
    stageData = std::move(data);
    gamingObjectMap.clear();
    if (!stageData || !objectPool) {
        Vantrel::Log::W("SceneGroup {0}: no scene data or no pool; nothing built", name());
        return;
    }
    counterMgr.emplace();
    counterMgr->Init(*stageData, this);
    for (auto& [id, base] : stageData->BaseDataMap) {
        Engine::GameObject* go = objectPool->Allocate();
        if (!go) {
            Vantrel::Log::W("SceneGroup {0}: the pool handed out no object for {1}", name(), id);
            continue;
        }
        Engine::Transform* parent = transform();
        if (base.parentObjectID != -1) {
            if (Engine::GameObject* p = GetChild(base.parentObjectID))
                parent = p->transform();
            else
                Vantrel::Log::W(
                    "SceneGroup {0}: object {1} comes before its parent {2}; put at the scene root", name(),
                    id, base.parentObjectID);
        }
        go->transform()->SetParent(parent, false);
        go->transform()->SetAsLastSibling();
        go->SetLayer(kUiLayer);
        go->transform()->SetLocalScale(Engine::Vec3::one());
        go->AddComponent<BaseController>()->Init();
        go->SetActive(true);
        GameExension::MountController(go, *stageData, id, this);
        gamingObjectMap[id] = go;
    }
    for (auto& [id, go] : gamingObjectMap)
        GameExension::HandleControllerData(go);
}

void SceneGroup::OpenScene() {
    if (replaying)
        Vantrel::Log::W("SceneGroup {0}: a jump came back while its opening replay runs; not replayed again",
                        name());
    const bool replay = !running && !inited;
    // Running before the replay: a jump away made by the replay itself leaves the scene not running.
    running = true;
    if (!replay) return;
    // Inited before the replay: saved jump states of two scenes that lead into each other end after one
    // replay of each instead of recursing without end.
    inited = true;
    replaying = true;
    const auto objects = gamingObjectMap;
    for (const auto& [id, go] : objects)
        GameExension::Turn2AllSelfComState(go);
    replaying = false;
    if (IGamingScenes::S && IGamingScenes::S->curStageType() == "FindHide") SetPanLayer();
}

void SceneGroup::SetPanLayer() {
    dragTrans = transform()->GetChild(0);
    const auto* rect = dragTrans ? dragTrans->gameObject()->rectTransform() : nullptr;
    if (!rect) return;
    // Canvas units on both axes: the screen's size in pixels says nothing of how much of the picture shows.
    const Engine::Vec2 size = rect->rect().size();
    bgBorderVec = {(size.x - kRefSize.x) * 0.5f, (size.y - kRefSize.y) * 0.5f};
}

Engine::Vec2 SceneGroup::PanRange(Engine::Vec2 border, float scale) {
    // At scale s the layer's half-size is s times its own, the canvas's stays: s (b + c/2) - c/2.
    return {scale * border.x + (scale - 1.0f) * kRefSize.x * 0.5f,
            scale * border.y + (scale - 1.0f) * kRefSize.y * 0.5f};
}

Engine::GameObject* SceneGroup::GetChild(int id) const {
    auto it = gamingObjectMap.find(id);
    return it == gamingObjectMap.end() ? nullptr : it->second;
}

int SceneGroup::LiveState(Engine::GameObject* go) const {
    const auto* base = go->GetComponent<BaseController>();
    return base ? base->CurrentState() : 0;
}

void SceneGroup::OnTriggerOtherObject(int triggerID, int targetIndex, int fitState) {
    Engine::GameObject* go = GetChild(triggerID);
    if (!go) return;
    if (fitState == -1 || fitState == LiveState(go)) GameExension::Turn2AppointState(go, targetIndex);
}

void SceneGroup::OnJudgeJump(int jumpID, const JudgeJumpData& data) {
    Engine::GameObject* checked = GetChild(data.CheckID);
    bool passed = false;
    if (data.FitState == -1) {
        passed = checked != nullptr;
    } else {
        if (!checked) return;
        passed = LiveState(checked) == data.FitState;
    }
    const int target = passed ? data.SuitIndex : data.NotSuitIndex;
    if (!passed && target == -1) return;
    if (Engine::GameObject* go = GetChild(jumpID)) GameExension::Turn2AppointState(go, target);
}

void SceneGroup::OnCurStageAllCollect() {
    if (!stageData) return;
    OnTriggerOtherObject(stageData->CallbackData.TriggerID, stageData->CallbackData.TargetIndex, -1);
}

void SceneGroup::SetBorder() {
    if (!dragTrans) return;
    const Engine::Vec3 p = dragTrans->localPosition();
    // Zoomed in, the picture reaches further past the screen's edges, and so may the pan.
    const Engine::Vec2 border = PanRange(bgBorderVec, dragTrans->localScale().x);
    float x = p.x;
    if (p.x > border.x) x = border.x;
    if (p.x < -border.x) x = -border.x;
    float y = 0;
    if (border.y > 0) {
        y = p.y;
        if (p.y > border.y) y = border.y;
        if (p.y < -border.y) y = -border.y;
    }
    dragTrans->SetLocalPosition({x, y, p.z});
}

void SceneGroup::Reset() {
    if (counterMgr) counterMgr->Reset();
    counterMgr.reset();
    for (auto& [id, go] : gamingObjectMap) {
        GameExension::RemoveCurrentController(go);
        if (objectPool) objectPool->Recycle(go);
    }
    gamingObjectMap.clear();
    inited = false;
}

void SceneGroup::OnPasswordChildShow(const std::vector<int>& childList, bool show) {
    for (int id : childList)
        if (Engine::GameObject* go = GetChild(id)) go->SetActive(show);
}
