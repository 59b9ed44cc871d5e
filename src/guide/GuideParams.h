// The parameter list of guide triggers, commands and runtime parameters: ordered values, each empty, a text
// (std::string) or a runtime parameter object (std::shared_ptr<IRuntimeParam>, shared by every list that
// holds it). It is the same array type panels receive as open arguments, so a command passes it on unchanged.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <vector>

using GuideParams = std::vector<std::any>;

// The text at `index`; null when the value is missing, empty or an object.
const std::string* ParamText(const GuideParams& param, std::size_t index);

// The decimal number at `index`; `fallback` when the value is missing or no text. A text that is not a
// number is logged and gives `fallback` too.
int ParamInt(const GuideParams& param, std::size_t index, int fallback);
float ParamFloat(const GuideParams& param, std::size_t index, float fallback);
