/*
 * Keeps each element as a pair: a Ref that tells whether the component still lives, and the
 * interface pointer to call.
 */
#include "minigames/frame/MapElements.h"

#include "engine/GameObject.h"

void MapElements::Collect(Engine::GameObject* map) {
    m_Elements.clear();
    if (!map) return;
    for (Engine::Component* component : map->GetComponentsInChildren<Engine::Component>())
        if (auto* element = dynamic_cast<IDrawLineBase*>(component))
            m_Elements.push_back({Engine::Ref<Engine::Component>(component), element});
}

void MapElements::InitAll() {
    // Works on a copy, so an element may cause Collect or Clear during its call without breaking
    // the loop.
    const auto elements = m_Elements;
    for (const Entry& entry : elements)
        if (entry.owner) entry.element->Init();
}

void MapElements::ResetAll() {
    const auto elements = m_Elements;
    for (const Entry& entry : elements)
        if (entry.owner) entry.element->Reset();
}
