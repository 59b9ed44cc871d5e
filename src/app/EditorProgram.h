// The stage editor's program as EditorGame starts it: every class of the play stack and the editor's own for
// the type registry, the editor's start-up sequence and what follows it.
#pragma once

#include "core/app/GameProgram.h"

Vantrel::GameProgram MakeQuorvaneEditorProgram();
