/*
 * Opens links out of the game through view intents and URLs. The social link reads its settings at
 * each use and falls back in steps: the app's deep link, then the web address, then only a
 * warning. The store link uses the id its caller passes.
 */
#include "frontend/Jump2AppHelper.h"

#include "core/log/Log.h"
#include "engine/net/OpenURL.h"
#include "engine/sdk/PlatformIntents.h"
#include "frontend/SettingsFile.h"

#include <algorithm>
#include <cctype>

namespace {

// An empty id is not numeric. The cast matters because isdigit is undefined for negative char
// values.
bool IsNumericId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

} // namespace

Jump2AppHelper::LinkSettings Jump2AppHelper::LinkSettings::Load() {
    const SettingsFile file(kFile);
    LinkSettings settings{file.Text("StoreAppId"), file.Text("FacebookPageId"), file.Text("FacebookPageUrl")};
    // An empty id passes silently as not set, while "12a" is logged and cleared, which makes
    // OpenFacebook take the web address.
    if (!settings.pageId.empty() && !IsNumericId(settings.pageId)) {
        Vantrel::Log::E("Settings/{0}: \"FacebookPageId\" is not a numeric id; ignored", kFile);
        settings.pageId.clear();
    }
    return settings;
}

void Jump2AppHelper::OpenAPPinMarket(const std::string& appid) {
    Engine::PlatformIntents::StartViewIntent("market://details?id=" + appid);
}

void Jump2AppHelper::OpenFacebook() {
    const LinkSettings settings = LinkSettings::Load();
    // Both are needed: without a page id the deep link would name no page, even with the app
    // installed.
    if (JudgeHaveApp(kFacebookPackage) && !settings.pageId.empty()) {
        Engine::OpenURL("fb://page/" + settings.pageId + "/");
        return;
    }
    if (settings.pageUrl.empty()) {
        Vantrel::Log::W("No social page address is set");
        return;
    }
    Engine::OpenURL(settings.pageUrl);
}

bool Jump2AppHelper::JudgeHaveApp(const std::string& pageName) {
    for (const std::string& packageName : Engine::PlatformIntents::InstalledPackages())
        if (packageName == pageName) return true;
    return false;
}
