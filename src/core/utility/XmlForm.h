// The XML form of a JSON document: one element per value, its kind in attribute t ("o" object, "a" array,
// "s" string, "i" integer, "f" float, "b" boolean, "z" null) and, inside an object, its member name in n:
//     <Settings t="o"><m n="Volume" t="f">0.5</m><m n="Tags" t="a"><m t="s">a&amp;b</m></m></Settings>
#pragma once

#include "core/utility/Exceptions.h"
#include "core/utility/Json.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel {

// Text that is not a document of this form.
class XmlError : public TracedError {
public:
    using TracedError::TracedError;
};

// The XML declaration and `document` as the element `rootName` (characters not allowed in a name become '_').
std::string JsonToXml(const JsonDom& document, std::string_view rootName);

// The document held by the root element, which must be named `rootName`. Throws XmlError.
JsonDom XmlToJson(std::string_view text, std::string_view rootName);

} // namespace Vantrel
