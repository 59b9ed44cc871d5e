// AchieveAttribute: marks the achievement classes, so the tree builder finds "Achieve" + type among them.
#pragma once

#include "core/system/BaseAttribute.h"

class AchieveAttribute : public Vantrel::BaseAttribute {};
