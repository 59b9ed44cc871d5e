/*
 * Reads and writes an object's height through its RectTransform; without one, Set does nothing, so
 * callers need no check of their own.
 */
#include "editor/props/GroupHeight.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace GroupHeight {

float Of(const Engine::GameObject& go) {
    const Engine::RectTransform* rect = go.rectTransform();
    return rect ? rect->rect().height : 0.0f;
}

void Set(Engine::GameObject& go, float height) {
    if (Engine::RectTransform* rect = go.rectTransform())
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

} // namespace GroupHeight
