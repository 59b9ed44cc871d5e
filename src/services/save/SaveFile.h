#pragma once
// The save file of one saved class: "{folder}/{full class name}.json" holding the object's one-line JSON
// text, enciphered with the save cipher and written as Base64 (or in the clear for any type but AES).
#include "services/save/EncryptType.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Vantrel {

struct SaveFileName {
    std::string fullName;  // names the file: namespace, a point and the name
    std::string shortName; // names the class in log lines
};

class SaveFile {
public:
    static std::filesystem::path PathOf(const std::string& folder, const SaveFileName& name);

    // Reads the file and hands its JSON text to `parse` (which fills the object and may throw). Gives false
    // for a missing, empty or unreadable file. An unreadable file is logged and moved aside to
    // "<file>.unreadable-<UTC time>" so that no later write replaces it.
    static bool Read(const std::string& folder, const SaveFileName& name, EncryptType encryptType,
                     const std::function<void(const std::string& json)>& parse);

    // Writes the JSON text that `makeJson` gives. A failure to make or encipher the text is logged and
    // leaves the file untouched; a failure to write throws and leaves the old file whole.
    static void Write(const std::string& folder, const SaveFileName& name, EncryptType encryptType,
                      const std::function<std::string()>& makeJson);

private:
    static void KeepAside(const std::filesystem::path& file, const SaveFileName& name);
};

} // namespace Vantrel
