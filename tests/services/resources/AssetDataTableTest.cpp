/*
 * Tests the table that maps assets to bundles and bundles to their dependencies, from start-up
 * loading through to export. Loading tests queue table files in a test app, start it, and then
 * query the shared table; start-up does the reading, so the files must be added first. Export
 * tests fill the same shared table by hand, save it, and read the file back on its own. The
 * remaining tests cover how package keys derive from bundle names, and what the binary file
 * helpers return and log when they fail.
 */
#include "services/resources/AssetDataTable.h"

#include "services/file/ProjectPathConfig.h"
#include "services/resources/BinaryGraph.h"
#include "services/resources/ResTestApp.h"
#include "services/resources/UtilitySerializeBinary.h"
#include "support/ConsoleCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Vantrel::AssetDataPackage;
using Vantrel::AssetDataTable;
using Vantrel::StringArray;
namespace Serialize = Vantrel::Utility::Serialize;
namespace fs = std::filesystem;

AssetDataTable& Table() {
    return AssetDataTable::S();
}

// Asset tables read at start-up from the package archive, in archive order (entries sorted by name).
class AssetTableLoad : public testing::Test {
protected:
    ResTest::ResTestApp app;
};

// Package "first" stays at the front of the list because "a" is read before "b", yet "shared"
// resolves to bundle_b: the later file replaces the earlier answer for that name. An asset found
// only in the earlier package keeps its own bundle.
TEST_F(AssetTableLoad, AssetInTwoPackagesAnswersFromTheOneReadLast) {
    app.AddTable("AssetBundles/a", ResTest::MakeTable("first", {{"bundle_a", {}, {"shared", "only_a"}}}));
    app.AddTable("AssetBundles/b", ResTest::MakeTable("second", {{"bundle_b", {}, {"shared"}}}));
    app.Start();

    ASSERT_EQ(Table().activePackages().size(), 2u);
    EXPECT_EQ(Table().activePackages()[0]->key(), "first");
    EXPECT_EQ(Table().GetAssetData("shared")->OwnerBundleName(), "bundle_b");
    EXPECT_EQ(Table().GetAssetBundleName("shared", 0), "bundle_b");
    EXPECT_EQ(Table().GetAssetData("only_a")->OwnerBundleName(), "bundle_a");
}

TEST_F(AssetTableLoad, NamesAreLookedUpLowerCased) {
    app.AddTable("t", ResTest::MakeTable("k", {{"stage/atlas", {}, {"stageatlas1_1"}}}));
    app.Start();

    ASSERT_NE(Table().GetAssetData("StageAtlas1_1"), nullptr);
    EXPECT_EQ(Table().GetAssetData("StageAtlas1_1")->AssetName(), "stageatlas1_1");
    // The owning bundle is found by the stored (lower-case) name only.
    EXPECT_EQ(Table().GetAssetBundleName("stageatlas1_1", 0), "stage/atlas");
    // The case of the name matters here, unlike in GetAssetData just above.
    EXPECT_EQ(Table().GetAssetBundleName("StageAtlas1_1", 0), std::nullopt);
    // The number is the bundle's index inside its package. This package holds one bundle, at index
    // 0, so 1 is past the end and yields nothing.
    EXPECT_EQ(Table().GetAssetBundleName("stageatlas1_1", 1), std::nullopt);
    EXPECT_EQ(Table().GetAssetData("missing"), nullptr);
}

// Two rules with opposite outcomes to the two-package test: here the first entry wins. "ASSET"
// matches "asset" once lower-cased, so the added record with owner "late" is ignored. File "b"
// repeats the key "same", so it is dropped whole and its asset "other" is never known.
TEST_F(AssetTableLoad, SecondFileOfAKeyAndLaterDuplicatesAreDropped) {
    AssetDataPackage::SerializeData first = ResTest::MakeTable("same", {{"b1", {}, {"asset"}}});
    first.mAssetDataArray->push_back(std::make_shared<Vantrel::AssetData>("ASSET", int16_t{1}, 7, "late"));
    app.AddTable("a", first);
    app.AddTable("b", ResTest::MakeTable("same", {{"b2", {}, {"other"}}}));
    app.Start();

    ASSERT_EQ(Table().activePackages().size(), 1u);
    EXPECT_EQ(Table().GetAssetData("asset")->OwnerBundleName(), "b1");
    EXPECT_EQ(Table().GetAssetData("other"), nullptr);
}

