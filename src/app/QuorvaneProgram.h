// The game's program as Game starts it: every class of the play stack for the type registry, and the
// start-up sequence of its service components. It sits above every subsystem library because the sequence
// reaches into each of them.
#pragma once

#include "core/app/GameProgram.h"

Vantrel::GameProgram MakeQuorvaneProgram();

// The program's classes in registry order (after the framework's own, which Game lists).
void RegisterQuorvaneTypes(Vantrel::TypeList& list);
