/*
 * Gives each unit taken from the pool a fresh id, so an id kept from an earlier use no longer
 * finds it, and tears the effect down when the unit is reset.
 */
#include "services/audio/ParticleUnit.h"

#include "core/pool/ObjectPool.h"
#include "services/audio/ParticleMgr.h"
#include "services/resources/ResLoader.h"

namespace Vantrel {

std::shared_ptr<ParticleUnit> ParticleUnit::Allocate() {
    std::shared_ptr<ParticleUnit> unit = ObjectPool<ParticleUnit>::S().Allocate();
    unit->m_ID = s_NextID++;
    return unit;
}

void ParticleUnit::OnCacheReset() {
    // Forget may drop the last other reference, so this one keeps the unit alive until the reset
    // ends.
    std::shared_ptr<ParticleUnit> self = shared_from_this();
    ParticleMgr::S().Forget(*this);
    if (Engine::GameObject* copy = m_ParticleGo.get()) Engine::Destroy(copy);
    m_ParticleGo.reset();
    if (std::shared_ptr<ResLoader> loader = std::move(m_ResLoader)) loader->Recycle2Cache();
}

void ParticleUnit::Recycle2Cache() {
    ObjectPool<ParticleUnit>::S().Recycle(shared_from_this());
}

} // namespace Vantrel
