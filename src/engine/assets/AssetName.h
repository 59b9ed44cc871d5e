#pragma once
// Checks that keep asset and entry names inside their folder, and the name matching used by lookups.
#include <string>
#include <string_view>

namespace Engine {

// True for a non-empty relative name with no "..", no absolute start, no drive letter and no NUL.
bool IsSafeRelativeName(std::string_view name);

// ASCII case-insensitive equality, as name lookups ignoring case use.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string ToLowerAscii(std::string_view text);

// The name without its last extension ("a/b.png" -> "a/b"); a dot inside a folder name is not an extension.
std::string_view StripExtension(std::string_view name);

// The extension with its dot, lower-cased ("a/B.PNG" -> ".png"); empty when there is none.
std::string ExtensionOf(std::string_view name);

} // namespace Engine
