// EditorGame: the root of the running stage editor, made by EditorAppLoader. It runs the editor's start-up
// (the services the document, the canvas and a preview need, and no game entry) with the program runner the
// game uses, and the component systems' update passes every frame.
#pragma once

#include "core/app/GameProgram.h"
#include "core/app/ProgramHost.h"

#include <vector>

class EditorGame : public Vantrel::ProgramHost<EditorGame> {
public:
    // The editor's start-up: the resource, panel and configuration services (the tables awaited), the
    // analytics service (its adapters awaited), the web requests and the local save.
    static std::vector<Vantrel::StartupStep> StartupSteps();
    // After "All Module load finished.": the save is never written by the editor, and the tip tracker starts.
    static void OnStartupFinished();
    // When the run ends: stage play's managers, the document and the editor's settings go with it.
    static void Shutdown();
};
