// ShopPanel: the shop screen. Every shop table row is shown as a pooled ShopItem in the group of its kind of
// goods (HP, glasses, stars, coins), under the player's counters; the hot-fix module's shop logic object is
// called from the panel's set-up, opening and closing.
#pragma once

#include "core/event/EventSystem.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "frontend/rewards/ShopLogic.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <vector>

namespace Vantrel {
class ResLoader;
}

class ShopPanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kPoolMax = 50;
    static constexpr int kPoolInit = 20;
    static constexpr const char* kInstanceClass = "HotFix_Quorvane.FormalTest.InstanceClass";

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Runs the module's StaticFunTest, makes the shop logic object (without the module or its class the
    // shop runs without hooks, logged) and the row pool.
    void OnPanelInit() override;
    // The HP gauge, the counters (kept fresh while open) and one row per table row.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Every row goes back to the pool.
    void OnPanelClose() override;

    void OnClickClose();
    void OnUpdatePropertyShow(int key, const Vantrel::EventParams& param);

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Text> hpText;
    Engine::Ref<Engine::Text> findText;
    Engine::Ref<Engine::Text> StarText;
    Engine::Ref<Engine::Text> CoinText;
    Engine::Ref<Engine::Image> hpImg;
    // HP rows go directly under it; the other groups take their rows under their second child.
    Engine::Ref<Engine::Transform> powerTranPar;
    Engine::Ref<Engine::Transform> findTranPar;
    Engine::Ref<Engine::Transform> starTranPar;
    Engine::Ref<Engine::Transform> coinTranPar;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::shared_ptr<Vantrel::GameObjectPool> shopItemPool;
    std::vector<Engine::Ref<Engine::GameObject>> goList;
    // Null when the hot-fix module or its shop class is missing.
    std::shared_ptr<ShopLogic> shopLogic;

protected:
    // The row template "ShopItem" as an inactive copy below the panel, or null (logged) when it cannot be
    // loaded.
    virtual Engine::GameObject* LoadItemTemplate();
    void OnDestroy() override;

private:
    // The row's place for goods of `type`; null (the row is not moved) for no known kind.
    Engine::Transform* GroupOf(int type) const;
};
