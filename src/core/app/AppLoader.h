// AppLoader: the component on an object of the scene "Main" that starts the program: when its object wakes
// up it reads Game::S(), which makes the Game and runs the head of the start-up sequence.
#pragma once

#include "engine/Behaviour.h"

namespace Vantrel {

class AppLoader : public Engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace Vantrel
