// Jump2AppHelper: the links out of the game: the game's page in the platform's app store, and the developers'
// social page, in the social network's app when it is installed and in the browser otherwise.
#pragma once

#include <string>

class Jump2AppHelper {
public:
    // Read from "Settings/StoreLinks.json" when used: the store's application id, and the social page's
    // numeric id and web address. The package ships them empty.
    struct LinkSettings {
        static constexpr const char* kFile = "StoreLinks.json";
        std::string storeAppId;
        std::string pageId;
        std::string pageUrl;

        static LinkSettings Load();
    };

    static constexpr const char* kFacebookPackage = "com.facebook.katana";

    // Starts a view intent of "market://details?id=" followed by the application id.
    static void OpenAPPinMarket(const std::string& appid);
    // The page's deep link "fb://page/<id>/" when the social app is installed, else its web address.
    static void OpenFacebook();
    // Whether a package of exactly this name is installed.
    static bool JudgeHaveApp(const std::string& pageName);
};
