#pragma once
// The built content package copied into a folder for a run of the real program: the copy gets the save
// settings of the content folder when the package has none, and a service configuration with adverts and
// analytics switched off.
#include <filesystem>

namespace TestSupport {

// The package the build produced (its Quorvane.pkg is missing until the content target has run).
std::filesystem::path BuiltPackage();
void CopyPlayPackage(const std::filesystem::path& package, const std::filesystem::path& to);

} // namespace TestSupport
