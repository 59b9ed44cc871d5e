/*
 * Hands the request component and its awake and destroy systems to the type list.
 */
#include "services/web/WebTypes.h"

#include "services/web/WebRequestComponent.h"

namespace Vantrel {

void RegisterWebTypes(TypeList& list) {
    list.Add<WebRequestComponent>();
    list.Add<WebRequestAwakeSystem>();
    list.Add<WebRequestDestroySystem>();
}

} // namespace Vantrel
