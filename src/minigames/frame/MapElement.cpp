/*
 * Switches only the image component; the object and its colliders stay active.
 */
#include "minigames/frame/MapElement.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

void MapElement::ShowPicture(bool on) {
    if (auto* picture = GetComponent<Engine::Image>()) picture->SetEnabled(on);
}
