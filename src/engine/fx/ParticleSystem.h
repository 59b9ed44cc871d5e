#pragma once
// ParticleSystem: shows a particle effect on a canvas, simulated on the scaled clock. The effect is set
// directly or named (resolved when the object wakes); it starts by itself when the effect says playOnAwake.
// Particles draw as the effect's sprite, or as squares of their colour without one.
#include "engine/Graphic.h"
#include "engine/Sprite.h"
#include "engine/fx/ParticleEmitter.h"

#include <memory>
#include <string>

namespace Engine {

class ParticleSystem : public Graphic {
public:
    ParticleSystem() = default;
    // A copy has the same effect, not yet playing.
    ParticleSystem(const ParticleSystem& other);

    const std::string& effectName() const { return m_EffectName; }
    void SetEffectName(std::string name);
    void SetEffect(std::shared_ptr<const ParticleSystemData> data);
    bool valid() const { return m_Emitter != nullptr; }

    // The effect's duration in seconds (0 without an effect).
    float duration() const { return m_Emitter ? static_cast<float>(m_Emitter->data().duration) : 0.0f; }
    void Play();
    void Stop(bool clear = false);
    bool isPlaying() const { return m_Emitter && m_Emitter->isEmitting(); }
    bool isAlive() const { return m_Emitter && m_Emitter->isAlive(); }
    int particleCount() const { return m_Emitter ? static_cast<int>(m_Emitter->particles().size()) : 0; }

    void OnDraw(RenderContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Resolve();

    std::string m_EffectName;
    bool m_Awake = false;
    std::shared_ptr<const ParticleSystemData> m_Data;
    std::unique_ptr<ParticleEmitter> m_Emitter;
    SpritePtr m_Sprite;
};

} // namespace Engine
