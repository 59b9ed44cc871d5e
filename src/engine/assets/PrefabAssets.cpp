/*
 * Ties the type names used in prefabs to live engine components: each registration gives a name
 * and a function that binds field names to getter and setter lambdas on one component. The
 * constructor starts from the registry's built-in set and passes it to RegisterEngineAssetTypes,
 * so an instance holds these types before any caller can add more through types().
 */
#include "engine/assets/PrefabAssets.h"

#include "engine/assets/AppService.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

// Both collider registrations call this first and then add their own shape field. The lambdas
// capture the collider by reference, so the bound fields may be used only while that collider is
// alive.
void ColliderFields(Collider2D& c, PrefabFields& f) {
    f.Property<bool>(
        "isTrigger", [&] { return c.isTrigger(); }, [&](bool v) { c.SetIsTrigger(v); });
    f.Property<Vec2>(
        "offset", [&] { return c.offset(); }, [&](Vec2 v) { c.SetOffset(v); });
}

} // namespace

// The registry sits behind a shared_ptr, so whoever copies sharedTypes() keeps it usable even
// after this object is destroyed.
PrefabAssets::PrefabAssets()
    : m_Types(std::make_shared<PrefabTypeRegistry>(PrefabTypeRegistry::WithEngineTypes())) {
    RegisterEngineAssetTypes(*m_Types);
}

PrefabAssets& PrefabAssets::Current() {
    return AppService<PrefabAssets>();
}

void RegisterEngineAssetTypes(PrefabTypeRegistry& types) {
    // Values go in through SetColor and SetEffectName rather than straight into members, so a
    // loaded field takes the same path as a change made from code.
    types.Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, PrefabFields& f) {
        f.Property<Color>(
            "color", [&] { return p.color(); }, [&](const Color& v) { p.SetColor(v); });
        f.Property<std::string>(
            "effect", [&] { return p.effectName(); }, [&](const std::string& v) { p.SetEffectName(v); });
    });
    types.Register<SkeletonAnimation>("SkeletonAnimation", [](SkeletonAnimation& s, PrefabFields& f) {
        f.Property<Color>(
            "color", [&] { return s.color(); }, [&](const Color& v) { s.SetColor(v); });
        f.Property<std::string>(
            "skeleton", [&] { return s.skeletonName(); },
            [&](const std::string& v) { s.SetSkeletonName(v); });
        f.Property<float>(
            "timeScale", [&] { return s.timeScale(); }, [&](float v) { s.SetTimeScale(v); });
    });
    types.Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& b, PrefabFields& f) {
        f.Property<RigidbodyType2D>(
            "bodyType", [&] { return b.bodyType(); }, [&](RigidbodyType2D v) { b.SetBodyType(v); });
        f.Property<float>(
            "gravityScale", [&] { return b.gravityScale(); }, [&](float v) { b.SetGravityScale(v); });
        f.Property<bool>(
            "freezeRotation", [&] { return b.freezeRotation(); }, [&](bool v) { b.SetFreezeRotation(v); });
    });
    types.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, PrefabFields& f) {
        ColliderFields(c, f);
        f.Property<Vec2>(
            "size", [&] { return c.size(); }, [&](Vec2 v) { c.SetSize(v); });
    });
    types.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, PrefabFields& f) {
        ColliderFields(c, f);
        f.Property<float>(
            "radius", [&] { return c.radius(); }, [&](float v) { c.SetRadius(v); });
    });
}

} // namespace Engine
