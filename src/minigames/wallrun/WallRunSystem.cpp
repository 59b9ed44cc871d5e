/*
 * Drives one wall-run game on mapGo, which has to be set before Init. Init finds the runner,
 * builds the map follower from map and runner, and collects the map's elements; Start turns the
 * following on, Update steps the runners and then the follower, and Reset drops the collected
 * objects. Without a follower, Start and Update do nothing.
 */
#include "minigames/wallrun/WallRunSystem.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "minigames/wallrun/WallRunObject.h"
#include "services/resources/ResLoader.h"

WallRunSystem::~WallRunSystem() {
    if (resLoader) resLoader->Recycle2Cache();
}

bool WallRunSystem::CanBuild(const Engine::GameObject* map) {
    return map && map->activeInHierarchy() && map->GetComponentInChildren<WallRunObject>();
}

void WallRunSystem::Init() {
    runGoList.clear();
    if (!resLoader) resLoader = Vantrel::ResLoader::Allocate();
    // The earlier follower goes before the map is checked, so a failed Init leaves none and Update
    // stays idle.
    if (mapMoveSystem) mapMoveSystem->Reset();
    mapMoveSystem.reset();
    Engine::GameObject* map = mapGo.get();
    if (!CanBuild(map)) {
        Vantrel::Log::E("WallRunSystem: the map \"{0}\" has no active runner",
                        map ? map->name() : std::string());
        return;
    }
    WallRunObject* runner = map->GetComponentInChildren<WallRunObject>();
    AddGo(runner);
    runner->Init();
    mapMoveSystem = std::make_unique<MapMoveSystem>();
    mapMoveSystem->Init();
    mapMoveSystem->SetObject(map->transform(), runner->transform());
    dLArr.Collect(map);
    dLArr.InitAll();
}

void WallRunSystem::AddGo(WallRunObject* go) {
    if (go) runGoList.emplace_back(go);
}

void WallRunSystem::Start() {
    if (mapMoveSystem) mapMoveSystem->Start();
}

void WallRunSystem::Update() {
    if (!mapMoveSystem) return;
    // The loop runs over a copy, so a step that changes runGoList cannot invalidate it.
    const auto runners = runGoList;
    for (const Engine::Ref<WallRunObject>& runner : runners)
        if (runner) runner->UpdatePos(Engine::Time::deltaTime());
    mapMoveSystem->Update();
}

void WallRunSystem::Reset() {
    dLArr.ResetAll();
    dLArr.Clear();
    runGoList.clear();
    if (mapMoveSystem) mapMoveSystem->Reset();
}
