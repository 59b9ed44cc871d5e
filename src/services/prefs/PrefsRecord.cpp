/*
 * Keeps one helper for the whole program; later calls return it without another Init.
 */
#include "services/prefs/PrefsRecord.h"

#include "services/prefs/PlayerPrefsHelper.h"

namespace Vantrel {

IPlayerPrefsHelper& PrefsRecord::S() {
    if (!s_Record) {
        s_Record = std::make_unique<PlayerPrefsHelper>();
        s_Record->Init();
    }
    return *s_Record;
}

} // namespace Vantrel
