/*
 * Pins the exact output of the save encryption, so that a change which would make existing save
 * files unreadable fails here. Fixed key and IV texts go through the same derivation in each AES
 * test, and the results are compared with stored cipher texts in both directions. Damaged input
 * and unsuitable keys have to end in CryptoError.
 */
#include "services/save/Encrypt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Vantrel::CryptoError;
using Vantrel::Encrypt;

constexpr const char* kKeyText = "qtrmvbkzlowpa";
constexpr const char* kIvText = "kelwopmiruz";

std::string AsText(const Encrypt::Block& block) {
    return std::string(block.begin(), block.end());
}

struct FormatByteCase {
    const char* text;
    const char* expected;
};

class FormatByteTest : public ::testing::TestWithParam<FormatByteCase> {};

// The text is Base64 encoded, put in upper case and cut to sixteen characters: the thirteen bytes
// of the first case encode to twenty, of which four are dropped, while ten bytes give exactly
// sixteen, padding included.
TEST_P(FormatByteTest, KeepsSixteenBase64CharactersInUpperCase) {
    EXPECT_EQ(AsText(Encrypt::FormatByte(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, FormatByteTest,
                         ::testing::Values(FormatByteCase{"qtrmvbkzlowpa", "CXRYBXZIA3PSB3DW"},
                                           FormatByteCase{"kelwopmiruz", "A2VSD29WBWLYDXO="},
                                           FormatByteCase{"abcdefghij", "YWJJZGVMZ2HPAG=="},
                                           FormatByteCase{"密钥密钥密钥", "5A+G6ZKL5A+G6ZKL"}));

// Nine bytes encode to only twelve Base64 characters, too few to fill a block of sixteen.
TEST(FormatByte, RejectsTextsShorterThanTenBytes) {
    for (const char* text : {"", "a", "abcdefghi"})
        EXPECT_THROW(Encrypt::FormatByte(text), CryptoError) << text;
}

struct AesCase {
    const char* plain;
    const char* cipher;
};

class AesStrTest : public ::testing::TestWithParam<AesCase> {};

// Reference values from `openssl enc -aes-128-cbc -base64 -A` with the derived key and IV.
TEST_P(AesStrTest, MatchesReferenceCipherText) {
    EXPECT_EQ(Encrypt::AesStr(GetParam().plain, kKeyText, kIvText), GetParam().cipher);
}

TEST_P(AesStrTest, DeciphersBackToThePlainText) {
    EXPECT_EQ(Encrypt::UnAesStr(GetParam().cipher, kKeyText, kIvText), GetParam().plain);
}

// The lengths cover the padding rule: empty text still yields one cipher block, and sixteen bytes
// yield two, because a full block of padding is added.
INSTANTIATE_TEST_SUITE_P(Texts, AesStrTest,
                         ::testing::Values(AesCase{"", "+O2PfamdjgAvf5hqbClrZQ=="},
                                           AesCase{"{\"Exp\":0}", "G87V5wYxYkXsvXPcXmRepw=="},
                                           AesCase{"exactly16bytes!!",
                                                   "Srj52np56ZbCRMcyyCYy72NtFkOLOPRdity3mzmHUMk="},
                                           AesCase{"中文存档", "Bx/Pqmw6e5hA++Wj1bKoqw=="}));

TEST(UnAesStr, IgnoresBlanksAndLineBreaks) {
    EXPECT_EQ(Encrypt::UnAesStr(" G87V5wYx\r\nYkXsvXPc\tXmRepw==\n", kKeyText, kIvText), "{\"Exp\":0}");
}

TEST(UnAesStr, FailsForDamagedTextOrOtherKeys) {
    struct Case {
        const char* what;
        const char* cipher;
        const char* key;
    };
    // Each row breaks one step. The truncated text, for example, is valid Base64 but decodes to
    // twelve bytes, which is not a whole cipher block.
    const Case cases[] = {
        {"not Base64", "this is not base64!", kKeyText},
        {"length not a multiple of four", "G87V5wYxYkXsvXPcXmRep", kKeyText},
        {"padding in the middle", "G87V=wYxYkXsvXPcXmRepw==", kKeyText},
        {"truncated cipher text", "G87V5wYxYkXsvXPc", kKeyText},
        {"empty text", "", kKeyText},
        {"written with another key", "5x3owBcmim+Mmo5MMzkOsA==", kKeyText},
        {"key text too short", "G87V5wYxYkXsvXPcXmRepw==", "short"},
    };
    for (const Case& c : cases)
        EXPECT_THROW(Encrypt::UnAesStr(c.cipher, c.key, kIvText), CryptoError) << c.what;
}

// Three bytes become four characters, so one byte needs two padding signs, two bytes need one, and
// the six UTF-8 bytes of the last case need none.
TEST(Base64, EncodesUtf8BytesWithPaddingAndDecodesBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"存档", "5a2Y5qGj"}};
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(Encrypt::Base64(text), encoded);
        EXPECT_EQ(Encrypt::UnBase64(encoded), text);
    }
}

} // namespace
