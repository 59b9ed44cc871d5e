/*
 * Connects effect data to a live emitter and draws that emitter's particles as quads. A resolved
 * name and directly set data both go through SetEffect, which replaces emitter and sprite
 * together; Update then advances the emitter and OnDraw reads its particles. With no emitter, the
 * play, stop, update and draw calls do nothing.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/assets/AssetFinder.h"
#include "engine/render/RenderContext.h"

namespace Engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Graphic(other), m_EffectName(other.m_EffectName), m_Data(other.m_Data), m_Sprite(other.m_Sprite) {
    // The copy gets its own emitter over the shared data, and m_Awake stays false, so playOnAwake
    // takes effect in the copy's own Awake.
    if (m_Data) m_Emitter = std::make_unique<ParticleEmitter>(m_Data);
}

void ParticleSystem::SetEffectName(std::string name) {
    m_EffectName = std::move(name);
    if (m_Awake) Resolve();
}

void ParticleSystem::SetEffect(std::shared_ptr<const ParticleSystemData> data) {
    m_Data = std::move(data);
    m_Emitter = m_Data ? std::make_unique<ParticleEmitter>(m_Data) : nullptr;
    m_Sprite = m_Data ? FindSprite(m_Data->sprite) : nullptr;
    // Before waking, starting is left to Awake; afterwards a new effect starts here, but only on
    // an active, enabled component.
    if (m_Emitter && m_Awake && m_Emitter->data().playOnAwake && isActiveAndEnabled()) m_Emitter->Play();
}

void ParticleSystem::Resolve() {
    if (m_EffectName.empty()) return;
    auto data = FindLoadedAsset<ParticleSystemData>(m_EffectName);
    if (!data) {
        ConsoleWrite(ConsoleLevel::Error,
                     "ParticleSystem on " + name() + ": no effect \"" + m_EffectName + "\"");
        // A failed lookup leaves the previous effect in place.
        return;
    }
    SetEffect(std::move(data));
}

void ParticleSystem::Awake() {
    m_Awake = true;
    // An effect set before waking takes precedence: the name is looked up only when there is no
    // emitter.
    if (!m_Emitter)
        Resolve();
    else if (m_Emitter->data().playOnAwake)
        m_Emitter->Play();
}

void ParticleSystem::Play() {
    if (m_Emitter) m_Emitter->Play();
}

void ParticleSystem::Stop(bool clear) {
    if (m_Emitter) m_Emitter->Stop(clear);
}

void ParticleSystem::Update() {
    if (m_Emitter) m_Emitter->Simulate(Time::deltaTime());
}

void ParticleSystem::OnDraw(RenderContext& context) {
    if (!m_Emitter || color().a <= 0.0f) return;
    const Affine m = transform()->localToWorldMatrix();
    for (const Particle& p : m_Emitter->particles()) {
        // The quad is centred on the particle: size 10 at (20, 0) spans x 15 to 25 and y -5 to 5
        // before the transform.
        const float half = m_Emitter->SizeOf(p) * 0.5f;
        if (half <= 0.0f) continue;
        const std::array<Vec3, 4> corners{m.Point(Vec3(p.position.x - half, p.position.y - half)),
                                          m.Point(Vec3(p.position.x - half, p.position.y + half)),
                                          m.Point(Vec3(p.position.x + half, p.position.y + half)),
                                          m.Point(Vec3(p.position.x + half, p.position.y - half))};
        const Color tint = color() * m_Emitter->ColorOf(p);
        if (m_Sprite && m_Sprite->texture())
            context.DrawTexturedQuad(*m_Sprite->texture(), corners, m_Sprite->rect(), tint);
        else
            context.FillQuad(corners, tint);
    }
}

} // namespace Engine
