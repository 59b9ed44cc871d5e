#include "guide/triggers/CheckHPTrigger.h"

#include "stage/data/PlayerData.h"

void CheckHPTrigger::OnEvent(const Vantrel::EventParams&) {
    PlayerData* player = PlayerData::S;
    if (player == nullptr || player->Hp() > 0) return;
    player->ChangeCoin(kCoins);
    BecomeReady();
}
