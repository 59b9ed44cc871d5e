/*
 * Turns the primary mouse button into selecting and moving canvas items. A press collects the
 * objects under the pointer and picks one; while the button stays down a timer grows, and its
 * value at the release decides between a click and a drop. Both outcomes go through StageMgr and
 * the event bus, so the canvas redraws from the document, and its redraw sends back ShowFrameGo,
 * which places the selection frame here. Init must run before Start, because the frame handler
 * needs the frame object that Init finds.
 */
#include "editor/EditorInputSystem.h"

#include "editor/ShowPanel.h"
#include "editor/StageMgr.h"
#include "editor/TipPanel.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/ui/UIMgr.h"
#include "stage/input/TriggerCheckMask.h"
#include "stage/runtime/BaseController.h"

#include <algorithm>

using Vantrel::EventParams;
using Vantrel::EventSystem;
using Vantrel::GEID;

namespace {

// The item ID of an object drawn on the canvas, or none.
const BaseData* ItemOf(const Engine::GameObject* go) {
    // ShowPanel mounts a BaseController on each item's object, so a hit without one is not an item
    // and gives null.
    const auto* base = go ? go->GetComponent<BaseController>() : nullptr;
    return base ? base->Data() : nullptr;
}

const Engine::Camera* UICamera() {
    const Vantrel::UIRoot* root = Vantrel::UIMgr::S().m_UIRoot.get();
    return root ? root->UICamera() : nullptr;
}

// The pointer as a point of the parent's rectangle of `t`; false when it has none.
bool PointerIn(const Engine::Transform& t, Engine::Vec3& local) {
    // The point is in the parent's space because that is the space SetLocalPosition expects.
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(t.parent());
    Engine::Vec2 point;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parent, Engine::Input::mousePosition().xy(), UICamera(), point))
        return false;
    local = Engine::Vec3(point.x, point.y, 0.0f);
    return true;
}

} // namespace

void EditorInputSystem::Init() {
    ShowPanel* canvas = Engine::FindObjectOfType<ShowPanel>();
    Engine::Transform* frame = canvas ? canvas->transform()->Find("FrameGo") : nullptr;
    m_FrameGo = frame ? frame->gameObject() : nullptr;
    if (Engine::GameObject* go = m_FrameGo.get()) go->SetActive(false);
}

void EditorInputSystem::Start() {
    EventSystem::S().Register(GEID::ShowFrameGo, this, &EditorInputSystem::OnChangeFrameSize);
}

void EditorInputSystem::Reset() {
    EventSystem::S().UnRegister(GEID::ShowFrameGo, this, &EditorInputSystem::OnChangeFrameSize);
}

// After a finished release the pick is still set, but the time is already 0, so Time2Drag is false
// and a stored drop is not undone here.
void EditorInputSystem::EndGesture() {
    if (Engine::GameObject* picked = m_ChoiceGo.get(); picked && Time2Drag())
        picked->transform()->SetLocalPosition(m_PickPosition);
    m_ChoiceGo.reset();
    m_StartCount = false;
    m_CountTime = 0.0f;
}

void EditorInputSystem::CountTime() {
    if (m_StartCount) m_CountTime += Engine::Time::deltaTime();
}

void EditorInputSystem::Update() {
    if (Engine::Input::GetMouseButtonDown(0)) Press();
    if (Engine::Input::GetMouseButton(0) && m_ChoiceGo && Time2Drag()) Drag();
    CountTime();
    if (Engine::Input::GetMouseButtonUp(0)) {
        if (m_ChoiceGo) {
            if (Time2Drag())
                Drop();
            else
                Click();
        }
        // Every release ends the hold, also one that picked nothing.
        m_StartCount = false;
        m_CountTime = 0.0f;
    }
}

// The pick and the hit list are cleared before any return, so a press that is blocked or hits
// nothing leaves nothing for the release to act on.
void EditorInputSystem::Press() {
    m_ChoiceGo.reset();
    m_RaycastResultList.clear();
    m_StartCount = true;
    m_CountTime = 0.0f;
    const std::vector<Engine::RaycastResult> hits =
        Engine::EventSystem::current().RaycastAll(Engine::Input::mousePosition().xy());
    // The editor's own panels block the canvas under them.
    for (const Engine::RaycastResult& hit : hits)
        if (hit.gameObject->GetComponent<TriggerCheckMask>()) return;
    for (const Engine::RaycastResult& hit : hits)
        m_RaycastResultList.emplace_back(hit.gameObject);
    std::stable_sort(m_RaycastResultList.begin(), m_RaycastResultList.end(),
                     [](const auto& a, const auto& b) {
                         // A sibling index counts within the object's own parent, so objects under
                         // different parents can tie; the stable sort then keeps the raycast's
                         // order.
                         return a->transform()->GetSiblingIndex() > b->transform()->GetSiblingIndex();
                     });
    if (m_RaycastResultList.empty()) return;
    // The selected item when it is under the pointer, else the top hit when it is an item.
    const int selected = StageMgr::S().m_CurrentID;
    // The whole list is searched, so a selected item can be dragged even when other items cover
    // it.
    const auto onSelected =
        std::find_if(m_RaycastResultList.begin(), m_RaycastResultList.end(), [selected](const auto& hit) {
            const BaseData* item = ItemOf(hit.get());
            return item && item->ID == selected;
        });
    if (onSelected != m_RaycastResultList.end())
        m_ChoiceGo = *onSelected;
    else if (ItemOf(m_RaycastResultList.front().get()))
        m_ChoiceGo = m_RaycastResultList.front();
    // Taken before any movement, as both EndGesture and a rejected Drop put the item back here.
    if (Engine::GameObject* go = m_ChoiceGo.get()) m_PickPosition = go->transform()->localPosition();
}

