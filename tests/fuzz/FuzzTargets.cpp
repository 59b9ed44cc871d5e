/*
 * Keeps one table that pairs each target's name with the function that makes it, so a driver can
 * pick a target from text. FindTarget searches the table that AllTargets builds and hands out.
 */
#include "fuzz/FuzzTarget.h"

#include <algorithm>

namespace Fuzz {

const std::vector<FuzzTargetEntry>& AllTargets() {
    // Built on the first call and kept until exit, so entry pointers from FindTarget stay valid.
    static const std::vector<FuzzTargetEntry> targets = {
        {"table_codec", &MakeTableCodecTarget},           {"asset_table", &MakeAssetTableTarget},
        {"stage_scene", &MakeStageSceneTarget},           {"save_file", &MakeSaveFileTarget},
        {"prefab_layout", &MakePrefabLayoutTarget},       {"http_date", &MakeHttpDateTarget},
        {"preference_store", &MakePreferenceStoreTarget}, {"bundle_manifest", &MakeBundleManifestTarget},
        {"zip_archive", &MakeZipArchiveTarget},           {"skeleton_file", &MakeSkeletonFileTarget},
        {"particle_file", &MakeParticleFileTarget},       {"hotfix_module", &MakeHotFixModuleTarget},
        {"dialogue_text", &MakeDialogueTextTarget},
    };
    return targets;
}

const FuzzTargetEntry* FindTarget(std::string_view name) {
    const auto& targets = AllTargets();
    // Exact, case-sensitive match; an unknown or empty name gives null.
    const auto found = std::find_if(targets.begin(), targets.end(),
                                    [&](const FuzzTargetEntry& e) { return e.name == name; });
    return found == targets.end() ? nullptr : &*found;
}

} // namespace Fuzz
