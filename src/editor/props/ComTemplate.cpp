/*
 * Builds template names, so row class "TipRow" gives "Resources/UI/EditorCom/TipRow", and loads
 * templates through the stage manager's resLoader, which must be set by then.
 */
#include "editor/props/ComTemplate.h"

#include "editor/StageMgr.h"
#include "stage/dialogue/DialogueAssets.h"

namespace ComTemplate {

std::string NameFor(const std::string& rowClass) {
    return "Resources/UI/EditorCom/" + rowClass;
}

Engine::GameObject* Load(const std::string& name, Engine::Transform* parent) {
    return DialogueAssets::LoadTemplate(*StageMgr::S().resLoader, name, parent);
}

} // namespace ComTemplate
