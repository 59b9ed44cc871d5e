// SevenDayPanel: the seven-day sign-in. One SevenDayItem per row of the sign-in table; today's reward is
// taken once by a tap (on the take button or the day) or doubled for a rewarded advert. Closing leads to the
// chapter screen.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "frontend/rewards/SevenDayItem.h"
#include "services/config/tables/SevenDayTable.h"
#include "services/ui/AbstractPanel.h"

#include <vector>

class SevenDayPanel : public Vantrel::AbstractPanel {
public:
    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds the buttons and collects the day items among the panel's children, in hierarchy order.
    void OnPanelInit() override;
    // Each table row, in file order, shows in the item at its position.
    void OnPanelOpen(const std::vector<std::any>& args) override;

    // Grants the current day's reward `multi` times and marks the day taken. Nothing when curClickDay (-1:
    // none) is another day, the day is taken, or no row or item stands for it.
    void TakeReward(int multi, int curClickDay);
    void OnClickTake();
    // A rewarded advert, then the day's reward doubled; nothing when the day cannot be taken.
    void OnClickDouble();
    void OnClickClose();

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> takeRewardBtn;
    Engine::Ref<Engine::Button> doubleBtn;
    std::vector<Engine::Ref<SevenDayItem>> itemArr;

private:
    void InitItems();
    // The row of `day` (0 to 6) while the day can be taken: not taken yet, with a row and an item (their
    // lack is logged); null otherwise.
    SevenDayTable::RowPtr TakableRow(int day) const;
};
