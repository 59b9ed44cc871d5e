// Utility::Parse: plain JSON files of objects with a field list (see Json.h for the text form and the
// reading rules).
#pragma once

#include "core/log/Log.h"
#include "core/system/TypeName.h"
#include "core/utility/Json.h"
#include "core/utility/TextFile.h"

#include <exception>
#include <filesystem>
#include <string>
#include <typeinfo>

namespace Vantrel::Utility::Parse {

// Writes the JSON text of `t` to `path` (the folder must exist), replacing the file as a whole. Logs
// "<class>:Write Success!" or "<class> Write Failed!:<error>" and returns whether it wrote.
template <class T> bool JsonWrite(const T& t, const std::filesystem::path& path) {
    const std::string name = ShortTypeName(typeid(t));
    try {
        WriteFileAtomically(path, ToJson(t));
    } catch (const std::exception& e) {
        Log::I("{0} {1}:{2}", name, "Write Failed!", e.what());
        return false;
    }
    Log::I("{0}:{1}", name, "Write Success!");
    return true;
}

// Writes the JSON text of `t` to "<folder>/<full class name>.json", creating the folder when missing. Logs
// "<class>:Write Success!" or "<class>Write Failed!:<error>" and returns whether it wrote.
template <class T> bool JsonWriteBaseData(const T& t, const std::filesystem::path& folder) {
    const std::string name = ShortTypeName(typeid(t));
    try {
        std::filesystem::create_directories(folder);
        WriteFileAtomically(folder / (FullTypeName(typeid(t)) + ".json"), ToJson(t));
    } catch (const std::exception& e) {
        Log::I("{0}{1}:{2}", name, "Write Failed!", e.what());
        return false;
    }
    Log::I("{0}:{1}", name, "Write Success!");
    return true;
}

// Reads the file at `path` into a new T and stores it in `t`. False, changing nothing, when the file is
// missing (nothing logged) or empty ("<class>:Read Failed!"). Text that is not a T (a parse error, only null)
// throws JsonError; an unreadable file throws std::system_error.
template <class T> bool JsonRead(T& t, const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return false;
    const std::string text = ReadTextFile(path);
    if (text.empty()) {
        Log::I("{0}:{1}", ShortTypeName(typeid(t)), "Read Failed!");
        return false;
    }
    T read{};
    FromJson(read, text);
    t = std::move(read);
    Log::I("{0}:{1}", ShortTypeName(typeid(t)), "Read Success!");
    return true;
}

} // namespace Vantrel::Utility::Parse
