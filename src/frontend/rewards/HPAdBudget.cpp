/*
 * Reads and lowers one entry of the save's shop counts; each call looks it up afresh, so no second
 * copy can go stale.
 */
#include "frontend/rewards/HPAdBudget.h"

#include "services/config/tables/ConstTable.h"
#include "stage/data/PlayerData.h"

namespace HPAdBudget {

int Count() {
    const PlayerData* data = PlayerData::S;
    if (!data) return 0;
    const auto found = data->ShopData.ShopMap.find(kShopIndex);
    return found == data->ShopData.ShopMap.end() ? 0 : found->second;
}

bool AllowsHPDraw() {
    const PlayerData* data = PlayerData::S;
    const auto constants = ConstTable::S();
    if (!data || !constants) return false;
    return Count() > 0 && data->BaseHp < constants->CommonMaxHP;
}

void Spend() {
    PlayerData* data = PlayerData::S;
    // The test leaves 0 and -1 as they are; a count of 1 goes through to ChangeLimit.
    if (data && Count() > 0) data->ShopData.ChangeLimit(kShopIndex);
}

} // namespace HPAdBudget
