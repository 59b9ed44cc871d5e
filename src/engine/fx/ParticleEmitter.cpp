#include "engine/fx/ParticleEmitter.h"

#include "engine/fx/FxJson.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {

namespace {

using Json = nlohmann::json;

constexpr int kMostLoopsPerStep = 1000;

using FxJson::Float;
using FxJson::Num;
using FxJson::NumF;

Color ColorAt(const Json& node, const char* key, Color fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() < 3)
        throw std::runtime_error(std::string("\"") + key + "\" needs 3 or 4 numbers");
    const Json& c = *it;
    return {Float(c[0], key), Float(c[1], key), Float(c[2], key), c.size() > 3 ? Float(c[3], key) : 1.0f};
}

Vec2 PairAt(const Json& node, const char* key, Vec2 fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() != 2)
        throw std::runtime_error(std::string("\"") + key + "\" needs 2 numbers");
    return {Float((*it)[0], key), Float((*it)[1], key)};
}

} // namespace

std::shared_ptr<ParticleSystemData> ParticleSystemData::Parse(std::string_view text, std::string* error) {
    auto data = std::make_shared<ParticleSystemData>();
    try {
        Json root = Json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the effect must be an object");
        ParticleSystemData& d = *data;
        d.duration = Num(root, "duration", d.duration);
        d.loop = root.value("loop", d.loop);
        d.playOnAwake = root.value("playOnAwake", d.playOnAwake);
        d.startLifetime = NumF(root, "startLifetime", d.startLifetime);
        d.startSpeed = NumF(root, "startSpeed", d.startSpeed);
        d.startSize = NumF(root, "startSize", d.startSize);
        d.endSize = NumF(root, "endSize", d.startSize);
        d.startColor = ColorAt(root, "startColor", d.startColor);
        d.endColor = ColorAt(root, "endColor", d.startColor);
        d.rate = NumF(root, "rate", d.rate);
        d.maxParticles = FxJson::Whole(root, "maxParticles", d.maxParticles);
        d.gravity = PairAt(root, "gravity", d.gravity);
        Vec2 angle = PairAt(root, "angle", {d.angleMin, d.angleMax});
        d.angleMin = angle.x;
        d.angleMax = angle.y;
        d.radius = NumF(root, "radius", d.radius);
        d.sprite = root.value("sprite", std::string());
        d.seed = FxJson::Whole(root, "seed", d.seed);
        const Json bursts = root.value("bursts", Json::array());
        if (!bursts.is_array()) throw std::runtime_error("\"bursts\" must be a list");
        for (const Json& b : bursts)
            d.bursts.push_back({Num(b, "time", 0.0), FxJson::Whole(b, "count", 0)});
        std::stable_sort(d.bursts.begin(), d.bursts.end(),
                         [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
        if (d.duration <= 0.0) throw std::runtime_error("\"duration\" must be above 0");
        if (d.startLifetime < 0.0f || d.rate < 0.0f || d.maxParticles < 0)
            throw std::runtime_error("lifetime, rate and maxParticles cannot be negative");
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return data;
}

ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleSystemData> data)
    : m_Data(std::move(data)), m_Random(m_Data->seed) {
}

void ParticleEmitter::Play() {
    m_Emitting = true;
    m_Fresh = true;
    m_Time = 0.0;
    m_RateCarry = 0.0;
}

void ParticleEmitter::Stop(bool clear) {
    m_Emitting = false;
    if (clear) m_Particles.clear();
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return LerpUnclamped(m_Data->startSize, m_Data->endSize, p.life01());
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::LerpUnclamped(m_Data->startColor, m_Data->endColor, p.life01());
}

void ParticleEmitter::Emit(int count) {
    const ParticleSystemData& d = *m_Data;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < d.maxParticles; ++i) {
        float angle = (d.angleMin + (d.angleMax - d.angleMin) * unit(m_Random)) * kDeg2Rad;
        Vec2 direction{std::cos(angle), std::sin(angle)};
        Particle p;
        p.position = direction * (d.radius * std::sqrt(unit(m_Random)));
        p.velocity = direction * d.startSpeed;
        p.lifetime = d.startLifetime;
        m_Particles.push_back(p);
    }
}

// Bursts whose time lies in (from, to], or [from, to] when includeFrom.
void ParticleEmitter::EmitBurstsIn(double from, double to, bool includeFrom) {
    for (const ParticleBurst& b : m_Data->bursts)
        if ((b.time > from || (includeFrom && b.time >= from)) && b.time <= to) Emit(b.count);
}

void ParticleEmitter::Simulate(float delta) {
    const ParticleSystemData& d = *m_Data;
    const float dt = std::max(delta, 0.0f);
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity += d.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!m_Emitting) return;
    double remaining = dt;
    // A loop far shorter than a frame plays at most this many times per step; the rest of the step is
    // dropped.
    for (int plays = 0; plays < kMostLoopsPerStep; ++plays) {
        double step = std::min(remaining, d.duration - m_Time);
        double from = m_Time;
        m_Time += step;
        remaining -= step;
        EmitBurstsIn(from, m_Time, m_Fresh);
        m_Fresh = false;
        m_RateCarry += d.rate * step;
        const double due = std::floor(m_RateCarry);
        m_RateCarry -= due;
        // No more than the system can hold is ever emitted at once.
        Emit(static_cast<int>(std::min(due, static_cast<double>(d.maxParticles))));
        if (m_Time < d.duration) break;
        if (!d.loop) {
            m_Emitting = false;
            break;
        }
        m_Time = 0.0;
        m_Fresh = true;
        if (remaining <= 0.0) break;
    }
}

} // namespace Engine
