/*
 * Fills a GameProgram for the editor: its type registration adds the Quorvane types and then the
 * editor types to one list, while startup, game entry and shutdown come from EditorGame.
 */
#include "app/EditorProgram.h"

#include "app/QuorvaneProgram.h"
#include "editor/EditorGame.h"
#include "editor/EditorTypes.h"

Vantrel::GameProgram MakeQuorvaneEditorProgram() {
    Vantrel::GameProgram program;
    program.registerTypes = [](Vantrel::TypeList& list) {
        RegisterQuorvaneTypes(list);
        RegisterEditorTypes(list);
    };
    program.startup = EditorGame::StartupSteps();
    program.enterGame = EditorGame::OnStartupFinished;
    program.shutdown = EditorGame::Shutdown;
    return program;
}
