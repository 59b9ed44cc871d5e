/*
 * Plain text checks on names, without touching the file system; case folding covers only A to Z,
 * so other bytes must match exactly.
 */
#include "engine/assets/AssetName.h"

#include <cctype>

namespace Engine {

namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    // The cast matters: isalpha is undefined for negative char values.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Checks whole parts between either kind of slash, so "a/.." fails and "a..b" passes. The <=
    // lets an empty last part, as in "a/", end the loop normally.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

std::string_view StripExtension(std::string_view name) {
    size_t slash = name.find_last_of("/\\");
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return name;
    // A leading dot belongs to the name: "UI/.hidden" has no extension.
    if (dot == 0 || (slash != std::string_view::npos && dot == slash + 1)) return name;
    return name.substr(0, dot);
}

std::string ExtensionOf(std::string_view name) {
    std::string_view stem = StripExtension(name);
    // Whatever StripExtension cut off is the extension, so the two cannot disagree.
    return ToLowerAscii(name.substr(stem.size()));
}

} // namespace Engine
