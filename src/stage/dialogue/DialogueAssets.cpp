/*
 * Loads dialogue assets synchronously by name and narrows them to the expected kind. An absent
 * asset and one of another kind both end in null, but only the template load logs it.
 */
#include "stage/dialogue/DialogueAssets.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/prefab/Prefab.h"
#include "services/resources/ResLoader.h"

namespace DialogueAssets {

Engine::GameObject* LoadTemplate(Vantrel::ResLoader& loader, const std::string& name,
                                 Engine::Transform* parent) {
    Engine::AssetPtr asset = loader.LoadSync(name);
    auto layout = asset ? asset->As<Engine::Prefab>() : nullptr;
    Engine::GameObject* copy = layout ? layout->Instantiate(parent) : nullptr;
    if (!copy) {
        Vantrel::Log::E("the template {0} cannot be loaded", name);
        return nullptr;
    }
    // Switched off because the copy is a pattern for further rows and should not appear itself.
    copy->SetActive(false);
    return copy;
}

Engine::SpriteAtlasPtr LoadAtlas(Vantrel::ResLoader& loader, const std::string& name) {
    Engine::AssetPtr asset = loader.LoadSync(name);
    return asset ? asset->As<Engine::SpriteAtlas>() : nullptr;
}

} // namespace DialogueAssets
