// EncryptCatalogue: the hash and cipher helpers kept beside the save file cipher (Encrypt, whose operations
// it also offers). Nothing in the game calls them. Hexadecimal output is upper case, two digits per byte.
//
// DES and AES in ECB mode (Des/UnDes, AesStr_EPHU/UnAesStr_EPHU) are weak: they exist only to read and write
// data made by older tools, and nothing new may use them.
#pragma once

#include "core/utility/Exceptions.h"
#include "services/save/Encrypt.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

// A required text that is missing; its message is "未将对象引用设置到对象的实例。".
class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException();
};

class EncryptCatalogue : public Encrypt {
public:
    enum class HashAlgorithm { MD5, SHA1, SHA256, SHA384, SHA512 };

    // MD5 of the UTF-8 bytes; a missing value throws ArgumentNullException.
    static std::string Md532(std::optional<std::string_view> value);
    // MD5 of value + "『" + salt + "』", or of the value alone without a salt.
    static std::string Md532(std::optional<std::string_view> value, std::optional<std::string_view> salt);
    static std::string Sha1(std::optional<std::string_view> value);
    static std::string Sha256(std::optional<std::string_view> value);
    static std::string Sha512(std::optional<std::string_view> value);
    static std::string HmacSha1(std::optional<std::string_view> value, std::string_view keyVal);
    static std::string HmacSha256(std::optional<std::string_view> value, std::string_view keyVal);
    static std::string HmacSha384(std::optional<std::string_view> value, std::string_view keyVal);
    static std::string HmacSha512(std::optional<std::string_view> value, std::string_view keyVal);
    static std::string HmacMd5(std::optional<std::string_view> value, std::string_view keyVal);
    // The digest of the text's bytes in hexadecimal.
    static std::string HashAlgorithmBase(HashAlgorithm algorithm, std::string_view source);

    // AES-256-CBC with PKCS#7 padding; the key is the first 32 bytes of the key text padded with blanks to
    // 32, the IV the first 16 bytes of the IV text padded to 16. Nothing on any failure.
    static std::optional<std::vector<std::uint8_t>> AesByte(std::span<const std::uint8_t> bytes,
                                                            std::string_view keyVal, std::string_view ivVal);
    static std::optional<std::vector<std::uint8_t>>
    UnAesByte(std::span<const std::uint8_t> bytes, std::string_view keyVal, std::string_view ivVal);

    // Compatibility only. AES-128-ECB with PKCS#7 padding, the key text cut or padded with zero bytes to 16;
    // the IV has no effect. The cipher text is hexadecimal. Failures throw CryptoError.
    static std::string AesStr_EPHU(std::string_view text, std::string_view key, std::string_view iv);
    static std::string UnAesStr_EPHU(std::string_view data, std::string_view keyVal, std::string_view iv);

    static std::string ToHexString(std::span<const std::uint8_t> bytes);
    // Blanks removed, one blank appended to an odd length, then each pair read as a hexadecimal byte. A pair
    // that is not hexadecimal throws CryptoError.
    static std::vector<std::uint8_t> StrToHexByte(std::string_view hex);

    // Compatibility only. DES-CBC with PKCS#7 padding, key and IV the first 8 characters of their texts; the
    // cipher text is hexadecimal pairs joined by "-". Any failure gives "转换出错！" (enciphering) or
    // "解密出错！" (deciphering).
    static std::string Des(std::string_view value, std::string_view keyVal, std::string_view ivVal);
    static std::string UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal);

    // Base64 of the text's UTF-8 bytes, and back.
    static std::string Base64Encrypt(std::string_view value);
    static std::string Base64Decrypt(std::string_view value);

    // Blanks removed, then pairs of hexadecimal characters read as bytes (a last single character is
    // ignored). A pair that is not hexadecimal throws CryptoError.
    static std::vector<std::uint8_t> Str2Bytes(std::string_view source);
    // Each byte formatted by the composite format (such as "{0:X2}"), concatenated.
    static std::string Bytes2Str(std::span<const std::uint8_t> bytes, std::string_view format);
};

} // namespace Vantrel
