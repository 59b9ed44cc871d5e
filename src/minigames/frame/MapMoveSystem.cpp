/*
 * Scrolls the map down as the followed object climbs, so that its height on screen stays put; it
 * does not scroll back when the object falls. SetObject sets the reference height that Update
 * compares with, and MapMoveStop or Reset ends the scrolling.
 */
#include "minigames/frame/MapMoveSystem.h"

#include "engine/Transform.h"

MapMoveSystem::~MapMoveSystem() {
    // Covers destruction without a Reset, so the event system keeps no handler on a dead object.
    if (m_Listening)
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::MapMoveStop, this, &MapMoveSystem::OnMapMoveStop);
}

void MapMoveSystem::Init() {
    Vantrel::EventSystem::S().Register(Vantrel::GEID::MapMoveStop, this, &MapMoveSystem::OnMapMoveStop);
    m_Listening = true;
}

void MapMoveSystem::SetObject(Engine::Transform* map, Engine::Transform* wallRunGo) {
    mapTrans = map;
    wallRunGoTrans = wallRunGo;
    if (map) map->SetLocalPosition(Engine::Vec3::zero());
    if (wallRunGo) initWorldPos = wallRunGo->position();
}

void MapMoveSystem::Update() {
    if (!bUpdate || !mapTrans || !wallRunGoTrans) return;
    const float y = wallRunGoTrans->position().y;
    if (y <= initWorldPos.y) return;
    Engine::Vec3 map = mapTrans->position();
    map.y -= y - initWorldPos.y;
    mapTrans->SetPosition(map);
    // Read again because an object under the map moves down with it: from reference 100, a climb
    // to 130 lowers the map by 30 and the object is back at 100.
    initWorldPos = wallRunGoTrans->position();
}

void MapMoveSystem::OnMapMoveStop(int, const Vantrel::EventParams&) {
    bUpdate = false;
}

void MapMoveSystem::Reset() {
    bUpdate = false;
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::MapMoveStop, this, &MapMoveSystem::OnMapMoveStop);
    m_Listening = false;
}