// The same list is reached by bundle name, by full path under the export root, and by the name of
// an asset inside the bundle.
TEST_F(AssetTableLoad, BundleDependenciesByNameOrUrl) {
    app.AddTable("t", ResTest::MakeTable("k", {{"ui/atlas", {}, {}},
                                               {"ui/panels", {"ui/atlas", "ui/fonts"}, {"mainpanel"}},
                                               {"ui/fonts", {}, {}}}));
    app.Start();

    const StringArray panels = std::vector<std::string>{"ui/atlas", "ui/fonts"};
    EXPECT_EQ(Table().GetAllDependenciesByUrl("ui/panels"), panels);
    EXPECT_EQ(
        Table().GetAllDependenciesByUrl(Vantrel::ProjectPathConfig::absExportRootFolder() + "ui/panels"),
        panels);
    EXPECT_EQ(Table().GetAllDependenciesByUrl("mainpanel"),
              panels); // an asset answers with its bundle's list
    // A known bundle without dependencies answers the same way as an unknown name, so callers
    // cannot tell the two apart from this result.
    EXPECT_EQ(Table().GetAllDependenciesByUrl("ui/atlas"), std::nullopt);
    EXPECT_EQ(Table().GetAllDependenciesByUrl("unknown"), std::nullopt);
}

TEST_F(AssetTableLoad, UnreadableFilesAreSkippedAndTheOthersLoad) {
    // Created before Start(), because the messages checked below are printed while the tables
    // load.
    TestSupport::ConsoleCapture console;
    app.AddTableBytes("a", {1, 2, 3});
    // Only the key is set, so the bundle list is absent rather than empty, which is what gets this
    // file skipped.
    AssetDataPackage::SerializeData noBundles;
    noBundles.mKey = "nobundles";
    app.AddTable("b", noBundles);
    app.AddTable("c", ResTest::MakeTable("good", {{"b", {}, {"asset"}}}));
    // A bad bundle index must not reach outside the bundle list.
    AssetDataPackage::SerializeData badIndex = ResTest::MakeTable("bad", {{"x", {}, {}}});
    // Index 99 points far beyond the single bundle of this package. The file still loads and
    // counts as active; only lookups that follow the index come back empty.
    badIndex.mAssetDataArray->push_back(std::make_shared<Vantrel::AssetData>("stray", int16_t{1}, 99, "x"));
    app.AddTable("d", badIndex);
    app.Start();

    // Of the four files, "a" and "b" are skipped while "c" and "d" load, so one unreadable file
    // does not stop those after it.
    ASSERT_EQ(Table().activePackages().size(), 2u);
    EXPECT_NE(Table().GetAssetData("asset"), nullptr);
    EXPECT_TRUE(console.Contains("Asset table graph: the data does not start with a stream header"));
    EXPECT_TRUE(console.Contains("has no bundle list; skipped"));
    EXPECT_EQ(Table().GetAllDependenciesByUrl("stray"), std::nullopt);
    EXPECT_EQ(Table().GetAssetBundleName("stray", 99), std::nullopt);
}

// An empty key means that no package key can be formed from the bundle name.
struct KeyCase {
    const char* bundle;
    std::optional<std::string> key;
};

class PackageKey : public testing::TestWithParam<KeyCase> {};

TEST_P(PackageKey, ComesFromTheBundleName) {
    EXPECT_EQ(AssetDataTable::GetPackageKeyByABName(GetParam().bundle), GetParam().key);
}

