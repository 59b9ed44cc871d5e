/*
 * Adds the local save data attribute and component, with its awake and destroy systems, to the
 * given type list.
 */
#include "services/save/SaveTypes.h"

#include "services/save/LocalSaveDataAttribute.h"
#include "services/save/LocalSaveDataComponent.h"

namespace Vantrel {

void RegisterSaveTypes(TypeList& list) {
    list.Add<LocalSaveDataAttribute>();
    list.Add<LocalSaveDataComponent>();
    list.Add<LocalSaveDataAwakeSystem>();
    list.Add<LocalSaveDataDestroySystem>();
}

} // namespace Vantrel
