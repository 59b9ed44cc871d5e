#include "engine/sdk/PlatformIntents.h"

#include "engine/Console.h"
#include "engine/assets/AssetName.h"
#include "engine/net/OpenURL.h"

namespace Engine {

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

} // namespace Engine
