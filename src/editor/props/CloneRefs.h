// Moves a cloned row's references onto the clone's own objects: a row copied from its template must point
// at its own controls, not the template's. Call it from OnCloned with every Ref member.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

template <class... T> void RemapRefs(const Engine::CloneMap& map, Engine::Ref<T>&... refs) {
    ((refs = map.Map(refs.get())), ...);
}
