#pragma once
// DragSystem: moves the picked object with the pointer from the press (optionally inside a box) and hands
// the drop to its DragController on the release.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "stage/input/ISystem.h"

#include <vector>

namespace Engine {
class Camera;
}

class DragSystem : public ISystem {
public:
    void Init() override {}
    void Start() override {}
    // On a release HandleFingerUp; while dragging, the object's centre follows the pointer.
    void Update() override;
    void Reset() override {}
    // The dragged object goes back to where and in which sibling place the drag found it, with no drop.
    void EndGesture() override;

    // The drag starts at the press: the object is drawn above its siblings and its turns are held back.
    void SetDragGo(Engine::GameObject* go);
    // The drop.
    void HandleFingerUp();

    Engine::Ref<Engine::GameObject> dragGo;
    bool moveLimit = false;
    int oldsiblingIndex = 0;
    Engine::Vec3 startRecordPos;
    Engine::Vec3 endRecordPos;
    std::vector<Engine::RaycastResult> m_RaycastResultList;

private:
    // The camera of the panel root, taken at the press.
    Engine::Ref<Engine::Camera> m_UICamera;
};
