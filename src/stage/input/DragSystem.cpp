/*
 * Carries one object from press to drop. SetDragGo notes its place and starts the drag, Update
 * moves it with the pointer, and the release gathers the controllers under the pointer for
 * DragController::Execute. EndGesture restores the noted place instead. isWorking is true on the
 * object in between, so both endings must lower it.
 */
#include "stage/input/DragSystem.h"

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/ui/UIRoot.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/DragController.h"

void DragSystem::SetDragGo(Engine::GameObject* go) {
    dragGo = Engine::Ref<Engine::GameObject>(go);
    // The index must be read before SetAsLastSibling changes it, as both endings put the object
    // back with it.
    oldsiblingIndex = go->transform()->GetSiblingIndex();
    go->transform()->SetAsLastSibling();
    startRecordPos = go->transform()->position();
    if (auto* base = go->GetComponent<BaseController>()) base->isWorking = true;
    const auto* root = Engine::FindObjectOfType<Vantrel::UIRoot>();
    m_UICamera = Engine::Ref<Engine::Camera>(root ? root->UICamera() : nullptr);
    moveLimit = false;
    auto* drag = go->GetComponent<DragController>();
    if (drag && !drag->CurrentDataList.empty() && drag->CurrentDataList.front().MoveLimit) {
        go->transform()->SetLocalScale(Engine::Vec3::one());
        moveLimit = true;
        drag->RecordCurInitPos();
    }
}

void DragSystem::Update() {
    // A drop empties dragGo, so the lines below do not move the object again in the release frame.
    if (Engine::Input::GetMouseButtonUp(0)) HandleFingerUp();
    Engine::GameObject* go = dragGo.get();
    if (!go) return;
    Engine::Transform* parent = go->transform()->parent();
    const Engine::RectTransform* rect = parent ? parent->gameObject()->rectTransform() : nullptr;
    // Local positions are measured from the parent, so the pointer is converted into its
    // rectangle; if that fails, the object keeps its place for this frame.
    Engine::Vec2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rect, Engine::Input::mousePosition().xy(), m_UICamera.get(), local))
        return;
    const Engine::Vec3 point{local.x, local.y, 0.0f};
    auto* drag = go->GetComponent<DragController>();
    if (moveLimit && drag)
        drag->DragWithLimitMove(point);
    else
        go->transform()->SetLocalPosition(point);
}

void DragSystem::EndGesture() {
    Engine::GameObject* go = dragGo.get();
    dragGo.reset();
    if (!go) return;
    if (auto* base = go->GetComponent<BaseController>()) base->isWorking = false;
    go->transform()->SetLocalScale(Engine::Vec3::one());
    go->transform()->SetPosition(startRecordPos);
    go->transform()->SetSiblingIndex(oldsiblingIndex);
}

void DragSystem::HandleFingerUp() {
    Engine::GameObject* go = dragGo.get();
    if (!go) return;
    auto* base = go->GetComponent<BaseController>();
    if (base) base->isWorking = false;
    go->transform()->SetLocalScale(Engine::Vec3::one());
    endRecordPos = go->transform()->position();
    go->transform()->SetSiblingIndex(oldsiblingIndex);
    SystemMgr::S().bOperating = false;
    m_RaycastResultList = Engine::EventSystem::current().RaycastAll(Engine::Input::mousePosition().xy());
    // Hits with the dragged object's own ID are left out, which removes the object itself.
    // Dragging ID 7 over hits 7, 12 and one without data keeps 12 and the last, whose ID counts as
    // -1.
    const int ownId = base && base->Data() ? base->Data()->ID : -1;
    std::vector<Engine::GameObject*> dropList;
    for (const Engine::RaycastResult& hit : m_RaycastResultList) {
        const auto* other = hit.gameObject ? hit.gameObject->GetComponent<BaseController>() : nullptr;
        if (!other) continue;
        const int id = other->Data() ? other->Data()->ID : -1;
        if (id != ownId) dropList.push_back(hit.gameObject);
    }
    // Let go before Execute, so an EndGesture reached from there finds no object to move back.
    dragGo.reset();
    if (auto* drag = go->GetComponent<DragController>())
        drag->Execute(dropList, {endRecordPos.x - startRecordPos.x, endRecordPos.y - startRecordPos.y});
}
