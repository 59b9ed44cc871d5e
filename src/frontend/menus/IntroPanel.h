// IntroPanel: the first-launch introduction.
#pragma once

#include "services/ui/AbstractPanel.h"

class IntroPanel : public Vantrel::AbstractPanel {};
