#pragma once
// The running App's 2D physics world (Box2D): fixed steps of scaled time, each running the fixed-step
// callbacks, then the simulation, then the contact callbacks of colliders that began, went on or stopped
// touching. A collider of zero width, height or radius takes no part. Settings and the circle overlap query
// are reached through Current().
#include "engine/Math.h"
#include "engine/physics/ContactTracker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class b2World;

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct Physics2DSettings {
    Vec2 gravity{0.0f, -9.81f}; // world units per second squared
    float fixedDeltaTime = 0.02f;
    // At most this much scaled time is simulated per frame; the rest is dropped.
    float maximumDeltaTime = 1.0f / 3.0f;
    // World units per simulation metre: keeps the solver in its working range for pixel-sized worlds.
    float unitsPerMeter = 1.0f;
};

class Physics2D {
public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static Physics2D& Current();
    // The world when one exists; never makes one.
    static std::shared_ptr<Physics2D> Find();

    Physics2DSettings& settings() { return m_Settings; }

    // Frame hook: runs as many fixed steps as the scaled time since the last frame allows.
    void Tick();
    // One fixed step of `dt` seconds.
    void Step(float dt);
    // Brings bodies and colliders in line with their Transforms and settings without simulating.
    void SyncTransforms();

    // Colliders of active objects overlapping the circle (world units), in the order they were enabled; none
    // for a negative radius, those holding the centre for radius 0.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);

    // Called at the start of every fixed step, in registration order.
    std::uint64_t AddFixedUpdate(std::function<void()> callback);
    bool RemoveFixedUpdate(std::uint64_t token);

    // Component registration (enable/disable).
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);

private:
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void DropFixture(Collider2D& collider);
    void WriteBack();
    // The pairs the simulation reports touching.
    void CollectSimulatedTouches(std::vector<ContactTracker::Touch>& out) const;

    Physics2DSettings m_Settings;
    std::unique_ptr<b2World> m_World;
    std::unique_ptr<ContactTracker> m_Contacts;
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<Collider2D*> m_Colliders;
    struct FixedCallback {
        std::uint64_t token;
        std::function<void()> call;
    };
    std::vector<FixedCallback> m_FixedCallbacks;
    std::uint64_t m_NextToken = 1;
    int m_NextOrder = 0;
    double m_Accumulator = 0.0;
};

} // namespace Engine
