// SevenDayPanel: the seven-day sign-in.
#pragma once

#include "services/ui/AbstractPanel.h"

class SevenDayPanel : public Vantrel::AbstractPanel {};
