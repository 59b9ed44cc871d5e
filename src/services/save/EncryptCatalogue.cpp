/*
 * The digest and HMAC functions choose an algorithm through Digest and return the bytes through
 * ToHexString. The ciphers meet in RunCipher and differ in how they build key bytes: FixedKey for
 * AES, AsciiPrefix for DES. Failures are reported in three ways: digests, hexadecimal readers and
 * the ECB pair throw, the AES-CBC pair gives nullopt, and the DES pair returns a fixed text. The
 * one thing kept between calls is the OpenSSL library context behind DesCbc, made on first use.
 */
#include "services/save/EncryptCatalogue.h"

#include "core/Format.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>

#include <exception>
#include <memory>

namespace Vantrel {

namespace {

// The unnamed namespace keeps this apart from the struct of the same name in Encrypt.cpp.
struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// A view without a copy: the text must outlive the span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Separates a missing text from an empty one: nullopt throws, while "" is a valid value and is
// hashed as zero bytes.
std::string_view RequireValue(const std::optional<std::string_view>& value) {
    if (!value) throw ArgumentNullException();
    return *value;
}

// Shared by AES and DES in both directions. Key and IV come as bare pointers, so the caller must
// supply exactly as many bytes as the cipher reads.
std::vector<std::uint8_t> RunCipher(const EVP_CIPHER* cipher, bool encrypt,
                                    std::span<const std::uint8_t> data, const std::uint8_t* key,
                                    const std::uint8_t* iv) {
    // A null cipher is how DesCbc reports that DES could not be loaded; here it becomes an
    // exception that Des and UnDes turn into their error texts.
    if (cipher == nullptr) throw CryptoError("cipher unavailable");
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1)
        throw CryptoError("cipher initialisation failed");
    // One spare block holds the padding whatever the cipher: 16 bytes more for AES, 8 for DES.
    // Eight bytes enciphered with DES take 16.
    std::vector<std::uint8_t> out(data.size() + static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher)));
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
        throw CryptoError(encrypt ? "enciphering failed" : "deciphering failed");
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        throw CryptoError(encrypt ? "enciphering failed" : "padding is invalid: wrong key or damaged data");
    // Cuts the buffer to the bytes really produced; after deciphering this drops the room the
    // padding took.
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

// The first `size` bytes of the text, filled up with `fill`.
std::vector<std::uint8_t> FixedKey(std::string_view text, std::size_t size, std::uint8_t fill) {
    // The whole text is copied first, then the resize either cuts or fills it: "abc" with size 16
    // and fill 0 gives three letters and 13 zero bytes.
    std::vector<std::uint8_t> key(text.begin(), text.end());
    key.resize(size, fill);
    return key;
}

// The first `count` characters of UTF-8 text as single ASCII bytes ('?' for any other character); nothing
// when the text is shorter.
std::optional<std::vector<std::uint8_t>> AsciiPrefix(std::string_view text, std::size_t count) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size() && bytes.size() < count; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes are skipped, so a multi-byte character counts once, at its lead
        // byte. "é234567x" is nine bytes but gives the eight bytes "?234567x".
        if ((c & 0xC0) == 0x80) continue;
        bytes.push_back(c < 0x80 ? c : static_cast<std::uint8_t>('?'));
    }
    // The test is on characters, not bytes: eight bytes of text holding a two-byte character are
    // one short of a count of 8.
    if (bytes.size() < count) return std::nullopt;
    return bytes;
}

