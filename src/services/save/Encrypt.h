#pragma once
// The save file cipher: AES-128-CBC with PKCS#7 padding over UTF-8 text, written as standard Base64,
// with the key and IV derived from two setting texts by FormatByte.
#include "core/utility/Exceptions.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel {

// Raised for malformed Base64, a failed decipher (wrong key or IV, damaged data) and unusable key texts.
class CryptoError : public TracedError {
public:
    using TracedError::TracedError;
};

class Encrypt {
public:
    using Block = std::array<std::uint8_t, 16>;

    // Base64 of the AES cipher text of `value`, K = FormatByte(keyVal), IV = FormatByte(ivVal).
    static std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
    // The deciphered text of the Base64 text `value` (blanks and line breaks in it are ignored).
    static std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);

    // 16 bytes: the first 16 Base64 characters of the text's UTF-8 bytes with a-z turned into A-Z.
    // A text of fewer than 10 bytes cannot give 16 characters and is rejected.
    static Block FormatByte(std::string_view text);

    static std::string Base64(std::string_view text);
    static std::string UnBase64(std::string_view text);
};

} // namespace Vantrel
