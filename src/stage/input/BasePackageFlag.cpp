/*
 * Links a flag to its scene group; the check is false when the panel or the group does not exist.
 */
#include "stage/input/BasePackageFlag.h"

#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"

bool BasePackageFlag::CheckCurSceneGroup() const {
    const GamingPanel* panel = GamingPanel::S();
    return panel && sceneGroup.alive() && panel->curSceneGroup.get() == sceneGroup.get();
}

void BasePackageFlag::SetSceneGroup(SceneGroup* group) {
    sceneGroup = Engine::Ref<SceneGroup>(group);
}
