#pragma once
// Stand-in for the platform's intents and package list: a view intent of an http(s) address opens it in the
// browser (OpenURL); any other address (a store deep link, an app scheme) has no handler here and is logged;
// no other application counts as installed.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PlatformIntents {
public:
    static bool StartViewIntent(std::string_view uri);
    static std::vector<std::string> InstalledPackages() { return {}; }
    static bool IsPackageInstalled(std::string_view packageName) { return false; }
};

} // namespace Engine
