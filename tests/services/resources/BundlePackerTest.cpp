/*
 * Runs the built packer program as a child process on a temporary content folder and checks what
 * it leaves on disk. Each test writes source files and a bundles.json, calls Pack(), then reads
 * either the output folder or the captured error text. The success test reopens the bundles, the
 * binary table and the package archive with the engine's own readers, so writer and readers are
 * checked against each other. The parameterised test feeds one broken manifest per case and looks
 * for a fragment of the expected message.
 */
#include "engine/assets/ZipArchive.h"
#include "services/config/TestPackage.h"
#include "services/resources/AssetDataPackage.h"
#include "services/resources/UtilitySerializeBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Vantrel::AssetDataPackage;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a missing output shows up as a failed comparison and not as an exception.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The content build run on a content folder of its own (the real tables, plus what a test adds).
class BundlePacker : public testing::Test {
protected:
    // The content folder has to exist before the copy, because fs::copy makes the target folder
    // itself but not its missing parents.
    BundlePacker() {
        fs::create_directories(content());
        fs::copy(fs::path(QUORVANE_SOURCE_DIR) / "content" / "tables", content() / "tables",
                 fs::copy_options::recursive);
    }

    fs::path content() const { return dir.Path() / "content"; }
    fs::path package() const { return dir.Path() / "package"; }
    void Write(const std::string& relative, const std::string& text) const {
        ConfigTest::WriteFile(content() / relative, Bytes(text));
    }

    // The packer's exit status; its error output is kept in `errors`.
    int Pack() {
        const fs::path packer = fs::path(QUORVANE_BINARY_DIR) / "content" / "quorvane-pack";
        const fs::path log = dir.Path() / "pack.log";
        // The paths are quoted so that folders with spaces survive the shell. The 2>&1 must stay
        // after the redirect to the log: the other way round, error output would miss the log and
        // `errors` would lack the messages.
        const std::string command = "\"" + packer.string() + "\" --content \"" + content().string() +
                                    "\" --out \"" + package().string() + "\" >\"" + log.string() + "\" 2>&1";
        // The form of a non-zero status depends on the platform, so the tests compare it with 0
        // and nothing else. The call waits for the packer to end, which is why the log can be read
        // right after it.
        const int status = std::system(command.c_str());
        errors = ReadText(log);
        return status;
    }

    TestSupport::TempDir dir;
    std::string errors;
};

TEST_F(BundlePacker, WritesBundlesTablesAndResources) {
    Write("art/x.txt", "alpha");
    Write("art/x.png", "companion");
    Write("art/one.bytes", "1");
    Write("art/two.bytes", "2");
    // Sits beside two.bytes to show that the *.bytes pattern goes by extension. It still gets
    // packed, because the bundle "solo" names it directly.
    Write("art/two.txt", "not matched");
    Write("art/SDK.json", "{}");
    // No manifest entry mentions this file; being under content/resources is enough for it to
    // reach the package's Resources folder.
    Write("resources/Config/Plain.json", "[]");
    Write("art/bundles.json", R"({
      "bundles": [
        {"name": "t/a", "assets": [{"name": "Alpha", "file": "x.txt", "with": ["x.png"]}]},
        {"name": "t/b", "depends": ["t/a"], "assets": [{"files": "*.bytes"}]},
        {"name": "solo", "assets": [{"name": "Solo", "file": "two.txt"}]}
      ],
      "resources": [{"name": "Config/SDKConfig", "file": "SDK.json"}]})");
    ASSERT_EQ(Pack(), 0) << errors;

    const fs::path bundles = package() / "StreamingAssets" / "AssetBundles";
    const auto a = Engine::ZipArchive::OpenFile((bundles / "t" / "a").string());
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Entries().size(), 2u);
    // A named asset takes its manifest name plus the extension of its file, so x.txt is stored as
    // Alpha.txt. A "with" companion keeps its own file name.
    EXPECT_EQ(a->Entries()[0].name, "Alpha.txt");
    EXPECT_EQ(a->Entries()[1].name, "x.png");
    const auto b = Engine::ZipArchive::OpenFile((bundles / "t" / "b").string());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Entries().size(), 2u);
    EXPECT_TRUE(fs::is_regular_file(bundles / "solo"));

    // The first part of a bundle name chooses the table: t/a and t/b share the table "t", while
    // "solo", having no slash, gets a table of its own.
    const fs::path table = package() / "StreamingAssets" / "AssetTables" / "t" / "asset_bindle_config.bin";
    const std::any root = Vantrel::Utility::Serialize::DeserializeBinary(table.string());
    // The pointer form of any_cast gives null for another type instead of throwing. The result
    // points into `root`, which must therefore live as long as `data` is used.
    const auto* data = std::any_cast<AssetDataPackage::SerializeData>(&root);
    ASSERT_NE(data, nullptr);
    const AssetDataPackage loaded(*data, table.string());
    EXPECT_EQ(loaded.key(), "t");
    ASSERT_EQ(loaded.abUnitList().size(), 2u);
    EXPECT_EQ(loaded.abUnitList()[1]->abDepends, Vantrel::StringArray(std::vector<std::string>{"t/a"}));
    ASSERT_NE(loaded.GetAssetData("alpha"), nullptr);
    // The table records the name in lower case although the manifest and the bundle entry say
    // "Alpha".
    EXPECT_EQ(loaded.GetAssetData("alpha")->AssetName(), "alpha");
    EXPECT_EQ(loaded.GetAssetData("alpha")->OwnerBundleName(), "t/a");
    std::string owner;
    // The owner comes back through the last argument. The asset "two" is two.bytes from t/b;
    // two.txt is recorded as Solo and does not compete for the name.
    EXPECT_TRUE(loaded.GetAssetBundleName("two", 1, owner));
    EXPECT_EQ(owner, "t/b");
    EXPECT_TRUE(fs::is_regular_file(package() / "StreamingAssets" / "AssetTables" / "solo" /
                                    "asset_bindle_config.bin"));

    // The resource is renamed by its manifest entry but keeps the source extension: SDK.json
    // becomes Config/SDKConfig.json.
    EXPECT_EQ(ReadText(package() / "Resources" / "Config" / "SDKConfig.json"), "{}");
    EXPECT_EQ(ReadText(package() / "Resources" / "Config" / "Plain.json"), "[]");
    const auto archive = Engine::ZipArchive::OpenFile((package() / "Quorvane.pkg").string());
    ASSERT_NE(archive, nullptr);
    // The archive repeats the StreamingAssets tree under the prefix "assets/".
    EXPECT_TRUE(archive->Find("assets/AssetTables/t/asset_bindle_config.bin"));
    EXPECT_TRUE(archive->Find("assets/AssetBundles/t/a"));
}

