/*
 * Passes a row's visibility to its game object and sizes its parent group.
 */
#include "editor/props/BaseEditorCom.h"

#include "editor/props/GroupHeight.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void BaseEditorCom::SetActive(bool b) {
    gameObject()->SetActive(b);
}

void BaseEditorCom::FitGroup(std::size_t rows) {
    // A row without a parent has no group to size.
    Engine::Transform* group = transform()->parent();
    if (group)
        GroupHeight::Set(*group->gameObject(), GroupHeight::Of(*gameObject()) * static_cast<float>(rows));
}
