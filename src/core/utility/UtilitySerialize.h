// Utility::Serialize: XML files of objects with a field list (the form is described in XmlForm.h; the
// members and reading rules are those of Json.h).
#pragma once

#include "core/log/Log.h"
#include "core/system/TypeName.h"
#include "core/utility/Json.h"
#include "core/utility/TextFile.h"
#include "core/utility/XmlForm.h"

#include <string>

namespace Vantrel::Utility::Serialize {

// Replaces the file at `path` with the XML document of `*obj`. An empty path or a null object is logged and
// gives false; a write error throws.
template <class T> bool SerializeXML(const std::string& path, const T* obj) {
    if (path.empty()) {
        Log::I("SerializeXML Without Valid Path.");
        return false;
    }
    if (obj == nullptr) {
        Log::I("SerializeXML obj is Null.");
        return false;
    }
    WriteFileAtomically(path, JsonToXml(ParseJson(ToJson(*obj)), ShortTypeName<T>()));
    return true;
}

// The object read from the XML document at `path`. An empty path, and a document holding null, are logged and
// give a default T; a missing file or a document that is not a T throws.
template <class T> T DeserializeXML(const std::string& path) {
    if (path.empty()) {
        Log::I("DeserializeXML Without Valid Path.");
        return T{};
    }
    const JsonDom document = XmlToJson(ReadTextFile(path), ShortTypeName<T>());
    if (document.is_null()) {
        Log::I("DeserializeXML Failed! {0}", path);
        return T{};
    }
    T result{};
    FromJson(result, document);
    return result;
}

} // namespace Vantrel::Utility::Serialize