struct ManifestFault {
    const char* what;
    // An owned string, since one case joins its text at run time.
    std::string manifest;
    const char* message;
};

// GoogleTest finds this through the parameter's namespace, so it must stay in the same one as the
// type.
void PrintTo(const ManifestFault& c, std::ostream* os) {
    *os << c.what;
}

class BundleManifestFault : public BundlePacker, public testing::WithParamInterface<ManifestFault> {};

TEST_P(BundleManifestFault, StopsTheBuildWithAMessage) {
    // Both files exist for each case, so a case that names them fails for the fault it describes
    // and not for a missing file.
    Write("art/x.txt", "x");
    Write("art/y.txt", "y");
    Write("art/bundles.json", GetParam().manifest);
    EXPECT_NE(Pack(), 0);
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
}

// In "asset twice", x.txt yields the name x, which clashes with X because case is ignored. In the
// outside-folder case, ../../pack.log climbs from content/art to the temporary folder, where the
// shell has already created the log, so the file exists and its place is what gets refused. The
// 300 added letters exceed the usual 255-byte limit for one file name.
INSTANTIATE_TEST_SUITE_P(
    Faults, BundleManifestFault,
    testing::Values(
        ManifestFault{"cycle",
                      R"({"bundles": [{"name": "c/a", "depends": ["c/b"], "assets": [{"file": "x.txt"}]},
                                      {"name": "c/b", "depends": ["c/a"], "assets": [{"file": "y.txt"}]}]})",
                      "bundle dependencies loop through c/a"},
        ManifestFault{
            "unknown dependency",
            R"({"bundles": [{"name": "c/a", "depends": ["c/none"], "assets": [{"file": "x.txt"}]}]})",
            "depends on unknown c/none"},
        ManifestFault{"asset twice",
                      R"({"bundles": [{"name": "c/a", "assets": [{"file": "x.txt"}]},
                                      {"name": "c/b", "assets": [{"name": "X", "file": "y.txt"}]}]})",
                      "asset X of bundle c/b is also in bundle c/a"},
        ManifestFault{"bundle twice",
                      R"({"bundles": [{"name": "c/a", "assets": [{"file": "x.txt"}]},
                                      {"name": "c/a", "assets": [{"file": "y.txt"}]}]})",
                      "bundle c/a is declared twice"},
        ManifestFault{"outside the content folder",
                      R"({"bundles": [{"name": "c/a", "assets": [{"file": "../../pack.log"}]}]})",
                      "lies outside the content folder"},
        ManifestFault{"missing file", R"({"bundles": [{"name": "c/a", "assets": [{"file": "z.txt"}]}]})",
                      "z.txt is not a file"},
        ManifestFault{"no match", R"({"bundles": [{"name": "c/a", "assets": [{"files": "*.wav"}]}]})",
                      "*.wav matches no file"},
        ManifestFault{"upper-case bundle", R"({"bundles": [{"name": "C/A", "assets": [{"file": "x.txt"}]}]})",
                      "a bundle name is a lower-case relative path"},
        ManifestFault{"unknown entry", R"({"bundle": []})", "unknown entry \"bundle\""},
        ManifestFault{"not json", "{", "bundles.json"},
        ManifestFault{"number out of range", R"({"bundles": 1e999})", "number overflow"},
        ManifestFault{"file name too long for the system",
                      R"({"bundles": [{"name": "c/a", "assets": [{"file": "x)" + std::string(300, 'x') +
                          R"("}]}]})",
                      "File name too long"}));

} // namespace
