// OpenPanelCommand: the guide command that opens a panel by id and finishes the step at once.
#pragma once

#include "guide/AbstractGuideCommand.h"

class OpenPanelCommand : public AbstractGuideCommand {};
