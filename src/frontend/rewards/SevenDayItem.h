// SevenDayItem: one day of the seven-day sign-in: the day's reward and amount, and its marks (taken, the
// current day, a day still ahead). A click asks the sign-in panel to take the day.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "services/config/tables/SevenDayTable.h"

#include <functional>

class SevenDayItem : public Engine::Behaviour {
public:
    // The take action: multiplier, clicked day.
    using TakeAction = std::function<void(int multi, int curClickDay)>;

    void LayoutFields(Engine::PrefabFields& fields);

    // Shows the row and its marks by the current day; the item's button takes the day (bound once).
    void Init(SevenDayTable::RowPtr row, TakeAction action);
    // The take action for this day, then UpdateShowData.
    void OnClickTake();
    // Takes this day's reward once, whatever the current day.
    void OnClickSign();
    // The item's button loses every action.
    void Reset();

    Engine::Ref<Engine::GameObject> flagSignedGo0;
    Engine::Ref<Engine::GameObject> flagSignedGo1;
    Engine::Ref<Engine::GameObject> flagCurGo;
    Engine::Ref<Engine::GameObject> flagUnSignGo;
    Engine::Ref<Engine::Image> rewardImg;
    Engine::Ref<Engine::Text> sumText;
    Engine::Ref<Engine::Text> dayText;
    SevenDayTable::RowPtr tdSevenDay;
    TakeAction clickAction;
};
