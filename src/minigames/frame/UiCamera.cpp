/*
 * Looks the UI root up anew at each call, keeping no pointer.
 */
#include "minigames/frame/UiCamera.h"

#include "engine/GameObject.h"
#include "services/ui/UIRoot.h"

Engine::Camera* UiCamera() {
    const auto* root = Engine::FindObjectOfType<Vantrel::UIRoot>();
    return root ? root->UICamera() : nullptr;
}
