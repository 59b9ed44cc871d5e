/*
 * Walks the shared objects loaded in the process and pins those whose path looks like a GL
 * library. Libraries loaded after the walk are not covered until it is run again.
 */
#include "engine/render/GlLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string_view>

namespace Engine {
namespace {

bool IsGlLibrary(std::string_view path) {
    // Matched anywhere in the path; the leading slash ties a part to the start of a name, so
    // "/libGL" also covers "/libGLX.so.0".
    static constexpr std::array<std::string_view, 8> parts{"/libEGL", "/libGL",  "/libGLES", "/libglapi",
                                                           "/libgbm", "_dri.so", "/libLLVM", "/libgallium"};
    for (std::string_view part : parts)
        if (path.find(part) != std::string_view::npos) return true;
    return false;
}

int Pin(dl_phdr_info* info, std::size_t, void*) {
    if (info->dlpi_name && IsGlLibrary(info->dlpi_name)) {
        // RTLD_NOLOAD only takes another reference to a library already loaded; RTLD_NODELETE keeps it.
        if (void* handle = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
    // A nonzero result would end dl_iterate_phdr before the remaining libraries are seen.
    return 0;
}

} // namespace

void KeepGlLibrariesLoaded() {
    dl_iterate_phdr(Pin, nullptr);
}

} // namespace Engine
