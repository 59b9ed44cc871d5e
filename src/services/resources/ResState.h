// The life of a resource: not loaded (or unloaded, or failed), loading, loaded. Disposing is never set.
#pragma once

#include "core/Format.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Vantrel {

enum class ResState : std::int32_t { Waiting = 0, Loading = 1, Ready = 2, Disposing = 4 };

template <> struct EnumNames<ResState> {
    static constexpr std::pair<ResState, std::string_view> entries[] = {{ResState::Waiting, "Waiting"},
                                                                        {ResState::Loading, "Loading"},
                                                                        {ResState::Ready, "Ready"},
                                                                        {ResState::Disposing, "Disposing"}};
};

} // namespace Vantrel
