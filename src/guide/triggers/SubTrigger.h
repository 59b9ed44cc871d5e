// SubTrigger: a placeholder guide trigger for the end of a side mission; it listens for the game-over panel
// and never becomes ready.
#pragma once

#include "guide/triggers/ListeningTrigger.h"

class SubTrigger : public ListeningTrigger {
public:
    SubTrigger() : ListeningTrigger(Vantrel::GEID::OpenGameOverPanel) {}

    // Value 0 is read and not kept; a missing one is logged.
    void SetParam(const GuideParams& param) override;
};
