/*
 * All three play calls go through one path that takes a unit, loads and copies the template, may
 * set a timer and lists the unit. The list holds a shared reference to each unit handed out, and
 * lookup and stopping by id search it. A unit leaves the list when its own reset calls back into
 * Forget, whether the timer or a caller recycled it.
 */
#include "services/audio/ParticleMgr.h"

#include "core/timer/Timer.h"
#include "engine/fx/ParticleSystem.h"
#include "services/audio/EffectTemplate.h"
#include "services/resources/ResLoader.h"

#include <algorithm>

namespace Vantrel {

std::shared_ptr<ParticleUnit> ParticleMgr::Make(const std::string& name, const Engine::Vec3& position,
                                                bool bRecycle, Engine::Transform* parent) {
    std::shared_ptr<ParticleUnit> unit = ParticleUnit::Allocate();
    unit->m_ResLoader = ResLoader::Allocate();
    unit->m_Name = name;
    unit->m_ParticleGo = CopyEffectTemplate(unit->m_ResLoader->LoadSync(name), position, parent);
    Engine::GameObject* copy = unit->m_ParticleGo.get();
    Engine::ParticleSystem* system = copy ? copy->GetComponentInChildren<Engine::ParticleSystem>() : nullptr;
    if (system != nullptr && bRecycle) {
        // The timer's callback holds the unit weakly, so a pending callback does not keep it
        // alive.
        std::weak_ptr<ParticleUnit> weak = unit;
        const int id = unit->id();
        // The unit may have been returned early and taken again for another effect: only this one goes.
        Timer::S().Post2Really(
            weak,
            [weak, id](int) {
                // Say the effect took id 3, was stopped early and its unit was reused under id 7:
                // the ids differ and the callback does nothing.
                if (auto live = weak.lock(); live && !live->cacheFlag() && live->id() == id)
                    live->Recycle2Cache();
            },
            system->duration(), 1);
    }
    // A unit whose template failed to load is listed too, so its id can still be looked up and
    // stopped.
    m_ParticleUnitList.push_back(unit);
    return unit;
}

int ParticleMgr::PlayParticle(const std::string& particleName, const Engine::Vec3& Pos, bool bRecycle) {
    return Make(particleName, Pos, bRecycle, nullptr)->id();
}

std::shared_ptr<ParticleUnit> ParticleMgr::PlayParticle2(const std::string& particleName,
                                                         const Engine::Vec3& Pos, bool bRecycle) {
    return Make(particleName, Pos, bRecycle, nullptr);
}

int ParticleMgr::PlayParticleWithParent(const std::string& particleName, const Engine::Vec3& localPos,
                                        bool bRecycle, Engine::Transform* parTrans) {
    return Make(particleName, localPos, bRecycle, parTrans)->id();
}

void ParticleMgr::StopParticle(int id) {
    if (std::shared_ptr<ParticleUnit> unit = GetParticleUnit(id)) unit->Recycle2Cache();
}

std::shared_ptr<ParticleUnit> ParticleMgr::GetParticleUnit(int id) const {
    const auto found = std::find_if(m_ParticleUnitList.begin(), m_ParticleUnitList.end(),
                                    [id](const auto& unit) { return unit->id() == id; });
    return found == m_ParticleUnitList.end() ? nullptr : *found;
}

void ParticleMgr::Forget(const ParticleUnit& unit) {
    std::erase_if(m_ParticleUnitList, [&unit](const auto& listed) { return listed.get() == &unit; });
}

} // namespace Vantrel
