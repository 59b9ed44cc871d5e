#include "guide/triggers/CheckHPTrigger.h"

#include "core/event/EventSystem.h"
#include "stage/data/PlayerData.h"

void CheckHPTrigger::OnEvent(const Vantrel::EventParams&) {
    PlayerData* player = PlayerData::S;
    if (player == nullptr || player->Hp() > 0) return;
    player->ChangeCoin(kCoins);
    // The resource bars on screen show the new count.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateShowData);
    BecomeReady();
}
