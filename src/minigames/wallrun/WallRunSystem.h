#pragma once
// WallRunSystem: the frame system of the wall-run on its map: each frame the runner's motion step, then the
// map follow.
#include "engine/Ref.h"
#include "minigames/frame/MapElements.h"
#include "minigames/frame/MapMoveSystem.h"
#include "stage/input/ISystem.h"

#include <list>
#include <memory>

namespace Engine {
class GameObject;
}
namespace Vantrel {
class ResLoader;
}
class WallRunObject;

class WallRunSystem : public ISystem {
public:
    ~WallRunSystem() override;

    // Whether the map holds what a game needs: an active runner.
    static bool CanBuild(const Engine::GameObject* map);

    // Builds the game on mapGo: the runner at its start, the map at rest, every active element at its
    // starting state. A map without an active runner is logged and builds nothing.
    void Init() override;
    void AddGo(WallRunObject* go);
    // Map following on.
    void Start() override;
    void Update() override;
    // Resets the elements collected at Init, forgets them and the runner, stops the map follow.
    void Reset() override;

    std::list<Engine::Ref<WallRunObject>> runGoList;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::unique_ptr<MapMoveSystem> mapMoveSystem;
    Engine::Ref<Engine::GameObject> mapGo;
    MapElements dLArr;
};
