/*
 * Holds the save folder and loads the two key texts that SaveFile uses in AES mode. LoadKeyTexts
 * checks both texts before it stores either, so they are both set or both empty. SaveFile::Read
 * asks HasKeyTexts and leaves enciphered files alone until a load has succeeded.
 */
#include "services/save/SaveSetting.h"

#include "core/log/Log.h"
#include "services/save/Encrypt.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Vantrel {
namespace {

std::string ReadKeyText(const nlohmann::json& doc, const char* name) {
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_string())
        throw std::runtime_error(std::string("missing text \"") + name + "\"");
    std::string text = it->get<std::string>();
    Encrypt::FormatByte(text); // throws for a text too short to make a key

    return text;
}

} // namespace

SaveSetting::SaveSetting(std::string savePath) : SavePath(std::move(savePath)) {
    // "/data//" becomes "/data"; the size check keeps a lone "/" as the root.
    while (SavePath.size() > 1 && (SavePath.back() == '/' || SavePath.back() == '\\'))
        SavePath.pop_back();
}

bool SaveSetting::LoadKeyTexts(const std::filesystem::path& file) {
    // Cleared first, so a failed reload does not leave the earlier texts in use.
    m_AESKeyValue.clear();
    m_AESIvValue.clear();
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("file not found");
        std::stringstream text;
        text << in.rdbuf();
        // The parser's own message may quote the file; the texts are not to reach the log.
        const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (doc.is_discarded()) throw std::runtime_error("not valid JSON");
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        // Both go into locals first: if the second is missing, the first has not been stored.
        std::string key = ReadKeyText(doc, "AESKeyValue");
        std::string iv = ReadKeyText(doc, "AESIvValue");
        m_AESKeyValue = std::move(key);
        m_AESIvValue = std::move(iv);
        return true;
    } catch (const std::exception& error) {
        Log::E("Save settings unusable, the save is neither read nor written:{0}:{1}", file.string(),
               error.what());
        return false;
    }
}

} // namespace Vantrel