// Normally the key is the text before the first slash, so "stage/1/atlas" gives "stage". Under an
// i18res folder the language joins the key, taken either from the next folder or from the suffix
// after the underscore: "ui/i18res_zh/atlas" gives "ui-i18res-[zh]". A localized path needs a
// further part after the language, which is why "ui/i18res/en" has no key, while a bare "i18res"
// is an ordinary name.
INSTANTIATE_TEST_SUITE_P(Names, PackageKey,
                         testing::Values(KeyCase{"plain", "plain"}, KeyCase{"ui/panels", "ui"},
                                         KeyCase{"stage/1/atlas", "stage"},
                                         KeyCase{"ui/i18res/en/panels", "ui-i18res-[en]"},
                                         KeyCase{"ui/i18res_zh/atlas", "ui-i18res-[zh]"},
                                         KeyCase{"ui/i18res/en", std::nullopt},
                                         KeyCase{"ui/i18res", std::nullopt}, KeyCase{"i18res", "i18res"}));

// The export side writes what start-up reads back.
TEST(AssetTableExport, SavedPackagesLoadBack) {
    TestSupport::TempDir out;
    // AddAssetBundleMsg points this at the package that took the bundle and returns the bundle's
    // index within that package.
    AssetDataPackage* package = nullptr;
    EXPECT_EQ(Table().AddAssetBundleMsg("ui/atlas", std::nullopt, package), 0);
    ASSERT_NE(package, nullptr);
    // Index 1 is the second place in package "ui". The asset record added next carries the same 1,
    // which ties "mainpanel" to this bundle.
    EXPECT_EQ(Table().AddAssetBundleMsg("ui/panels", std::vector<std::string>{"ui/atlas"}, package), 1);
    package->AddAssetData(std::make_shared<Vantrel::AssetData>("mainpanel", int16_t{1}, 1, "ui/panels"));
    EXPECT_EQ(Table().AddAssetBundleMsg("ui/atlas", std::nullopt, package), 0)
        << "known bundles keep their index";
    // A different first folder means a different package, so counting starts again at 0.
    EXPECT_EQ(Table().AddAssetBundleMsg("stage/s1", std::nullopt, package), 0);
    // An empty name gives -1 and also clears the pointer, so a package from an earlier call is not
    // left behind.
    EXPECT_EQ(Table().AddAssetBundleMsg("", std::nullopt, package), -1);
    EXPECT_EQ(package, nullptr);
    EXPECT_EQ(Table().GetABUnit("mainpanel")->abName, "ui/panels");

    TestSupport::ConsoleCapture console;
    // Each package is written into a folder named after its key, and saving fails when that folder
    // is absent, as FailedSaveIsReported shows.
    fs::create_directories(out.Path() / "ui");
    fs::create_directories(out.Path() / "stage");
    Table().Save(out.Str() + "/");
    const std::string uiFile = out.Str() + "/ui/asset_bindle_config.bin";
    EXPECT_TRUE(console.Contains("Success Save AssetDataTable:" + uiFile));
    // Empties the shared table, so the checks that follow can only be satisfied by the file.
    Table().Reset();
    EXPECT_EQ(Table().GetABUnit("mainpanel"), nullptr);

    const std::any root = Serialize::DeserializeBinary(uiFile);
    // This pointer refers to the object held inside root, so root has to outlive it.
    const auto* data = std::any_cast<AssetDataPackage::SerializeData>(&root);
    ASSERT_NE(data, nullptr);
    const AssetDataPackage loaded(*data, uiFile);
    EXPECT_EQ(loaded.key(), "ui");
    ASSERT_EQ(loaded.abUnitList().size(), 2u);
    EXPECT_EQ(loaded.abUnitList()[1]->abDepends, StringArray(std::vector<std::string>{"ui/atlas"}));
    EXPECT_EQ(loaded.abUnitList()[0]->abDepends, std::nullopt);
    std::string bundle;
    EXPECT_TRUE(loaded.GetAssetBundleName("mainpanel", 1, bundle));
    EXPECT_EQ(bundle, "ui/panels");
    // No asset of this name was added: registering a bundle also gives the bundle a record of its
    // own, with type 0. The lookup ignores case here too.
    EXPECT_EQ(loaded.GetAssetData("UI/PANELS")->AssetType(), 0);
}

