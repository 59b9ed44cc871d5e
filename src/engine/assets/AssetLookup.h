#pragma once
// Finds the entries that answer a requested asset name: the entry itself, then its name without the
// extension, then (when allowed) just its file name; letter case is ignored after an exact match.
// Among equally good matches the decoders' rank decides, then the listing order.
#include "engine/assets/AssetDecoders.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AssetMatch {
    FullPath, // the name must give the entry's folders ("Config/SDKConfig")
    AnyFolder // the file name alone also matches ("SDKConfig" for "Config/SDKConfig.json")
};

// Indexes into `entries`, best first.
std::vector<size_t> MatchEntries(const std::vector<std::string>& entries, std::string_view name,
                                 AssetMatch mode, const AssetDecoders& decoders);

} // namespace Engine