// DES lives in OpenSSL's legacy provider, loaded into a library context of its own so that nothing else in
// the program can reach the legacy algorithms.
class LegacyCiphers {
public:
    // Doesn't throw when OpenSSL refuses a step: the later members stay null and DesCbc() then
    // returns null.
    LegacyCiphers() {
        m_Context = OSSL_LIB_CTX_new();
        if (m_Context == nullptr) return;
        m_Legacy = OSSL_PROVIDER_load(m_Context, "legacy");
        // Loading a provider by hand stops OpenSSL from loading the default one by itself in this
        // context, so it is named here too.
        m_Default = OSSL_PROVIDER_load(m_Context, "default");
        if (m_Legacy != nullptr && m_Default != nullptr)
            m_DesCbc = EVP_CIPHER_fetch(m_Context, "DES-CBC", nullptr);
    }
    // Releases in the order of dependence: the cipher belongs to a provider, and the providers to
    // the context. It also copes with a constructor that stopped half way, as the two OpenSSL free
    // calls accept null and the unloads are guarded.
    ~LegacyCiphers() {
        EVP_CIPHER_free(m_DesCbc);
        if (m_Default != nullptr) OSSL_PROVIDER_unload(m_Default);
        if (m_Legacy != nullptr) OSSL_PROVIDER_unload(m_Legacy);
        OSSL_LIB_CTX_free(m_Context);
    }
    // A copy would release the same OpenSSL objects twice.
    LegacyCiphers(const LegacyCiphers&) = delete;
    LegacyCiphers& operator=(const LegacyCiphers&) = delete;

    const EVP_CIPHER* DesCbc() const { return m_DesCbc; }

private:
    OSSL_LIB_CTX* m_Context = nullptr;
    OSSL_PROVIDER* m_Legacy = nullptr;
    OSSL_PROVIDER* m_Default = nullptr;
    EVP_CIPHER* m_DesCbc = nullptr;
};

const EVP_CIPHER* DesCbc() {
    // Built once, on the first DES call, so a run without DES never loads the legacy provider. A
    // failed load is kept as well and is not tried again.
    static const LegacyCiphers ciphers;
    return ciphers.DesCbc();
}

// The returned digests are OpenSSL's own static objects and are not freed. A value outside the
// enumerators passes the switch and throws.
const EVP_MD* Digest(EncryptCatalogue::HashAlgorithm algorithm) {
    switch (algorithm) {
    case EncryptCatalogue::HashAlgorithm::MD5:
        return EVP_md5();
    case EncryptCatalogue::HashAlgorithm::SHA1:
        return EVP_sha1();
    case EncryptCatalogue::HashAlgorithm::SHA256:
        return EVP_sha256();
    case EncryptCatalogue::HashAlgorithm::SHA384:
        return EVP_sha384();
    case EncryptCatalogue::HashAlgorithm::SHA512:
        return EVP_sha512();
    }
    throw CryptoError("unknown hash algorithm");
}

// Common body of the five HMAC functions. Only the value can be missing; it is checked before
// OpenSSL is called.
std::string Hmac(EncryptCatalogue::HashAlgorithm algorithm, const std::optional<std::string_view>& value,
                 std::string_view keyVal) {
    const std::string_view text = RequireValue(value);
    // Sized for the largest digest; `size` receives the real length, so SHA256 passes 32 bytes on
    // and yields 64 digits.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (HMAC(Digest(algorithm), keyVal.data(), static_cast<int>(keyVal.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, &size) == nullptr)
        throw CryptoError("HMAC failed");
    return EncryptCatalogue::ToHexString({out, size});
}

// Takes both letter cases, though ToHexString writes upper case only.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One byte from one or two hexadecimal digits.
std::uint8_t HexByte(std::string_view digits) {
    int value = 0;
    if (digits.empty()) throw CryptoError("empty hexadecimal byte");
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) throw CryptoError("not a hexadecimal byte: " + std::string(digits));
        // "7F" goes 7, then 7 * 16 + 15 = 127; a lone "7" is 7. Callers pass at most two digits,
        // which keeps the value within a byte for the cast below.
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

// Removes the space character only; tabs and line breaks stay in and do not count as hexadecimal
// digits.
std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

} // namespace

ArgumentNullException::ArgumentNullException() : ArgumentException("未将对象引用设置到对象的实例。") {
}

// The base of the plain digest functions. It takes a present text, so their check for a missing
// value must come before this call.
std::string EncryptCatalogue::HashAlgorithmBase(HashAlgorithm algorithm, std::string_view source) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(source.data(), source.size(), out, &size, Digest(algorithm), nullptr) != 1)
        throw CryptoError("digest failed");
    return ToHexString({out, size});
}

std::string EncryptCatalogue::Md532(std::optional<std::string_view> value) {
    return HashAlgorithmBase(HashAlgorithm::MD5, RequireValue(value));
}

