// GamePath: the folders of the stage scene files, from the engine's streaming-assets and application data
// paths.
#pragma once

#include <string>

namespace Vantrel {

class GamePath {
public:
    // The streaming-assets path followed by "/Stages", fixed at its first read.
    static const std::string& StageSavePath();
    // The application data path followed by "/Res/Stages/Main": where the stage editor writes the files.
    static std::string StageReadPath();
    static std::string FDCustomStageReadPath();
    static std::string FDWordStageReadPath();
};

} // namespace Vantrel
