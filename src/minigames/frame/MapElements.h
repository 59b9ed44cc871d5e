#pragma once
// MapElements: the elements of a mini-game map collected when a game is built (every IDrawLineBase on the
// map's active objects, in hierarchy order), so that each can be initialised and later reset; an element
// destroyed meanwhile is skipped.
#include "engine/Ref.h"
#include "minigames/frame/IDrawLineBase.h"

#include <vector>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

class MapElements {
public:
    // Collects the elements of `map` (none for a null map), replacing those collected before.
    void Collect(Engine::GameObject* map);
    void InitAll();
    void ResetAll();
    void Clear() { m_Elements.clear(); }
    std::size_t size() const { return m_Elements.size(); }

private:
    struct Entry {
        Engine::Ref<Engine::Component> owner;
        IDrawLineBase* element = nullptr;
    };
    std::vector<Entry> m_Elements;
};