void EditorInputSystem::Drag() {
    Engine::GameObject* picked = m_ChoiceGo.get();
    Engine::Vec3 local;
    if (!PointerIn(*picked->transform(), local)) return;
    // The object's origin goes straight to the pointer; the distance between the pointer and the
    // origin at the press is not kept.
    picked->transform()->SetLocalPosition(local);
    // The frame follows in its own space, whatever the item is nested in.
    if (Engine::GameObject* frame = m_FrameGo.get(); frame && PointerIn(*frame->transform(), local))
        frame->transform()->SetLocalPosition(local);
}

// Skipping the selected item lets repeated clicks alternate between overlapping items. With hits 7
// and 5 and 7 selected, the loop passes 7 and selects 5; the next click meets 7 first, which is no
// longer selected, and selects it again.
void EditorInputSystem::Click() {
    const int selected = StageMgr::S().m_CurrentID;
    for (const auto& hit : m_RaycastResultList) {
        const BaseData* item = ItemOf(hit.get());
        if (item && item->ID != selected) {
            StageMgr::S().ChoiceCurrentItem(item->ID);
            return;
        }
        // A single hit is the only candidate.
        if (m_RaycastResultList.size() == 1) return;
    }
}

void EditorInputSystem::Drop() {
    Engine::GameObject* picked = m_ChoiceGo.get();
    const BaseData* item = ItemOf(picked);
    if (!item) return;
    // The dragged item takes the position, also when another item was selected: it becomes the selected one.
    const int id = item->ID;
    // The entry is looked up by item ID, then by the item's current state. It points into the
    // document itself, so writing to it is the edit, and other states keep their positions.
    StageMgr& mgr = StageMgr::S();
    PosChangeData* entry = nullptr;
    if (const auto positions = mgr.m_StageData->PosDataMap.find(id);
        positions != mgr.m_StageData->PosDataMap.end())
        if (const auto found = positions->second.AllPosDataMap.find(item->CurrentStateIndex);
            found != positions->second.AllPosDataMap.end())
            entry = &found->second;
    if (!entry) {
        TipPanel::Send("The item has no position in its current state: the drag is not kept.");
        picked->transform()->SetLocalPosition(m_PickPosition);
        // The ID is passed because the dragged item need not be the selected one. The redraw also
        // brings the frame back, which Drag had moved along with the item.
        EventSystem::S().Send(GEID::UpdateGamingObject, {id});
        return;
    }
    const Engine::Vec3 dropped = picked->transform()->localPosition();
    entry->Position = ArrVector3(dropped.x, dropped.y, dropped.z);
    // Without an argument the canvas redraws the selected item, which is this one; otherwise
    // selecting the item takes the place of the direct redraw.
    if (id == mgr.m_CurrentID)
        EventSystem::S().Send(GEID::UpdateGamingObject);
    else
        mgr.ChoiceCurrentItem(id);
}

void EditorInputSystem::OnChangeFrameSize(int, const EventParams& args) {
    Engine::GameObject* frame = m_FrameGo.get();
    if (args.empty() || !frame) return;
    // The pointer form of any_cast gives null for an empty argument or another type instead of
    // throwing. The match is exact, so a sender has to pass an Engine::Transform* and not a
    // pointer to a derived class.
    Engine::Transform* const* target = std::any_cast<Engine::Transform*>(&args[0]);
    const Engine::Vec2* size = args.size() > 1 ? std::any_cast<Engine::Vec2>(&args[1]) : nullptr;
    if (target && *target) {
        frame->transform()->SetPosition((*target)->position());
        frame->transform()->SetEulerAngles((*target)->eulerAngles());
        frame->transform()->SetLocalScale((*target)->localScale());
    } else if (!size) {
        // Neither a transform nor a size means hide. A size alone falls through and resizes the
        // frame where it stands.
        frame->SetActive(false);
        return;
    }
    if (size)
        if (Engine::RectTransform* rect = frame->rectTransform()) {
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size->x);
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size->y);
        }
    // Last among its siblings, the frame is drawn over the items that share its parent.
    frame->transform()->SetAsLastSibling();
    frame->SetActive(true);
}
