/*
 * Turns stored integers into reward kinds and pays a kind out by calling the matching change on
 * the loaded save.
 */
#include "frontend/rewards/RewardType.h"

#include "stage/data/PlayerData.h"

std::optional<RewardType> RewardTypeFrom(int value) {
    // The range test relies on the kinds being numbered without gaps from HP (0) to Coin (3): 3
    // gives Coin, while -1 and 4 give nothing.
    if (value < static_cast<int>(RewardType::HP) || value > static_cast<int>(RewardType::Coin)) return std::nullopt;
    return static_cast<RewardType>(value);
}

std::string RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::HP: return "HP";
        case RewardType::Glass: return "Glass";
        case RewardType::Star: return "Star";
        case RewardType::Coin: return "Coin";
    }
    return {};
}

bool GrantReward(RewardType type, int amount) {
    PlayerData* data = PlayerData::S;
    if (!data) return false;
    switch (type) {
        case RewardType::HP: data->ChangeHp(amount, false); break;
        case RewardType::Glass: data->ChangeGlassSum(amount); break;
        case RewardType::Star: data->MainStageData.ChangeStar(amount); break;
        case RewardType::Coin: data->ChangeCoin(amount); break;
    }
    return true;
}
