// ChapterChoicePanel: the chapter and stage choice screen.
#pragma once

#include "services/ui/AbstractPanel.h"

class ChapterChoicePanel : public Vantrel::AbstractPanel {};
