#pragma once
// SceneGroup: one built scene of the stage being played. It holds one pooled image per scene object, with
// the controllers its data asks for, and the scene's counters; behaviours use it to reach objects of their
// scene by id.
#include "core/collections/OrderedMap.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "stage/runtime/CounterMgr.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Vantrel {
class GameObjectPool;
}
class JudgeJumpData;
class StageData;

class SceneGroup : public Engine::Behaviour {
public:
    // Builds every object of the scene from the pool, parents before children, and mounts its controllers.
    void Init(Vantrel::GameObjectPool* pool, std::shared_ptr<StageData> data);
    // Makes the scene current; the first opening since the build replays every object.
    void OpenScene();
    // Turns the object to targetIndex when it exists and fitState is -1 or its live state.
    void OnTriggerOtherObject(int triggerID, int targetIndex, int fitState);
    // The conditional state change of the object jumpID.
    void OnJudgeJump(int jumpID, const JudgeJumpData& data);
    // The object of the id, or null.
    Engine::GameObject* GetChild(int id) const;
    // Fires the scene's completion link.
    void OnCurStageAllCollect();
    // Keeps the pan layer inside the picture at the layer's present zoom.
    void SetBorder();
    // The half-ranges (x, y) within which a layer whose half-ranges at scale 1 are `border` may be panned
    // at `scale`: the picture grows about its centre, the screen stays the reference canvas.
    static Engine::Vec2 PanRange(Engine::Vec2 border, float scale);
    // Returns every object to the pool with its controllers removed, and drops the counters.
    void Reset();
    // Activates or deactivates each listed object the scene has.
    void OnPasswordChildShow(const std::vector<int>& childList, bool show);
    void SetRunning(bool run) { running = run; }

    Vantrel::OrderedMap<int, Engine::GameObject*> gamingObjectMap;
    Vantrel::GameObjectPool* objectPool = nullptr;
    std::shared_ptr<StageData> stageData;
    std::optional<CounterMgr> counterMgr;
    bool running = false;
    bool inited = false;
    Engine::Transform* dragTrans = nullptr;
    // Half-ranges of the pan at the layer's scale 1, canvas units: half the layer's size less half the
    // reference canvas's.
    Engine::Vec2 bgBorderVec;

private:
    // In a hidden-object stage: the first child becomes the pan layer and its half-ranges are measured.
    void SetPanLayer();
    int LiveState(Engine::GameObject* go) const;

    // True while the opening replay runs.
    bool replaying = false;
};
