#pragma once
// The shared typed preference helper, made on first use. Main thread only.
#include "services/prefs/IPlayerPrefsHelper.h"

#include <memory>

namespace Vantrel {

class PrefsRecord {
public:
    // Makes a PlayerPrefsHelper and calls its Init() on the first access.
    static IPlayerPrefsHelper& S();

private:
    static inline std::unique_ptr<IPlayerPrefsHelper> s_Record;
};

} // namespace Vantrel
