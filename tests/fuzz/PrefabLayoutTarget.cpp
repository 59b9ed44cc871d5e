// A prefab layout read and built into live objects inside a headless app, then destroyed and freed.
#include "engine/GameObject.h"
#include "engine/prefab/Prefab.h"
#include "fuzz/FuzzTarget.h"
#include "support/HeadlessApp.h"

#include <string_view>

namespace Fuzz {
namespace {

class PrefabLayoutTarget : public FuzzTarget {
public:
    // The environment is built once and handed to the parser for each input, so the engine types
    // are registered a single time.
    PrefabLayoutTarget() : m_Environment(std::make_shared<Engine::PrefabEnvironment>()) {
        m_Environment->types =
            std::make_shared<Engine::PrefabTypeRegistry>(Engine::PrefabTypeRegistry::WithEngineTypes());
        // Both lookups answer null for any name, so layouts naming sprites or fonts are built
        // without asset files.
        m_Environment->sprites = [](std::string_view) { return Engine::SpritePtr(); };
        m_Environment->fonts = [](std::string_view) { return Engine::FontPtr(); };
    }

    void Run(std::span<const std::uint8_t> bytes) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const Engine::PrefabPtr prefab = Engine::Prefab::Parse(text, "Fuzz", m_Environment);
        if (!prefab) return;
        // A parsed prefab may still give no root object, so only a real one is destroyed. The app
        // steps in either case, after the destroy request.
        if (Engine::GameObject* root = prefab->Instantiate()) Engine::Destroy(root);
        m_App.Step();
    }

    std::vector<std::string> Dictionary() const override {
        return JsonDictionary({"-1", "1e39", "\"children\"", "\"components\"", "\"rect\"", "\"type\"",
                               "\"Image\"", "\"Text\"", "\"Button\"", "\"ScrollRect\"", "\"targetGraphic\"",
                               "\"../\"", "\"a/b\""});
    }

private:
    // Declared first, so the app exists before the environment is filled and outlives it on
    // destruction.
    TestSupport::HeadlessApp m_App;
    std::shared_ptr<Engine::PrefabEnvironment> m_Environment;
};

} // namespace

std::unique_ptr<FuzzTarget> MakePrefabLayoutTarget() {
    return std::make_unique<PrefabLayoutTarget>();
}

} // namespace Fuzz
