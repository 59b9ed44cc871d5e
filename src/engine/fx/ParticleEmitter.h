#pragma once
// Particle effect data in our JSON format and the emitter that simulates it: a duration (once or looping),
// a steady emission rate and timed bursts, particles with lifetime, speed, gravity, size and colour over
// life.
#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ParticleBurst {
    double time = 0.0;
    int count = 0;
};

struct ParticleSystemData {
    double duration = 1.0;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 100.0f;
    float startSize = 10.0f;
    float endSize = 10.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float rate = 0.0f;                 // particles per second while emitting
    std::vector<ParticleBurst> bursts; // sorted by time
    int maxParticles = 100;
    Vec2 gravity;
    float angleMin = 0.0f; // emission directions, degrees from +x
    float angleMax = 360.0f;
    float radius = 0.0f; // particles start on a disc of this radius
    std::string sprite;  // drawn per particle; empty draws squares
    std::uint32_t seed = 1;

    // Null with `error` set when the text is not a valid effect.
    static std::shared_ptr<ParticleSystemData> Parse(std::string_view json, std::string* error = nullptr);
};

struct Particle {
    Vec2 position; // relative to the system's origin
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;

    float life01() const { return lifetime > 0.0f ? Clamp01(age / lifetime) : 1.0f; }
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(std::shared_ptr<const ParticleSystemData> data);

    const ParticleSystemData& data() const { return *m_Data; }

    // Starts emitting from time 0 (particles already alive stay).
    void Play();
    // Stops emitting; with clear the live particles go too.
    void Stop(bool clear = false);
    void Clear() { m_Particles.clear(); }
    void Simulate(float delta);

    bool isEmitting() const { return m_Emitting; }
    // Emitting, or particles still alive.
    bool isAlive() const { return m_Emitting || !m_Particles.empty(); }
    // Seconds into the current play of the duration.
    double time() const { return m_Time; }
    const std::vector<Particle>& particles() const { return m_Particles; }

    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

private:
    void Emit(int count);
    void EmitBurstsIn(double from, double to, bool includeFrom);

    std::shared_ptr<const ParticleSystemData> m_Data;
    std::mt19937 m_Random;
    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    bool m_Fresh = false; // the current play has not simulated its first moment yet
    double m_Time = 0.0;
    double m_RateCarry = 0.0;
};

} // namespace Engine
