// ADState: where an advert handler's unit stands, as its handler events and show requests move it.
#pragma once

enum class ADState : int {
    NONE = 0,
    Loading = 1,
    Loaded = 2,
    Showing = 3,
    Click = 4,
    Hide = 5,
    Destory = 6,
    Failed = 7,
    Close = 8,
};
