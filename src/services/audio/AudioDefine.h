// Clip names the program plays itself; every other clip name comes from content.
#pragma once

#include <string_view>

struct AudioDefine {
    // The music of the chapter and stage choice screens.
    static constexpr std::string_view BGM = "BGM_Now";
    static constexpr std::string_view BGM_Gaming = "BGM_Gaming";
    // The music of the title screen.
    static constexpr std::string_view BGM_Standby = "BGM_Standby";
    static constexpr std::string_view BGM_Cat = "BGM_Cat";
    // The coin sound of the resource bar.
    static constexpr std::string_view BGM_GoldCoin = "BGM_GoldCoin";
    // The click of every button.
    static constexpr std::string_view Click = "UISystemClick";
    static constexpr std::string_view FindedItem = "FindedItem";
    static constexpr std::string_view ClickFalse = "ClickFalse";
};
