// Utility::Serialize::SerializeJson / DeserializeJson: objects with a field list as JSON files, enciphered on
// request with Encrypt::AesStr under a key pair of their own (not the save file's). Nothing in the game
// calls them.
#pragma once

#include "core/log/Log.h"
#include "core/utility/Json.h"
#include "core/utility/TextFile.h"
#include "services/save/Encrypt.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <memory>
#include <string>

namespace Vantrel {

// The key and IV texts of these files: settings of the application, with these defaults.
struct SerializeJsonSetting {
    static inline std::string m_KeyValue = "pralutnegvo";
    static inline std::string m_IvValue = "ytobmerhalq";
};

namespace Utility::Serialize {

// Replaces the file at `path` with the JSON text of `*obj`, enciphered when `encry`. An empty path or a null
// object is logged and gives false, and so is a failure to make or encipher the text; a write error throws.
template <class T> bool SerializeJson(const std::string& path, const T* obj, bool encry) {
    if (path.empty()) {
        Log::I("SerializeJson Without Valid Path.");
        return false;
    }
    if (obj == nullptr) {
        Log::I("SerializeJson obj is Null.");
        return false;
    }
    std::string text;
    try {
        text = ToJson(*obj);
        if (encry)
            text = Encrypt::AesStr(text, SerializeJsonSetting::m_KeyValue, SerializeJsonSetting::m_IvValue);
    } catch (const std::exception& error) {
        Log::I(std::string(error.what()));
        return false;
    }
    WriteFileAtomically(path, text);
    return true;
}

// The T read from the whole stream, deciphered first when `encry`; the stream is released. A null stream,
// and any failure to decipher or read the text, is logged and gives a default T; so, silently, does an
// empty stream.
template <class T> T DeserializeJson(std::unique_ptr<std::istream> stream, bool encry) {
    if (!stream) {
        Log::I("DeserializeJson Failed!");
        return T{};
    }
    try {
        const std::string bytes{std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>()};
        stream.reset();
        std::string text = DecodeText(bytes);
        if (text.empty()) return T{};
        if (encry)
            text = Encrypt::UnAesStr(text, SerializeJsonSetting::m_KeyValue, SerializeJsonSetting::m_IvValue);
        T result{};
        FromJson(result, text);
        return result;
    } catch (const std::exception& error) {
        Log::I("DeserializeJson Failed! {0}", error.what());
        return T{};
    }
}

// The T read from the file at `path`. An empty path logs "DeserializeJson Without Valid Path.", a missing
// file "DeserializeJson Failed!"; both give a default T.
template <class T> T DeserializeJson(const std::string& path, bool encry) {
    if (path.empty()) {
        Log::I("DeserializeJson Without Valid Path.");
        return T{};
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::I("DeserializeJson Failed!");
        return T{};
    }
    return DeserializeJson<T>(std::make_unique<std::ifstream>(path, std::ios::binary), encry);
}

} // namespace Utility::Serialize
} // namespace Vantrel
