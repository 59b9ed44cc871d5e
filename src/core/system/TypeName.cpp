/*
 * Builds readable class names from the C++ ABI's mangled ones, with dots between scopes; the short
 * name is cut from the full one.
 */
#include "core/system/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vantrel {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // This must precede the next step, which would turn the "::" in this pattern into a dot.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    std::size_t start = 0;
    int depth = 0;
    // Dots inside template arguments do not count: "A.Map<B.C>" gives "Map<B.C>", as its second
    // dot sits at depth 1.
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (full[i] == '.' && depth == 0)
            start = i + 1;
    }
    return full.substr(start);
}

} // namespace Vantrel
