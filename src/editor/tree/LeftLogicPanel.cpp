/*
 * Mirrors the document's items as a tree of pooled rows, driven by events. Adding an item takes a
 * row from the pool, fills it and nests it; selecting moves the highlight and nests the row again;
 * deleting gives rows back. m_LeftIDComMap finds a row by item ID, while the transform hierarchy
 * holds the order that is copied into SiblingIndex after Up or Down. OnPanelInit must run before
 * rows are added, since it makes the pool, and the handlers are registered from open to close.
 */
#include "editor/tree/LeftLogicPanel.h"

#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "editor/EditorEventArgs.h"
#include "editor/StageMgr.h"
#include "editor/TipPanel.h"
#include "editor/props/ComInput.h"
#include "editor/tree/LeftBottomPanel.h"
#include "editor/tree/LeftIDCom.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

using Vantrel::EventParams;
using Vantrel::EventSystem;
using Vantrel::GEID;

namespace {

// Logs the text on the console and toasts it.
void Refuse(const std::string& text) {
    ComInput::Console(text);
    TipPanel::Send(text);
}

} // namespace

void LeftLogicPanel::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_IDPrefab", m_IDPrefab);
    fields.Reference("leftBottomPanel", leftBottomPanel);
}

void LeftLogicPanel::OnPanelInit() {
    m_LeftIDComMap.clear();
    m_ObjectIDPool = std::make_shared<Vantrel::GameObjectPool>();
    // The pool has to exist before the first OnAddItemData, which otherwise gets no row and logs
    // an error.
    m_ObjectIDPool->InitPool(kPoolName, m_IDPrefab.get(), nullptr, kPoolMax, kPoolInit);
    if (LeftBottomPanel* fields = leftBottomPanel.get()) fields->PanelInit();
}

void LeftLogicPanel::Register(bool add) {
    // Makes repeated calls harmless: a second open does not register the handlers twice, and
    // OnDestroy after a close has nothing to undo. The two lists below must stay the same, or a
    // handler would outlive the panel's open state.
    if (add == m_Listening) return;
    m_Listening = add;
    auto& bus = EventSystem::S();
    if (add) {
        bus.Register(GEID::UpdateCurrentItemData, this, &LeftLogicPanel::OnUpdateChoiceItem);
        bus.Register(GEID::AddItemData, this, &LeftLogicPanel::OnAddItemData);
        bus.Register(GEID::DeleteItemData, this, &LeftLogicPanel::OnDeleteItemData);
        bus.Register(GEID::SiblingUp, this, &LeftLogicPanel::OnSiblingUp);
        bus.Register(GEID::SiblingDown, this, &LeftLogicPanel::OnSiblingDown);
    } else {
        bus.UnRegister(GEID::UpdateCurrentItemData, this, &LeftLogicPanel::OnUpdateChoiceItem);
        bus.UnRegister(GEID::AddItemData, this, &LeftLogicPanel::OnAddItemData);
        bus.UnRegister(GEID::DeleteItemData, this, &LeftLogicPanel::OnDeleteItemData);
        bus.UnRegister(GEID::SiblingUp, this, &LeftLogicPanel::OnSiblingUp);
        bus.UnRegister(GEID::SiblingDown, this, &LeftLogicPanel::OnSiblingDown);
    }
}

void LeftLogicPanel::OnPanelOpen(const std::vector<std::any>& args) {
    // Listening starts before the field panel opens, so events sent while it opens already reach
    // the tree.
    Register(true);
    if (LeftBottomPanel* fields = leftBottomPanel.get()) fields->PanelOpen(args);
}

void LeftLogicPanel::OnPanelClose() {
    // The IDs are copied first because Release erases from the map being walked.
    std::vector<int> ids;
    for (const auto& [id, row] : m_LeftIDComMap)
        ids.push_back(id);
    // Children before their parents, so that no row goes to the pool inside another.
    std::reverse(ids.begin(), ids.end());
    for (int id : ids)
        Release(id);
    m_LeftIDComMap.clear();
    currentIDCom = nullptr;
    Register(false);
    RebuildLayout();
    if (LeftBottomPanel* fields = leftBottomPanel.get()) fields->PanelClose();
}

void LeftLogicPanel::OnDestroy() {
    Register(false);
}

