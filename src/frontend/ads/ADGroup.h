// ADGroup: the advert groups through which callers request adverts.
#pragma once

enum class ADGroup : int {
    Banner0 = 0,
    Interstitial0 = 1,
    Reward0 = 2,
};
