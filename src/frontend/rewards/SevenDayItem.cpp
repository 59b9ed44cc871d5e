/*
 * Shows one day of the sign-in calendar and passes clicks to a handler supplied by its owner. Init
 * stores the row and the handler, rebinds the button and derives the marks from the save's current
 * day and taken flags; calling it again refreshes them. OnClickTake leaves the granting to the
 * handler, whereas OnClickSign grants and marks the day itself.
 */
#include "frontend/rewards/SevenDayItem.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "engine/ui/Button.h"
#include "frontend/rewards/RewardCalls.h"
#include "stage/data/PlayerData.h"

namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// Whether the save holds day `index` as taken; false for a day outside the calendar.
bool Taken(const SevenDayData& days, int index) {
    return index >= 0 && index < static_cast<int>(days.GetRewardArr.size()) && days.GetRewardArr[index];
}

} // namespace

void SevenDayItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("flagSignedGo0", flagSignedGo0);
    fields.Reference("flagSignedGo1", flagSignedGo1);
    fields.Reference("flagCurGo", flagCurGo);
    fields.Reference("flagUnSignGo", flagUnSignGo);
    fields.Reference("rewardImg", rewardImg);
    fields.Reference("sumText", sumText);
    fields.Reference("dayText", dayText);
}

void SevenDayItem::Init(SevenDayTable::RowPtr row, TakeAction action) {
    tdSevenDay = std::move(row);
    clickAction = std::move(action);
    if (auto* button = GetComponent<Engine::Button>()) {
        // Init runs again at each refresh; without this removal the listeners would pile up and
        // one click would call the handler several times.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { OnClickTake(); });
    }
    // The marks start hidden, so an item without a row or a save shows none of them.
    for (const auto* mark : {&flagSignedGo0, &flagSignedGo1, &flagCurGo, &flagUnSignGo})
        Show(*mark, false);
    if (!tdSevenDay) return;
    const PlayerData* data = PlayerData::S;
    if (data) {
        const int day = data->SevenDayData.GetCurrentDay();
        const int index = tdSevenDay->Index;
        // Index and day both count from 0. On day 2, index 3 shows flagUnSignGo, index 2 shows
        // flagCurGo, and index 1 shows the two signed marks only if it was taken. The current day
        // can show flagCurGo and the signed marks together.
        Show(flagUnSignGo, index > day);
        Show(flagCurGo, index == day);
        const bool taken = index <= day && Taken(data->SevenDayData, index);
        Show(flagSignedGo0, taken);
        Show(flagSignedGo1, taken);
    }
    if (rewardImg) rewardImg->SetSprite(RewardCalls::RewardSprite(tdSevenDay->ObjectType));
    if (sumText) sumText->SetText(Vantrel::Format("x{0}", tdSevenDay->Sum));
    if (dayText) dayText->SetText(Vantrel::Format("Day {0}", tdSevenDay->Index + 1));
}

void SevenDayItem::OnClickTake() {
    if (clickAction && tdSevenDay) clickAction(1, tdSevenDay->Index);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateShowData);
}

void SevenDayItem::OnClickSign() {
    PlayerData* data = PlayerData::S;
    if (!data || !tdSevenDay) return;
    const int index = tdSevenDay->Index;
    if (index < 0 || index >= static_cast<int>(data->SevenDayData.GetRewardArr.size()) ||
        Taken(data->SevenDayData, index))
        return;
    // The day is marked only after a successful grant, so a failed one leaves it open.
    if (RewardCalls::Grant(tdSevenDay->ObjectType, tdSevenDay->Sum)) data->SevenDayData.SetGetReward(index);
}

void SevenDayItem::Reset() {
    if (auto* button = GetComponent<Engine::Button>()) button->onClick().RemoveAllListeners();
}
