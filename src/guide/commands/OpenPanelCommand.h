// OpenPanelCommand: the guide command that opens a panel by its id and finishes the step at once.
#pragma once

#include "guide/AbstractGuideCommand.h"

#include <string>

class OpenPanelCommand : public AbstractGuideCommand {
public:
    // Value 0: the panel-id enumeration's full name, which must be "Vantrel.UIID"; value 1: a member name
    // (or its number). A failure is logged and keeps no id.
    void SetParam(const GuideParams& param) override;
    // Opens the panel (when an id was parsed) with no arguments, then finishes the step.
    void OnStart() override;

private:
    std::string m_TypeName;
    std::string m_EnumName;
    // The panel id; -1 until parsed.
    int m_UIID = -1;
};
