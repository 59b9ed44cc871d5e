#pragma once
// Delivering UI events to components: to the handlers on one object, or to the nearest object at or above
// a start object that has a handler. A handler counts when its component is live and, for behaviours, active
// and enabled.
#include "engine/GameObject.h"

#include <vector>

namespace Engine::ExecuteEvents {

template <class H> std::vector<H*> Handlers(const GameObject* target) {
    std::vector<H*> out;
    if (!target || !target->alive() || !target->activeInHierarchy()) return out;
    for (Component* component : target->GetAllComponents()) {
        auto* handler = dynamic_cast<H*>(component);
        if (!handler) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->enabled())
            continue;
        out.push_back(handler);
    }
    return out;
}

// Calls `call(handler)` on every handler of type H on `target`; false when it has none.
template <class H, class F> bool Execute(GameObject* target, F&& call) {
    const std::vector<H*> handlers = Handlers<H>(target);
    for (H* handler : handlers)
        call(*handler);
    return !handlers.empty();
}

// The nearest object, from `from` upward, with a handler of type H; nullptr when none.
template <class H> GameObject* GetEventHandler(GameObject* from) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        if (!Handlers<H>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Executes on the nearest object with a handler; returns that object or nullptr.
template <class H, class F> GameObject* ExecuteHierarchy(GameObject* from, F&& call) {
    GameObject* target = GetEventHandler<H>(from);
    if (target) Execute<H>(target, call);
    return target;
}

} // namespace Engine::ExecuteEvents
