/*
 * Steps each registered cat once a frame through JumpObject::UpdatePos, then ends the game if that
 * step left the cat too low in the view.
 */
#include "minigames/drawline/GravitySystem.h"

#include "engine/Canvas.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/frame/MiniGameEnd.h"

float GravitySystem::FallLimit(float viewHeight) {
    // The cast comes first, so the halving is in whole units: heights 1334 and 1335 both give -667
    // - 100 = -767.
    return static_cast<float>(-static_cast<int>(viewHeight) / 2 - 100);
}

void GravitySystem::AddGo(JumpObject* go) {
    if (go) jumpGoList.emplace_back(go);
}

void GravitySystem::Update() {
    // Iterates a copy, so a change to jumpGoList during a step cannot invalidate the loop.
    const auto cats = jumpGoList;
    for (const Engine::Ref<JumpObject>& cat : cats) {
        if (!cat) continue;
        cat->UpdatePos(Engine::Time::deltaTime());
        if (HeightInView(*cat) < FallLimit(Engine::Canvas::canvasSize().y)) MiniGameEnd::Over();
    }
}

float HeightInView(const JumpObject& cat) {
    const Engine::Transform* map = cat.transform()->parent();
    const Engine::Transform* view = map ? map->parent() : nullptr;
    const Engine::Vec3 at = cat.transform()->position();
    return view ? view->InverseTransformPoint(at).y : at.y;
}
