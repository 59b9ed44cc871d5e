#pragma once
// MainSystem: the input of a main stage. A press picks the topmost touchable scene object of the shown
// scene and hands it to the click or drag system; the release delivers the gesture.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "stage/input/ClickSystem.h"
#include "stage/input/DragSystem.h"
#include "stage/input/ISystem.h"

#include <memory>
#include <vector>

class MainSystem : public ISystem {
public:
    // Makes its own click and drag systems.
    void Init() override;
    void Start() override {}
    void Update() override;
    void Reset() override {}
    void EndGesture() override;

    void HandleFingerDown();
    void HandleFingerUp() { triggerGo.reset(); }

    Engine::Ref<Engine::GameObject> triggerGo;
    std::unique_ptr<ClickSystem> clickSystem;
    std::unique_ptr<DragSystem> dragSystem;
    std::vector<Engine::RaycastResult> m_RaycastResultList;
};
