// Class names as messages show them: the full name with its namespace ("Vantrel.ResComponent") and the
// short name ("ResComponent"). Names come from the compiler's type information.
#pragma once

#include <string>
#include <typeinfo>

namespace Vantrel {

std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <class T> const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}

template <class T> const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

} // namespace Vantrel
