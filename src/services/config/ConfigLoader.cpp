/*
 * Derives file names from table names and reads the bytes. The bulk read is driven by the keys the
 * caller puts in the map, and an entry without a file ends up empty; the single read uses the name
 * as given.
 */
#include "services/config/ConfigLoader.h"

#include "services/i18n/I18NMgr.h"

namespace Vantrel {

std::string ConfigLoader::BaseName(const std::string& configName) {
    static constexpr std::string_view kTable = "Table";
    std::string base;
    size_t from = 0;
    // For "StageTable" the match at 5 copies "Stage" and moves on to 10, where nothing is left to
    // copy.
    for (size_t at = configName.find(kTable); at != std::string::npos; at = configName.find(kTable, from)) {
        base.append(configName, from, at - from);
        from = at + kTable.size();
    }
    base.append(configName, from);
    return base;
}

void ConfigLoader::GetAllConfigBytes(ConfigBytesMap& output) {
    FileMgr& files = FileMgr::S();
    files.InitStreamingAssetPath();
    const std::string prefix = I18NMgr::S().langugePrefix().value_or("");
    for (auto& [name, bytes] : output) {
        const std::string base = BaseName(name);
        bytes = files.ReadSync("TableData/" + base + "_" + prefix + ".bytes");
        if (!bytes) bytes = files.ReadSync("TableData/" + base + ".bytes");
    }
}

FileBytes ConfigLoader::GetOneConfigBytes(const std::string& configName) {
    return FileMgr::ReadSyncByAbsoluteFilePath("../Config/" + configName + ".bytes");
}

} // namespace Vantrel
