// CheckHPTrigger: the guide trigger that reacts to the HP purchase offer: each time it opens while the player
// has no HP left, the player is given 700 coins (the resource bars told to refresh) and the trigger is ready.
#pragma once

#include "guide/triggers/ListeningTrigger.h"

class CheckHPTrigger : public ListeningTrigger {
public:
    // Coins given at each opening with no HP.
    static constexpr int kCoins = 700;

    CheckHPTrigger() : ListeningTrigger(Vantrel::GEID::OpenAddHPPanel) {}
    void SetParam(const GuideParams&) override {}

protected:
    void OnEvent(const Vantrel::EventParams& param) override;
};
