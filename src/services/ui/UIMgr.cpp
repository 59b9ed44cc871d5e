/*
 * Turns a panel id into a live panel and tracks what is open. An open request finds the panel or
 * builds it from its UIDataTable record, arranges it by show mode, then enters it in the shown map
 * and the shown list; closing undoes these steps. The map answers by id, the list keeps the
 * opening or sorted order, and both have to change together. The pop stack is separate: a pop-up
 * covered by another is closed but still counts as shown. The panels belong to the scene, and the
 * maps hold only references that turn null when an object is gone.
 */
#include "services/ui/UIMgr.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/prefab/Prefab.h"
#include "services/resources/ResLoader.h"
#include "services/ui/UIDataTable.h"

#include <algorithm>

namespace Vantrel {

namespace {

// The show mode and layout path come from PanelData, so a record of another UIData type counts as
// unregistered. A missing record passes through the cast as null.
const PanelData* Registration(UIID uiID) {
    return dynamic_cast<const PanelData*>(UIDataTable::Get(uiID));
}

} // namespace

// The root is searched for once, here, so it has to be in a loaded scene before the manager is
// initialised.
void UIMgr::OnSingletonInit() {
    m_UILoader = ResLoader::Allocate();
    m_UIRoot = Engine::FindObjectOfType<UIRoot>();
    if (!m_UIRoot) Log::E("UIMgr: no UIRoot in the loaded scenes; panels are placed at the scene's root");
}

void UIMgr::OnDestroy() {
    // The layouts stay loaded for as long as the manager lives.
    if (m_UILoader) m_UILoader->Recycle2Cache();
    // Dropped after recycling, so that a later CreatePanel sees no loader and returns null instead
    // of loading through one already given back.
    m_UILoader.reset();
}

AbstractPanel* UIMgr::GetPanelLoaded(UIID uiID) const {
    const auto found = m_AllPanelMap.find(uiID);
    return found == m_AllPanelMap.end() ? nullptr : found->second.get();
}

// An existing panel is returned as it stands. Going through GetPanel would move it back to its
// mode's layer and reset its offsets, scale and position on each open.
AbstractPanel* UIMgr::FindOrCreate(UIID uiID) {
    const auto found = m_AllPanelMap.find(uiID);
    if (found != m_AllPanelMap.end()) return found->second.get();
    return GetPanel(uiID);
}

// Besides creating, this places an existing panel afresh on each call. A recorded panel whose
// object is gone gives null and is not built again.
AbstractPanel* UIMgr::GetPanel(UIID uiID) {
    const PanelData* data = Registration(uiID);
    bool created = false;
    PanelRef panel;
    if (const auto found = m_AllPanelMap.find(uiID); found != m_AllPanelMap.end()) {
        panel = found->second;
    } else if (data != nullptr) {
        panel = CreatePanel(uiID, data->fullPath(), LayerOf(data->m_PanelShowMode));
        created = static_cast<bool>(panel);
    }
    if (!panel || data == nullptr) return nullptr;

    panel->SetShowMode(data->m_PanelShowMode);
    if (Engine::Transform* layer = LayerOf(data->m_PanelShowMode)) panel->transform()->SetParent(layer, true);
    if (Engine::RectTransform* rect = panel->gameObject()->rectTransform()) {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    // Scale and position are relative to the parent, so they are set after the move to the layer.
    panel->transform()->SetLocalScale(Engine::Vec3::one());
    panel->transform()->SetLocalPosition(Engine::Vec3{});
    if (created) {
        // Runs only in the call that created the panel, once show mode, parent and position are in
        // place. The panel is tested again afterwards because its own initialisation may destroy
        // it.
        panel->PanelInit();
        // A panel looked up without being opened stays hidden until it is opened.
        if (panel) panel->gameObject()->SetActive(false);
    }
    return panel.get();
}

AbstractPanel* UIMgr::CreatePanel(UIID uiID, const std::string& fullPath, Engine::Transform* layer) {
    Engine::AssetPtr asset = m_UILoader ? m_UILoader->LoadSync(fullPath) : nullptr;
    std::shared_ptr<Engine::Prefab> layout = asset ? asset->As<Engine::Prefab>() : nullptr;
    if (!layout) return nullptr;
    Engine::GameObject* copy = layout->Instantiate(layer);
    if (copy == nullptr) return nullptr;
    AbstractPanel* panel = copy->GetComponent<AbstractPanel>();
    if (panel == nullptr) {
        Log::E("the layout {0} has no panel on its root", fullPath);
        // The copy is already in the scene; without this a layout lacking a panel would leave a
        // stray object at each attempt.
        Engine::Destroy(copy);
        return nullptr;
    }
    // Recorded before GetPanel calls PanelInit, so a lookup of the same id from inside PanelInit
    // finds this panel instead of building a second one.
    m_AllPanelMap.insert_or_assign(uiID, PanelRef(panel));
    panel->SetUIID(uiID);
    return panel;
}

void UIMgr::OpenPanel(UIID uiID, const std::vector<std::any>& args) {
    AbstractPanel* panel = FindOrCreate(uiID);
    if (panel == nullptr) {
        Log::I("No find panel:{0}", uiID);
        return;
    }
    // Each open takes a new index, also for a panel already shown. With the root's starting
    // counters the first two Normal opens get 20 and 30, the first Pop open 10000010.
    if (m_UIRoot) panel->SetSortIndex(m_UIRoot->RequireNextPanelSortingOrder(panel->ShowMode()));
    AdjustSiblingIndex(*panel);
    Show(uiID, *panel, args);
}

void UIMgr::OpenPanelTop(UIID uiID, const std::vector<std::any>& args) {
    AbstractPanel* panel = FindOrCreate(uiID);
    if (panel == nullptr) {
        Log::I("No find panel:{0}", uiID);
        return;
    }
    if (m_UIRoot && m_UIRoot->TopRoot()) panel->transform()->SetParent(m_UIRoot->TopRoot(), true);
    Show(uiID, *panel, args);
}

// Reopening a shown panel adds no second entry, yet PanelOpen still runs with the new arguments.
void UIMgr::Show(UIID uiID, AbstractPanel& panel, const std::vector<std::any>& args) {
    if (!m_CurrentShowMap.contains(uiID)) {
        m_CurrentShowMap.emplace(uiID, PanelRef(&panel));
        m_CurrentShowList.emplace_back(&panel);
    }
    panel.PanelOpen(args);
}

void UIMgr::AdjustSiblingIndex(AbstractPanel& panel) {
    switch (panel.ShowMode()) {
    case PanelShowMode::Normal:
        UpdatePanelSibling();
        break;
    case PanelShowMode::Pop:
        PushPanel2Stack(panel);
        break;
    case PanelShowMode::HideOther:
        HideOtherPanels(panel);
        break;
    }
}

// Negative when a sorts before b. The subtraction relies on indexes staying far from the limits of
// int.
int UIMgr::PanelCompare(const AbstractPanel& a, const AbstractPanel& b) {
    return a.SortIndex() - b.SortIndex();
}

void UIMgr::UpdatePanelSibling() {
    // Panels whose objects are gone sort first and keep no place.
    std::stable_sort(m_CurrentShowList.begin(), m_CurrentShowList.end(),
                     [](const PanelRef& a, const PanelRef& b) {
                         // Two gone panels compare as equal and a gone one comes before a live
                         // one, which keeps this a valid ordering for the sort.
                         if (!a || !b) return !a && b;
                         return PanelCompare(*a, *b) < 0;
                     });
    for (std::size_t i = 0; i < m_CurrentShowList.size(); ++i)
        if (AbstractPanel* shown = m_CurrentShowList[i].get())
            shown->SetSiblingIndexAndSortingOrder(static_cast<int>(i));
}

// Example: with A below B, opening A again takes A out, closes B and leaves B below A. Closing A
// later brings B back.
void UIMgr::PushPanel2Stack(AbstractPanel& panel) {
    const PanelRef ref(&panel);
    const auto found = std::find(m_PopStack.begin(), m_PopStack.end(), ref);
    if (found != m_PopStack.end()) {
        // Already on the stack: stays where it is when on top, else it moves to the top.
        if (found + 1 == m_PopStack.end()) return;
        m_PopStack.erase(found);
    }
    // Only the panel is closed; it stays in the shown map and list, so ClosePanel still accepts
    // its id.
    if (!m_PopStack.empty())
        if (AbstractPanel* top = m_PopStack.back().get()) top->PanelClose();
    m_PopStack.push_back(ref);
}

// Switches whole layers, leaving the shown map, the shown list and the pop stack as they are.
void UIMgr::HideOtherPanels(AbstractPanel&) {
    SetOtherLayersActive(false);
}

void UIMgr::SetOtherLayersActive(bool active) {
    if (!m_UIRoot) return;
    if (Engine::Transform* normal = m_UIRoot->NormalRoot()) normal->gameObject()->SetActive(active);
    if (Engine::Transform* pop = m_UIRoot->PopRoot()) pop->gameObject()->SetActive(active);
}

void UIMgr::ClosePanel(UIID uiID) {
    const PanelData* data = Registration(uiID);
    const auto shown = m_CurrentShowMap.find(uiID);
    if (shown == m_CurrentShowMap.end()) return;
    // A copy, because erasing the map entry below destroys the reference it holds.
    const PanelRef panel = shown->second;
    if (data == nullptr || !panel) {
        Log::I("Close Panel failed:{0}", uiID);
        return;
    }
    // Both records go before PanelClose runs, so a ClosePanel of the same id made from inside it
    // ends at the lookup above.
    m_CurrentShowMap.erase(shown);
    std::erase(m_CurrentShowList, panel);
    panel->PanelClose();
    switch (data->m_PanelShowMode) {
    case PanelShowMode::HideOther:
        SetOtherLayersActive(true);
        break;
    case PanelShowMode::Pop:
        PopPanel(panel);
        break;
    case PanelShowMode::Normal:
        break;
    }
}

void UIMgr::PopPanel(const PanelRef& panel) {
    const auto found = std::find(m_PopStack.begin(), m_PopStack.end(), panel);
    // Opened on the top layer only: the stack is not its.
    if (found == m_PopStack.end()) return;
    // Worked out before the erase, which invalidates the iterator. Removing a covered pop-up
    // reopens nothing, since the top one is still showing.
    const bool wasTop = found + 1 == m_PopStack.end();
    m_PopStack.erase(found);
    if (!wasTop || m_PopStack.empty()) return;
    if (AbstractPanel* top = m_PopStack.back().get()) top->PanelOpen({});
}

void UIMgr::CloseAllPanel() {
    // ClosePanel erases from the live list, so the walk uses a copy. With pop-ups A and then B
    // open, closing B reopens A for a moment before A is closed in turn.
    const std::vector<PanelRef> shown = m_CurrentShowList;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        for (const auto& [id, panel] : m_CurrentShowMap)
            if (panel == *it) {
                ClosePanel(id);
                // Needed for more than speed: ClosePanel has erased the entry this map loop stands
                // on.
                break;
            }
}

void UIMgr::CloseAllPanelExcpet(UIID except) {
    const std::vector<PanelRef> shown = m_CurrentShowList;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        for (const auto& [id, panel] : m_CurrentShowMap)
            if (panel == *it) {
                // The kept panel stays in the map, list and stack. If it is a pop-up that becomes
                // the top, it is opened again without arguments.
                if (id != except) ClosePanel(id);
                break;
            }
}

// Null without a root; GetPanel then skips the move to a layer. The last return serves values
// outside the three modes.
Engine::Transform* UIMgr::LayerOf(PanelShowMode mode) const {
    if (!m_UIRoot) return nullptr;
    switch (mode) {
    case PanelShowMode::Normal:
        return m_UIRoot->NormalRoot();
    case PanelShowMode::Pop:
        return m_UIRoot->PopRoot();
    case PanelShowMode::HideOther:
        // Above the two layers it hides, so the panel itself stays in view.
        return m_UIRoot->TopRoot();
    }
    return m_UIRoot->NormalRoot();
}

} // namespace Vantrel
