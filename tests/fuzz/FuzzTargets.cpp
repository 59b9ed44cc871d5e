#include "fuzz/FuzzTarget.h"

namespace Fuzz {

const std::vector<FuzzTargetEntry>& AllTargets() {
    static const std::vector<FuzzTargetEntry> targets = {
        {"table_codec", &MakeTableCodecTarget},     {"asset_table", &MakeAssetTableTarget},
        {"stage_scene", &MakeStageSceneTarget},     {"save_file", &MakeSaveFileTarget},
        {"prefab_layout", &MakePrefabLayoutTarget}, {"http_date", &MakeHttpDateTarget},
    };
    return targets;
}

} // namespace Fuzz
