#pragma once
// DragController: what a drop of the dragged object means (on a given object in a given state, or a swipe in
// a direction), an optional box the drag is confined to, and the snap back when no entry matches.
#include "engine/Math.h"
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

#include <vector>

namespace Engine {
class GameObject;
}

class DragController : public Controller<AllDragData> {
public:
    // The limited drag starts: the box is centred on the position of the current transform entry.
    void RecordCurInitPos();
    // Places the object at the point, clamped into the box of the first entry.
    void DragWithLimitMove(Engine::Vec3 dragPos);
    // The drop: the scene objects under the pointer (the dragged one excluded), topmost first, and the
    // world-space movement of the drag.
    void Execute(const std::vector<Engine::GameObject*>& mouseUpGoList, Engine::Vec2 dir);
    // Puts the object back at its state's transform.
    void OnDeSelected();

    void HandleData() override;
    void Turn2AppointState(int stateIndex) override;

    // The drag entries of the current state.
    std::vector<DragData> CurrentDataList;
    // The centre of the movement box of a limited drag.
    Engine::Vec3 initPos;

private:
    bool Matches(const DragData& entry, const std::vector<Engine::GameObject*>& mouseUpGoList,
                 Engine::Vec2 dir) const;
    void Back2CurrentPos();
};
