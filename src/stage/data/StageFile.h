// StageFile: where one scene of a stage is read from and written to. A scene is read from the stage folder's
// file "StageData{chapter}_{stage}_{scene}.json" when there is one and from the package's asset of that name
// otherwise, so a scene the stage editor has just saved is what a preview or a play-test shows.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel {
class ResLoader;
}
class StageData;

class StageFile {
public:
    // "StageData{0}_{1}_{2}" of the chapter, stage and scene name.
    static std::string AssetName(int chapter, int stageID, std::string_view scene);
    // Whether the scene name can stand in a file name of the stage folder: no "/", "\", ".." and no control
    // characters.
    static bool IsSafeSceneName(std::string_view scene);
    // The scene's file in the stage folder (GamePath::StageReadPath); empty for a scene name that is not
    // safe.
    static std::filesystem::path PathOf(int chapter, int stageID, std::string_view scene);

    // The scene from the stage folder's file, else from the package through the loader. Null when neither
    // has it, and when the stage folder's file cannot be read as a scene (logged; the package's copy is then
    // not taken in its place).
    static std::shared_ptr<StageData> Read(Vantrel::ResLoader& loader, int chapter, int stageID,
                                           const std::string& scene);
};
