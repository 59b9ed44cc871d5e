// EvaluatePanel: the rating screen with its store review and feedback mail.
#pragma once

#include "services/ui/AbstractPanel.h"

class EvaluatePanel : public Vantrel::AbstractPanel {};
