/*
 * Builds the shop from the shop table and shows the player's totals. OnPanelInit sets up the pool
 * of row objects; each opening takes one per table row, fills it and puts it under the group for
 * its reward kind, and closing gives them back. While open, the panel listens for
 * UpdatePropertyShow, which the rows send after a purchase, and rewrites the totals from the save.
 * The hot-fix hooks are optional and run alongside initialisation, opening and closing.
 */
#include "frontend/rewards/ShopPanel.h"

#include "core/log/Log.h"
#include "frontend/rewards/RewardCalls.h"
#include "frontend/rewards/RewardType.h"
#include "frontend/rewards/ShopItem.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/ShopTable.h"
#include "services/hotfix/HotFixComponent.h"
#include "services/hotfix/HotFixDefine.h"
#include "services/resources/ResLoader.h"
#include "stage/answer/Extension.h"
#include "stage/data/PlayerData.h"
#include "stage/dialogue/DialogueAssets.h"

#include <string>

namespace {

// A group's place for its rows: its second child; null (logged) when it has none.
Engine::Transform* RowsOf(Engine::Transform* group) {
    if (!group) return nullptr;
    Engine::Transform* rows = group->GetChild(1);
    if (!rows)
        Vantrel::Log::E("ShopPanel: the group {0} has no second child for its rows",
                        group->gameObject()->name());
    return rows;
}

} // namespace

void ShopPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("hpText", hpText);
    fields.Reference("findText", findText);
    fields.Reference("StarText", StarText);
    fields.Reference("CoinText", CoinText);
    fields.Reference("hpImg", hpImg);
    fields.Reference("powerTranPar", powerTranPar);
    fields.Reference("findTranPar", findTranPar);
    fields.Reference("starTranPar", starTranPar);
    fields.Reference("coinTranPar", coinTranPar);
}

void ShopPanel::OnPanelInit() {
    if (closeBtn) closeBtn->onClick().AddListener([this] { OnClickClose(); });
    const std::shared_ptr<Vantrel::HotFixDomain> domain = Vantrel::HotFixComponent::Appdomain;
    // The module is asked for its shop class only once loaded. Otherwise shopLogic stays as it
    // was, which is why each hook call tests it first.
    if (domain && domain->loaded()) {
        domain->Invoke(kInstanceClass, "StaticFunTest");
        shopLogic = domain->Instantiate<ShopLogic>(Vantrel::HotFixDefine::GameShopLogic);
    }
    if (shopLogic)
        shopLogic->PanelInit();
    else
        Vantrel::Log::W("ShopPanel: no shop logic from the hot-fix module; the shop runs without its hooks");
    // The loader has to exist before the pool is set up, because LoadItemTemplate dereferences it
    // while the arguments of InitPool are evaluated.
    resLoader = Vantrel::ResLoader::Allocate();
    shopItemPool = std::make_shared<Vantrel::GameObjectPool>();
    shopItemPool->InitPool("ShopItemPool", LoadItemTemplate(), nullptr, kPoolMax, kPoolInit);
    goList.clear();
}

