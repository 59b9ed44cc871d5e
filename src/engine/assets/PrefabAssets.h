#pragma once
// How layouts (".prefab") load as assets: the running App's component type list, which starts with the
// engine's UI, effect and physics types and which higher layers extend with their own before loading, and
// the lookups that give layouts their sprites and fonts (their own bundle or folder first).
#include "engine/prefab/PrefabTypeRegistry.h"

#include <memory>

namespace Engine {

class PrefabAssets {
public:
    PrefabAssets();
    static PrefabAssets& Current();

    PrefabTypeRegistry& types() { return *m_Types; }
    const std::shared_ptr<PrefabTypeRegistry>& sharedTypes() const { return m_Types; }

private:
    std::shared_ptr<PrefabTypeRegistry> m_Types;
};

// Registers ParticleSystem, SkeletonAnimation, Rigidbody2D, BoxCollider2D and CircleCollider2D.
void RegisterEngineAssetTypes(PrefabTypeRegistry& types);

} // namespace Engine
