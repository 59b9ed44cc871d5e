#include "core/app/GamePath.h"

#include "engine/Paths.h"

namespace Vantrel {

const std::string& GamePath::StageSavePath() {
    static const std::string path = Engine::Paths::streamingAssetsPath() + "/Stages";
    return path;
}

std::string GamePath::StageReadPath() {
    return Engine::Paths::dataPath() + "/Res/Stages/Main";
}

std::string GamePath::FDCustomStageReadPath() {
    return Engine::Paths::dataPath() + "/Res/Stages/FDCustom";
}

std::string GamePath::FDWordStageReadPath() {
    return Engine::Paths::dataPath() + "/Res/Stages/FDWord";
}

} // namespace Vantrel
