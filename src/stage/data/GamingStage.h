#pragma once
// What the scene and save data read of the stage being played: the scene shown, its data, and the
// sprites of the current stage atlas and of the inventory atlas. The stage flow installs its
// implementation in S; while S is null no stage is being played.
#include <memory>
#include <string>
#include <string_view>

class StageData;

class IGamingStage {
public:
    virtual ~IGamingStage() = default;

    // Name of the scene shown.
    virtual std::string CurScene() const = 0;
    // Data of the scene shown; null when the scene map has none under that name.
    virtual std::shared_ptr<StageData> CurStageData() const = 0;
    // Whether the stage atlas has the sprite; false when the stage has no atlas.
    virtual bool StageAtlasHas(std::string_view sprite) const = 0;
    // Whether the inventory atlas has the sprite; false when it is missing.
    virtual bool PackageAtlasHas(std::string_view sprite) const = 0;

    static inline IGamingStage* S = nullptr;
};
