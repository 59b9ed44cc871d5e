/*
 * Checks opening, listing, reading and extracting zip archives, then the helpers that judge and
 * split asset names. The archives are written to temporary folders by WriteZip and opened from
 * disk or from memory, and one helper alters the stored sizes so that headers and data disagree.
 * Failures are expected as an empty result with a filled reason string, so most failure tests
 * check both.
 */
#include "engine/assets/ZipArchive.h"
#include "ZipTestUtil.h"
#include "engine/assets/AssetName.h"
#include "support/AllocationMeter.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Engine;
using AssetTests::WriteZip;

namespace {

std::string Text(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = (dir.Path() / "package.zip").string();
        // Order matters here: tests address entries by index, and the two Stage entries differ
        // only in case. Their contents differ, so a lookup shows which of them answered.
        WriteZip(path, {{"assets/", ""},
                        {"assets/TableData/Stage.bytes", "stage-en"},
                        {"assets/tabledata/stage.bytes", "second-copy"},
                        {"assets/Empty.txt", ""},
                        {"other/Outside.txt", "outside"}});
        archive = ZipArchive::OpenFile(path, &error);
        ASSERT_TRUE(archive) << error;
    }

    // Declared first, so it outlives the archive opened from a file inside it.
    TestSupport::TempDir dir;
    std::string path;
    std::string error;
    std::unique_ptr<ZipArchive> archive;
};

TEST_F(ZipArchiveTest, ListsEntriesInDirectoryOrderWithKindAndSize) {
    const auto& entries = archive->Entries();
    ASSERT_EQ(entries.size(), 5u);
    // WriteZip hands libzip the folder name without its slash, yet the listed name ends with one.
    EXPECT_EQ(entries[0].name, "assets/");
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, "assets/TableData/Stage.bytes");
    EXPECT_FALSE(entries[1].isDirectory);
    // "stage-en" is 8 bytes long, the size of the content and not of its packed form.
    EXPECT_EQ(entries[1].size, 8u);
    EXPECT_EQ(archive->Path(), path);
}

