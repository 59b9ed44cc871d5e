/*
 * Finds the drawing order by walking the active object tree: FindLayers gathers the layer
 * canvases, Layers sorts them, and Walk lists the graphics of one layer at a time.
 */
#include "engine/ui/UiOrder.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

#include <algorithm>

namespace Engine::UiOrder {

namespace {

void FindLayers(GameObject* object, std::vector<Canvas*>& out) {
    // An inactive object cuts off its whole subtree.
    if (!object->activeInHierarchy()) return;
    for (Canvas* canvas : object->GetComponents<Canvas>())
        if (canvas->enabled() && canvas->isLayer()) out.push_back(canvas);
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        FindLayers(t->GetChild(i)->gameObject(), out);
}

void Walk(GameObject* object, const Canvas* layer, std::vector<Graphic*>& out) {
    if (!object->activeInHierarchy()) return;
    // Another enabled layer ends this walk, as its graphics are listed under that layer. `layer`
    // itself is exempt because the walk starts on its own object.
    for (Canvas* canvas : object->GetComponents<Canvas>())
        if (canvas != layer && canvas->enabled() && canvas->isLayer()) return;
    for (Graphic* graphic : object->GetComponents<Graphic>())
        if (graphic->enabled()) out.push_back(graphic);
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        Walk(t->GetChild(i)->gameObject(), layer, out);
}

} // namespace

std::vector<Canvas*> Layers() {
    std::vector<Canvas*> layers;
    for (GameObject* root : SceneRoots())
        FindLayers(root, layers);
    // Must be stable to keep hierarchy order on ties: orders 5, 0, 0 become 0, 0, 5 with the two
    // zeros still in walk order.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return layers;
}

void CollectGraphics(Canvas* layer, std::vector<Graphic*>& out) {
    if (layer && layer->gameObject()) Walk(layer->gameObject(), layer, out);
}

std::vector<Graphic*> AllGraphics() {
    std::vector<Graphic*> out;
    for (Canvas* layer : Layers())
        CollectGraphics(layer, out);
    return out;
}

} // namespace Engine::UiOrder
