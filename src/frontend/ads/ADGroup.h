// ADGroup: the advert groups through which callers request adverts.
#pragma once

#include "core/Format.h"

#include <string_view>
#include <utility>

enum class ADGroup : int {
    Banner0 = 0,
    Interstitial0 = 1,
    Reward0 = 2,
};

template <> struct Vantrel::EnumNames<ADGroup> {
    static constexpr std::pair<ADGroup, std::string_view> entries[] = {
        {ADGroup::Banner0, "Banner0"},
        {ADGroup::Interstitial0, "Interstitial0"},
        {ADGroup::Reward0, "Reward0"}};
};
