// The copy step shared by the particle and skeletal-animation units: a loaded template made into a live
// object at a world position, or under a parent at a local position.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/assets/Asset.h"

namespace Vantrel {

// Null when the asset is missing or no scene-object template.
Engine::GameObject* CopyEffectTemplate(const Engine::AssetPtr& asset, const Engine::Vec3& position,
                                       Engine::Transform* parent);

} // namespace Vantrel
