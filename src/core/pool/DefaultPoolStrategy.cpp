/*
 * Deactivates a new pool's root object and leaves a null container alone.
 */
#include "core/pool/DefaultPoolStrategy.h"

#include "engine/GameObject.h"

namespace Vantrel {

void DefaultPoolStrategy::ProcessContainer(Engine::GameObject* container) {
    if (container != nullptr) container->SetActive(false);
}

} // namespace Vantrel
