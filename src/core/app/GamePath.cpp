/*
 * Builds the stage folders by appending fixed suffixes to engine paths; only the main read folder
 * can be overridden.
 */
#include "core/app/GamePath.h"

#include "engine/Paths.h"

#include <utility>

namespace Vantrel {

const std::string& GamePath::StageSavePath() {
    static const std::string path = Engine::Paths::streamingAssetsPath() + "/Stages";
    return path;
}

std::string GamePath::StageReadPath() {
    // While no override is set the default is rebuilt on each call, unlike the save path above.
    return s_StageReadPath.empty() ? Engine::Paths::dataPath() + "/Res/Stages/Main" : s_StageReadPath;
}

void GamePath::SetStageReadPath(std::string folder) {
    s_StageReadPath = std::move(folder);
}

std::string GamePath::FDCustomStageReadPath() {
    return Engine::Paths::dataPath() + "/Res/Stages/FDCustom";
}

std::string GamePath::FDWordStageReadPath() {
    return Engine::Paths::dataPath() + "/Res/Stages/FDWord";
}

} // namespace Vantrel
