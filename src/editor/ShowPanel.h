// ShowPanel: the stage editor's canvas. It shows the edited scene as the player will see it: one pooled
// image object per item, nested like the items and driven by the play runtime's base, image, position and
// show controllers bound to the document's own entries, and it redraws an item when the editor events ask.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/event/EventSystem.h"
#include "engine/Ref.h"
#include "services/ui/AbstractPanel.h"

#include <memory>

namespace Engine {
class GameObject;
}
namespace Vantrel {
class GameObjectPool;
}

class ShowPanel : public Vantrel::AbstractPanel {
public:
    static constexpr const char* kPoolName = "GamingGoPool";
    // Idle canvas objects the pool keeps at most, and how many it makes at once.
    static constexpr int kPoolMax = 100;
    static constexpr int kPoolInit = 50;
    // Canvas units the selection frame exceeds an item's rectangle by, in each axis.
    static constexpr float kFrameMargin = 5.0f;

    void OnPanelInit() override;
    // Listens to DeleteItemData, UpdateGamingObject and ShowInit, in that order.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Gives every canvas object back to the pool (children before their parents) and stops listening.
    void OnPanelClose() override;

    // Draws every item of the document, in item-map order.
    void LoadStageData();
    // Creates or redraws the object of the item in args[0] (the selected item without an argument), then
    // moves the selection frame onto it.
    void OnUpdateGamingObject(int key, const Vantrel::EventParams& args);
    // Redraws every object for the show-init setting: fully visible when on, as its state says when off.
    void OnShowInit(int key, const Vantrel::EventParams& args);
    // Drops the objects of the deleted item in args[0] and of its direct children; objects of deeper
    // descendants stay, moved under the canvas. Hides the selection frame.
    void OnDeleteItem(int key, const Vantrel::EventParams& args);

    // The canvas object of each item, by item ID.
    Vantrel::OrderedMap<int, Engine::Ref<Engine::GameObject>> m_GamingObjectMap;
    std::shared_ptr<Vantrel::GameObjectPool> m_GoPrefabPool;

protected:
    // A panel destroyed while open leaves no listener behind.
    void OnDestroy() override;

private:
    void Register(bool add);
    // The object of the item, taken from the pool and given its four controllers when it has none yet.
    Engine::GameObject* ObjectOf(int id);
    // Puts the object under its parent item's object, or under the canvas; the show controllers of the old
    // and the new parent collect their children again.
    void Place(Engine::GameObject* go, int parentID);
    // Removes the object's controllers and gives it back to the pool; item objects nested in it stay,
    // moved under the canvas where they are.
    void Release(int id);
};
