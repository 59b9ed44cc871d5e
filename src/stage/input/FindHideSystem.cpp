/*
 * Turns presses, touches and the wheel into object gestures or movements of the scene layer. A
 * press goes first to masks and flags, then to scene objects, and only when none of them takes it
 * does touching start a pan. Within a frame the zooms run before the pan. triggerGo and the
 * bOperating shared through SystemMgr bar a new pick while one is held, and a layer that was moved
 * goes through KeepInPicture.
 */
#include "stage/input/FindHideSystem.h"

#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/ui/UIRoot.h"
#include "stage/input/ScenePick.h"
#include "stage/input/SystemMgr.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"

#include <algorithm>

namespace {
// Start points closer than this (world units) give no pinch yet: the ratio would divide by about zero.
constexpr float kMinPinchStart = 1e-3f;
} // namespace

void FindHideSystem::Init() {
    clickSystem = std::make_unique<ClickSystem>();
    dragSystem = std::make_unique<DragSystem>();
    touching = false;
}

void FindHideSystem::Update() {
    if (!clickSystem || !dragSystem) return;
    // The press comes before the release, so when both fall in one frame the object is still
    // picked and then delivered.
    if (Engine::Input::GetMouseButtonDown(0)) HandleFingerDown();
    if (Engine::Input::GetMouseButtonUp(0)) clickSystem->HandleFingerUp();
    dragSystem->Update();
    if (Engine::Input::GetMouseButtonUp(0)) {
        triggerGo.reset();
        touching = false;
        // Every gesture ends at the release, also one whose object was removed before it.
        SystemMgr::S().bOperating = false;
    }
    TwoFingerScale();
    WheelScale();
    if (touching) Pan();
}

void FindHideSystem::WheelScale() {
    const float notches = Engine::Input::mouseScrollDelta().y;
    if (notches == 0.0f) return;
    Engine::Transform* layer = PanLayer();
    Engine::Transform* parent = layer ? layer->parent() : nullptr;
    if (!parent) return;
    const float scale = layer->localScale().x;
    // From scale 1.2 two notches give 1.4; from 1.95 one notch would give 2.05 and is held at 2.
    const float target = std::clamp(scale + notches * kWheelStep, kMinScale, kMaxScale);
    if (target == scale || scale <= 0.0f) return;
    const auto* root = Engine::FindObjectOfType<Vantrel::UIRoot>();
    Engine::Vec2 pointer;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parent->gameObject()->rectTransform(), Engine::Input::mousePosition().xy(),
            root ? root->UICamera() : nullptr, pointer))
        return;
    // The point of the layer under the pointer stays under it.
    const Engine::Vec3 at{pointer.x, pointer.y, 0.0f};
    const Engine::Vec3 position = layer->localPosition();
    layer->SetLocalScale({target, target, 1.0f});
    // With the pointer at 100, the layer at 40 and the scale going from 1 to 1.5, the new position
    // is 100 - 60 * 1.5 = 10; the layer point 60 then still lies at 10 + 90 = 100.
    layer->SetLocalPosition(at - (at - position) * (target / scale));
    KeepInPicture();
}

void FindHideSystem::KeepInPicture() {
    // A zoom out can leave the layer beyond the range its new scale allows.
    if (const GamingPanel* panel = GamingPanel::S(); panel && panel->curSceneGroup)
        panel->curSceneGroup->SetBorder();
}

void FindHideSystem::EndGesture() {
    if (clickSystem) clickSystem->EndGesture();
    if (dragSystem) dragSystem->EndGesture();
    triggerGo.reset();
    touching = false;
    initTwoFingerData = false;
}