// Falls back to the panel's own transform when the expected children are missing, so callers get a
// parent in either case.
Engine::Transform* LeftLogicPanel::Content() const {
    Engine::Transform* list = transform()->GetChild(0);
    Engine::Transform* content = list ? list->GetChild(0) : nullptr;
    return content ? content : transform();
}

// Null covers two cases: no entry for the ID, and an entry whose row no longer exists.
LeftIDCom* LeftLogicPanel::RowOf(int id) const {
    const auto found = m_LeftIDComMap.find(id);
    return found == m_LeftIDComMap.end() ? nullptr : found->second.get();
}

void LeftLogicPanel::RebuildLayout() {
    if (auto* rect = Content()->gameObject()->rectTransform())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void LeftLogicPanel::LoadStageData() {
    std::vector<int> ids;
    for (const auto& [id, item] : StageMgr::S().m_StageData->BaseDataMap)
        ids.push_back(id);
    // Calls the add handler directly with the arguments an event would carry, so loaded and newly
    // added items take the same path. The IDs were copied so that the loop does not depend on the
    // document's map staying unchanged.
    for (int id : ids)
        OnAddItemData(static_cast<int>(GEID::AddItemData), {id});
}

void LeftLogicPanel::Nest(LeftIDCom& row) {
    const auto& items = StageMgr::S().m_StageData->BaseDataMap;
    const auto item = items.find(row.ID());
    // The parent is resolved by its row, not just its item. A parent ID of -1, an unknown one or
    // one without a row yet gives null, and the row goes to the top level.
    LeftIDCom* parent = item == items.end() ? nullptr : RowOf(item->second.parentObjectID);
    if (parent && parent != &row) {
        parent->AddChildCom(&row);
        return;
    }
    // AddChildCom detaches a row from its former owner itself; on the way to the top level that
    // has to be done here, before the transform moves.
    if (LeftIDCom* former = LeftIDCom::OwnerOf(row)) former->RemoveChildCom(&row);
    row.transform()->SetParent(Content(), false);
}

void LeftLogicPanel::OnAddItemData(int, const EventParams& args) {
    // The pointer form of any_cast gives null for another type, so a malformed event is ignored
    // instead of throwing.
    const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!id) return;
    auto& items = StageMgr::S().m_StageData->BaseDataMap;
    const auto item = items.find(*id);
    // An item that already has a row is not given a second one; the event then just rebuilds the
    // layout.
    if (item != items.end() && !RowOf(*id)) {
        Engine::GameObject* go = m_ObjectIDPool ? m_ObjectIDPool->Allocate() : nullptr;
        LeftIDCom* row = go ? go->GetComponent<LeftIDCom>() : nullptr;
        if (row) {
            // A pooled row may come from another place in the tree, so its parent, position and
            // scale are set anew.
            go->transform()->SetParent(Content(), false);
            go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            go->SetActive(true);
            row->Init(item->second);
            // Clears a highlight left from the row's previous use.
            row->SetChoice(false);
            m_LeftIDComMap.insert_or_assign(*id, Engine::Ref<LeftIDCom>(row));
            // Init has set the row's ID, which Nest looks up. Items with parent -1 are already in
            // the right place.
            if (item->second.parentObjectID != -1) Nest(*row);
        } else {
            Vantrel::Log::E("LeftLogicPanel: the row template carries no LeftIDCom");
        }
    }
    RebuildLayout();
}

void LeftLogicPanel::OnUpdateChoiceItem(int, const EventParams&) {
    // The old row is switched off first, so selecting the same item again ends with its highlight
    // on.
    if (LeftIDCom* old = currentIDCom.get()) old->SetChoice(false);
    currentIDCom = RowOf(StageMgr::S().m_CurrentID);
    if (LeftIDCom* row = currentIDCom.get()) {
        row->SetChoice(true);
        // The parent may have changed, or gained its row, since this row was added.
        Nest(*row);
    }
    RebuildLayout();
}

