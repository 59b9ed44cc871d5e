/*
 * Writes and reads save files in a temporary folder and checks their exact bytes, the objects read
 * back and the console lines. The encrypted calls depend on the static key texts in SaveSetting,
 * so the fixture loads them before each test. A write goes to a .tmp file that is then renamed
 * over the save, which lets the failure tests expect either the old file or the new one, whole. A
 * read tells apart a missing or empty file, left in place without a log line, and an unreadable
 * one, moved to a new name and logged as an error.
 */
#include "SaveTestSupport.h"

#include "services/save/Encrypt.h"
#include "services/save/SavedClass.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

using Engine::ConsoleLevel;
using SaveTest::LogCapture;
using SaveTest::ReadFile;
using SaveTest::SampleSave;
using SaveTest::WriteFile;
using Vantrel::EncryptType;
using Vantrel::SavedClass;
using Vantrel::SaveSetting;

// The cipher text of the sample below, made with `openssl enc -aes-128-cbc -base64 -A` and the key and IV
// derived from the shipped key texts.
constexpr const char* kSampleJson =
    R"({"Coins":5,"Seeded":[7],"Names":{"3":"three"},"Label":"存档","Derived":10})";
// The sample's JSON is 76 bytes in UTF-8; padding brings it to five 16-byte blocks, 80 bytes,
// which Base64 turns into these 108 characters. A change to a field's order, name or value in
// SampleSave needs both constants made anew.
constexpr const char* kSampleFile =
    "8gwfgO9WWyYYzM6/S1C8CZBG7/KjVNIAUAgkk1U4GSe1jeAudVrVkUqlBGRmY3bY8vEzaZIh7hX8igh7"
    "DPGQJD0jmmbMr96pQT3Cf5NEDg8=";

class SaveFileTest : public ::testing::Test {
protected:
    // The key texts are static and one test clears the AES key text, so loading them again for
    // each test keeps the tests independent of their order.
    void SetUp() override { ASSERT_TRUE(SaveSetting::LoadKeyTexts(SaveTest::ShippedSettingsFile())); }

    // The name is the class name with its namespace, joined by a dot, plus ".json"; reader and
    // writer derive it themselves from the type, so the tests pass just the folder.
    std::filesystem::path FilePath() const { return dir.Path() / "SaveTest.SampleSave.json"; }
    std::filesystem::path TemporaryPath() const { return dir.Path() / "SaveTest.SampleSave.json.tmp"; }

    // Seeded keeps its constructor's {7}, and Derived comes out as 5 * 2 = 10, which is how both
    // get into the expected JSON.
    static SampleSave Sample() {
        SampleSave sample;
        sample.Coins = 5;
        sample.Names[3] = "three";
        sample.Label = "存档";
        return sample;
    }

    // Reads through the SavedClass description into a BaseData pointer, so callers cast to
    // SampleSave; the overload that takes the concrete pointer type is covered separately.
    bool Read(std::shared_ptr<Vantrel::BaseData>& out, EncryptType type = EncryptType::AES) {
        return Vantrel::JsonReadWithPW(out, saved, dir.Str(), type);
    }

    TestSupport::TempDir dir;
    const SavedClass saved = SavedClass::Of<SampleSave>();
};

TEST_F(SaveFileTest, WritesOneLineOfBase64CipherTextOfTheJson) {
    Vantrel::JsonWriteWithPW(Sample(), dir.Str(), EncryptType::AES);
    EXPECT_EQ(ReadFile(FilePath()), kSampleFile);
    EXPECT_EQ(Vantrel::Encrypt::UnAesStr(kSampleFile, SaveSetting::m_AESKeyValue, SaveSetting::m_AESIvValue),
              kSampleJson);
}

