/*
 * Creates, destroys and lays out the rows nested in counter and trigger-counter rows.
 */
#include "editor/counter/NestedRows.h"

#include "engine/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

namespace NestedRows {

Engine::GameObject* Place(Engine::GameObject* templ, Engine::Transform* parent) {
    if (!templ || !parent) return nullptr;
    Engine::GameObject* go = Engine::Instantiate(*templ, parent, false);
    // Last in sibling order, so rows placed while walking a list appear in list order.
    go->transform()->SetAsLastSibling();
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    go->SetActive(true);
    return go;
}

void Clear(Engine::Transform* parent) {
    if (!parent) return;
    // Collected first, so that destroying a row cannot shift the indexes being walked.
    std::vector<Engine::GameObject*> rows;
    for (int i = 0; i < parent->childCount(); ++i)
        rows.push_back(parent->GetChild(i)->gameObject());
    for (Engine::GameObject* row : rows)
        Engine::Destroy(row);
}

void Rebuild(Engine::Transform* from) {
    // One pass over the subtree of the topmost rectangle lays out the object and all its ancestors.
    Engine::RectTransform* top = nullptr;
    // top is overwritten on the way up, so the outermost rectangle wins and ancestors without one
    // are passed over.
    for (Engine::Transform* at = from; at; at = at->parent())
        if (Engine::RectTransform* rect = at->gameObject()->rectTransform()) top = rect;
    if (top) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(top);
}

} // namespace NestedRows
