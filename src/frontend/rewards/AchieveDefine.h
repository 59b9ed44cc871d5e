// AchieveDefine: the achievement types of the achievement table's Type column; each value equals its name.
// "Part" marks the row that describes a part itself.
#pragma once

struct AchieveDefine {
    static constexpr const char* Part = "Part";
    static constexpr const char* PassStage = "PassStage";
    static constexpr const char* PassJump = "PassJump";
    static constexpr const char* PassWallRun = "PassWallRun";
    static constexpr const char* ShopBuyHP = "ShopBuyHP";
    static constexpr const char* ItemCollect = "ItemCollect";
    static constexpr const char* WatchAD = "WatchAD";
};
