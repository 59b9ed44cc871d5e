/*
 * Pins the results of the EncryptCatalogue digest, cipher, hex and Base64 helpers to fixed values,
 * so that a change in padding, key handling, text encoding or letter case shows up. Failure takes
 * several forms that callers must tell apart. A missing value throws ArgumentNullException, while
 * unreadable input to StrToHexByte, Base64Decrypt or UnAesStr_EPHU throws CryptoError. UnAesByte
 * returns an empty optional, and Des and UnDes return a fixed text in place of a result.
 */
#include "services/save/EncryptCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Vantrel::ArgumentNullException;
using Vantrel::CryptoError;
using Vantrel::EncryptCatalogue;

namespace {

// The call is stored as a function so that it runs inside the test body and not while the list of
// cases is being built. An exception then fails that one case.
struct DigestCase {
    const char* name;
    std::function<std::string()> digest;
    const char* hex;
};

void PrintTo(const DigestCase& c, std::ostream* os) {
    *os << c.name;
}

class EncryptDigests : public testing::TestWithParam<DigestCase> {};

TEST_P(EncryptDigests, UpperCaseHexOfTheUtf8Digest) {
    EXPECT_EQ(GetParam().digest(), GetParam().hex);
}

// Two hex digits stand for each byte, so an MD5 digest has 32 digits and a SHA-512 digest 128. The
// non-ASCII case pins the encoding: its two characters are hashed as six UTF-8 bytes. Passing
// nullopt as the salt must give the same digest as passing no salt.
INSTANTIATE_TEST_SUITE_P(
    Known, EncryptDigests,
    testing::Values(
        DigestCase{"Md5", [] { return EncryptCatalogue::Md532("abc"); }, "900150983CD24FB0D6963F7D28E17F72"},
        DigestCase{"Md5Empty", [] { return EncryptCatalogue::Md532(""); },
                   "D41D8CD98F00B204E9800998ECF8427E"},
        DigestCase{"Md5Utf8", [] { return EncryptCatalogue::Md532("口令"); },
                   "604E28ADB9EE6C5C805A156CA4603152"},
        DigestCase{"Md5Salted", [] { return EncryptCatalogue::Md532("abc", "salt"); },
                   "BC1DF0D8D6413022547F67F41C5A9A37"},
        DigestCase{"Md5NoSalt", [] { return EncryptCatalogue::Md532("abc", std::nullopt); },
                   "900150983CD24FB0D6963F7D28E17F72"},
        DigestCase{"Sha1", [] { return EncryptCatalogue::Sha1("abc"); },
                   "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        DigestCase{"Sha256", [] { return EncryptCatalogue::Sha256("abc"); },
                   "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        DigestCase{
            "Sha512", [] { return EncryptCatalogue::Sha512("abc"); },
            "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A2192992A274FC1A836BA3C23A3FEEBBD"
            "454D4423643CE80E2A9AC94FA54CA49F"},
        DigestCase{"HmacSha1", [] { return EncryptCatalogue::HmacSha1("The quick brown fox", "key"); },
                   "22F9E077A3CEBD09248154F85D9A56C79941FD96"},
        DigestCase{"HmacSha256", [] { return EncryptCatalogue::HmacSha256("The quick brown fox", "key"); },
                   "203D1E5CEDD2D18F8C5A3BEFF0BD9C1EBCB97097DFCB288C46B00C9227FDE2C0"},
        DigestCase{"HmacSha384", [] { return EncryptCatalogue::HmacSha384("The quick brown fox", "key"); },
                   "60638FA0AA4B044FC6F50D5C4A11DD5C26863CD335E3AAC16AC6434FC79505DFB05BC3D02A556E271979B41C9"
                   "379F579"},
        DigestCase{
            "HmacSha512", [] { return EncryptCatalogue::HmacSha512("The quick brown fox", "key"); },
            "36F44B125A8A90639DC46733039571792E081E0FD8685FF746784B02ED14AA35629D562C7117CDE4A701570551FAA5A5"
            "E1B7EF1EB5C3BCD4CC1FDB8923FCF14E"},
        DigestCase{"HmacMd5", [] { return EncryptCatalogue::HmacMd5("The quick brown fox", "key"); },
                   "D006BC60C92FF6E54F615474FE835E02"}),
    [](const auto& info) { return info.param.name; });

// An absent value is an error even though an empty text has a digest of its own. An exception of
// another type is not caught here and fails the test.
TEST(EncryptCatalogueTest, MissingValueThrowsTheArgumentNullText) {
    const std::vector<std::function<void()>> calls{[] { EncryptCatalogue::Md532(std::nullopt); },
                                                   [] { EncryptCatalogue::Md532(std::nullopt, "s"); },
                                                   [] { EncryptCatalogue::Sha1(std::nullopt); },
                                                   [] { EncryptCatalogue::Sha256(std::nullopt); },
                                                   [] { EncryptCatalogue::Sha512(std::nullopt); },
                                                   [] { EncryptCatalogue::HmacSha1(std::nullopt, "k"); },
                                                   [] { EncryptCatalogue::HmacSha256(std::nullopt, "k"); },
                                                   [] { EncryptCatalogue::HmacMd5(std::nullopt, "k"); }};
    for (const auto& call : calls) {
        try {
            call();
            // Unlike FAIL, this does not leave the function, so the remaining calls are still
            // checked.
            ADD_FAILURE() << "no exception";
        } catch (const ArgumentNullException& e) {
            EXPECT_STREQ(e.what(), "未将对象引用设置到对象的实例。");
        }
    }
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Both "secret" and "vector" have six characters, fewer than an AES key or block needs, so the
// helper has to extend them. The fixed cipher text pins how it does that; a change there would
// make existing data unreadable.
TEST(EncryptCatalogueTest, AesBytesUseBlankPaddedKeys) {
    const auto cipher = EncryptCatalogue::AesByte(Bytes("hello world"), "secret", "vector");
    ASSERT_TRUE(cipher.has_value());
    // The 11 bytes of plain text are padded to one 16-byte AES block, which gives 32 hex digits.
    EXPECT_EQ(EncryptCatalogue::ToHexString(*cipher), "97A8FAC8E0317AAB2F111D6AF719B246");
    const auto plain = EncryptCatalogue::UnAesByte(*cipher, "secret", "vector");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, Bytes("hello world"));
    EXPECT_FALSE(EncryptCatalogue::UnAesByte(*cipher, "other", "vector").has_value()) << "a wrong key fails";
    // Five bytes are not a whole number of 16-byte blocks. The failure shows as an empty optional,
    // so callers must test the result before using it.
    EXPECT_FALSE(EncryptCatalogue::UnAesByte(Bytes("short"), "secret", "vector").has_value());
}

// ECB mode enciphers each block on its own and uses no IV, so the third argument may differ
// between enciphering and deciphering without changing the result.
TEST(EncryptCatalogueTest, EcbCompatibilityCipherWritesHex) {
    const std::string cipher = EncryptCatalogue::AesStr_EPHU("ecb text", "shortkey", "ignored");
    EXPECT_EQ(cipher, "B1B9BF804E04915879A0E51D4E5DDB2A");
    EXPECT_EQ(EncryptCatalogue::UnAesStr_EPHU(cipher, "shortkey", ""), "ecb text");
    EXPECT_EQ(EncryptCatalogue::AesStr_EPHU("ecb text", "shortkey", ""), cipher) << "the IV has no effect";
    EXPECT_THROW(EncryptCatalogue::UnAesStr_EPHU("ZZ", "shortkey", ""), CryptoError);
}

// Only the first eight characters of the key count: the text is enciphered with a longer key and
// read back with "abcdefgh". The plain text fills one 8-byte DES block exactly, so padding adds a
// second one and the result has 16 hex pairs.
TEST(EncryptCatalogueTest, DesCompatibilityCipherJoinsHexPairsWithDashes) {
    const std::string cipher = EncryptCatalogue::Des("des text", "abcdefghIGNORED", "12345678");
    EXPECT_EQ(cipher, "32-37-92-F2-5E-CE-F6-8F-ED-94-C8-77-12-6F-A9-2E");
    EXPECT_EQ(EncryptCatalogue::UnDes(cipher, "abcdefgh", "12345678"), "des text");
}

// Des and UnDes do not throw in these cases. The result is an ordinary string, so a caller can
// detect failure only by comparing it with the fixed text, which differs between the two
// directions.
struct DesFailure {
    const char* name;
    std::function<std::string()> call;
    const char* result;
};

void PrintTo(const DesFailure& c, std::ostream* os) {
    *os << c.name;
}

class DesFailures : public testing::TestWithParam<DesFailure> {};

TEST_P(DesFailures, FailureGivesItsFixedText) {
    EXPECT_EQ(GetParam().call(), GetParam().result);
}

// DES needs eight bytes of key and of IV, so shorter ones are refused, whereas a longer key is
// cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesFailures,
    testing::Values(
        DesFailure{"ShortKey", [] { return EncryptCatalogue::Des("x", "abc", "12345678"); }, "转换出错！"},
        DesFailure{"ShortIv", [] { return EncryptCatalogue::Des("x", "abcdefgh", "123"); }, "转换出错！"},
        DesFailure{"NotHex", [] { return EncryptCatalogue::UnDes("GG-00", "abcdefgh", "12345678"); },
                   "解密出错！"},
        DesFailure{"WrongKey",
                   [] {
                       // This is the cipher text made from "des text" in the test above, so the
                       // key is the only thing wrong.
                       return EncryptCatalogue::UnDes("32-37-92-F2-5E-CE-F6-8F-ED-94-C8-77-12-6F-A9-2E",
                                                      "zzzzzzzz", "12345678");
                   },
                   "解密出错！"},
        DesFailure{"ShortKeyToDecipher", [] { return EncryptCatalogue::UnDes("00", "a", "12345678"); },
                   "解密出错！"}),
    [](const auto& info) { return info.param.name; });

