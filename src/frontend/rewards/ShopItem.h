// ShopItem: one row of the shop, a pooled copy of the layout "ShopItem": the goods' icon and amount, the
// price (coins coloured by whether the player can pay, an advert mark or a money price), the purchases left
// today, and the buy button for coins or for one rewarded advert.
#pragma once

#include "core/pool/ICacheAble.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "services/config/tables/ShopTable.h"

class ShopItem : public Engine::Behaviour, public Vantrel::ICacheAble {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Shows the row and binds the buy button; a row the save's daily counts lack is added with its Limit.
    void Init(ShopTable::RowPtr row);
    // Refused for the day at 0 left; buys for coins, or asks for a rewarded advert; nothing for a money or
    // an unknown price, or goods of an unknown kind. HP that would add nothing is not sold, without a word:
    // for coins at "MaxHp" or base HP at CommonMaxHP, by advert at CommonMaxHP.
    void OnClickBuy();
    // The advert asked for by this row's last buy: its goods when it was shown and rewarded.
    void OnRequestTipCallback(bool isShowSuccess, bool isRewardSuccess, bool isClick);
    // The buy button's listeners go.
    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

    // The advert's goods for `row`, which the request keeps: the row object may have been recycled or show
    // another row by the time the advert closes. `item` is rewritten when it still shows the row.
    static void GrantByAdvert(const ShopTable::RowPtr& row, ShopItem* item, bool isShowSuccess,
                              bool isRewardSuccess);

    Engine::Ref<Engine::Image> rewardImg;
    Engine::Ref<Engine::Text> sumText;
    Engine::Ref<Engine::GameObject> coinTextGo;
    Engine::Ref<Engine::Text> consumeCoinText;
    Engine::Ref<Engine::Text> consumeMoneyText;
    Engine::Ref<Engine::GameObject> adGo;
    Engine::Ref<Engine::Text> limitText;
    Engine::Ref<Engine::Button> buyBtn;
    ShopTable::RowPtr tdShop;

private:
    // "UI_Shop_Limit" followed by the count, shown only for a row with a limit.
    void UpdateLimitText();
    void BuyByCoin(int price);

    bool m_CacheFlag = false;
};
