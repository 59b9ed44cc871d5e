/*
 * Holds the drag entries of the current state and judges a drop against them in map order. A turn
 * refills the list and zeroes the box centre, so RecordCurInitPos has to run after the turn and
 * before DragWithLimitMove. Execute acts on the first match alone; without one, the first entry
 * decides about the snap back.
 */
#include "stage/runtime/DragController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/PosController.h"

#include <algorithm>
#include <cmath>

void DragController::HandleData() {
    CurrentDataList.clear();
}

void DragController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    CurrentDataList.clear();
    if (Data())
        for (const auto& [index, entry] : Data()->AllDragDataMap)
            if (entry.StateIndex == stateIndex) CurrentDataList.push_back(entry);
    initPos = Engine::Vec3{};
}

void DragController::RecordCurInitPos() {
    const auto* pos = GetComponent<PosController>();
    initPos = pos ? pos->GetCurStatePos() : Engine::Vec3{};
}

void DragController::DragWithLimitMove(Engine::Vec3 dragPos) {
    if (CurrentDataList.empty() || !CurrentDataList.front().MoveLimit) return;
    const DragData& entry = CurrentDataList.front();
    const auto clamp = [](float v, float low, float high) { return v < low ? low : (v > high ? high : v); };
    // X is the reach to the left and Y to the right: a centre of 100 with X 30 and Y 50 keeps x
    // within 70 to 150.
    const float x = clamp(dragPos.x, initPos.x - entry.Horizontal.X, initPos.x + entry.Horizontal.Y);
    // Here the pair is swapped, Y reaching towards lower values and X towards higher ones.
    const float y = clamp(dragPos.y, initPos.y - entry.Vertial.Y, initPos.y + entry.Vertial.X);
    transform()->SetLocalPosition({x, y, dragPos.z});
}

bool DragController::Matches(const DragData& entry, const std::vector<Engine::GameObject*>& mouseUpGoList,
                             Engine::Vec2 dir) const {
    const float a = std::fabs(dir.y);
    const float b = std::fabs(dir.x);
    // The larger component wins: (-30, 10) is horizontal and matches Left. Equal components, a
    // zero movement included, match no direction.
    const bool horizontal = b - a > 0;
    const bool vertical = a - b > 0;
    switch (entry.dragType) {
    case DragType::Formal: {
        if (!entry.Scene.empty() && (!IGamingScenes::S || IGamingScenes::S->curScene() != entry.Scene))
            return false;
        return std::any_of(mouseUpGoList.begin(), mouseUpGoList.end(), [&entry](Engine::GameObject* go) {
            const auto* base = go ? go->GetComponent<BaseController>() : nullptr;
            if (!base || !base->Data() || base->Data()->ID != entry.TargetID) return false;
            // A TargetState of -1 accepts the target in whatever state it is.
            return entry.TargetState == -1 || base->CurrentState() == entry.TargetState;
        });
    }
    case DragType::Left:
        return horizontal && dir.x < 0;
    case DragType::Right:
        return horizontal && dir.x > 0;
    case DragType::Up:
        return vertical && dir.y > 0;
    case DragType::Down:
        return vertical && dir.y < 0;
    }
    return false;
}

void DragController::Execute(const std::vector<Engine::GameObject*>& mouseUpGoList, Engine::Vec2 dir) {
    for (const DragData& entry : CurrentDataList) {
        if (!Matches(entry, mouseUpGoList, dir)) continue;
        // The turn refills the list: read the target first.
        const int target = entry.SelfState;
        GameExension::Turn2AppointState(gameObject(), target);
        // Leaving at once matters too, since the turn may have rebuilt the list this loop iterates
        // over.
        return;
    }
    if (!CurrentDataList.empty() && CurrentDataList.front().Back2Init) Back2CurrentPos();
}

void DragController::Back2CurrentPos() {
    if (auto* pos = GetComponent<PosController>()) pos->Back2CurrentPos();
}

void DragController::OnDeSelected() {
    Back2CurrentPos();
}
