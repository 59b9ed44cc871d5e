#pragma once
// FindHideSystem: the input of a hidden-object stage. Picks scene objects like the main mode (without the
// shown-scene and visibility tests); a press on nothing pans the scene's movable layer, two fingers zoom it
// between scale 1 and 2; every step keeps the layer within the pan its scale allows.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "stage/input/ClickSystem.h"
#include "stage/input/DragSystem.h"
#include "stage/input/ISystem.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

class FindHideSystem : public ISystem {
public:
    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 2.0f;

    // Makes its own click and drag systems and ends any pan.
    void Init() override;
    void Start() override {}
    void Update() override;
    void Reset() override {}
    // Also ends a pan or a pinch.
    void EndGesture() override;

    void HandleFingerDown();
    void HandleFingerUp() {
        triggerGo.reset();
        touching = false;
    }
    // One pinch step of the movable layer while two fingers touch.
    void TwoFingerScale();
    // The mouse wheel zooms the movable layer about the pointer, kWheelStep of scale per notch, within the
    // pinch's limits.
    void WheelScale();

    static constexpr float kWheelStep = 0.1f;

    Engine::Ref<Engine::GameObject> triggerGo;
    std::unique_ptr<ClickSystem> clickSystem;
    std::unique_ptr<DragSystem> dragSystem;
    std::vector<Engine::RaycastResult> m_RaycastResultList;

    bool touching = false;
    Engine::Vec3 lastFramePos;
    Engine::Vec3 touch1;
    Engine::Vec3 touch2;
    Engine::Vec3 SceneInitPos;
    Engine::Vec3 SceneInitScale;
    Engine::Vec3 SceneTargetScale;
    Engine::Vec3 fingerMiddlePos;
    Engine::Vec3 fingerMiddleDisPos;
    float ScaleRatio = 0.0f;
    float scaleSpeed = 0.5f;
    bool initTwoFingerData = false;

private:
    // The movable layer of the shown scene, or null.
    static Engine::Transform* PanLayer();
    static Engine::Vec3 ToWorld(Engine::Vec2 screen);
    // Puts the layer back within the pan its scale allows.
    static void KeepInPicture();
    void Pan();
};