TEST(AssetTableExport, FailedSaveIsReported) {
    TestSupport::ConsoleCapture console;
    // Package "nofolder" has no matching folder in the temporary directory, so its file cannot be
    // opened and the failure is logged with the full path.
    AssetDataPackage package("nofolder");
    package.AddAssetBundleMsg("x", std::nullopt);
    TestSupport::TempDir out;
    package.Save(out.Str() + "/");
    EXPECT_TRUE(
        console.Contains("Failed Save AssetDataTable:" + out.Str() + "/nofolder/asset_bindle_config.bin"));
}

// The binary file helpers and their log lines.
class BinaryFiles : public testing::Test {
protected:
    TestSupport::TempDir dir;
    TestSupport::ConsoleCapture console;
    std::string File(const char* name) const { return (dir.Path() / name).string(); }
};

TEST_F(BinaryFiles, WritingReplacesALongerFile) {
    const std::string file = File("table.bin");
    // The temporary stream closes at the end of this statement, so all 5000 filler bytes are on
    // disk before the table is written. An exact size match afterwards shows that no filler is
    // left behind the shorter data.
    std::ofstream(file) << std::string(5000, 'x');
    const AssetDataPackage::SerializeData data = ResTest::MakeTable("k", {{"b", {}, {"a"}}});
    ASSERT_TRUE(Serialize::SerializeBinary(file, &data));
    EXPECT_EQ(fs::file_size(file), Vantrel::BinaryGraph::Write(data).size());
}

TEST_F(BinaryFiles, WritingRefusesAnEmptyPathOrNoObject) {
    const AssetDataPackage::SerializeData data;
    EXPECT_FALSE(Serialize::SerializeBinary("", &data));
    EXPECT_TRUE(console.Contains("SerializeBinary Without Valid Path."));
    EXPECT_FALSE(Serialize::SerializeBinary(File("x.bin"), nullptr));
    EXPECT_TRUE(console.Contains("SerializeBinary obj is Null."));
    // Missing folders are not created on the way; the write just reports false.
    EXPECT_FALSE(Serialize::SerializeBinary(File("missing/folder/x.bin"), &data));
}

TEST_F(BinaryFiles, ReadingLogsWhyNothingCameBack) {
    // A null stream gives an empty result and a log line, not an exception.
    EXPECT_FALSE(Serialize::DeserializeBinary(std::unique_ptr<std::istream>()).has_value());
    EXPECT_TRUE(console.Contains("DeserializeBinary Failed!"));
    // Clears the earlier output, so the next message has to come from the next call.
    console.Clear();
    EXPECT_FALSE(Serialize::DeserializeBinary(std::make_unique<std::istringstream>("junk")).has_value());
    EXPECT_TRUE(console.Contains("Asset table graph:"));

    // An explicit std::string picks the path version of the call; an empty path and a missing file
    // are logged with different messages.
    EXPECT_FALSE(Serialize::DeserializeBinary(std::string()).has_value());
    EXPECT_TRUE(console.Contains("DeserializeBinary Without Valid Path."));
    EXPECT_FALSE(Serialize::DeserializeBinary(File("none.bin")).has_value());
    EXPECT_TRUE(console.Contains("DeserializeBinary File Not Exit."));
    std::ofstream(File("junk.bin")) << "junk";
    EXPECT_FALSE(Serialize::DeserializeBinary(File("junk.bin")).has_value());
    EXPECT_TRUE(console.Contains("DeserializeBinary Failed:" + File("junk.bin")));
}

} // namespace
