/*
 * Watches other scene objects by position and turns its own object when one of them satisfies an
 * entry. Turn2AppointState collects the entries of the new state and sets running; Update checks
 * them until one holds, stores it in curData and clears running. Later updates then request the
 * turn from curData until a state change or Stop clears it.
 */
#include "stage/runtime/AreaCheckController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"

#include <cmath>

namespace {

// Off-axis slack of a side check limited to its axis.
constexpr float kAxisSlack = 10.0f;

} // namespace

bool AreaCheckController::Check(const AreaCheckData& data, const Engine::Transform& watched,
                                const Engine::Transform& owner) {
    const Engine::Vec3 t = watched.position();
    const Engine::Vec3 o = owner.position();
    const float reach = data.CheckLength;
    bool holds = false;
    switch (data.areaCheckType) {
    case AreaCheckType::Up:
        // The near bound is strict and the far one inclusive: with reach 50 and the owner at y
        // 100, a watched y of 150 holds, but 100 and 151 do not. With LimitAxis, an x offset of 9
        // passes and 10 fails.
        holds = t.y > o.y && t.y - o.y <= reach && (!data.LimitAxis || std::fabs(t.x - o.x) < kAxisSlack);
        break;
    case AreaCheckType::Down:
        holds = t.y < o.y && o.y - t.y <= reach && (!data.LimitAxis || std::fabs(t.x - o.x) < kAxisSlack);
        break;
    case AreaCheckType::Left:
        holds = t.x < o.x && o.x - t.x <= reach && (!data.LimitAxis || std::fabs(t.y - o.y) < kAxisSlack);
        break;
    case AreaCheckType::Right:
        holds = t.x > o.x && t.x - o.x <= reach && (!data.LimitAxis || std::fabs(t.y - o.y) < kAxisSlack);
        break;
    case AreaCheckType::Area:
        // A square around the owner, not a circle, and strict on both axes: with reach 50, an
        // offset of exactly 50 is outside.
        holds = std::fabs(t.x - o.x) < reach && std::fabs(t.y - o.y) < reach;
        break;
    }
    // A CheckState of -1 accepts the watched object in whatever state; otherwise one without a
    // BaseController fails the check.
    if (!holds || data.CheckState == -1) return holds;
    const auto* base = watched.GetComponent<BaseController>();
    return base && base->CurrentState() == data.CheckState;
}

void AreaCheckController::Turn2AppointState(int stateIndex) {
    running = false;
    dataMap.clear();
    curData.reset();
    SetCurrentState(stateIndex);
    if (!Data() || !DependSceneGroup) return;
    for (const auto& [index, entry] : Data()->AllAreaCheckDataMap) {
        if (entry.StateIndex != stateIndex) continue;
        // Entries whose object is not in the scene are dropped now and not looked up again until
        // the next state change.
        if (Engine::GameObject* watched = DependSceneGroup->GetChild(entry.CheckID))
            dataMap.emplace_back(entry, Engine::Ref<Engine::Transform>(watched->transform()));
    }
    running = !dataMap.empty();
}

void AreaCheckController::Update() {
    if (running) {
        for (const auto& [entry, watched] : dataMap) {
            const Engine::Transform* t = watched.get();
            // A watched object that has since gone is skipped, and the remaining entries still
            // count; the first that holds wins.
            if (!t || !Check(entry, *t, *transform())) continue;
            curData = entry;
            running = false;
            return;
        }
        return;
    }
    if (curData) GameExension::Turn2AppointState(gameObject(), curData->SelfJumpState);
}

void AreaCheckController::Stop() {
    curData.reset();
    running = false;
    dataMap.clear();
}

void AreaCheckController::OnCacheReset() {
    running = false;
    dataMap.clear();
    IController::OnCacheReset();
}
