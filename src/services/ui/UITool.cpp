/*
 * Asks the current event system for hits under the pointer; one is enough.
 */
#include "services/ui/UITool.h"

#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

namespace Vantrel {

bool UITool::CheckGuiRaycastObjects() {
    return !Engine::EventSystem::current().RaycastAll(Engine::Input::mousePosition().xy()).empty();
}

} // namespace Vantrel
