/*
 * Sells one shop row for coins or for a rewarded advert. Init fills the pooled object from a row;
 * OnClickBuy parses the price, applies the checks that can stop a purchase, and goes on to
 * BuyByCoin or to an advert whose callback ends in GrantByAdvert. Both paths grant the goods,
 * record the sale through ChangeLimit, show a message and send a buy event. Init adds a click
 * listener without removing earlier ones, so OnCacheReset has to run between two uses of the same
 * object.
 */
#include "frontend/rewards/ShopItem.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "frontend/ads/AdDisPlayer.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "frontend/rewards/AchieveDefine.h"
#include "frontend/rewards/RewardCalls.h"
#include "frontend/rewards/RewardType.h"
#include "frontend/rewards/ShopPrice.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/LanguageTable.h"
#include "stage/data/PlayerData.h"

#include <charconv>
#include <string>

namespace {

// Without a save the count is 0, which OnClickBuy treats as sold out.
int Count(const TDShop& row) {
    PlayerData* data = PlayerData::S;
    return data ? data->ShopData.Count(row.Index, row.Limit) : 0;
}

// Whether an HP grant would add nothing: base HP at CommonMaxHP, where a grant that is no purchase is capped.
bool HpCapped(const PlayerData& data) {
    const auto constants = ConstTable::S();
    // With no constant table the cap is unknown, and HP counts as capped, so it is not sold.
    return !constants || data.BaseHp >= constants->CommonMaxHP;
}

// Whether a coin purchase of HP stops: HP at the "MaxHp" constant, or capped. A missing or non-numeric
// "MaxHp" is logged and only the cap holds.
bool HpFull(const PlayerData& data) {
    if (HpCapped(data)) return true;
    // The table needs no null test here: HpCapped returns true when it is missing, and the line
    // above has then already returned.
    const std::string text = ConstTable::S()->GetDataByKey("MaxHp");
    int maxHp = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, maxHp);
    // The whole text has to be consumed: "120" is accepted, while "120a" stops at the letter and
    // is rejected.
    if (text.empty() || ec != std::errc() || ptr != end) {
        Vantrel::Log::E("ShopItem: the constant MaxHp is no whole number (\"{0}\"); HP stops at CommonMaxHP",
                        text);
        return false;
    }
    // This limit compares Hp(), whereas the cap in HpCapped looks at BaseHp alone.
    return data.Hp() >= maxHp;
}

// Grants the row's goods; HP also counts ShopBuyHP in every chapter with saved stages.
void GrantGoods(const TDShop& row, RewardType kind) {
    GrantReward(kind, row.ObjectSum);
    if (kind == RewardType::HP) RewardCalls::CountInSavedChapters(AchieveDefine::ShopBuyHP);
}

void SendBuyEvent(const char* name, const TDShop& row) {
    if (DataAnalysisComponent* analytics = DataAnalysisComponent::S)
        analytics->CustomValueEvent(std::string(name) + "_" + row.Key.value_or(""),
                                    static_cast<float>(row.ObjectSum), "");
}

void SendUpdatePropertyShow() {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdatePropertyShow);
}

} // namespace

void ShopItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("rewardImg", rewardImg);
    fields.Reference("sumText", sumText);
    fields.Reference("coinTextGo", coinTextGo);
    fields.Reference("consumeCoinText", consumeCoinText);
    fields.Reference("consumeMoneyText", consumeMoneyText);
    fields.Reference("adGo", adGo);
    fields.Reference("limitText", limitText);
    fields.Reference("buyBtn", buyBtn);
}

// A clone's references start out pointing at the template's children; the map swaps each for the
// clone's own counterpart. A reference added to LayoutFields needs a line here too, or the copies
// would write into the template's object.
void ShopItem::OnCloned(const Engine::CloneMap& map) {
    rewardImg = map.Map(rewardImg.get());
    sumText = map.Map(sumText.get());
    coinTextGo = map.Map(coinTextGo.get());
    consumeCoinText = map.Map(consumeCoinText.get());
    consumeMoneyText = map.Map(consumeMoneyText.get());
    adGo = map.Map(adGo.get());
    limitText = map.Map(limitText.get());
    buyBtn = map.Map(buyBtn.get());
}

void ShopItem::Init(ShopTable::RowPtr row) {
    tdShop = std::move(row);
    if (!tdShop) return;
    gameObject()->SetName(Vantrel::Format("ShopItem_{0}", tdShop->Index));
    if (buyBtn) buyBtn->onClick().AddListener([this] { OnClickBuy(); });
    if (rewardImg) rewardImg->SetSprite(RewardCalls::RewardSprite(tdShop->ObjectType));
    if (sumText) sumText->SetText(std::to_string(tdShop->ObjectSum));
    UpdateLimitText();
    // A pooled object may still show the price of its previous row, so all three price displays
    // are hidden before one is chosen.
    if (coinTextGo) coinTextGo->SetActive(false);
    if (consumeMoneyText) consumeMoneyText->gameObject()->SetActive(false);
    if (adGo) adGo->SetActive(false);
    const ShopPrice price = ShopPrice::Parse(tdShop->Consume.value_or(""));
    switch (price.kind) {
    case ShopPriceKind::Money:
        if (consumeMoneyText) {
            consumeMoneyText->gameObject()->SetActive(true);
            consumeMoneyText->SetText("$ " + price.value);
        }
        break;
    case ShopPriceKind::Coin: {
        if (coinTextGo) coinTextGo->SetActive(true);
        const PlayerData* data = PlayerData::S;
        // A price that is no whole number, or a missing save, counts as not affordable. With 50
        // coins, a price of 50 is white and 51 is red.
        const bool affordable = price.coins && data && data->GoldCoin >= *price.coins;
        if (consumeCoinText)
            consumeCoinText->SetText(
                Vantrel::Format("<color={0}>{1}</color>", affordable ? "white" : "red", price.value));
        break;
    }
    case ShopPriceKind::Advert:
        if (adGo) adGo->SetActive(true);
        break;
    case ShopPriceKind::None:
        break;
    }
}

