// GuideConfigParamProcess: the parameter text of one step-cell entry made into a parameter list, with "#n"
// pieces taken from the row's common entries.
#pragma once

#include "guide/GuideParams.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GuideConfigParamProcess {
public:
    // No list for an empty text. The text is split at ","; without common entries (the row has no common
    // cell) every piece stays a text. Otherwise "#n" is the common entry at position n, and a position that
    // does not exist (or no decimal n) is warned about and gives an empty value.
    static std::optional<GuideParams> ProcessParam(std::string_view paramMsg,
                                                   const std::optional<GuideParams>& commonParams);

    // `text` split at every `separator`, empty pieces kept; an empty text is one empty piece.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};
