/*
 * Adds the prepare and input components to the caller's list, each followed by its systems; a
 * further class needs its own Add.
 */
#include "core/app/AppTypes.h"

#include "core/app/InputComponent.h"
#include "core/app/PrepareComponent.h"

namespace Vantrel {

void RegisterAppTypes(TypeList& list) {
    list.Add<PrepareComponent>();
    list.Add<PrepareAwakeSystem>();
    list.Add<PrepareDestroySystem>();
    list.Add<InputComponent>();
    list.Add<InputAwakeSystem>();
    list.Add<InputUpdateSystem>();
    list.Add<InputDestroySystem>();
}

} // namespace Vantrel
