/*
 * Adds the resource component and its awake, update and destroy systems to a type list.
 */
#include "services/resources/ResourcesTypes.h"

#include "services/resources/ResComponent.h"

namespace Vantrel {

void RegisterResourcesTypes(TypeList& list) {
    list.Add<ResComponent>();
    list.Add<ResAwakeSystem>();
    list.Add<ResUpdateSystem>();
    list.Add<ResDestroySystem>();
}

} // namespace Vantrel
