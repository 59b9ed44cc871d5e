/*
 * Tests how names are cut out of paths, which folders the app reports, and how files, folders and
 * bundle names are found below them. The cutting functions work on text alone and run without an
 * app. The folder tests need a headless app, whose temporary data and package directories form the
 * start of the expected paths.
 */
#include "services/file/PathHelper.h"
#include "services/config/TestPackage.h"
#include "services/file/FilePath.h"
#include "services/file/ProjectPathConfig.h"
#include "support/HeadlessApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Vantrel::FilePath;
using Vantrel::PathHelper;

// nullopt stands for a null path, which both functions must hand back as null and not as an empty
// string.
struct NameCase {
    std::optional<std::string> path;
    std::optional<std::string> withoutSuffix;
    std::optional<std::string> assetName;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.path.value_or("null");
}

class PathHelperNames : public testing::TestWithParam<NameCase> {};

// The first function drops the last slash and what follows it; the second gives the last part of
// what is left. "ui/panels/Shop" becomes "ui/panels" and then "panels".
TEST_P(PathHelperNames, CutAtTheLastSlash) {
    EXPECT_EQ(PathHelper::FileNameWithoutSuffix(GetParam().path), GetParam().withoutSuffix);
    EXPECT_EQ(PathHelper::FullAssetPath2Name(GetParam().path), GetParam().assetName);
}

// Without a slash the whole text comes back. A slash at the very start is no place to cut either,
// so "/Shop" stays whole.
INSTANTIATE_TEST_SUITE_P(Paths, PathHelperNames,
                         testing::Values(NameCase{std::nullopt, std::nullopt, std::nullopt},
                                         NameCase{"LoadingPanel", "LoadingPanel", "LoadingPanel"},
                                         NameCase{"ui/panels/Shop", "ui/panels", "panels"},
                                         NameCase{"/Shop", "/Shop", "/Shop"}, NameCase{"a/b", "a", "a"},
                                         NameCase{"", "", ""}));

struct ParentCase {
    std::string dir;
    // How many parts to cut from the end; zero or less cuts nothing.
    int floor;
    std::string expected;
};

void PrintTo(const ParentCase& c, std::ostream* os) {
    *os << c.dir << " " << c.floor;
}

class FilePathParent : public testing::TestWithParam<ParentCase> {};

TEST_P(FilePathParent, CutsFloorTimes) {
    EXPECT_EQ(FilePath::GetParentDir(GetParam().dir, GetParam().floor), GetParam().expected);
}

// "a/b/c" with 2 goes to "a/b" and then "a"; with 5 it stops at "a", as no slash is left. Here a
// leading slash does count, so "/x" cut once leaves an empty text.
INSTANTIATE_TEST_SUITE_P(Dirs, FilePathParent,
                         testing::Values(ParentCase{"a/b/c", 2, "a"}, ParentCase{"a/b/c", 0, "a/b/c"},
                                         ParentCase{"a/b/c", -1, "a/b/c"}, ParentCase{"a/b/c", 1, "a/b"},
                                         ParentCase{"a/b/c", 5, "a"}, ParentCase{"/x", 1, ""}));

class FilePathFolders : public testing::Test {
protected:
    static Engine::AppOptions Options(const TestSupport::TempDir& package) {
        Engine::AppOptions options;
        options.packageDir = package.Str();
        return options;
    }
    // Declared before m_App, whose initializer reads this folder's path.
    TestSupport::TempDir m_Package;
    TestSupport::HeadlessApp m_App{Options(m_Package)};
};

TEST_F(FilePathFolders, PlatformFoldersWithTrailingSlashes) {
    const std::string persistent = m_App.dataDir().string() + "/";
    EXPECT_EQ(FilePath::persistentDataPath(), persistent);
    EXPECT_EQ(FilePath::streamingAssetsPath(), m_Package.Str() + "/StreamingAssets/");
    EXPECT_EQ(FilePath::persistentDataPath4Res(), persistent + "Res/");
    EXPECT_EQ(FilePath::persistentDownloadCachePath(), persistent + "Download/");
    EXPECT_EQ(FilePath::persistentDataPath4Photo(), persistent + "Photos\\");
    // The folders must exist once their paths have been handed out, so these checks follow the
    // calls above.
    EXPECT_TRUE(std::filesystem::is_directory(persistent + "Res"));
    EXPECT_TRUE(std::filesystem::is_directory(persistent + "Download"));
    EXPECT_EQ(FilePath::GetPersistentPath("Shots/"), persistent + "Shots/");
    EXPECT_TRUE(std::filesystem::is_directory(persistent + "Shots"));
}

TEST_F(FilePathFolders, ResourcePathPrefersThePersistentCopy) {
    ConfigTest::WriteFile(m_App.dataDir() / "Res/a.txt", {'a'});
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("a.txt"),
              FilePath::persistentDataPath4Res() + "a.txt");
    // b.txt exists in neither place: the streaming path is the fallback and is returned without
    // the file being there.
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("b.txt"), FilePath::streamingAssetsPath() + "b.txt");
}

TEST_F(FilePathFolders, FindsFilesAndFoldersDepthFirst) {
    // In this tree "target" names two files and one folder, so each search has to tell the two
    // kinds apart. One of the files lies inside the folder of the same name, so a match must not
    // end the descent.
    const auto root = m_App.dataDir() / "tree";
    ConfigTest::WriteFile(root / "x/target", {});
    ConfigTest::WriteFile(root / "target/target", {});
    ConfigTest::WriteFile(root / "target/inner/other", {});
    std::vector<std::string> files;
    FilePath::GetFileInFolder(root.string(), "target", &files);
    // Directory listings come in no fixed order, so only the set of paths is compared.
    EXPECT_THAT(files, testing::UnorderedElementsAre((root / "x/target").string(),
                                                     (root / "target/target").string()));
    std::vector<std::string> folders;
    FilePath::GetFolderInFolder(root.string(), "target", &folders);
    EXPECT_THAT(folders, testing::ElementsAre((root / "target").string()));
    // A null list must be tolerated; the test passes if the call returns.
    FilePath::GetFileInFolder(root.string(), "target", nullptr);
}

TEST_F(FilePathFolders, BundleNameIsThePathBelowTheExportFolder) {
    const std::string root = Vantrel::ProjectPathConfig::absExportRootFolder();
    EXPECT_EQ(root, m_Package.Str() + "/StreamingAssets/AssetBundles/");
    std::string windows = root + "ui\\panels.ab";
    EXPECT_EQ(PathHelper::AssetBundlePath2ABName(root + "stage/1_1.ab"), "stage/1_1.ab");
    // Backslashes below the export folder come out as forward slashes, so both spellings give the
    // same bundle name.
    EXPECT_EQ(PathHelper::AssetBundlePath2ABName(windows), "ui/panels.ab");
    // A path outside the export folder comes back unchanged.
    EXPECT_EQ(PathHelper::AssetBundlePath2ABName("elsewhere/x.ab"), "elsewhere/x.ab");
}

} // namespace
