/*
 * Checks an address, records it and passes it to SDL, logging refusals and failures. The record is
 * kept through AppService, so OpenedURLs reads the same list that OpenURL appends to.
 */
#include "engine/net/OpenURL.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/assets/AppService.h"
#include "engine/assets/AssetName.h"

#include <SDL.h>

namespace Engine {

namespace {

struct Opened {
    std::vector<std::string> urls;
};

bool IsWebAddress(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        return url.size() > scheme.size() && EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    if (!starts("http://") && !starts("https://")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false; // no spaces or control characters
    return true;
}

} // namespace

bool OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        ConsoleWrite(ConsoleLevel::Warning,
                     "Not opened (only http and https addresses open): \"" + std::string(url) + "\"");
        return false;
    }
    // Recorded before the launch is tried, so an address stays listed even when SDL then reports
    // an error.
    AppService<Opened>().urls.emplace_back(url);
    if (App::Get().headless()) {
        ConsoleWrite(ConsoleLevel::Info, "Open URL (headless, no browser): " + std::string(url));
        return true;
    }
    // The copy supplies the terminating null, which a string_view need not have.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        ConsoleWrite(ConsoleLevel::Warning, "Cannot open " + std::string(url) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& OpenedURLs() {
    return AppService<Opened>().urls;
}

} // namespace Engine
