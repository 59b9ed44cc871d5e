/*
 * Returns a random identifier that is kept in the preferences. A stored value is reused only if it
 * passes the format check; otherwise a new one is generated and stored under the same key.
 */
#include "engine/sdk/DeviceIdentifier.h"

#include "engine/App.h"
#include "engine/Prefs.h"

#include <random>

namespace Engine {

namespace {

constexpr const char* kKey = "device_unique_identifier";

bool WellFormed(const std::string& id) {
    // Upper-case digits fail too, so a stored value containing one is replaced.
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::string DeviceUniqueIdentifier() {
    Prefs& prefs = App::Get().prefs();
    std::string id = prefs.GetString(kKey);
    if (WellFormed(id)) return id;
    std::random_device random;
    static const char digits[] = "0123456789abcdef";
    id.clear();
    for (int i = 0; i < 32; ++i)
        id += digits[random() & 15u];
    prefs.SetString(kKey, id);
    return id;
}

} // namespace Engine