void ShopPanel::OnPanelOpen(const std::vector<std::any>&) {
    if (shopLogic) shopLogic->PanelOpen();
    if (Engine::Image* gauge = hpImg.get()) {
        const auto constants = ConstTable::S();
        const int maxHp = constants ? constants->CommonMaxHP : 0;
        const PlayerData* data = PlayerData::S;
        // The fill is HP over CommonMaxHP, so 30 of 60 fills half. A missing save, or a maximum
        // that is missing or not positive, gives an empty gauge and avoids dividing by zero.
        gauge->SetFillAmount(data && maxHp > 0 ? static_cast<float>(data->Hp()) / static_cast<float>(maxHp)
                                               : 0.0f);
    }
    Vantrel::EventSystem::S().Register(Vantrel::GEID::UpdatePropertyShow, this,
                                       &ShopPanel::OnUpdatePropertyShow);
    // Registering only brings later changes, so the handler is called once directly to fill the
    // texts at opening.
    OnUpdatePropertyShow(0, {});
    const auto table = ShopTable::S();
    if (!table) Vantrel::Log::E("ShopPanel: the shop table is not loaded");
    // An empty list stands in for a missing table, so the rest of the opening still runs: no rows
    // are made and the HP group is hidden.
    static const std::vector<ShopTable::RowPtr> kNoRows;
    bool anyHp = false;
    for (const ShopTable::RowPtr& row : table ? table->GetList() : kNoRows) {
        Engine::GameObject* go = shopItemPool ? shopItemPool->Allocate() : nullptr;
        auto* item = go ? go->GetComponent<ShopItem>() : nullptr;
        if (!item) {
            Vantrel::Log::E("ShopPanel: no shop row could be made");
            break;
        }
        item->Init(row);
        if (Engine::Transform* group = GroupOf(row->ObjectType)) go->transform()->SetParent(group, false);
        anyHp = anyHp || row->ObjectType == static_cast<int>(RewardType::HP);
        go->SetActive(true);
        // Scale and position are relative to the parent, so they are set after SetParent; a reused
        // object could otherwise keep values from its last use.
        go->transform()->SetLocalScale(Engine::Vec3::one());
        go->transform()->SetLocalPosition({0, 0, 0});
        goList.emplace_back(go);
    }
    if (Engine::Transform* group = powerTranPar.get()) {
        // The HP group appears only when at least one HP row was made. Its layout is rebuilt after
        // the loop, when all its rows are in place.
        group->gameObject()->SetActive(anyHp);
        if (anyHp) Extension::ForceRebuildLayout(group);
    }
}

void ShopPanel::OnPanelClose() {
    if (shopLogic) shopLogic->PanelClose();
    // The objects go back before the list is cleared, because goList is the panel's record of
    // which ones it took from the pool.
    for (const Engine::Ref<Engine::GameObject>& go : goList)
        if (go && shopItemPool) shopItemPool->Recycle(go.get());
    goList.clear();
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::UpdatePropertyShow, this,
                                         &ShopPanel::OnUpdatePropertyShow);
}

void ShopPanel::OnClickClose() {
    RewardCalls::PlayClick();
    CloseSelfPanel();
}

void ShopPanel::OnUpdatePropertyShow(int, const Vantrel::EventParams&) {
    const PlayerData* data = PlayerData::S;
    if (!data) return;
    if (hpText) hpText->SetText(std::to_string(data->Hp()));
    if (findText) findText->SetText(std::to_string(data->GlassSum));
    if (StarText) StarText->SetText(std::to_string(data->MainStageData.TotalStar));
    if (CoinText) CoinText->SetText(std::to_string(data->GoldCoin));
}

// HP rows sit directly in their group, while the other kinds go into the second child of theirs.
// For an unknown kind the result is null, and OnPanelOpen then leaves the object under the parent
// it already has.
Engine::Transform* ShopPanel::GroupOf(int type) const {
    const std::optional<RewardType> kind = RewardTypeFrom(type);
    if (!kind) return nullptr;
    switch (*kind) {
    case RewardType::HP:
        return powerTranPar.get();
    case RewardType::Glass:
        return RowsOf(findTranPar.get());
    case RewardType::Star:
        return RowsOf(starTranPar.get());
    case RewardType::Coin:
        return RowsOf(coinTranPar.get());
    }
    return nullptr;
}

Engine::GameObject* ShopPanel::LoadItemTemplate() {
    return DialogueAssets::LoadTemplate(*resLoader, "ShopItem", transform());
}

void ShopPanel::OnDestroy() {
    // Repeats the removal done in OnPanelClose for a panel destroyed while still open; otherwise
    // the event system would keep a handler on a dead object.
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::UpdatePropertyShow, this,
                                         &ShopPanel::OnUpdatePropertyShow);
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
    AbstractPanel::OnDestroy();
}
