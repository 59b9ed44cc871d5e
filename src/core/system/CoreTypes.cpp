/*
 * Appends the marker base class, then its two derived markers, to the caller's list.
 */
#include "core/system/CoreTypes.h"

#include "core/system/BaseAttribute.h"

namespace Vantrel {

void RegisterCoreTypes(TypeList& list) {
    list.Add<BaseAttribute>();
    list.Add<ObjectSystemAttribute>();
    list.Add<ConfigAttribute>();
}

} // namespace Vantrel
