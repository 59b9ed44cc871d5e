/*
 * Builds and runs the jump on mapGo, which must be set before Init. Init finds the cat, the line
 * and the elements and creates the gravity and map-follow systems; Update then handles the stroke,
 * the map and the cat in that order. mapMoveSystem also marks that a game was built, so Start and
 * Update do nothing without it.
 */
#include "minigames/drawline/DrawLineSystem.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/drawline/LineObject.h"
#include "minigames/drawline/StrokeLayout.h"
#include "minigames/frame/TouchBlock.h"
#include "services/resources/ResLoader.h"

DrawLineSystem::~DrawLineSystem() {
    // Init allocates the loader once and later Inits reuse it, so it goes back to the cache only
    // here.
    if (resLoader) resLoader->Recycle2Cache();
}

bool DrawLineSystem::CanBuild(const Engine::GameObject* map) {
    return map && map->activeInHierarchy() && map->GetComponentInChildren<JumpObject>() &&
           map->GetComponentInChildren<LineObject>();
}

void DrawLineSystem::Init() {
    if (!resLoader) resLoader = Vantrel::ResLoader::Allocate();
    Engine::GameObject* map = mapGo.get();
    // The old follow is dropped before the map is checked, so when the build fails below, Update
    // finds none and stays idle.
    if (mapMoveSystem) mapMoveSystem->Reset();
    mapMoveSystem.reset();
    gravitySystem = std::make_unique<GravitySystem>();
    gravitySystem->Init();
    if (!CanBuild(map)) {
        Vantrel::Log::E("DrawLineSystem: the map \"{0}\" has no active cat or no active line",
                        map ? map->name() : std::string());
        return;
    }
    lineGo = map->GetComponentInChildren<LineObject>();
    JumpObject* cat = map->GetComponentInChildren<JumpObject>();
    gravitySystem->AddGo(cat);
    // Comes before SetObject, so the follow is handed a cat that is already at its start.
    cat->Init();
    mapMoveSystem = std::make_unique<MapMoveSystem>();
    mapMoveSystem->Init();
    mapMoveSystem->SetObject(map->transform(), cat->transform());
    dLArr.Collect(map);
    dLArr.InitAll();
    lineGo->Init();
}

void DrawLineSystem::Start() {
    if (mapMoveSystem) mapMoveSystem->Start();
}

void DrawLineSystem::Update() {
    if (!mapMoveSystem) return;
    DrawLine();
    mapMoveSystem->Update();
    gravitySystem->Update();
}

void DrawLineSystem::Reset() {
    // Has to run before Clear, which empties the list it works through.
    dLArr.ResetAll();
    dLArr.Clear();
    lineGo.reset();
    // The follow is reset but kept, so Update still runs after a Reset; with lineGo empty, a
    // stroke then lays nothing.
    if (mapMoveSystem) mapMoveSystem->Reset();
}

void DrawLineSystem::SetLineGo(LineObject* go) {
    lineGo = go;
}

void DrawLineSystem::DrawLine() {
    if (Engine::Input::GetMouseButtonDown(0)) {
        // Judged at the press alone, so a stroke that begins off the UI may end over it and still
        // lay the line.
        isDrawLineArea = CheckIsDLArea();
        clickDownPos = Engine::Input::mousePosition();
    }
    // Handled after the press, so a press and release seen in the same frame still make a stroke.
    if (Engine::Input::GetMouseButtonUp(0) && isDrawLineArea) {
        clickUpPos = Engine::Input::mousePosition();
        if (lineGo) lineGo->BuildLine(clickDownPos, clickUpPos);
        isDrawLineArea = false;
    }
}

bool DrawLineSystem::CheckIsDLArea() {
    return !TouchBlock::Blocked(Engine::Input::mousePosition().xy());
}

void DrawLineSystem::BuildLine() {
    if (lineGo) PlaceStroke(*lineGo->transform(), clickDownPos, clickUpPos, kBuildThickness, kBuildThickness);
}
