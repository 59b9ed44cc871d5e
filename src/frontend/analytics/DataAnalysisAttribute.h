// DataAnalysisAttribute: marks the analytics adapter classes in the type registry.
#pragma once

#include "core/system/BaseAttribute.h"

class DataAnalysisAttribute : public Vantrel::BaseAttribute {};
