// PanelShowMode: how UIMgr arranges a panel it opens: among the normal panels by sort index, on the pop-up
// stack, or alone with the other layers hidden.
#pragma once

#include "core/Format.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Vantrel {

enum class PanelShowMode : std::int32_t { Normal = 0, Pop = 1, HideOther = 2 };

template <> struct EnumNames<PanelShowMode> {
    static constexpr std::pair<PanelShowMode, std::string_view> entries[] = {
        {PanelShowMode::Normal, "Normal"},
        {PanelShowMode::Pop, "Pop"},
        {PanelShowMode::HideOther, "HideOther"}};
};

} // namespace Vantrel
