#pragma once
// The content's panel layouts as text, and the prefab types they are built with: the engine's UI types and
// every layout component the stage registers.
#include "core/system/Type.h"
#include "engine/prefab/PrefabTypeRegistry.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "stage/panels/StagePanelTypes.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace StageDataTest {

inline std::string ReadLayout(const std::string& name) {
    std::ifstream in(std::filesystem::path(QUORVANE_SOURCE_DIR) / "content" / "layouts" / (name + ".prefab"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every layout component the stage registers, added to `types`.
inline void RegisterStageLayoutTypes(Engine::PrefabTypeRegistry& types) {
    Vantrel::TypeList list;
    RegisterStagePanelTypes(list);
    for (const auto& type : list.Types())
        if (const auto* layoutType = type->GetAttribute<Vantrel::PrefabComponentAttribute>())
            layoutType->RegisterTo(types);
}

inline std::shared_ptr<Engine::PrefabTypeRegistry> StageLayoutTypes() {
    auto types = std::make_shared<Engine::PrefabTypeRegistry>();
    Engine::RegisterEngineUiTypes(*types);
    RegisterStageLayoutTypes(*types);
    return types;
}

} // namespace StageDataTest
