/*
 * Keeps one JSON file per saved class. Read deciphers the text in AES mode and hands it to the
 * caller's parser; an exception on the way sends the file to KeepAside, so the next Write starts a
 * new file instead of replacing the damaged one. Write builds the complete text before it touches
 * the disk. In AES mode both directions use the key texts held in SaveSetting, which must be
 * loaded first.
 */
#include "services/save/SaveFile.h"

#include "core/log/Log.h"
#include "core/utility/TextFile.h"
#include "services/save/Encrypt.h"
#include "services/save/SaveSetting.h"

#include <chrono>
#include <ctime>

namespace Vantrel {
namespace {

// "20261227T145929Z"
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own buffer, so calls on different threads share no state.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

std::filesystem::path SaveFile::PathOf(const std::string& folder, const SaveFileName& name) {
    return std::filesystem::path(folder) / (name.fullName + ".json");
}

bool SaveFile::Read(const std::string& folder, const SaveFileName& name, EncryptType encryptType,
                    const std::function<void(const std::string& json)>& parse) {
    const std::filesystem::path path = PathOf(folder, name);
    // With an error code a failed check does not throw; it gives false, like a missing file.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return false;
    // Without the key texts (already reported) the file is left alone: it is not known to be unreadable.
    if (encryptType == EncryptType::AES && !SaveSetting::HasKeyTexts()) return false;
    try {
        std::string text = ReadTextFile(path);
        // An empty file returns before the decipher step, so it stays in place and is not moved
        // aside.
        if (text.empty()) return false;
        if (encryptType == EncryptType::AES)
            text = Encrypt::UnAesStr(text, SaveSetting::m_AESKeyValue, SaveSetting::m_AESIvValue);
        parse(text);
        Log::I("{0}:{1}", name.shortName, "Load Success");
        return true;
    } catch (const std::exception& error) {
        Log::E("{0}:{1}", name.shortName, error.what());
        KeepAside(path, name);
        return false;
    }
}

void SaveFile::KeepAside(const std::filesystem::path& file, const SaveFileName& name) {
    const std::string stem = file.string() + ".unreadable-" + UtcStamp();
    std::filesystem::path aside = stem;
    std::error_code error;
    // The stamp counts whole seconds. A second bad file in the same second gets "-1", the next
    // "-2", so rename does not replace an earlier copy.
    for (int n = 1; std::filesystem::exists(aside, error); ++n)
        aside = stem + "-" + std::to_string(n);
    // This runs inside Read's catch block, where a throwing rename would escape Read.
    std::filesystem::rename(file, aside, error);
    if (error)
        Log::E("{0}:unreadable save could not be kept aside:{1}", name.shortName, error.message());
    else
        Log::E("{0}:unreadable save kept as {1}", name.shortName, aside.string());
}

void SaveFile::Write(const std::string& folder, const SaveFileName& name, EncryptType encryptType,
                     const std::function<std::string()>& makeJson) {
    std::string text;
    try {
        text = makeJson();
        if (encryptType == EncryptType::AES)
            text = Encrypt::AesStr(text, SaveSetting::m_AESKeyValue, SaveSetting::m_AESIvValue);
    } catch (const std::exception& error) {
        Log::I("{0}{1}:{2}", name.shortName, "Write Failed!", error.what());
        return;
    }
    // Outside the try block on purpose: disk errors reach the caller, while errors in making the
    // text only get logged.
    std::filesystem::create_directories(folder);
    WriteFileAtomically(PathOf(folder, name), text);
    Log::I("{0}:{1}", name.shortName, "Write Success!");
}

} // namespace Vantrel
