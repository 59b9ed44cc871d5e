/*
 * Stores each system under its ToString() key, then at once lets it fill its fields through a
 * short-lived injector that carries the world and the objects offered so far.
 */
#include "core/ecs/ECSSystems.h"

namespace Vantrel {

ECSSystems& ECSSystems::Add(std::shared_ptr<IECSSystem> system) {
    if (!system) return *this;
    const std::string key = system->ToString();
    // The first system under a key stays; the refused one gets no injection either.
    if (m_SystemMap.contains(key)) {
        Log::I("Systems contains {0}", key);
        return *this;
    }
    m_SystemMap.emplace(key, system);
    InjectData2System(*system, *m_World);
    return *this;
}

void ECSSystems::InjectData2System(IECSSystem& system, ECSWorld& world) {
    ECSInjector injector(system, world, m_Injections);
    system.InjectFields(injector);
}

} // namespace Vantrel
