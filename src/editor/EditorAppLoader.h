// EditorAppLoader: the component on an object of the editor's scene that starts the stage editor: when its
// object wakes up it reads EditorGame::S(), which makes the editor's root and runs the head of its start-up.
#pragma once

#include "engine/Behaviour.h"

namespace Vantrel {

class EditorAppLoader : public Engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace Vantrel
