/*
 * Turns object ids and widget names into screen points and plays pointer or touch gestures there.
 * Look-ups walk the live scene on each call and see only active objects. A gesture presses, steps
 * the app so that the press gets a frame of its own, then moves or releases and lets the game
 * settle. The gestures on objects finish their look-ups before injecting anything.
 */
#include "support/StagePlayer.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/SceneGraph.h"
#include "engine/Transform.h"

#include <string>

namespace TestSupport {
namespace {

Engine::GameObject* FindNamed(Engine::Transform* node, std::string_view name) {
    Engine::GameObject* go = node->gameObject();
    // The whole branch can be skipped, since nothing below an inactive object is active in the
    // hierarchy.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (int i = 0; i < node->childCount(); ++i)
        if (Engine::GameObject* found = FindNamed(node->GetChild(i), name)) return found;
    return nullptr;
}

} // namespace

Engine::GameObject* StagePlayer::FindObject(int id, const Engine::GameObject* within) const {
    const std::string name = std::to_string(id);
    // The object given as `within` can itself be the match.
    if (within) return FindNamed(within->transform(), name);
    for (const auto& root : m_App->scene().roots())
        if (Engine::GameObject* found = FindNamed(root->transform(), name)) return found;
    return nullptr;
}

Engine::GameObject* StagePlayer::FindWidget(std::string_view pathOrName) const {
    const auto slash = pathOrName.find('/');
    // "DialoguePanel/NextBtn" gives the head "DialoguePanel"; without a slash the head is the
    // whole text.
    const std::string_view head = pathOrName.substr(0, slash);
    Engine::GameObject* found = nullptr;
    for (const auto& root : m_App->scene().roots())
        if ((found = FindNamed(root->transform(), head))) break;
    if (!found || slash == std::string_view::npos) return found;
    // Only the first object matching the head is tried; if the rest of the path is not below it,
    // the result is null. This look-up bypasses FindNamed, hence the separate check for an active
    // object.
    Engine::Transform* rest = found->transform()->Find(pathOrName.substr(slash + 1));
    return rest && rest->gameObject()->activeInHierarchy() ? rest->gameObject() : nullptr;
}

Engine::Vec2 StagePlayer::ScreenCentre(const Engine::GameObject& object) {
    Engine::Vec3 world = object.transform()->position();
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(object.transform())) {
        // The mean of two opposite corners is the middle wherever the pivot lies: (10, 20) and
        // (50, 40) give (30, 30).
        const auto corners = rect->GetWorldCorners();
        world = (corners[0] + corners[2]) * 0.5f;
    }
    return Engine::Canvas::WorldToScreen(world);
}

bool StagePlayer::TapObject(int id, const Engine::GameObject* within) {
    const Engine::GameObject* go = FindObject(id, within);
    if (!go) return false;
    TapAt(ScreenCentre(*go));
    return true;
}

bool StagePlayer::TapWidget(std::string_view pathOrName) {
    const Engine::GameObject* go = FindWidget(pathOrName);
    if (!go) return false;
    TapAt(ScreenCentre(*go));
    return true;
}

void StagePlayer::TapAt(Engine::Vec2 screen) {
    Engine::InputInjector::PointerMove(screen);
    Engine::InputInjector::PointerDown(screen);
    // Without this frame, press and release would reach the game together.
    m_App.Step();
    Engine::InputInjector::PointerUp(screen);
    m_App.Step(kSettleFrames);
}

bool StagePlayer::DragObject(int id, Engine::Vec2 delta, int steps, const Engine::GameObject* within) {
    const Engine::GameObject* go = FindObject(id, within);
    if (!go) return false;
    const Engine::Vec2 from = ScreenCentre(*go);
    DragAt(from, from + delta, steps);
    return true;
}

bool StagePlayer::DragObjectTo(int id, int targetId, int steps, const Engine::GameObject* within) {
    const Engine::GameObject* go = FindObject(id, within);
    const Engine::GameObject* target = FindObject(targetId, within);
    if (!go || !target) return false;
    // Both centres are taken before the press, so a target that moves during the drag is not
    // followed.
    DragAt(ScreenCentre(*go), ScreenCentre(*target), steps);
    return true;
}

void StagePlayer::DragAt(Engine::Vec2 from, Engine::Vec2 to, int steps) {
    // With no steps the loop would be skipped and the pointer released at `to` without having
    // moved there.
    if (steps < 1) steps = 1;
    Engine::InputInjector::PointerMove(from);
    Engine::InputInjector::PointerDown(from);
    m_App.Step();
    for (int i = 1; i <= steps; ++i) {
        // Counts from 1 because the press already covered the start: ten steps give 0.1, 0.2 and
        // so on up to 1, which is `to`.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Engine::InputInjector::PointerMove(from + (to - from) * t);
        m_App.Step();
    }
    Engine::InputInjector::PointerUp(to);
    m_App.Step(kSettleFrames);
}

void StagePlayer::PinchAt(Engine::Vec2 centre, float fromGap, float toGap, int steps) {
    if (steps < 1) steps = 1;
    // Each finger sits half the gap from the centre: a gap of 100 about x = 200 puts them at 150
    // and 250.
    const auto finger = [&](float gap, float side) { return centre + Engine::Vec2{side * gap * 0.5f, 0.0f}; };
    Engine::InputInjector::TouchDown(0, finger(fromGap, -1.0f));
    Engine::InputInjector::TouchDown(1, finger(fromGap, 1.0f));
    m_App.Step();
    for (int i = 1; i <= steps; ++i) {
        // From 100 to 200 in four steps the gap is 125, 150, 175, 200.
        const float gap = fromGap + (toGap - fromGap) * static_cast<float>(i) / static_cast<float>(steps);
        Engine::InputInjector::TouchMove(0, finger(gap, -1.0f));
        Engine::InputInjector::TouchMove(1, finger(gap, 1.0f));
        m_App.Step();
    }
    Engine::InputInjector::TouchUp(0, finger(toGap, -1.0f));
    Engine::InputInjector::TouchUp(1, finger(toGap, 1.0f));
    m_App.Step(kSettleFrames);
}

} // namespace TestSupport
