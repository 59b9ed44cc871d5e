/*
 * Logs the short class name of the object EditorGame::S() returns when Awake runs.
 */
#include "editor/EditorAppLoader.h"

#include "core/log/Log.h"
#include "editor/EditorGame.h"

#include <typeinfo>

namespace Vantrel {

void EditorAppLoader::Awake() {
    EditorGame& game = EditorGame::S();
    Log::I("Init[{0}]", ShortTypeName(typeid(game)));
}

} // namespace Vantrel
