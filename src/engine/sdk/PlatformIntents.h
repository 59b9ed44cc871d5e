#pragma once
// Stand-in for the platform's intents and package list: a view intent of an http(s) address opens it in the
// browser (OpenURL); any other address (a store deep link, an app scheme) has no handler here and is logged.
// No other application is installed unless a test lists some for the running App.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PlatformIntents {
public:
    static bool StartViewIntent(std::string_view uri);
    // The running App's installed package names, in the order listed (empty without an App).
    static std::vector<std::string> InstalledPackages();
    static bool IsPackageInstalled(std::string_view packageName);
    static void SetInstalledPackages(std::vector<std::string> packageNames);
};

} // namespace Engine
