// UIClipPanel: the tutorial overlay that darkens the screen around a cut-out.
#pragma once

#include "services/ui/AbstractPanel.h"

class UIClipPanel : public Vantrel::AbstractPanel {};
