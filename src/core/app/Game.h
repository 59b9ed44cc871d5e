// Game: the root of the running game. Made by AppLoader on first use, it registers the framework's and the
// program's classes, runs the start-up sequence on the root scene "Process" and, every frame, has the
// registry run the update and late-update passes of the component systems.
#pragma once

#include "core/app/ProgramHost.h"

namespace Vantrel {

class Game : public ProgramHost<Game> {};

} // namespace Vantrel
