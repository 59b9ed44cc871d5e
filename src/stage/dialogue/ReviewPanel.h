#pragma once
// ReviewPanel: the dialogue history inside the in-stage top bar. It keeps every distinct line the dialogue
// sends with AddDialogueData during a stage, and lists them, one pooled ReviewItem per line, when the top
// bar's history button shows it. The top bar calls PanelInit once, then PanelOpen and PanelClose with its
// own.
#include "core/collections/OrderedMap.h"
#include "core/event/EventSystem.h"
#include "core/pool/GameObjectPool.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>

namespace Vantrel {
class ResLoader;
}

class ReviewPanel : public Engine::Behaviour {
public:
    static constexpr int kPoolMax = 300;
    static constexpr int kPoolInit = 50;
    static constexpr float kShowTime = 0.3f;

    // Leaves the bus also here: the pop-up is opened while hidden and may never be awoken.
    ~ReviewPanel() override;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Once: pos is the world position the pop-up grows from (the history button's).
    void PanelInit(const Engine::Vec3& pos);
    // At every stage start: forgets the lines and listens for new ones.
    void PanelOpen();
    void OnAddDialogueData(int key, const Vantrel::EventParams& param);
    // Adds rows for the lines that have none yet and grows the pop-up.
    void ShowPanel();
    void OnClickClose();
    // Returns every row to the pool; the lines stay until the next PanelOpen.
    void PanelClose();

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Transform> itemParTrans;
    Engine::Ref<Engine::Transform> maskTrans;
    Engine::Ref<Engine::Transform> panelTrans;
    // Line to tip, in the order the lines came.
    Vantrel::OrderedMap<std::string, std::string> dialogueDataMap;
    Vantrel::OrderedMap<std::string, Engine::Ref<Engine::GameObject>> itemMap;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::shared_ptr<Vantrel::GameObjectPool> itemPool;
    Engine::Vec2 panelInitPos{0, 0};

protected:
    // The row template "ReviewItem", or null when it cannot be loaded.
    virtual Engine::GameObject* LoadItemTemplate();
    void OnDestroy() override;
};
