#pragma once
// Settings of the save service. The two key texts the file cipher derives its key and IV from are
// application settings, read from the save settings file; nothing else holds them.
#include "services/save/EncryptType.h"

#include <filesystem>
#include <string>

namespace Vantrel {

class SaveSetting {
public:
    // `savePath` is the persistent data folder; a trailing separator is dropped.
    explicit SaveSetting(std::string savePath);

    std::string SavePath;
    bool BAutoSave = true;
    // The service passes AES to the file operations directly and does not read this.
    EncryptType encryptType = EncryptType::AES;
    bool BAysn = false;

    static inline std::string m_AESKeyValue;
    static inline std::string m_AESIvValue;

    // Reads {"AESKeyValue": "...", "AESIvValue": "..."} from `file`. A missing or malformed file, or a text
    // too short to make a key, is logged at error level and leaves both texts empty; returns whether both are
    // set.
    static bool LoadKeyTexts(const std::filesystem::path& file);
    // Both texts are set (the file cipher can run).
    static bool HasKeyTexts() { return !m_AESKeyValue.empty() && !m_AESIvValue.empty(); }
};

} // namespace Vantrel
