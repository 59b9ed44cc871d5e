// Keys of TimeCountMgr's tickers.
#pragma once

#include "core/Format.h"

#include <string_view>
#include <utility>

// TimeCountMgr casts keys to int, so another enum's value 1 reaches the same ticker as Hp.
enum class TimeID { Gaming = 0, Hp = 1, Dance = 2 };

template <> struct Vantrel::EnumNames<TimeID> {
    static constexpr std::pair<TimeID, std::string_view> entries[] = {
        {TimeID::Gaming, "Gaming"}, {TimeID::Hp, "Hp"}, {TimeID::Dance, "Dance"}};
};
