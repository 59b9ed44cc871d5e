/*
 * Tests how files are found and read when a persistent folder and a zip package hold overlapping
 * names. The fixture writes both, then asks the file manager's single instance for bytes, paths,
 * listings and streams. Creating that instance opens the package, so the archive must be on disk
 * before the first call to S(). Each test ends by disposing the instance, so that the next one
 * starts with its own temporary folders.
 */
#include "services/file/FileMgr.h"
#include "services/config/TestPackage.h"
#include "services/file/FilePath.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using Vantrel::FileMgr;
namespace fs = std::filesystem;

// Keeps "no file" (nullopt) apart from "empty file" (an empty string); the read cases depend on
// the difference.
std::optional<std::string> AsText(const Vantrel::FileBytes& bytes) {
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A package archive and a persistent "Res/" folder with overlapping content.
class FileMgrTest : public testing::Test {
protected:
    FileMgrTest() : m_App(Options(m_Package)) {
        ConfigTest::TestPackage package;
        package.Add("assets/TableData/Stage.bytes", "package stage");
        package.Add("assets/TableData/Only.bytes", "package only");
        package.Add("assets/Docs/ReadMe.TXT", "read me");
        package.Add("assets/Empty.bytes", "package copy of empty");
        package.Add("assets/Folder/", "");
        package.Add("assets/a/asset_bindle_config.bin", "a");
        package.Add("assets/b/c/asset_bindle_config.bin", "bc");
        package.Add("other/asset_bindle_config.bin", "outside");
        package.Write(m_Package.Path() / "Quorvane.pkg");
        // Has the same name as a package entry but another text, so a read shows which copy won.
        ConfigTest::WriteFile(Res() / "TableData/Stage.bytes", Bytes("persistent stage"));
        // An empty persistent file still hides the package copy: the read must give zero bytes and
        // not go on to the archive.
        ConfigTest::WriteFile(Res() / "Empty.bytes", {});
        // Lies beside the archive and not in it, for the lookups that return a path on disk.
        ConfigTest::WriteFile(m_Package.Path() / "StreamingAssets/Loose.txt", Bytes("loose"));
    }
    // The body runs before the members are destroyed, so the manager is disposed while the app and
    // the package folder still exist.
    ~FileMgrTest() override { FileMgr::S().Dispose(); }

    static Engine::AppOptions Options(const TestSupport::TempDir& package) {
        Engine::AppOptions options;
        options.packageDir = package.Str();
        return options;
    }
    fs::path Res() const { return m_App.dataDir() / "Res"; }
    std::string Archive() const { return (m_Package.Path() / "Quorvane.pkg").string(); }

    // Must stay above m_App: members are built in this order, and Options reads the folder's path
    // while m_App is being made. The app is also destroyed before the folder.
    TestSupport::TempDir m_Package;
    TestSupport::HeadlessApp m_App;
};

struct ReadCase {
    const char* relativePath;
    std::optional<std::string> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.relativePath;
}

// Adds only the parameter interface, because TestWithParam would bring in a second testing::Test
// base.
class FileMgrRead : public FileMgrTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(FileMgrRead, PersistentFirstThenPackageIgnoringCase) {
    EXPECT_EQ(AsText(FileMgr::S().ReadSync(GetParam().relativePath)), GetParam().expected);
}

// "Folder/" is stored as an entry but is not a file, so it gives no bytes. The bare
// "asset_bindle_config.bin" misses because a name is taken as the path directly below "assets/",
// and the entries of that name lie deeper or outside.
INSTANTIATE_TEST_SUITE_P(
    Names, FileMgrRead,
    testing::Values(ReadCase{"TableData/Stage.bytes", "persistent stage"},
                    ReadCase{"TableData/Only.bytes", "package only"},
                    // The persistent folder is case-sensitive; the package is searched ignoring case.
                    ReadCase{"tabledata/stage.bytes", "package stage"},
                    ReadCase{"docs/readme.txt", "read me"}, ReadCase{"Empty.bytes", ""},
                    ReadCase{"Missing.bytes", std::nullopt}, ReadCase{"Folder/", std::nullopt},
                    ReadCase{"asset_bindle_config.bin", std::nullopt}));

TEST_F(FileMgrTest, ExistenceAndExactCaseInThePackage) {
    FileMgr& files = FileMgr::S();
    EXPECT_TRUE(files.FileExists("TableData/Stage.bytes"));
    EXPECT_TRUE(files.FileExists("DOCS/README.txt"));
    EXPECT_FALSE(files.FileExists("Nothing.txt"));
    // This lookup compares the exact case, unlike FileExists, which has just found the same entry
    // as "DOCS/README.txt".
    EXPECT_TRUE(files.FindResInAppInternal("Docs/ReadMe.TXT"));
    EXPECT_FALSE(files.FindResInAppInternal("docs/readme.txt"));
    // Goes straight to the package, past the persistent copy that ReadSync would prefer.
    EXPECT_EQ(AsText(files.ReadDataInAndriodApk("TableData/Stage.bytes")), "package stage");
    // Looks in folders alone, so a file that only the package holds is not found.
    EXPECT_EQ(AsText(files.ReadSyncExtenal("TableData/Only.bytes")), std::nullopt);
}

TEST_F(FileMgrTest, ExternalPathsJoinWithADoubleSlash) {
    FileMgr& files = FileMgr::S();
    // Compared as plain text, so both slashes have to be there; a path comparison could hide one.
    EXPECT_EQ(files.FindFilePathInExteral("TableData/Stage.bytes"),
              Res().string() + "//TableData/Stage.bytes");
    // A miss is an empty string here, while FindFilePathInternal reports it as nullopt, so callers
    // need a different check for each.
    EXPECT_EQ(files.FindFilePathInExteral("TableData/Only.bytes"), "");
    EXPECT_EQ(files.FindFilePathInternal("Loose.txt"),
              (m_Package.Path() / "StreamingAssets").string() + "/Loose.txt");
    EXPECT_EQ(files.FindFilePathInternal("Missing.txt"), std::nullopt);
    EXPECT_EQ(files.FindFilePath("Loose.txt"), files.FindFilePathInternal("Loose.txt"));
}

TEST_F(FileMgrTest, AddedSearchFolderComesAfterTheFirst) {
    TestSupport::TempDir extra;
    ConfigTest::WriteFile(extra.Path() / "TableData/Only.bytes", Bytes("extra"));
    ConfigTest::WriteFile(extra.Path() / "TableData/Stage.bytes", Bytes("extra stage"));
    // The added folder is searched after "Res/" but before the package: Only.bytes now comes from
    // it although the package has that name too, while Stage.bytes still comes from "Res/".
    FileMgr::S().AddSearchPath(extra.Str() + "/");
    EXPECT_EQ(AsText(FileMgr::S().ReadSync("TableData/Only.bytes")), "extra");
    EXPECT_EQ(AsText(FileMgr::S().ReadSync("TableData/Stage.bytes")), "persistent stage");
}

TEST_F(FileMgrTest, ListsEveryArchiveFileEndingWithAName) {
    std::vector<std::string> found;
    FileMgr::S().GetFileInInner("asset_bindle_config.bin", found);
    // Names are matched by their ending over the whole archive, so the entry outside "assets/" is
    // listed as well. In each result "/!/" separates the archive's path from the entry name.
    EXPECT_THAT(found, testing::ElementsAre(Archive() + "/!/assets/a/asset_bindle_config.bin",
                                            Archive() + "/!/assets/b/c/asset_bindle_config.bin",
                                            Archive() + "/!/other/asset_bindle_config.bin"));
}

// A null stream becomes nullopt, so a failed open differs from an empty file. The stream is owned
// here and closes on return.
std::optional<std::string> ReadStream(std::unique_ptr<std::istream> stream) {
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
}

TEST_F(FileMgrTest, OpensStreamsOnArchiveEntriesAndFiles) {
    FileMgr& files = FileMgr::S();
    EXPECT_EQ(ReadStream(files.OpenReadStream(Archive() + "/!/assets/a/asset_bindle_config.bin")), "a");
    // The entry is stored as "assets/Docs/ReadMe.TXT"; opening a stream ignores case as ReadSync
    // does.
    EXPECT_EQ(ReadStream(files.OpenReadStream(Archive() + "/!/assets/docs/README.txt")), "read me");
    // The listing gives this path, but only entries below "assets/" can be opened.
    EXPECT_EQ(ReadStream(files.OpenReadStream(Archive() + "/!/other/asset_bindle_config.bin")), std::nullopt);
    EXPECT_EQ(ReadStream(files.OpenReadStream(Archive() + "/!/assets/missing.bin")), std::nullopt);
    // Without "/!/" the text is taken as an ordinary path on disk.
    EXPECT_EQ(ReadStream(files.OpenReadStream((Res() / "TableData/Stage.bytes").string())),
              "persistent stage");
    EXPECT_EQ(ReadStream(files.OpenReadStream((Res() / "Missing").string())), std::nullopt);
    EXPECT_EQ(ReadStream(files.OpenReadStream("")), std::nullopt);
}

TEST_F(FileMgrTest, ReadsWholeFilesByAbsolutePath) {
    const std::string stage = (Res() / "TableData/Stage.bytes").string();
    EXPECT_EQ(AsText(FileMgr::ReadSyncByAbsoluteFilePath(stage)), "persistent stage");
    EXPECT_EQ(FileMgr::ReadSyncByAbsoluteFilePath(stage + ".missing"), std::nullopt);
    EXPECT_EQ(FileMgr::ReadFile(stage), Bytes("persistent stage"));
    // The same missing file gives nullopt from ReadSyncByAbsoluteFilePath but an exception from
    // ReadFile.
    EXPECT_THROW(FileMgr::ReadFile(stage + ".missing"), std::runtime_error);
}

struct BrokenPackage {
    const char* name;
    std::optional<std::string> content; // none: no package file
};

void PrintTo(const BrokenPackage& c, std::ostream* os) {
    *os << c.name;
}

class FileMgrPackage : public testing::TestWithParam<BrokenPackage> {};

// Without a readable package the manager cannot be made; once the package is there, the next read works.
TEST_P(FileMgrPackage, UnreadablePackageFailsCreationWithoutKeepingAnInstance) {
    TestSupport::TempDir package;
    Engine::AppOptions options;
    options.packageDir = package.Str();
    TestSupport::HeadlessApp app(options);
    if (GetParam().content)
        ConfigTest::WriteFile(package.Path() / "Quorvane.pkg", Bytes(*GetParam().content));
    // The failed creation must leave nothing behind. A half-made instance would be returned by the
    // S() call below, which would then never open the archive written in between.
    EXPECT_THROW(FileMgr::S(), std::runtime_error);

    ConfigTest::TestPackage good;
    good.Add("assets/x.txt", "x");
    good.Write(package.Path() / "Quorvane.pkg");
    EXPECT_EQ(AsText(FileMgr::S().ReadSync("x.txt")), "x");
    // There is no fixture destructor to do this here, and an instance left alive would carry over
    // into the next test.
    FileMgr::S().Dispose();
}

INSTANTIATE_TEST_SUITE_P(Packages, FileMgrPackage,
                         testing::Values(BrokenPackage{"Missing", std::nullopt},
                                         BrokenPackage{"NotAZip", "this is not a zip archive"},
                                         BrokenPackage{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileMgrPackagePath, DataPathFileIsTheArchiveItself) {
    TestSupport::TempDir package;
    ConfigTest::TestPackage archive;
    archive.Add("assets/y.txt", "y");
    archive.Write(package.Path() / "Game.zip");
    Engine::AppOptions options;
    // The archive has a name of its own and packageDir is not set, so the read below can succeed
    // only through this path.
    options.dataPath = (package.Path() / "Game.zip").string();
    TestSupport::HeadlessApp app(options);
    EXPECT_EQ(FileMgr::PackageArchivePath(), options.dataPath);
    EXPECT_EQ(AsText(FileMgr::S().ReadSync("y.txt")), "y");
    FileMgr::S().Dispose();
}

} // namespace
