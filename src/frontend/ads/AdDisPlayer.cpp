#include "frontend/ads/AdDisPlayer.h"

#include "core/log/Log.h"
#include "services/ui/UIMgr.h"

#include <string>

bool AdDisPlayer::ShowAD(ADGroup, const ADShowResultDelegate& callback, bool bShowReminder) {
    // No group has an advert unit to show yet: the request is answered at once.
    Vantrel::Log::I("No suit ADInterface.");
    if (callback) callback(false, false, false);
    if (bShowReminder)
        Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::FloatMessagePanel, {std::string(kNoAdReminder)});
    return false;
}