bool LeftLogicPanel::MoveSibling(int step) {
    LeftIDCom* row = currentIDCom.get();
    const auto& items = StageMgr::S().m_StageData->BaseDataMap;
    const auto item = row ? items.find(row->ID()) : items.end();
    if (item == items.end()) return false;
    const auto parent = items.find(item->second.parentObjectID);
    // An item whose parent ID is not in the document counts as top-level, the same rule the
    // sibling test below applies to the other rows.
    const bool top = item->second.parentObjectID == -1 || parent == items.end();
    std::vector<LeftIDCom*> siblings;
    // Siblings are chosen by the document's parent links, while their order is that of the rows
    // returned here.
    for (LeftIDCom* other : Content()->gameObject()->GetComponentsInChildren<LeftIDCom>(false)) {
        const auto otherItem = items.find(other->ID());
        if (otherItem == items.end()) continue;
        const std::vector<int>* list = top ? nullptr : &parent->second.childObjectIDList;
        const bool sibling = top ? (otherItem->second.parentObjectID == -1 ||
                                    !items.contains(otherItem->second.parentObjectID))
                                 : std::find(list->begin(), list->end(), other->ID()) != list->end();
        if (sibling) siblings.push_back(other);
    }
    const auto at = std::find(siblings.begin(), siblings.end(), row);
    if (at == siblings.end()) return false;
    const auto p = at - siblings.begin();
    // For three siblings with the row at p = 0, step -1 gives q = -1 and is refused; step 1 gives
    // q = 1 and swaps with the second.
    const auto q = p + step;
    if (q < 0 || q >= static_cast<std::ptrdiff_t>(siblings.size())) return false;
    LeftIDCom* other = siblings[static_cast<std::size_t>(q)];
    // The row's index is saved before the first move shifts it. With the row at 3 and its
    // neighbour at 2, the row goes to 2 and the neighbour to 3.
    const int own = row->transform()->GetSiblingIndex();
    row->transform()->SetSiblingIndex(other->transform()->GetSiblingIndex());
    other->transform()->SetSiblingIndex(own);
    return true;
}

void LeftLogicPanel::OnSiblingUp(int, const EventParams&) {
    Sibling(-1, "Object Has be min SiblingIndex.");
}

void LeftLogicPanel::OnSiblingDown(int, const EventParams&) {
    Sibling(1, "Object Has be max SiblingIndex.");
}

void LeftLogicPanel::Sibling(int step, const char* refusal) {
    LeftIDCom* row = currentIDCom.get();
    if (!row) {
        Refuse("No object is selected.");
        return;
    }
    // A refused move still falls through to the renumbering, so SiblingIndex is brought in line
    // with the rows either way.
    if (!MoveSibling(step)) Refuse(refusal);
    // Every item under the row's container takes its row's place there.
    Engine::Transform* container = row->transform()->parent();
    auto& items = StageMgr::S().m_StageData->BaseDataMap;
    for (int i = 0; container && i < container->childCount(); ++i)
        if (LeftIDCom* sibling = container->GetChild(i)->gameObject()->GetComponent<LeftIDCom>())
            if (const auto found = items.find(sibling->ID()); found != items.end())
                found->second.SiblingIndex = i;
    RebuildLayout();
}

void LeftLogicPanel::Release(int id) {
    LeftIDCom* row = RowOf(id);
    // Erased even when the row is gone, so that no dead entry remains.
    m_LeftIDComMap.erase(id);
    if (!row) return;
    if (currentIDCom.get() == row) currentIDCom = nullptr;
    // The owner is found through the transform, so its list is corrected before the pool takes the
    // object.
    if (LeftIDCom* owner = LeftIDCom::OwnerOf(*row)) owner->RemoveChildCom(row);
    m_ObjectIDPool->Recycle(row->gameObject());
}

void LeftLogicPanel::OnDeleteItemData(int, const EventParams& args) {
    const int id = EditorEventArgs::ItemOf(args, currentIDCom ? currentIDCom->ID() : -1);
    LeftIDCom* row = RowOf(id);
    if (!row) return;
    // Children are listed before the item itself, so they leave its row before it is recycled. For
    // 1 with child 2 and grandchild 3, the list is 2, 1, and row 3 moves to the top level.
    std::vector<int> dropped;
    for (const Engine::Ref<LeftIDCom>& child : row->childCom)
        if (child) dropped.push_back(child->ID());
    dropped.push_back(id);
    // Rows of deeper descendants stay in the tree, at the top level.
    for (int drop : dropped)
        if (LeftIDCom* gone = RowOf(drop))
            for (const Engine::Ref<LeftIDCom>& grandchild : std::vector(gone->childCom))
                if (grandchild &&
                    std::find(dropped.begin(), dropped.end(), grandchild->ID()) == dropped.end()) {
                    gone->RemoveChildCom(grandchild.get());
                    grandchild->transform()->SetParent(Content(), false);
                }
    for (int drop : dropped)
        Release(drop);
    RebuildLayout();
}
