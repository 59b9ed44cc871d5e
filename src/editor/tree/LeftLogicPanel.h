// LeftLogicPanel: the stage editor's item tree. One pooled row per item, nested like the items, the selected
// item's row highlighted; Up and Down move the selected item among its siblings and renumber their
// SiblingIndex. It holds the stage-field panel.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <vector>

class LeftBottomPanel;
class LeftIDCom;
namespace Vantrel {
class GameObjectPool;
}

class LeftLogicPanel : public Vantrel::AbstractPanel {
public:
    static constexpr const char* kPoolName = "ObjectPool";
    // Idle rows the pool keeps at most, and rows it makes at once.
    static constexpr int kPoolMax = 100;
    static constexpr int kPoolInit = 50;

    void LayoutFields(Engine::PrefabFields& fields) override;

    // Makes the row pool, then initialises the stage-field panel.
    void OnPanelInit() override;
    // Listens to AddItemData, UpdateCurrentItemData, DeleteItemData, SiblingUp and SiblingDown; opens the
    // stage-field panel.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Gives every row back to the pool, forgets the highlighted row, stops listening and closes the
    // stage-field panel.
    void OnPanelClose() override;

    // A row for every item of the document, in item-map order.
    void LoadStageData();
    // The row of the item in args[0], under its parent's row when that has one.
    void OnAddItemData(int key, const Vantrel::EventParams& args);
    // Moves the highlight to the selected item's row and nests that row as the document says.
    void OnUpdateChoiceItem(int key, const Vantrel::EventParams& args);
    void OnSiblingUp(int key, const Vantrel::EventParams& args);
    void OnSiblingDown(int key, const Vantrel::EventParams& args);
    // Drops the rows of the item in args[0] (the highlighted row's item without one) and of its direct
    // children; rows of deeper descendants move to the top level.
    void OnDeleteItemData(int key, const Vantrel::EventParams& args);

    // The row template, carrying a LeftIDCom.
    Engine::Ref<Engine::GameObject> m_IDPrefab;
    Engine::Ref<LeftBottomPanel> leftBottomPanel;
    Vantrel::OrderedMap<int, Engine::Ref<LeftIDCom>> m_LeftIDComMap;
    std::shared_ptr<Vantrel::GameObjectPool> m_ObjectIDPool;
    // The highlighted row; none at first and after a close.
    Engine::Ref<LeftIDCom> currentIDCom;

protected:
    // A panel destroyed while open leaves no listener behind.
    void OnDestroy() override;

private:
    void Register(bool add);
    // The list content: the first child of the panel's first child.
    Engine::Transform* Content() const;
    LeftIDCom* RowOf(int id) const;
    // Puts the row under its parent item's row, or at the top level.
    void Nest(LeftIDCom& row);
    // Swaps the highlighted row with its previous (-1) or next (+1) sibling; false when there is none.
    bool MoveSibling(int step);
    // Up (-1) or Down (+1): the move, or the refusal toasted, then the renumbering of the siblings.
    void Sibling(int step, const char* refusal);
    void Release(int id);
    void RebuildLayout();

    bool m_Listening = false;
};
