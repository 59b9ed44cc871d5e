/*
 * Enciphering sends the text's bytes through RunAes and the result through EncodeBase64;
 * deciphering undoes the Base64 first and then calls the same RunAes with the direction flag
 * turned. Both take key and IV from FormatByte, which itself runs on the Base64 encoder, so a
 * change to EncodeBase64 alters the keys as well as the output. No state is kept between calls.
 * Malformed input and failed OpenSSL calls leave as CryptoError, not as a partial result.
 */
#include "services/save/Encrypt.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace Vantrel {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(const std::uint8_t* data, std::size_t size) {
    std::string out;
    // Rounds up to whole groups of three: 10 bytes give 12 / 3 * 4 = 16 characters.
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as an addition because `size - 2` would wrap round for a size of 0 or 1.
    for (; i + 2 < size; i += 3) {
        // Three bytes become one 24-bit number cut into four 6-bit indexes: 1, 2, 3 give 0x010203,
        // then 0, 16, 8, 3, so "AQID".
        const std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One byte left fills two characters, the spare low bits being zero: a single 1 gives "AQ==".
    // Empty input meets neither branch and gives an empty text.
    if (i + 1 == size) {
        const std::uint32_t n = data[i] << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == size) {
        const std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

// '=' gives -1 too, so padding left among the data characters is refused by DecodeBase64.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict standard Base64 with '=' padding; blanks, tabs and line breaks anywhere are skipped.
std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
    std::string chars;
    chars.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') chars += c;
    }
    if (chars.size() % 4 != 0) throw CryptoError("invalid Base64 text: length is not a multiple of 4");
    std::size_t padding = 0;
    if (!chars.empty() && chars.back() == '=') ++padding;
    // A '=' in the last place but one needs another after it, so "AQ=A" is refused. At most two
    // are counted; in "A===" the first '=' stays a data character and fails in SextetOf.
    if (chars.size() >= 2 && chars[chars.size() - 2] == '=') {
        if (padding == 0) throw CryptoError("invalid Base64 text: misplaced padding");
        ++padding;
    }
    std::vector<std::uint8_t> out;
    out.reserve(chars.size() / 4 * 3);
    const std::size_t dataChars = chars.size() - padding;
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const int v = SextetOf(chars[i]);
        if (v < 0) throw CryptoError("invalid Base64 text: unexpected character");
        // Old bits fall off the top of the unsigned accumulator harmlessly: at most 12 low bits
        // are still wanted here.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

// Lets unique_ptr free the context on the throwing paths of RunAes as well.
struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<std::uint8_t> RunAes(bool encrypt, const std::uint8_t* data, std::size_t size,
                                 const Encrypt::Block& key, const Encrypt::Block& iv) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptoError("cipher context unavailable");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptoError("cipher initialisation failed");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of text become 32 of
    // cipher text.
    std::vector<std::uint8_t> out(size + 16);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1)
        throw CryptoError(encrypt ? "enciphering failed" : "deciphering failed");
    int tail = 0;
    // The last block goes behind what Update wrote. When deciphering, the padding is checked only
    // here, so earlier output must not be used before this succeeds.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        throw CryptoError(encrypt ? "enciphering failed"
                                  : "padding is invalid: wrong key or IV, or damaged data");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

const std::uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

} // namespace

Encrypt::Block Encrypt::FormatByte(std::string_view text) {
    const std::string encoded = Base64(text);
    // Nine bytes encode to 12 characters, ten to 16. Only the first 12 bytes of a longer text
    // affect the block.
    if (encoded.size() < 16) throw CryptoError("key text too short: at least 10 bytes are needed");
    Block block{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        char c = encoded[i];
        // Digits, '+', '/' and '=' pass unchanged. This folding is part of the key: altering it
        // makes existing cipher texts unreadable.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        block[i] = static_cast<std::uint8_t>(c);
    }
    return block;
}

std::string Encrypt::AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    const std::vector<std::uint8_t> cipher =
        RunAes(true, BytesOf(value), value.size(), FormatByte(keyVal), FormatByte(ivVal));
    return EncodeBase64(cipher.data(), cipher.size());
}

// The key texts are checked before the Base64, so a short one is reported first. An empty `value`
// fails in RunAes, since even an empty plain text enciphers to a full block.
std::string Encrypt::UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    const Block key = FormatByte(keyVal);
    const Block iv = FormatByte(ivVal);
    const std::vector<std::uint8_t> cipher = DecodeBase64(value);
    const std::vector<std::uint8_t> plain = RunAes(false, cipher.data(), cipher.size(), key, iv);
    return std::string(plain.begin(), plain.end());
}

std::string Encrypt::Base64(std::string_view text) {
    return EncodeBase64(BytesOf(text), text.size());
}

std::string Encrypt::UnBase64(std::string_view text) {
    const std::vector<std::uint8_t> bytes = DecodeBase64(text);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace Vantrel
