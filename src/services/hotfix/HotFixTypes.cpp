/*
 * Puts the hot-fix component and its awake and destroy systems into the caller's type list.
 */
#include "services/hotfix/HotFixTypes.h"

#include "services/hotfix/HotFixComponent.h"

namespace Vantrel {

void RegisterHotFixTypes(TypeList& list) {
    list.Add<HotFixComponent>();
    list.Add<HotFixAwakeSystem>();
    list.Add<HotFixDestroySystem>();
}

} // namespace Vantrel
