// ADType and ADPosition: the kind of an advert unit (which handler an adapter makes for it, and the kind of
// its group's interface) and where a banner unit is placed.
#pragma once

enum class ADType : int {
    Banner = 0,
    Interstitial = 1,
    Reward = 2,
    FullScreen = 3,
    Native = 4,
};

enum class ADPosition : int {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    CustomDefine = 100,
};
