#pragma once
// The order in which canvases and their graphics are drawn: layer canvases (root canvases and nested ones
// that override sorting) by sortingOrder, ties in hierarchy order; inside a layer, depth-first so later
// siblings are drawn above earlier ones, a nested layer's subtree left to that layer.
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class GameObject;

namespace UiOrder {

// Enabled layer canvases on active objects, in draw order.
std::vector<Canvas*> Layers();
// Active, enabled graphics of one layer in draw order, appended to `out`.
void CollectGraphics(Canvas* layer, std::vector<Graphic*>& out);
// Every drawn graphic of every layer, bottom first.
std::vector<Graphic*> AllGraphics();

} // namespace UiOrder
} // namespace Engine
