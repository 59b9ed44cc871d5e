/*
 * Loads the SDK settings on demand and keeps them for the running App. S returns the kept copy or
 * has ReadAsset parse the asset.
 */
#include "frontend/ads/SDKConfig.h"

#include "core/log/Log.h"
#include "core/utility/Json.h"
#include "engine/assets/AppService.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"

#include <exception>
#include <memory>
#include <string_view>

namespace {

// The copy read by the running App; a new App reads the asset anew.
struct SDKConfigCopy {
    std::unique_ptr<SDKConfig> config;
};

std::unique_ptr<SDKConfig> ReadAsset() {
    constexpr std::string_view prefix = "Resources/";
    // Resources::Load gets the name without the leading folder: "Resources/Config/SDKConfig"
    // becomes "Config/SDKConfig".
    const std::string_view name = std::string_view(SDKConfig::kAssetName).substr(prefix.size());
    const std::shared_ptr<Engine::TextAsset> asset = Engine::Resources::Load<Engine::TextAsset>(name);
    if (!asset) {
        Vantrel::Log::E("SDKConfig not found: {0}", SDKConfig::kAssetName);
        return nullptr;
    }
    auto config = std::make_unique<SDKConfig>();
    try {
        Vantrel::FromJson(*config, asset->text());
    } catch (const std::exception& e) {
        Vantrel::Log::E("SDKConfig unreadable: {0}", e.what());
        // A parse that throws may have filled some fields; the half-read object is dropped with
        // its unique_ptr.
        return nullptr;
    }
    return config;
}

} // namespace

const SDKConfig* SDKConfig::S() {
    SDKConfigCopy& copy = Engine::AppService<SDKConfigCopy>();
    // A copy once read is not replaced here, so pointers into it, such as those adapters keep,
    // stay valid as long as the copy does.
    if (!copy.config) copy.config = ReadAsset();
    return copy.config.get();
}