void FindHideSystem::HandleFingerDown() {
    SystemMgr& mgr = SystemMgr::S();
    // A second finger belongs to a pinch, so it picks nothing.
    if (Engine::Input::touchCount() > 1 || triggerGo || mgr.LockOperate || mgr.bOperating) return;
    m_RaycastResultList = ScenePick::Raycast(Engine::Input::mousePosition().xy());
    // A press taken by a mask or flag leaves touching false, so holding it does not pan.
    if (ScenePick::BlockOrFlag(m_RaycastResultList, false)) return;
    if (Engine::GameObject* go =
            ScenePick::PickObject(m_RaycastResultList, false, *clickSystem, *dragSystem)) {
        triggerGo = Engine::Ref<Engine::GameObject>(go);
        mgr.bOperating = true;
        return;
    }
    // Set at the press, so the first Pan, which runs in this same frame, does not move the layer
    // by the distance from an earlier gesture.
    lastFramePos = Engine::Input::mousePosition();
    touching = true;
}

Engine::Transform* FindHideSystem::PanLayer() {
    const GamingPanel* panel = GamingPanel::S();
    const SceneGroup* group = panel ? panel->curSceneGroup.get() : nullptr;
    return group ? group->dragTrans : nullptr;
}

Engine::Vec3 FindHideSystem::ToWorld(Engine::Vec2 screen) {
    if (const Engine::Camera* camera = Engine::Camera::main())
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return Engine::RectTransformUtility::ScreenToWorld(screen, nullptr);
}

void FindHideSystem::Pan() {
    const Engine::Vec3 pointer = Engine::Input::mousePosition();
    if (Engine::Transform* layer = PanLayer()) {
        layer->SetLocalPosition(layer->localPosition() + (pointer - lastFramePos));
        KeepInPicture();
    }
    // Stored even without a layer; otherwise one that appears later would jump by all the movement
    // made meanwhile.
    lastFramePos = pointer;
}

void FindHideSystem::TwoFingerScale() {
    const int count = Engine::Input::touchCount();
    // A third finger only suspends the pinch: the start values survive until fewer than two
    // fingers remain.
    if (count < 2) initTwoFingerData = false;
    if (count != 2) return;
    Engine::Transform* layer = PanLayer();
    if (!layer) return;
    const Engine::Vec2 screen1 = Engine::Input::GetTouch(0).position;
    const Engine::Vec2 screen2 = Engine::Input::GetTouch(1).position;
    // Start values are taken once per pinch, and later steps are computed from them, not from the
    // previous frame.
    if (!initTwoFingerData) {
        touch1 = ToWorld(screen1);
        touch2 = ToWorld(screen2);
        // Two fingers landing on one point start no pinch; it starts once they are apart.
        if ((touch2 - touch1).magnitude() < kMinPinchStart) return;
        SceneInitPos = layer->localPosition();
        SceneInitScale = layer->localScale();
        fingerMiddlePos = {(touch1.x + touch2.x) * 0.5f, (touch1.y + touch2.y) * 0.5f, 0.0f};
        fingerMiddleDisPos = {fingerMiddlePos.x - SceneInitPos.x, fingerMiddlePos.y - SceneInitPos.y,
                              0.0f - SceneInitPos.z};
        initTwoFingerData = true;
    }
    const float distance = (screen2 - screen1).magnitude();
    const float startDistance = (touch2 - touch1).magnitude();
    ScaleRatio = (distance / startDistance - 1.0f) * scaleSpeed;
    SceneTargetScale = {SceneInitScale.x + ScaleRatio, SceneInitScale.y + ScaleRatio, 1.0f};
    const float current = layer->localScale().x;
    // A start scale of 1.8 with ScaleRatio 0.3 asks for 2.1, so the layer is set to 2. At either
    // limit the position is not recomputed.
    if (current < kMinScale || SceneTargetScale.x < kMinScale) {
        layer->SetLocalScale(Engine::Vec3::one() * kMinScale);
    } else if (current > kMaxScale || SceneTargetScale.x > kMaxScale) {
        layer->SetLocalScale(Engine::Vec3::one() * kMaxScale);
    } else {
        layer->SetLocalScale(SceneTargetScale);
        layer->SetLocalPosition(fingerMiddlePos - fingerMiddleDisPos * ScaleRatio);
    }
    KeepInPicture();
}
