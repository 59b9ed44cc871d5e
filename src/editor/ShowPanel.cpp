/*
 * Keeps one pooled object per document item and redraws it whenever an event names the item. A
 * redraw finds or makes the object, nests it under its parent item's object, turns its controllers
 * to the item's current state and reports its transform and size for the selection frame. The map
 * from item ID to object is the shared state: drawing fills it, deletion and closing empty it.
 * Events arrive only between opening and closing, and the pool must exist before the first draw.
 */
#include "editor/ShowPanel.h"

#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "editor/EditorDataMgr.h"
#include "editor/EditorEventArgs.h"
#include "editor/StageMgr.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/ImageController.h"
#include "stage/runtime/PosController.h"
#include "stage/runtime/ShowController.h"

#include <algorithm>
#include <utility>
#include <vector>

using Vantrel::EventParams;
using Vantrel::EventSystem;
using Vantrel::GEID;

using EditorEventArgs::ItemOf;

namespace {

// Adds the controller to the object and binds it to the item's entry of its map (none when the map has none).
template <class C, class Map> C* Mount(Engine::GameObject* go, Map& map, int id) {
    C* controller = go->AddComponent<C>();
    const auto found = map.find(id);
    controller->Init();
    // The controller is given the address of the document's own entry, not of a copy, so the
    // object has to be released before that entry goes away.
    controller->SetData(found == map.end() ? nullptr : &found->second, nullptr);
    controller->HandleData();
    return controller;
}

// Counts the ancestors: a root has depth 0, its child 1.
int Depth(const Engine::Transform* t) {
    int depth = 0;
    for (const Engine::Transform* p = t->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

} // namespace

void ShowPanel::OnPanelInit() {
    m_GamingObjectMap.clear();
    auto* templ = Engine::GameObject::CreateUI("GamingGo");
    templ->AddComponent<Engine::Image>();
    // The template only serves to be copied, so it stays inactive and is not drawn itself.
    templ->SetActive(false);
    m_GoPrefabPool = std::make_shared<Vantrel::GameObjectPool>();
    m_GoPrefabPool->InitPool(kPoolName, templ, nullptr, kPoolMax, kPoolInit);
}

void ShowPanel::Register(bool add) {
    auto& bus = EventSystem::S();
    if (add) {
        bus.Register(GEID::DeleteItemData, this, &ShowPanel::OnDeleteItem);
        bus.Register(GEID::UpdateGamingObject, this, &ShowPanel::OnUpdateGamingObject);
        bus.Register(GEID::ShowInit, this, &ShowPanel::OnShowInit);
    } else {
        bus.UnRegister(GEID::DeleteItemData, this, &ShowPanel::OnDeleteItem);
        bus.UnRegister(GEID::UpdateGamingObject, this, &ShowPanel::OnUpdateGamingObject);
        bus.UnRegister(GEID::ShowInit, this, &ShowPanel::OnShowInit);
    }
}

void ShowPanel::OnPanelOpen(const std::vector<std::any>&) {
    Register(true);
}

void ShowPanel::OnPanelClose() {
    // Depths are taken while the nesting is still intact. If item 5 lies inside item 3, its object
    // is one level deeper and is recycled first.
    std::vector<std::pair<int, Engine::GameObject*>> objects;
    for (const auto& [id, go] : m_GamingObjectMap)
        if (go) objects.emplace_back(Depth(go->transform()), go.get());
    // Deepest first: no object goes back to the pool with another item's object inside it.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, go] : objects) {
        // ObjectOf adds new controllers to each object it takes from the pool, so the old ones are
        // removed before the object goes back.
        GameExension::RemoveCurrentController(go);
        m_GoPrefabPool->Recycle(go);
    }
    m_GamingObjectMap.clear();
    Register(false);
}

// Covers a panel destroyed while still open: the bus must not keep handlers of an object that is
// gone.
void ShowPanel::OnDestroy() {
    Register(false);
}

void ShowPanel::LoadStageData() {
    // The IDs are copied first because every redraw sends events, and a handler that changed the
    // map would upset a loop running over it.
    std::vector<int> ids;
    for (const auto& [id, item] : StageMgr::S().m_StageData->BaseDataMap)
        ids.push_back(id);
    for (int id : ids)
        OnUpdateGamingObject(static_cast<int>(GEID::UpdateGamingObject), {id});
}

Engine::GameObject* ShowPanel::ObjectOf(int id) {
    // An entry whose object has been destroyed counts as missing; a new object is made and
    // overwrites the stale reference below.
    if (const auto found = m_GamingObjectMap.find(id); found != m_GamingObjectMap.end() && found->second)
        return found->second.get();
    Engine::GameObject* go = m_GoPrefabPool->Allocate();
    if (!go) return nullptr;
    go->transform()->SetParent(transform(), false);
    StageData& data = *StageMgr::S().m_StageData;
    Mount<BaseController>(go, data.BaseDataMap, id);
    Mount<ImageController>(go, data.ImageDataMap, id);
    Mount<PosController>(go, data.PosDataMap, id);
    Mount<ShowController>(go, data.ShowDataMap, id);
    // Shown only once all four controllers are bound to the item.
    go->SetActive(true);
    m_GamingObjectMap.insert_or_assign(id, Engine::Ref<Engine::GameObject>(go));
    return go;
}

// The parent's object is looked up but never made here, so a child drawn before its parent goes on
// the canvas until a later redraw nests it.
void ShowPanel::Place(Engine::GameObject* go, int parentID) {
    Engine::Transform* parent = transform();
    if (parentID != -1) {
        const auto found = m_GamingObjectMap.find(parentID);
        if (found != m_GamingObjectMap.end() && found->second)
            parent = found->second->transform();
        else
            Vantrel::Log::W("ShowPanel: the parent {0} of {1} has no canvas object; drawn on the canvas",
                            parentID, go->name());
    }
    Engine::Transform* old = go->transform()->parent();
    // Nothing moved, so neither show controller has to collect its children again.
    if (old == parent) return;
    go->transform()->SetParent(parent, false);
    // A show controller hides and shows the children it collected: both parents collect theirs again.
    for (Engine::Transform* holder : {old, parent})
        if (auto* show = holder ? holder->gameObject()->GetComponent<ShowController>() : nullptr)
            show->HandleData();
}

void ShowPanel::OnUpdateGamingObject(int, const EventParams& args) {
    StageMgr& mgr = StageMgr::S();
    // An event without an item ID means the selected item; an ID the document does not hold is
    // ignored below.
    const int id = ItemOf(args, mgr.m_CurrentID);
    const auto item = mgr.m_StageData->BaseDataMap.find(id);
    if (item == mgr.m_StageData->BaseDataMap.end()) return;
    Engine::GameObject* go = ObjectOf(id);
    if (!go) return;

    const int parentID = item->second.parentObjectID;
    Place(go, parentID);
    if (parentID != -1) EventSystem::S().Send(GEID::UpdateCurrentItemData);

    const int state = item->second.CurrentStateIndex;
    auto* show = go->GetComponent<ShowController>();
    // State -1 deactivated the object; a turn to another state shows it again.
    const bool hiddenByState = !go->activeSelf() && show && show->CurrentState() == -1;
    go->GetComponent<BaseController>()->Turn2AppointState(state);
    go->GetComponent<ImageController>()->Turn2AppointState(state);
    go->GetComponent<PosController>()->Turn2AppointState(state);
    // While everything is to be shown, the show controller is left alone so that it cannot hide
    // the item.
    if (show && !EditorDataMgr::S().ShowInit()) show->Turn2AppointState(state);
    if (hiddenByState && state != -1) go->SetActive(true);

    const Engine::RectTransform* rect = go->rectTransform();
    // Measured after the turns, so the frame fits the object as its current state leaves it;
    // without a rectangle only the margin remains.
    const Engine::Vec2 size = rect ? Engine::Vec2(rect->rect().width, rect->rect().height) : Engine::Vec2{};
    EventSystem::S().Send(GEID::ShowFrameGo,
                          {go->transform(), size + Engine::Vec2(kFrameMargin, kFrameMargin)});
}

void ShowPanel::OnShowInit(int, const EventParams&) {
    const bool showInit = EditorDataMgr::S().ShowInit();
    const StageData& data = *StageMgr::S().m_StageData;
    for (const auto& [id, ref] : m_GamingObjectMap) {
        Engine::GameObject* go = ref.get();
        if (!go) continue;
        if (showInit) {
            // White at full alpha shows the sprite untinted and opaque. Switching the setting off
            // turns each object back to its item's state, which restores the look this overwrote.
            if (auto* image = go->GetComponent<Engine::Image>()) image->SetColor(Engine::Color{1, 1, 1, 1});
        } else if (const auto item = data.BaseDataMap.find(id); item != data.BaseDataMap.end()) {
            GameExension::Turn2AppointState(go, item->second.CurrentStateIndex);
        }
    }
}

void ShowPanel::Release(int id) {
    const auto found = m_GamingObjectMap.find(id);
    if (found == m_GamingObjectMap.end()) return;
    if (Engine::GameObject* go = found->second.get()) {
        // The nested items are gathered before any is moved, since moving a child shifts the
        // indices. With children 0 and 1, moving child 0 out at once would make the other one
        // index 0, and the loop would go on at 1 and miss it.
        std::vector<Engine::Transform*> nested;
        for (int i = 0; i < go->transform()->childCount(); ++i)
            if (Engine::Transform* child = go->transform()->GetChild(i);
                child->GetComponent<BaseController>())
                nested.push_back(child);
        // Items inside the released object have to leave it first, or they would go into the pool
        // with it; keeping the world position leaves them where they were on screen.
        for (Engine::Transform* child : nested)
            child->SetParent(transform(), true);
        GameExension::RemoveCurrentController(go);
        m_GoPrefabPool->Recycle(go);
    }
    // The entry goes even when its object was already destroyed, so no stale ID stays in the map.
    m_GamingObjectMap.erase(id);
}

void ShowPanel::OnDeleteItem(int, const EventParams& args) {
    const int id = ItemOf(args, StageMgr::S().m_CurrentID);
    const StageData& data = *StageMgr::S().m_StageData;
    // The item may already be gone from the document; then only its own object is released.
    // Otherwise its direct children go first, and items nested inside those are moved to the
    // canvas by Release.
    if (const auto item = data.BaseDataMap.find(id); item != data.BaseDataMap.end()) {
        const std::vector<int> children = item->second.childObjectIDList;
        for (int child : children)
            Release(child);
    }
    Release(id);
    // Two empty arguments tell the frame's handler to hide it, as the object it marked may just
    // have been recycled.
    EventSystem::S().Send(GEID::ShowFrameGo, {std::any(), std::any()});
}
