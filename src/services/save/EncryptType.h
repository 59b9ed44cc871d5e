#pragma once
// The cipher choices of the enciphered JSON files; the file operations encipher only for AES.

namespace Vantrel {

enum class EncryptType { None = 0, MD5 = 1, SHA = 2, HMAC = 3, AES = 4, DES = 5, BASE64 = 6 };

} // namespace Vantrel
