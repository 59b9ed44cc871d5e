#pragma once
// The content build's steps in order. A new kind of content adds its step here, before the archive.
#include "PackContext.h"

#include <span>

namespace Pack {

void PackTables(const PackContext& context);
void PackLayouts(const PackContext& context);
void PackSettings(const PackContext& context);
void PackBundles(const PackContext& context);
void PackArchive(const PackContext& context);

inline std::span<const PackStep> PackSteps() {
    static constexpr PackStep steps[] = {
        {"tables", &PackTables},
        {"layouts", &PackLayouts},
        {"settings", &PackSettings},
        {"bundles", &PackBundles},
        {"archive", &PackArchive},
    };
    return steps;
}

} // namespace Pack
