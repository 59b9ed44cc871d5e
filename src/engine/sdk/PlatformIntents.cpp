/*
 * Opens web addresses and answers queries about installed packages from a list held as an app
 * service. SetInstalledPackages fills that list, and both queries read it through
 * InstalledPackages.
 */
#include "engine/sdk/PlatformIntents.h"

#include "engine/Console.h"
#include "engine/assets/AppService.h"
#include "engine/assets/AssetName.h"
#include "engine/net/OpenURL.h"

#include <algorithm>

namespace Engine {

namespace {

struct InstalledPackageList {
    std::vector<std::string> names;
};

} // namespace

bool PlatformIntents::StartViewIntent(std::string_view uri) {
    const bool web =
        EqualsIgnoreCase(uri.substr(0, 7), "http://") || EqualsIgnoreCase(uri.substr(0, 8), "https://");
    if (!web) {
        ConsoleWrite(ConsoleLevel::Info,
                     "No application here handles the view intent \"" + std::string(uri) + "\"");
        return false;
    }
    return OpenURL(uri);
}

std::vector<std::string> PlatformIntents::InstalledPackages() {
    // The lookup can come back null; callers then get an empty list and every package counts as
    // not installed.
    const auto list = FindAppService<InstalledPackageList>();
    return list ? list->names : std::vector<std::string>{};
}

bool PlatformIntents::IsPackageInstalled(std::string_view packageName) {
    const std::vector<std::string> names = InstalledPackages();
    return std::find(names.begin(), names.end(), packageName) != names.end();
}

void PlatformIntents::SetInstalledPackages(std::vector<std::string> packageNames) {
    // Replaces the whole list and does not add to it.
    AppService<InstalledPackageList>().names = std::move(packageNames);
}

} // namespace Engine
