// AdDisPlayer: the one entry for showing an advert. The result callback says whether the advert was shown,
// whether it earned its reward and whether it was clicked; callers grant a reward only when it was shown and
// rewarded.
#pragma once

#include "frontend/ads/ADGroup.h"

#include <functional>

using ADShowResultDelegate = std::function<void(bool isShowSuccess, bool isRewardSuccess, bool isClick)>;

class AdDisPlayer {
public:
    static constexpr const char* kNoAdReminder = "AD no prepare.";

    // True when an advert of the group started showing (the callback comes when it closes). Otherwise the
    // callback, when set, has been called with (false, false, false), the reminder has been floated when
    // asked for, and the result is false.
    static bool ShowAD(ADGroup adInterfaceGroup, const ADShowResultDelegate& callback, bool bShowReminder);
};
