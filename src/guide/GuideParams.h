// The parameter list of guide triggers, commands and runtime parameters: ordered values, each empty, a text
// or a runtime parameter object (the same array type panels receive as open arguments).
#pragma once

#include <any>
#include <vector>

using GuideParams = std::vector<std::any>;
