// Utility::Common: value exchange and deep copies of object graphs with a field list.
#pragma once

#include "core/utility/Json.h"

#include <string>
#include <utility>

namespace Vantrel::Utility::Common {

template <class T> void Swap(T& t1, T& t2) {
    using std::swap;
    swap(t1, t2);
}

// An independent copy of everything the field lists of `obj` reach: the graph is written to a text buffer
// and read back into a new T, lists and maps replaced rather than merged. An object behind a base-class
// pointer whose class is a derived one, or a pointer loop, throws JsonError.
template <class T> T DeepCopyByBinary(const T& obj) {
    std::string buffer;
    JsonWriter(buffer, true).Value(obj);
    T copy{};
    JsonReader::ReadText(buffer, copy, JsonReader::Mode{.depth = 0, .replace = true});
    return copy;
}

} // namespace Vantrel::Utility::Common
