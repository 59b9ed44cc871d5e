#pragma once
// MapElement: the base of the mini-game map elements: a component with the element contract (Init and Reset
// do nothing unless an element says otherwise) that hears the contacts of its colliders.
#include "engine/Behaviour.h"
#include "engine/physics/ContactReceiver2D.h"
#include "minigames/frame/IDrawLineBase.h"

class MapElement : public Engine::Behaviour, public IDrawLineBase, public Engine::ContactReceiver2D {
public:
    void Init() override {}
    void Reset() override {}

protected:
    // Turns the element's own picture (the image on its object, if any) on or off.
    void ShowPicture(bool on);
};
