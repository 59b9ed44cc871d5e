// ParticleUnit: one particle effect placed in the scene: the copy of its template and the loader holding the
// template. Pooled; returning it destroys the copy, gives the loader back and takes it off the manager's
// list.
#pragma once

#include "core/pool/ICacheAble.h"
#include "core/pool/ICacheType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace Vantrel {

class ResLoader;

class ParticleUnit : public ICacheAble, public ICacheType, public std::enable_shared_from_this<ParticleUnit> {
public:
    // The next id to hand out; the first unit taken gets 0.
    static inline int s_NextID = 0;

    // A unit from the pool with the next id.
    static std::shared_ptr<ParticleUnit> Allocate();

    int id() const { return m_ID; }
    const std::string& name() const { return m_Name; }
    // The copy; null when the name loaded no template.
    Engine::GameObject* ParticleGo() const { return m_ParticleGo.get(); }

    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }
    void Recycle2Cache() override;

private:
    friend class ParticleMgr;

    int m_ID = -1;
    std::string m_Name;
    std::shared_ptr<ResLoader> m_ResLoader;
    Engine::Ref<Engine::GameObject> m_ParticleGo;
    bool m_CacheFlag = false;
};

} // namespace Vantrel
