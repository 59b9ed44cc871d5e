// DialogueCommand: the guide command that shows the mask panel and finishes the step at the next stage start
// (with or without a guide). Its stage fields are read from the step and not used.
#pragma once

#include "core/event/EventSystem.h"
#include "guide/AbstractGuideCommand.h"

#include <string>

class DialogueCommand : public AbstractGuideCommand {
public:
    ~DialogueCommand() override;

    // Values 0 the stage id, 1 the stage type, 2 the delay in seconds, 3 (optional) the parent stage; fewer
    // than three values are logged and set nothing.
    void SetParam(const GuideParams& param) override;
    // Listens to both stage starts, then opens MaskPanel.
    void OnStart() override;
    // Stops listening and closes the MaskPanel it opened.
    void OnFinish(bool forceClean) override;

    int stageID = 0;
    std::string stageType;
    // Seconds.
    float delayTime = 0.0f;
    int parStage = 0;

private:
    void OnGameStart(int key, const Vantrel::EventParams& param);
    void Listen(bool on);

    bool m_Listening = false;
};
