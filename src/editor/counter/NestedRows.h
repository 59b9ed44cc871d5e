// NestedRows: the rows inside a counter or trigger-counter row (targets, links, constraints). They are
// fresh copies of their templates, never pooled, hold a reference to the list element they show, and are
// destroyed when their owner rebuilds them or they are removed.
#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <list>

namespace NestedRows {

// A fresh copy of the template under `parent`, after the rows already there, at local position 0 and
// scale 1; null without a template.
Engine::GameObject* Place(Engine::GameObject* templ, Engine::Transform* parent);
// Destroys every row object under `parent`.
void Clear(Engine::Transform* parent);
// Lays out the object at once, then every ancestor of it with a layout rectangle, up to the top.
void Rebuild(Engine::Transform* from);

// The nearest T on the object or its ancestors, shown or hidden; null when none has one.
template <class T> T* Owner(const Engine::GameObject* go) {
    for (const Engine::Transform* at = go ? go->transform() : nullptr; at; at = at->parent())
        if (T* found = at->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// Whether `element` is (by address) an element of the list.
template <class T> bool Holds(const std::list<T>& list, const T* element) {
    for (const T& item : list)
        if (&item == element) return true;
    return false;
}
// Erases the element (by address) from the list; false when it is not there.
template <class T> bool Erase(std::list<T>& list, const T* element) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (&*it == element) {
            list.erase(it);
            return true;
        }
    return false;
}

} // namespace NestedRows
