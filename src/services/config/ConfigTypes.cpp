/*
 * Registers the component, its two systems and the table classes; the ConfigAttribute put on each
 * table is what LoadAsync selects by.
 */
#include "services/config/ConfigTypes.h"

#include "services/config/ConfigSystem.h"
#include "services/config/ProjectModel.h"

namespace Vantrel {

void RegisterConfigTypes(TypeList& list) {
    list.Add<ConfigComponent>();
    list.Add<ConfigAwakeSystem>();
    list.Add<ConfigDestroySystem>();
    AllConfigTables::ForEach([&]<class Table>() { list.Add<Table>().template With<ConfigAttribute>(); });
}

} // namespace Vantrel
