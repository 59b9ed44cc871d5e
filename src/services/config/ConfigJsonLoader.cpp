/*
 * Fills each entry of the caller's map with a JSON file, trying the language's own file before the
 * neutral one; an entry ends up empty when neither is found.
 */
#include "services/config/ConfigJsonLoader.h"

#include "services/i18n/I18NMgr.h"

namespace Vantrel {

void ConfigJsonLoader::GetAllConfigBytes(ConfigBytesMap& output) {
    FileMgr& files = FileMgr::S();
    files.InitStreamingAssetPath();
    const std::string prefix = I18NMgr::S().langugePrefix().value_or("");
    for (auto& [name, bytes] : output) {
        const std::string base = BaseName(name);
        bytes = files.ReadSync("JsonData/" + base + "_" + prefix + ".json");
        if (!bytes) bytes = files.ReadSync("JsonData/" + base + ".json");
    }
}

} // namespace Vantrel
