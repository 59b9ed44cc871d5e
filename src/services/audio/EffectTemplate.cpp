/*
 * Checks asset, prefab and instance in turn, returning null at the first that is missing, and sets
 * the position only after the copy hangs under its parent, so a local position is measured from
 * that parent.
 */
#include "services/audio/EffectTemplate.h"

#include "engine/prefab/Prefab.h"

namespace Vantrel {

Engine::GameObject* CopyEffectTemplate(const Engine::AssetPtr& asset, const Engine::Vec3& position,
                                       Engine::Transform* parent) {
    std::shared_ptr<Engine::Prefab> prefab = asset ? asset->As<Engine::Prefab>() : nullptr;
    if (!prefab) return nullptr;
    Engine::GameObject* copy = prefab->Instantiate(parent);
    if (copy == nullptr) return nullptr;
    if (parent != nullptr)
        copy->transform()->SetLocalPosition(position);
    else
        copy->transform()->SetPosition(position);
    return copy;
}

} // namespace Vantrel