// The read object starts from its constructor, so Seeded already holds 7 when the saved 7 is
// appended, giving {7, 7}. Derived stands in the file but has no member to fill, and reading must
// pass over it without failing.
TEST_F(SaveFileTest, RoundTripFillsConstructedMembersAndSkipsWriteOnlyOnes) {
    LogCapture log;
    Vantrel::JsonWriteWithPW(Sample(), dir.Str(), EncryptType::AES);
    std::shared_ptr<Vantrel::BaseData> read;
    ASSERT_TRUE(Read(read));
    const auto& sample = dynamic_cast<const SampleSave&>(*read);
    EXPECT_EQ(sample.Coins, 5);
    EXPECT_EQ(sample.Seeded, (std::vector<int>{7, 7})) << "saved items follow the constructor's";
    EXPECT_EQ(sample.Names, (std::map<int, std::string>{{3, "three"}}));
    EXPECT_EQ(sample.Label, "存档");
    EXPECT_TRUE(log.Has(ConsoleLevel::Info, "SampleSave:Write Success!"));
    EXPECT_TRUE(log.Has(ConsoleLevel::Info, "SampleSave:Load Success"));
}

TEST_F(SaveFileTest, GenericReadAndClearTextForOtherTypes) {
    Vantrel::JsonWriteWithPW(Sample(), dir.Str(), EncryptType::None);
    EXPECT_EQ(ReadFile(FilePath()), kSampleJson);
    std::shared_ptr<SampleSave> read;
    ASSERT_TRUE(Vantrel::JsonReadWithPW(read, dir.Str(), EncryptType::None));
    EXPECT_EQ(read->Coins, 5);
}

// A file holding just the three-byte UTF-8 mark counts as empty too. Neither form may be moved
// aside, so the bytes are compared again after the read.
TEST_F(SaveFileTest, MissingOrEmptyFileGivesFalseSilentlyAndStays) {
    LogCapture log;
    std::shared_ptr<Vantrel::BaseData> read;
    EXPECT_FALSE(Read(read));
    for (const char* bytes : {"", "\xEF\xBB\xBF"}) {
        WriteFile(FilePath(), bytes);
        EXPECT_FALSE(Read(read));
        EXPECT_EQ(ReadFile(FilePath()), bytes);
    }
    EXPECT_EQ(read, nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFileTest, UnreadableFileIsLoggedAndKeptAside) {
    // The right IV with a different key, so the key alone makes this file unreadable.
    const std::string otherKeyFile = [] {
        const std::string json = kSampleJson;
        return Vantrel::Encrypt::AesStr(json, "otherkeytext", SaveSetting::m_AESIvValue);
    }();
    // The damage reaches different stages of the read. The truncated text still decodes, but 40
    // Base64 characters give 30 bytes, which is no whole number of 16-byte blocks. The last two
    // decrypt properly and fail later: one is cut-off JSON, the other valid JSON with a text where
    // Coins needs a number.
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "this is no save"},
        {"truncated", std::string(kSampleFile).substr(0, 40)},
        {"other key", otherKeyFile},
        {"not JSON",
         Vantrel::Encrypt::AesStr("{\"Coins\":", SaveSetting::m_AESKeyValue, SaveSetting::m_AESIvValue)},
        {"member that cannot be filled",
         Vantrel::Encrypt::AesStr(R"({"Coins":"many"})", SaveSetting::m_AESKeyValue,
                                  SaveSetting::m_AESIvValue)},
    };
    for (const auto& [what, bytes] : cases) {
        // A folder for each case keeps the files set aside by earlier cases out of the count,
        // which must be exactly one.
        TestSupport::TempDir caseDir;
        LogCapture log;
        WriteFile(caseDir.Path() / "SaveTest.SampleSave.json", bytes);
        std::shared_ptr<Vantrel::BaseData> read;
        EXPECT_FALSE(Vantrel::JsonReadWithPW(read, saved, caseDir.Str(), EncryptType::AES)) << what;
        EXPECT_EQ(read, nullptr) << what;
        EXPECT_FALSE(std::filesystem::exists(caseDir.Path() / "SaveTest.SampleSave.json")) << what;
        const auto aside =
            SaveTest::FilesStartingWith(caseDir.Path(), "SaveTest.SampleSave.json.unreadable-");
        ASSERT_EQ(aside.size(), 1u) << what;
        EXPECT_EQ(ReadFile(aside[0]), bytes) << what;
        EXPECT_TRUE(log.Has(ConsoleLevel::Error, "SampleSave:unreadable save kept as ")) << what;
    }
}

