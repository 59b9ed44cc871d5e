#pragma once
// GameExension: the operations on a scene object's behaviour controllers: mount them from the stage data,
// hand them their data, turn the object to a state, replay the recorded states and remove them.
#include <span>
#include <string_view>

namespace Engine {
class GameObject;
}
class SceneGroup;
class StageData;

class GameExension {
public:
    // One behaviour kind of the fixed order: its place in the order and how it is mounted.
    struct MountEntry {
        int kind;
        std::string_view name;
        void (*mount)(Engine::GameObject* go, StageData& stageData, int id, SceneGroup* sceneGroup);
    };
    // Turns nested deeper than this are dropped with a log line (links that turn each other without end).
    static constexpr int kMaxTurnDepth = 64;

    // The kinds after the base controller, in the fixed order.
    static std::span<const MountEntry> MountTable();

    // Binds the object's BaseController to its BaseData, then attaches and binds one controller per kind
    // whose map holds the id. Needs a BaseController already attached and initialised.
    static void MountController(Engine::GameObject* go, StageData& stageData, int id, SceneGroup* sceneGroup);
    // HandleData on every controller of the object and of its active descendants.
    static void HandleControllerData(Engine::GameObject* go);
    // Stops every controller, then turns each to the state; ignored while the object is ended or dragged.
    static void Turn2AppointState(Engine::GameObject* go, int stateIndex);
    // Turns every controller to the state it last recorded; ignored while the object is dragged.
    static void Turn2AllSelfComState(Engine::GameObject* go);
    // The replay without the sound controller.
    static void Turn2SelfComState(Engine::GameObject* go);
    // Stop on every controller unless the object is ended or dragged.
    static void StopCom(Engine::GameObject* go);
    // Resets (and so removes) every controller of the object, also while it is inactive, and of its active
    // descendants.
    static void RemoveCurrentController(Engine::GameObject* go);

private:
    static void Replay(Engine::GameObject* go, bool withAudio);
    static inline int s_TurnDepth = 0;
};
