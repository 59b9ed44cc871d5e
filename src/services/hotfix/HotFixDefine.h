// Names of the hot-fix module's classes that the game asks for.
#pragma once

#include <string_view>

namespace Vantrel {

struct HotFixDefine {
    static constexpr std::string_view GameShopLogic = "HotFix_Quorvane.GameShopLogic";
};

} // namespace Vantrel