void ShopItem::OnClickBuy() {
    if (!tdShop) return;
    // Only exactly 0 stops the sale; a negative count, such as the -1 that marks a row without a
    // limit, passes.
    if (Count(*tdShop) == 0) {
        RewardCalls::FloatMessage("FloatMsg_TodayResEnough");
        return;
    }
    const ShopPrice price = ShopPrice::Parse(tdShop->Consume.value_or(""));
    // Both paying paths need a known kind: BuyByCoin casts ObjectType to the enum without testing
    // it, and GrantByAdvert would give nothing after the advert.
    if (price.kind == ShopPriceKind::Coin || price.kind == ShopPriceKind::Advert) {
        if (!RewardTypeFrom(tdShop->ObjectType)) {
            Vantrel::Log::E("ShopItem_{0}: goods of no known kind ({1}) are not sold", tdShop->Index,
                            tdShop->ObjectType);
            SendUpdatePropertyShow();
            return;
        }
    }
    switch (price.kind) {
    case ShopPriceKind::Coin:
        if (!price.coins) {
            Vantrel::Log::E("ShopItem_{0}: the coin price \"{1}\" is no whole number; not sold",
                            tdShop->Index, price.value);
            break;
        }
        // The full-HP stop applies only to a player who can pay. One who cannot goes on to
        // BuyByCoin and gets the message about missing coins instead.
        if (const PlayerData* data = PlayerData::S; data && data->GoldCoin >= *price.coins &&
                                                    tdShop->ObjectType == static_cast<int>(RewardType::HP) &&
                                                    HpFull(*data))
            return;
        BuyByCoin(*price.coins);
        break;
    case ShopPriceKind::Advert: {
        if (const PlayerData* data = PlayerData::S;
            data && tdShop->ObjectType == static_cast<int>(RewardType::HP) && HpCapped(*data))
            return;
        const ShopTable::RowPtr row = tdShop;
        const Engine::Ref<ShopItem> self(this);
        AdDisPlayer::ShowAD(
            ADGroup::Reward0,
            [row, self](bool isShowSuccess, bool isRewardSuccess, bool) {
                GrantByAdvert(row, self.get(), isShowSuccess, isRewardSuccess);
            },
            true);
        break;
    }
    case ShopPriceKind::Money:
    case ShopPriceKind::None:
        break;
    }
    // For an advert this follows the request only; GrantByAdvert sends its own event once the
    // goods are granted.
    SendUpdatePropertyShow();
}

// Relies on OnClickBuy having checked the kind, the daily count and full HP; only the balance is
// tested here. A balance equal to the price is enough and leaves 0.
void ShopItem::BuyByCoin(int price) {
    PlayerData* data = PlayerData::S;
    if (!data) return;
    if (data->GoldCoin < price) {
        RewardCalls::FloatMessage("FloatMsg_CoinNotEnough");
    } else {
        GrantGoods(*tdShop, static_cast<RewardType>(tdShop->ObjectType));
        data->ChangeCoin(-price);
        data->ShopData.ChangeLimit(tdShop->Index);
        RewardCalls::FloatMessage("FloatMsg_BuySuccess");
        SendBuyEvent("Buy_ByCoin", *tdShop);
    }
    UpdateLimitText();
}

void ShopItem::OnRequestTipCallback(bool isShowSuccess, bool isRewardSuccess, bool) {
    GrantByAdvert(tdShop, this, isShowSuccess, isRewardSuccess);
}

void ShopItem::GrantByAdvert(const ShopTable::RowPtr& row, ShopItem* item, bool isShowSuccess,
                             bool isRewardSuccess) {
    PlayerData* data = PlayerData::S;
    if (!row || !data || !isShowSuccess || !isRewardSuccess) return;
    const std::optional<RewardType> kind = RewardTypeFrom(row->ObjectType);
    if (!kind) return;
    // Nothing is counted or granted until every check above has passed, so an advert that was
    // closed early leaves the achievements and the daily count untouched.
    RewardCalls::CountInSavedChapters(AchieveDefine::WatchAD);
    GrantGoods(*row, *kind);
    data->ShopData.ChangeLimit(row->Index);
    RewardCalls::FloatMessage("FloatMsg_BuySuccess");
    // Comparing the row pointers leaves alone an object that now shows another row. The cache flag
    // is needed as well, because OnCacheReset does not clear tdShop and a pooled object would
    // still match its old row.
    if (item && item->tdShop == row && !item->cacheFlag()) item->UpdateLimitText();
    SendBuyEvent("Buy_ByAD", *row);
    SendUpdatePropertyShow();
}

void ShopItem::OnCacheReset() {
    // Init binds the button at each use; listeners left over from earlier uses would make one
    // click buy several times.
    if (buyBtn) buyBtn->onClick().RemoveAllListeners();
}

void ShopItem::UpdateLimitText() {
    Engine::Text* text = limitText.get();
    if (!text || !tdShop) return;
    const bool limited = tdShop->Limit != -1;
    // Switched both ways, since a pooled object can pass from a row without a limit (-1) to a
    // limited one and back.
    text->gameObject()->SetActive(limited);
    if (!limited) return;
    const auto language = LanguageTable::S();
    text->SetText(Vantrel::Format(
        "{0}{1}", language ? language->GetValueByKey("UI_Shop_Limit") : std::string(), Count(*tdShop)));
}