// The two parsers treat an odd digit count differently. For "A5F", StrToHexByte turns the lone F
// into 0x0F, while Str2Bytes drops it and returns only 0xA5. Both ignore blanks between digits.
TEST(EncryptCatalogueTest, HexAndByteTexts) {
    const std::vector<std::uint8_t> bytes{0x00, 0x0F, 0xA5, 0xFF};
    EXPECT_EQ(EncryptCatalogue::ToHexString(bytes), "000FA5FF");
    EXPECT_EQ(EncryptCatalogue::ToHexString({}), "");
    EXPECT_EQ(EncryptCatalogue::StrToHexByte("00 0f a5FF"), bytes);
    EXPECT_EQ(EncryptCatalogue::StrToHexByte("A5F"), (std::vector<std::uint8_t>{0xA5, 0x0F})) << "odd length";
    EXPECT_THROW(EncryptCatalogue::StrToHexByte("XY"), CryptoError);
    EXPECT_EQ(EncryptCatalogue::Str2Bytes("A5 F"), (std::vector<std::uint8_t>{0xA5}))
        << "a last digit is dropped";
    // The format is applied to each byte in turn and the pieces are joined. "{0:X2}" gives two
    // upper-case hex digits, and "{0}," gives decimal, with 0xA5 as 165 and a comma left at the
    // end.
    EXPECT_EQ(EncryptCatalogue::Bytes2Str(bytes, "{0:X2}"), "000FA5FF");
    EXPECT_EQ(EncryptCatalogue::Bytes2Str(bytes, "{0},"), "0,15,165,255,");
}

// The two characters take six UTF-8 bytes, which become eight Base64 characters without any
// padding sign. "abc" is refused because its length is not a multiple of four.
TEST(EncryptCatalogueTest, Base64OfUtf8AndBack) {
    EXPECT_EQ(EncryptCatalogue::Base64Encrypt("口令"), "5Y+j5Luk");
    EXPECT_EQ(EncryptCatalogue::Base64Decrypt("5Y+j5Luk"), "口令");
    EXPECT_THROW(EncryptCatalogue::Base64Decrypt("abc"), CryptoError);
}

} // namespace