// Both reads use the same folder and may fall within the same moment, so the name given to the
// kept file has to differ even then.
TEST_F(SaveFileTest, SecondUnreadableFileDoesNotReplaceTheFirstKeptAside) {
    for (const char* bytes : {"first damaged", "second damaged"}) {
        WriteFile(FilePath(), bytes);
        std::shared_ptr<Vantrel::BaseData> read;
        EXPECT_FALSE(Read(read));
    }
    EXPECT_EQ(SaveTest::FilesStartingWith(dir.Path(), "SaveTest.SampleSave.json.unreadable-").size(), 2u);
}

TEST_F(SaveFileTest, WriteCreatesAMissingFolder) {
    const std::string folder = (dir.Path() / "a" / "b").string();
    Vantrel::JsonWriteWithPW(Sample(), folder, EncryptType::AES);
    EXPECT_EQ(ReadFile(std::filesystem::path(folder) / "SaveTest.SampleSave.json"), kSampleFile);
}

// Keeps this process's files below `bytes` while alive; writes past it fail as on a full disk.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process, so it is ignored first; an oversized write then returns
    // an error instead. Lowering just the soft limit lets the destructor raise it again without
    // privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Old);
        rlimit limited = m_Old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores in reverse order: the limit goes back up before the signal regains its old
    // handling.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int);
};

// The limit is 108 + 16 = 124 bytes, enough for the sample's file but far below one with a
// 4096-letter label. The inner block ends the limit before the checks, which show that the old
// save survived and the partial .tmp file was removed.
TEST_F(SaveFileTest, WriteThatFailsBeforeTheRenameLeavesTheOldSaveWhole) {
    Vantrel::JsonWriteWithPW(Sample(), dir.Str(), EncryptType::AES);
    SampleSave bigger = Sample();
    bigger.Label.assign(4096, 'x');
    {
        FileSizeLimit limit(std::strlen(kSampleFile) + 16);
        EXPECT_THROW(Vantrel::JsonWriteWithPW(bigger, dir.Str(), EncryptType::AES), std::system_error);
    }
    EXPECT_EQ(ReadFile(FilePath()), kSampleFile);
    EXPECT_FALSE(std::filesystem::exists(TemporaryPath()));
    std::shared_ptr<Vantrel::BaseData> read;
    ASSERT_TRUE(Read(read));
    EXPECT_EQ(dynamic_cast<const SampleSave&>(*read).Label, "存档");
}

// The reader must not take the leftover for a save, and the next write must overwrite it and
// rename it away rather than stop because it exists.
TEST_F(SaveFileTest, TemporaryFileLeftByACrashIsIgnoredAndReplaced) {
    Vantrel::JsonWriteWithPW(Sample(), dir.Str(), EncryptType::AES);
    WriteFile(TemporaryPath(), "half a sa");
    std::shared_ptr<Vantrel::BaseData> read;
    ASSERT_TRUE(Read(read));
    SampleSave changed = Sample();
    changed.Coins = 6;
    Vantrel::JsonWriteWithPW(changed, dir.Str(), EncryptType::AES);
    EXPECT_FALSE(std::filesystem::exists(TemporaryPath()));
    ASSERT_TRUE(Read(read));
    EXPECT_EQ(dynamic_cast<const SampleSave&>(*read).Coins, 6);
}

TEST_F(SaveFileTest, WithoutKeyTextsNothingIsReadOrWritten) {
    Vantrel::JsonWriteWithPW(Sample(), dir.Str(), EncryptType::AES);
    LogCapture log;
    // Cleared after the first write, so a good encrypted save exists. Without a key the file can't
    // be judged, and treating it as unreadable would move a good save aside.
    SaveSetting::m_AESKeyValue.clear();
    std::shared_ptr<Vantrel::BaseData> read;
    EXPECT_FALSE(Read(read));
    SampleSave changed = Sample();
    changed.Coins = 6;
    Vantrel::JsonWriteWithPW(changed, dir.Str(), EncryptType::AES);
    EXPECT_EQ(ReadFile(FilePath()), kSampleFile) << "neither moved aside nor replaced";
    EXPECT_TRUE(log.Has(ConsoleLevel::Info, "SampleSaveWrite Failed!:"));
}

} // namespace