std::string EncryptCatalogue::Md532(std::optional<std::string_view> value,
                                    std::optional<std::string_view> salt) {
    // No salt and an empty salt differ: the first hashes the value alone, the second the value
    // followed by "『』".
    if (!salt) return Md532(value);
    // The joined string is a temporary that lives until the inner call returns, long enough for
    // the view taken of it.
    return Md532(std::string(RequireValue(value)) + "『" + std::string(*salt) + "』");
}

// This and the next two differ only in algorithm, and so in length: 40, 64 and 128 hexadecimal
// digits.
std::string EncryptCatalogue::Sha1(std::optional<std::string_view> value) {
    return HashAlgorithmBase(HashAlgorithm::SHA1, RequireValue(value));
}

std::string EncryptCatalogue::Sha256(std::optional<std::string_view> value) {
    return HashAlgorithmBase(HashAlgorithm::SHA256, RequireValue(value));
}

std::string EncryptCatalogue::Sha512(std::optional<std::string_view> value) {
    return HashAlgorithmBase(HashAlgorithm::SHA512, RequireValue(value));
}

std::string EncryptCatalogue::HmacSha1(std::optional<std::string_view> value, std::string_view keyVal) {
    return Hmac(HashAlgorithm::SHA1, value, keyVal);
}

std::string EncryptCatalogue::HmacSha256(std::optional<std::string_view> value, std::string_view keyVal) {
    return Hmac(HashAlgorithm::SHA256, value, keyVal);
}

std::string EncryptCatalogue::HmacSha384(std::optional<std::string_view> value, std::string_view keyVal) {
    return Hmac(HashAlgorithm::SHA384, value, keyVal);
}

std::string EncryptCatalogue::HmacSha512(std::optional<std::string_view> value, std::string_view keyVal) {
    return Hmac(HashAlgorithm::SHA512, value, keyVal);
}

std::string EncryptCatalogue::HmacMd5(std::optional<std::string_view> value, std::string_view keyVal) {
    return Hmac(HashAlgorithm::MD5, value, keyVal);
}