TEST_F(ZipArchiveTest, LooksEntriesUpWithAndWithoutCase) {
    struct Case {
        const char* name;
        ZipCase mode;
        const char* expected;
    } cases[] = {
        {"assets/TableData/Stage.bytes", ZipCase::Sensitive, "stage-en"},
        {"assets/tabledata/stage.bytes", ZipCase::Sensitive, "second-copy"},
        {"ASSETS/TABLEDATA/STAGE.BYTES", ZipCase::Sensitive, "<none>"},
        // ignoring case, the first entry in directory order answers
        {"ASSETS/TABLEDATA/STAGE.BYTES", ZipCase::Insensitive, "stage-en"},
        {"assets/tabledata/stage.bytes", ZipCase::Insensitive, "stage-en"},
        {"assets/Empty.txt", ZipCase::Sensitive, ""},
        {"assets/Missing.txt", ZipCase::Insensitive, "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(archive->Read(c.name, c.mode)), c.expected) << c.name;
}

TEST_F(ZipArchiveTest, ReadOutOfRangeGivesNothing) {
    std::string why;
    // The fixture's entries have indices 0 to 4, so 99 lies past the end.
    EXPECT_FALSE(archive->Read(99, &why));
    EXPECT_FALSE(why.empty());
}

TEST(ZipArchiveOpen, MissingOrCorruptFileGivesNullWithAReason) {
    TestSupport::TempDir dir;
    std::string notZip = (dir.Path() / "bad.zip").string();
    std::ofstream(notZip) << "this is not a zip archive";
    for (const std::string& path : {notZip, (dir.Path() / "missing.zip").string()}) {
        std::string error;
        EXPECT_FALSE(ZipArchive::OpenFile(path, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    std::string error;
    // These four bytes are the signature of a central directory entry with nothing behind it, so
    // looking at the leading letters alone would not reject them.
    EXPECT_FALSE(ZipArchive::OpenMemory({'P', 'K', 1, 2}, &error));
    EXPECT_FALSE(error.empty());
}

TEST(ZipArchiveOpen, OpensAnArchiveHeldInMemory) {
    TestSupport::TempDir dir;
    std::string path = (dir.Path() / "m.zip").string();
    WriteZip(path, {{"a.txt", "alpha"}});
    auto bytes = AssetTests::ReadFileBytes(path);
    auto archive = ZipArchive::OpenMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(archive);
    // An archive opened from bytes has no file behind it and reports an empty path.
    EXPECT_EQ(archive->Path(), "");
    EXPECT_EQ(Text(archive->Read("a.txt")), "alpha");
}

// The bytes of a one-entry archive whose entry claims `declared` uncompressed bytes in both of its headers.
std::vector<uint8_t> LyingArchive(const std::string& content, uint32_t declared) {
    // The folder is needed only until the bytes are read back; what is returned no longer depends
    // on the file.
    TestSupport::TempDir dir;
    const std::string path = (dir.Path() / "lying.zip").string();
    WriteZip(path, {{"a.bin", content}});
    const auto file = AssetTests::ReadFileBytes(path);
    std::vector<uint8_t> bytes(file.begin(), file.end());
    // Looks for a little-endian signature and overwrites the four-byte field `sizeAt` bytes after
    // its start, low byte first: 1000 is stored as E8 03 00 00. The loop bound keeps the whole
    // field inside the buffer. Each match is patched, so `content` must not contain a signature
    // itself.
    const auto patch = [&](uint32_t signature, size_t sizeAt) {
        for (size_t i = 0; i + sizeAt + 4 <= bytes.size(); ++i) {
            uint32_t found = 0;
            for (size_t k = 0; k < 4; ++k)
                found |= static_cast<uint32_t>(bytes[i + k]) << (8 * k);
            if (found != signature) continue;
            for (size_t k = 0; k < 4; ++k)
                bytes[i + sizeAt + k] = static_cast<uint8_t>(declared >> (8 * k));
        }
    };
    // Both headers get the same value, so they agree with each other and only the data contradicts
    // them.
    patch(0x04034b50, 22); // local file header
    patch(0x02014b50, 24); // central directory entry
    return bytes;
}

// The content is 1000 bytes. 0x80000000 is 2 GiB and is turned down by the entry limit; 200u << 20
// is 200 MiB, which passes that limit and fails because the data ends early; 10 fails because the
// data goes on. The reason text tells the limit from the mismatch.
TEST(ZipArchiveRead, AnEntryIsReadAsFarAsItsDataGoesWithinTheMaximum) {
    const std::string content(1000, 'z');
    const struct {
        const char* what;
        uint32_t declared;
        const char* reason;
    } cases[] = {
        {"more than an entry may hold", 0x80000000u, "an entry may hold"},
        {"more than it holds", 200u << 20, "bytes it declares"},
        {"less than it holds", 10, "bytes it declares"},
    };
    for (const auto& c : cases) {
        auto archive = ZipArchive::OpenMemory(LyingArchive(content, c.declared));
        ASSERT_TRUE(archive) << c.what;
        // Opening succeeds and lists the declared size as it stands; the mismatch comes out only
        // when the entry is read.
        ASSERT_EQ(archive->Entries()[0].size, c.declared) << c.what;
        std::string error;
        std::optional<std::vector<uint8_t>> read;
        // The read runs inside the measured call, so its buffers count towards the peak. Staying
        // under 1 MiB while 200 MiB are declared shows that the header does not set the
        // allocation.
        const size_t peak = TestSupport::AllocationMeter::PeakOf([&] { read = archive->Read(0, &error); });
        EXPECT_FALSE(read) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // Where allocations cannot be measured, only the memory check is left out.
        if (TestSupport::AllocationMeter::available()) {
            EXPECT_LT(peak, 1u << 20) << c.what << ": memory follows the data, not the declared size";
        }
    }
    // Patching in the true size changes nothing, which shows that the failures above come from the
    // wrong sizes and not from the patching.
    auto honest = ZipArchive::OpenMemory(LyingArchive(content, 1000));
    ASSERT_TRUE(honest);
    EXPECT_EQ(Text(honest->Read(0)), content);
}

TEST(ZipArchiveExtract, WritesFilesAndFoldersAndReportsProgress) {
    TestSupport::TempDir dir;
    std::string path = (dir.Path() / "x.zip").string();
    WriteZip(path, {{"empty/", ""}, {"a/b.txt", "bee"}, {"c.txt", std::string(100000, 'c')}});
    std::filesystem::create_directories(dir.Path() / "out");
    // A shorter file is already in place, so the size check below also shows that extraction
    // replaces existing files.
    std::ofstream(dir.Path() / "out" / "c.txt") << "old";
    auto archive = ZipArchive::OpenFile(path);
    ASSERT_TRUE(archive);
    std::vector<std::string> done;
    uint64_t lastProcessed = 0, lastTotal = 0;
    ZipExtractProgress progress{[&](const std::string& name) { done.push_back(name); },
                                [&](uint64_t processed, uint64_t total) {
                                    lastProcessed = processed;
                                    lastTotal = total;
                                }};
    ASSERT_TRUE(archive->ExtractAll((dir.Path() / "out").string(), progress));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "out" / "empty"));
    EXPECT_EQ(Text(ZipArchive::OpenFile(path)->Read("a/b.txt")), "bee");
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "out" / "c.txt"), 100000u);
    // Folder entries are created but not reported by name.
    EXPECT_EQ(done, (std::vector<std::string>{"a/b.txt", "c.txt"}));
    // The byte counts belong to the entry being written: over the whole archive the total would be
    // 100003, with the 3 bytes of a/b.txt.
    EXPECT_EQ(lastProcessed, 100000u);
    EXPECT_EQ(lastTotal, 100000u);
}

TEST(ZipArchiveExtract, RefusesEntriesThatLeaveTheFolder) {
    TestSupport::TempDir dir;
    std::string path = (dir.Path() / "evil.zip").string();
    // The harmless entry comes first, so its absence afterwards shows that names are checked
    // before anything is written.
    WriteZip(path, {{"fine.txt", "ok"}, {"../escaped.txt", "bad"}});
    auto archive = ZipArchive::OpenFile(path);
    ASSERT_TRUE(archive);
    std::string error;
    EXPECT_FALSE(archive->ExtractAll((dir.Path() / "out").string(), {}, &error));
    EXPECT_NE(error.find("../escaped.txt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out" / "fine.txt"));
}

// Only a whole ".." component is refused, so "a..b/c" passes while "a/.." fails even though it
// stays inside the folder. Backslashes count as separators, and a leading separator or drive
// letter makes a name absolute.
TEST(AssetName, SafeRelativeNames) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"Config/SDKConfig", true},
        {"a..b/c", true},
        {"HotFix_Quorvane.dll", true},
        {"", false},
        {"/etc/passwd", false},
        {"\\share\\x", false},
        {"C:/x", false},
        {"../x", false},
        {"a/../../x", false},
        {"a\\..\\x", false},
        {"a/..", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSafeRelativeName(c.name), c.safe) << c.name;
}

// Only the last dot of the last path component starts an extension, and a leading dot does not.
// The extension is lowercased while the stem keeps its case, so stem plus extension need not give
// back the name.
TEST(AssetName, ExtensionsAndStems) {
    struct Case {
        const char* name;
        const char* stem;
        const char* ext;
    } cases[] = {
        {"a/b.PNG", "a/b", ".png"},
        {"HotFix_Quorvane.dll.bytes", "HotFix_Quorvane.dll", ".bytes"},
        {"dir.v2/file", "dir.v2/file", ""},
        {".hidden", ".hidden", ""},
        {"plain", "plain", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripExtension(c.name), c.stem) << c.name;
        EXPECT_EQ(ExtensionOf(c.name), c.ext) << c.name;
    }
}

} // namespace
