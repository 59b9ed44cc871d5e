/*
 * Finds the layouts whose inputs changed and runs them again. RebuildAll compares a hash of each
 * controller object's inputs with the one stored on its controllers, climbs to the topmost
 * affected group and hands that to ForceRebuildLayoutImmediate. That function measures and places
 * the subtree horizontally, then vertically, and stores fresh hashes so that an unchanged layout
 * is left alone next time.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Engine::LayoutRebuilder {

namespace {

// The layout interfaces are separate from Component, so the match is a dynamic_cast across the
// object's bases. A component that is not a Behaviour has no enabled flag and counts as enabled.
template <class T> std::vector<T*> Enabled(const GameObject* object) {
    std::vector<T*> out;
    for (Component* component : object->GetAllComponents()) {
        auto* typed = dynamic_cast<T*>(component);
        if (!typed) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->enabled())
            continue;
        out.push_back(typed);
    }
    return out;
}

// Active objects with a RectTransform, parents before children.
void Collect(GameObject* object, std::vector<GameObject*>& out) {
    if (!object->activeInHierarchy()) return;
    // An object without a RectTransform is left out, but its children are still visited; an
    // inactive one ends the walk for its whole subtree.
    if (object->rectTransform()) out.push_back(object);
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        Collect(t->GetChild(i)->gameObject(), out);
}

// Size fitters first (their sizes come from their own content alone), then the groups from the top down, so a
// group places children that already have their fitted sizes.
void SetPass(const std::vector<GameObject*>& objects, bool horizontal) {
    for (int selfControllers = 1; selfControllers >= 0; --selfControllers) {
        for (GameObject* object : objects) {
            for (ILayoutController* controller : Enabled<ILayoutController>(object)) {
                if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != (selfControllers == 1))
                    continue;
                if (horizontal)
                    controller->SetLayoutHorizontal();
                else
                    controller->SetLayoutVertical();
            }
        }
    }
}

// Walks the parents-first list backwards, so children are measured before the parent that adds up
// their sizes.
void CalcPass(const std::vector<GameObject*>& objects, bool horizontal) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        for (ILayoutElement* element : Enabled<ILayoutElement>(*it)) {
            if (horizontal)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        }
    }
}

struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    // Mixing in the running value makes the hash depend on order, so swapping two siblings changes
    // it.
    void Add(std::uint64_t v) { value ^= v + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2); }
    // Hashes the exact bits, so the smallest change of a float counts as a change.
    void Add(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void AddSizes(const RectTransform* rect) {
        const Rect r = rect->rect();
        Add(r.width);
        Add(r.height);
        for (int axis = 0; axis < 2; ++axis) {
            Add(LayoutUtility::GetMinSize(rect, axis));
            Add(LayoutUtility::GetPreferredSize(rect, axis));
            Add(LayoutUtility::GetFlexibleSize(rect, axis));
        }
    }
};

// Needs an object with a RectTransform, which Collect guarantees. Child positions are left out on
// purpose of the comparison: moving a child alone doesn't trigger a layout.
std::uint64_t Signature(const GameObject* object) {
    Hasher h;
    for (ILayoutController* controller : Enabled<ILayoutController>(object))
        h.Add(controller->layoutSettingsVersion());
    const RectTransform* rect = object->rectTransform();
    h.AddSizes(rect);
    for (int i = 0; i < rect->childCount(); ++i) {
        const auto* child = dynamic_cast<const RectTransform*>(rect->GetChild(i));
        if (!child) continue;
        h.Add(static_cast<std::uint64_t>(child->gameObject()->GetInstanceID()));
        const bool takesPart = LayoutUtility::TakesPart(child);
        // A child that sits out adds only its id and this flag, so its sizes can change without a
        // rebuild, while joining or leaving the layout causes one.
        h.Add(static_cast<std::uint64_t>(takesPart));
        if (takesPart) h.AddSizes(child);
    }
    return h.value;
}

bool HasLayoutGroup(const Transform* t) {
    return t && t->gameObject()->activeInHierarchy() && !Enabled<ILayoutGroup>(t->gameObject()).empty();
}

// The topmost object of the chain of layout groups that place `object`.
GameObject* LayoutRoot(GameObject* object) {
    Transform* t = object->transform();
    while (HasLayoutGroup(t->parent()) && t->parent()->gameObject()->rectTransform())
        t = t->parent();
    return t->gameObject();
}

} // namespace

void ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    std::vector<GameObject*> objects;
    Collect(rect->gameObject(), objects);
    CalcPass(objects, true);
    SetPass(objects, true);
    // Heights are measured only after the widths are set, because content such as wrapped text can
    // need a different height at a new width.
    CalcPass(objects, false);
    SetPass(objects, false);
    // Hashes are taken after all four passes, since the passes change the very sizes being hashed;
    // earlier values would look changed on the next RebuildAll.
    for (GameObject* object : objects) {
        const std::vector<ILayoutController*> controllers = Enabled<ILayoutController>(object);
        if (controllers.empty()) continue;
        const std::uint64_t signature = Signature(object);
        for (ILayoutController* controller : controllers)
            controller->SetLayoutSignature(signature);
    }
}

void RebuildAll() {
    std::vector<GameObject*> objects;
    for (GameObject* root : SceneRoots())
        Collect(root, objects);
    std::vector<GameObject*> roots;
    for (GameObject* object : objects) {
        const std::vector<ILayoutController*> controllers = Enabled<ILayoutController>(object);
        if (controllers.empty()) continue;
        const std::uint64_t signature = Signature(object);
        // A new controller holds signature 0, which practically never equals a computed hash, so
        // its first layout runs.
        const bool changed =
            std::any_of(controllers.begin(), controllers.end(),
                        [signature](ILayoutController* c) { return c->layoutSignature() != signature; });
        if (!changed) continue;
        GameObject* root = LayoutRoot(object);
        // Several changed groups in one chain share a root, which is then laid out once.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (GameObject* root : roots)
        if (root->alive()) ForceRebuildLayoutImmediate(root->rectTransform());
}

} // namespace Engine::LayoutRebuilder