// Callers must test the optional, not the size: on success the vector holds at least one block, as
// even empty input is padded to 16 bytes.
std::optional<std::vector<std::uint8_t>> EncryptCatalogue::AesByte(std::span<const std::uint8_t> bytes,
                                                                   std::string_view keyVal,
                                                                   std::string_view ivVal) {
    try {
        // Blanks fill up the key here, where AesStr_EPHU uses zero bytes, so the two do not share
        // keys for short texts. "abc" becomes three letters and 29 blanks, the same key as "abc ".
        const std::vector<std::uint8_t> key = FixedKey(keyVal, 32, ' ');
        const std::vector<std::uint8_t> iv = FixedKey(ivVal, 16, ' ');
        return RunCipher(EVP_aes_256_cbc(), true, bytes, key.data(), iv.data());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Must build key and IV just as AesByte does. An engaged but empty vector is a valid answer, for
// data made from empty input; nullopt alone means failure.
std::optional<std::vector<std::uint8_t>> EncryptCatalogue::UnAesByte(std::span<const std::uint8_t> bytes,
                                                                     std::string_view keyVal,
                                                                     std::string_view ivVal) {
    try {
        const std::vector<std::uint8_t> key = FixedKey(keyVal, 32, ' ');
        const std::vector<std::uint8_t> iv = FixedKey(ivVal, 16, ' ');
        return RunCipher(EVP_aes_256_cbc(), false, bytes, key.data(), iv.data());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string EncryptCatalogue::AesStr_EPHU(std::string_view text, std::string_view key, std::string_view iv) {
    // Bytes of the key text past the sixteenth are ignored, so two texts that agree up to there
    // give the same cipher text.
    const std::vector<std::uint8_t> keyBytes = FixedKey(key, 16, 0);
    // ECB takes no IV, hence the null pointer.
    return ToHexString(RunCipher(EVP_aes_128_ecb(), true, BytesOf(text), keyBytes.data(), nullptr));
}

std::string EncryptCatalogue::UnAesStr_EPHU(std::string_view data, std::string_view keyVal,
                                            std::string_view iv) {
    const std::vector<std::uint8_t> keyBytes = FixedKey(keyVal, 16, 0);
    // The bytes from StrToHexByte are a temporary that lasts until RunCipher has returned its own
    // vector. Bad hexadecimal therefore throws before any deciphering starts.
    const std::vector<std::uint8_t> plain =
        RunCipher(EVP_aes_128_ecb(), false, StrToHexByte(data), keyBytes.data(), nullptr);
    return std::string(plain.begin(), plain.end());
}

std::string EncryptCatalogue::ToHexString(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // High half first, and a leading zero is kept: 0x0A gives "0A". The fixed width is what
        // lets StrToHexByte cut the text into pairs again.
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

std::vector<std::uint8_t> EncryptCatalogue::StrToHexByte(std::string_view hex) {
    std::string digits = WithoutBlanks(hex);
    // The added blank completes the last pair and is trimmed off again in the loop, so a lone
    // digit is a byte of its own: "ABC" gives 0xAB and 0x0C. Str2Bytes gives only 0xAB for the
    // same text.
    if (digits.size() % 2 != 0) digits += ' ';
    std::vector<std::uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        std::string_view pair(digits.data() + i, 2);
        if (pair.back() == ' ') pair.remove_suffix(1);
        bytes.push_back(HexByte(pair));
    }
    return bytes;
}

std::string EncryptCatalogue::Des(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    try {
        const auto key = AsciiPrefix(keyVal, 8);
        const auto iv = AsciiPrefix(ivVal, 8);
        // A key or IV text that is too short gives the same answer as a cipher failure. The answer
        // is an ordinary string, so a caller has to compare it with the error text.
        if (!key || !iv) return "转换出错！";
        const std::vector<std::uint8_t> cipher =
            RunCipher(DesCbc(), true, BytesOf(value), key->data(), iv->data());
        std::string out;
        for (std::size_t i = 0; i < cipher.size(); ++i) {
            // The dash goes before each byte but the first: 0x0A, 0xFF gives "0A-FF". A single
            // 8-byte block makes 23 characters.
            if (i > 0) out += '-';
            out += ToHexString({&cipher[i], 1});
        }
        return out;
    } catch (const std::exception&) {
        return "转换出错！";
    }
}

std::string EncryptCatalogue::UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    try {
        const auto key = AsciiPrefix(keyVal, 8);
        const auto iv = AsciiPrefix(ivVal, 8);
        if (!key || !iv) return "解密出错！";
        std::vector<std::uint8_t> cipher;
        std::size_t start = 0;
        // With `<=` the empty piece after a closing dash is still looked at: "0A-" comes back with
        // start 3 and is refused, as is an empty value. After the last real piece start is size +
        // 1, which ends the loop.
        while (start <= value.size()) {
            std::size_t end = value.find('-', start);
            if (end == std::string_view::npos) end = value.size();
            const std::string_view pair = value.substr(start, end - start);
            // Stricter than HexByte, which would take one digit: each piece must have exactly two.
            if (pair.size() != 2) return "解密出错！";
            cipher.push_back(HexByte(pair));
            start = end + 1;
        }
        const std::vector<std::uint8_t> plain = RunCipher(DesCbc(), false, cipher, key->data(), iv->data());
        return std::string(plain.begin(), plain.end());
    } catch (const std::exception&) {
        return "解密出错！";
    }
}

// Uses no key: this is the encoder inherited from Encrypt under another name.
std::string EncryptCatalogue::Base64Encrypt(std::string_view value) {
    return Base64(value);
}

// Malformed text throws CryptoError here, unlike UnDes, which returns a text.
std::string EncryptCatalogue::Base64Decrypt(std::string_view value) {
    return UnBase64(value);
}

std::vector<std::uint8_t> EncryptCatalogue::Str2Bytes(std::string_view source) {
    const std::string digits = WithoutBlanks(source);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    // Testing `i + 1` leaves out an unpaired last character and avoids wrapping on an empty text.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(HexByte(std::string_view(digits.data() + i, 2)));
    return bytes;
}

// The format is applied to one byte at a time, and nothing is put between the results. An empty
// span gives an empty text whatever the format.
std::string EncryptCatalogue::Bytes2Str(std::span<const std::uint8_t> bytes, std::string_view format) {
    std::string out;
    for (std::uint8_t byte : bytes)
        out += Format(format, byte);
    return out;
}

} // namespace Vantrel
