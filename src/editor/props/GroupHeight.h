// The heights of groups and rows in the property panel, in canvas units along the vertical axis.
#pragma once

namespace Engine {
class GameObject;
}

namespace GroupHeight {

// The object's rectangle height; 0 for an object without a rectangle.
float Of(const Engine::GameObject& go);
// Sets the object's rectangle height, keeping its anchors.
void Set(Engine::GameObject& go, float height);

} // namespace GroupHeight
