/*
 * Runs the sign-in calendar: fills the day items from the table and pays out the current day while
 * it is untaken. The take button, the double button and a click on a day all lead to TakeReward,
 * which reads the save afresh when it grants. OnPanelInit has to collect the items before the
 * first opening, since both the display and TakableRow depend on itemArr.
 */
#include "frontend/rewards/SevenDayPanel.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "frontend/ads/AdDisPlayer.h"
#include "frontend/rewards/AchieveDefine.h"
#include "frontend/rewards/RewardCalls.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"

void SevenDayPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("takeRewardBtn", takeRewardBtn);
    fields.Reference("doubleBtn", doubleBtn);
}

void SevenDayPanel::OnPanelInit() {
    if (closeBtn) closeBtn->onClick().AddListener([this] { OnClickClose(); });
    if (takeRewardBtn) takeRewardBtn->onClick().AddListener([this] { OnClickTake(); });
    if (doubleBtn) doubleBtn->onClick().AddListener([this] { OnClickDouble(); });
    itemArr.clear();
    for (SevenDayItem* item : gameObject()->GetComponentsInChildren<SevenDayItem>(true))
        itemArr.emplace_back(item);
}

void SevenDayPanel::OnPanelOpen(const std::vector<std::any>&) {
    InitItems();
}

void SevenDayPanel::InitItems() {
    const auto table = SevenDayTable::S();
    if (!table) {
        Vantrel::Log::E("SevenDayPanel: the sign-in table is not loaded");
        return;
    }
    const auto& rows = table->GetList();
    if (rows.size() > itemArr.size())
        Vantrel::Log::E("SevenDayPanel: {0} sign-in rows but {1} day items; the rest are not shown",
                        rows.size(), itemArr.size());
    // Rows pair with items by position, while a click reports the row's Index. The table therefore
    // has to list its rows in Index order from 0, or a click would be paid from a different row
    // than the one shown.
    for (std::size_t i = 0; i < rows.size() && i < itemArr.size(); ++i)
        if (SevenDayItem* item = itemArr[i].get())
            item->Init(rows[i], [this](int multi, int day) { TakeReward(multi, day); });
}

void SevenDayPanel::TakeReward(int multi, int curClickDay) {
    PlayerData* data = PlayerData::S;
    if (!data) return;
    const int day = data->SevenDayData.GetCurrentDay();
    // The buttons pass -1 and mean whatever day is current; a click on day 3 while day 4 is
    // current stops here.
    if (curClickDay != -1 && curClickDay != day) return;
    const SevenDayTable::RowPtr row = TakableRow(day);
    // The multiplier applies to the row's amount: a sum of 5 with multi 2 grants 10. If the grant
    // fails, the day stays unmarked.
    if (!row || !RewardCalls::Grant(row->ObjectType, multi * row->Sum)) return;
    data->SevenDayData.SetGetReward(day);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateShowData);
    // Filling the items again brings up the taken marks on the day just paid.
    InitItems();
}

SevenDayTable::RowPtr SevenDayPanel::TakableRow(int day) const {
    const PlayerData* data = PlayerData::S;
    const auto table = SevenDayTable::S();
    if (!data || !table || data->SevenDayData.GetRewardArr[day]) return nullptr;
    const auto& rows = table->GetList();
    if (day >= static_cast<int>(rows.size()) || day >= static_cast<int>(itemArr.size())) {
        Vantrel::Log::E("SevenDayPanel: no sign-in row or day item for day {0}; nothing is taken", day);
        return nullptr;
    }
    return rows[day];
}

void SevenDayPanel::OnClickTake() {
    TakeReward(1, -1);
}

void SevenDayPanel::OnClickDouble() {
    const PlayerData* data = PlayerData::S;
    // Tested before the advert so that none is shown for a day that cannot be taken. TakeReward
    // tests again afterwards, because the save may have changed in the meantime.
    if (!data || !TakableRow(data->SevenDayData.GetCurrentDay())) return;
    const Engine::Ref<SevenDayPanel> self(this);
    AdDisPlayer::ShowAD(
        ADGroup::Reward0,
        [self](bool isShowSuccess, bool isRewardSuccess, bool) {
            if (!isShowSuccess || !isRewardSuccess) return;
            RewardCalls::CountInCurrentChapter(AchieveDefine::WatchAD);
            if (self) self->TakeReward(2, -1);
        },
        true);
}

void SevenDayPanel::OnClickClose() {
    RewardCalls::PlayClick();
    CloseSelfPanel();
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::ChapterChoicePanel);
}
