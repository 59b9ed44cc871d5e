// StageTrigger: a placeholder guide trigger for a stage and dialogue; it listens to stage starts and never
// becomes ready.
#pragma once

#include "guide/triggers/ListeningTrigger.h"

#include <string>

class StageTrigger : public ListeningTrigger {
public:
    StageTrigger() : ListeningTrigger(Vantrel::GEID::GameStart) {}

    // Values 0 the chapter, 1 the child stage, 2 the dialogue (integers), 3 the stage type, read in order;
    // the first that is missing or no number is logged and the fields after it keep their defaults.
    void SetParam(const GuideParams& param) override;

    // -1 until read.
    int targetParStage = -1;
    int targetChildStage = -1;
    int targetDialogue = -1;
    std::string stageType;
};
