// ParticleMgr: places one-off particle effects by name. Each call loads the effect's template through a new
// loader, copies it into the scene and hands back a pooled unit that owns the copy and the loader; a unit
// asked to recycle itself goes back to its pool once the effect's duration has passed (real time).
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "services/audio/ParticleUnit.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel {

class ParticleMgr : public Singleton<ParticleMgr> {
public:
    // The effect at world position `Pos`; its unit's id.
    int PlayParticle(const std::string& particleName, const Engine::Vec3& Pos, bool bRecycle);
    std::shared_ptr<ParticleUnit> PlayParticle2(const std::string& particleName, const Engine::Vec3& Pos,
                                                bool bRecycle);
    // The effect under `parTrans` at local position `localPos`.
    int PlayParticleWithParent(const std::string& particleName, const Engine::Vec3& localPos, bool bRecycle,
                               Engine::Transform* parTrans);
    // The handed-out unit with that id goes back to its pool; nothing for an unknown id.
    void StopParticle(int id);
    std::shared_ptr<ParticleUnit> GetParticleUnit(int id) const;

    // Takes a unit that went back to its pool off the list.
    void Forget(const ParticleUnit& unit);

private:
    friend class Singleton<ParticleMgr>;
    ParticleMgr() = default;

    std::shared_ptr<ParticleUnit> Make(const std::string& name, const Engine::Vec3& position, bool bRecycle,
                                       Engine::Transform* parent);

    std::vector<std::shared_ptr<ParticleUnit>> m_ParticleUnitList;
};

} // namespace Vantrel
