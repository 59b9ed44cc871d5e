/*
 * Joins a table row to the player's save. SetData comes first: it parses the reward text into
 * rewardMap, and the row's Id is the key for finding the save record. Progress and the claimed
 * mark are then read from the save on each call, not cached here. UpdateValue writes counts back,
 * and the claim pays out rewardMap before marking the record.
 */
#include "frontend/rewards/Achievement.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "frontend/analytics/AnaDefine.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "stage/data/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The result is a view into the caller's text and must not outlive it. Text of blanks alone gives
// an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is checked too: " 12 "
    // gives 12, while "12x" and a number too large for int give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

const SingleAchieveData* Record(std::optional<int> id) {
    const PlayerData* data = PlayerData::S;
    // Null stands for no save, no id or no record alike; the callers read all three as not
    // started.
    return data && id ? data->AchieveData.Find(*id) : nullptr;
}

} // namespace

std::optional<int> Achievement::Id() const {
    if (!tdAchievement) return std::nullopt;
    return tdAchievement->Id;
}

bool Achievement::Finished() const {
    // Equality is enough because CurValue is capped: a saved count of 7 against a target of 5
    // reads as 5.
    return tdAchievement && CurValue() == tdAchievement->TargetValue;
}

bool Achievement::Rewarded() const {
    const SingleAchieveData* record = Record(Id());
    return record && record->Rewarded;
}

void Achievement::Rewarded(bool) {
    PlayerData* data = PlayerData::S;
    if (!tdAchievement || !data) {
        Vantrel::Log::E("Achievement: a claim without a row or a save");
        return;
    }
    // The argument is unused, and neither Finished nor an earlier claim is tested here, so the
    // caller must do that first, as AchievementItem::OnClickClaim does.
    for (const auto& [type, amount] : rewardMap)
        GrantReward(type, amount);
    data->AchieveData.SetReward(tdAchievement->Id);
    if (DataAnalysisComponent* analytics = DataAnalysisComponent::S)
        analytics->CustomValueEvent(
            Vantrel::Format("{0}_{1}", AnaDefine::Achievement_Rewarded, tdAchievement->Id), 0.0f, "");
}

int Achievement::CurValue() const {
    if (!tdAchievement) return 0;
    const SingleAchieveData* record = Record(Id());
    return std::min(record ? record->CurValue : 0, tdAchievement->TargetValue);
}

void Achievement::SetData(std::shared_ptr<const TDAchievement> row) {
    tdAchievement = std::move(row);
    // Clears before the null check, so setting a new or null row never leaves the old row's
    // rewards behind.
    rewardMap.clear();
    if (!tdAchievement) return;
    // This string owns the characters that rest and piece point into, so it has to live through
    // the whole loop.
    const std::string text = tdAchievement->Reward.value_or("");
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto cut = rest.find(';');
        const std::string_view piece = Trim(rest.substr(0, cut));
        // "1:50; 2:3" gives "1:50", then "2:3" after trimming. The last piece has no separator, so
        // rest becomes empty and the loop ends.
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (piece.empty()) continue;
        const auto colon = piece.find(':');
        const std::optional<int> kind =
            colon == std::string_view::npos ? std::nullopt : ParseInt(piece.substr(0, colon));
        const std::optional<int> amount =
            colon == std::string_view::npos ? std::nullopt : ParseInt(piece.substr(colon + 1));
        const std::optional<RewardType> type = kind ? RewardTypeFrom(*kind) : std::nullopt;
        if (!type || !amount) {
            Vantrel::Log::E("Achievement {0}: bad reward \"{1}\" skipped", tdAchievement->Id,
                            std::string(piece));
            continue;
        }
        if (!rewardMap.emplace(*type, *amount).second)
            Vantrel::Log::E("Achievement {0}: reward kind {1} named twice; the first is kept",
                            tdAchievement->Id, RewardTypeName(*type));
    }
}

void Achievement::UpdateValue(int value) {
    PlayerData* data = PlayerData::S;
    if (data && tdAchievement) data->AchieveData.UpdateValue(tdAchievement->Id, value);
}
