// GamePath: the folders of the stage scene files, from the engine's streaming-assets and application data
// paths.
#pragma once

#include <string>

namespace Vantrel {

class GamePath {
public:
    // The streaming-assets path followed by "/Stages", fixed at its first read.
    static const std::string& StageSavePath();
    // The stage folder: where the stage editor writes the files and where both programs look for a stage
    // scene file before the package. The application data path followed by "/Res/Stages/Main" unless the
    // entry point set another.
    static std::string StageReadPath();
    // The entry point's stage folder option; empty goes back to the default.
    static void SetStageReadPath(std::string folder);
    static std::string FDCustomStageReadPath();
    static std::string FDWordStageReadPath();

private:
    static inline std::string s_StageReadPath;
};

} // namespace Vantrel
