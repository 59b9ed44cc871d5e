/*
 * Has the owning object remove this component; without an object the reset does nothing.
 */
#include "stage/runtime/IController.h"

#include "engine/GameObject.h"

void IController::OnCacheReset() {
    if (Engine::GameObject* go = gameObject()) go->RemoveComponent(this);
}
