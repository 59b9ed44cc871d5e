// ResLoadType: the kinds an asset table record can name (its asset type); only the first three occur.
#pragma once

#include <cstdint>

namespace Vantrel {

struct ResLoadType {
    static constexpr std::int16_t AssetBundle = 0;
    static constexpr std::int16_t ABAsset = 1;
    static constexpr std::int16_t ABScene = 2;
    static constexpr std::int16_t Internal = 3;
    static constexpr std::int16_t NetImageRes = 4;
    static constexpr std::int16_t LocalImageRes = 5;
};

} // namespace Vantrel
