// The content build packs every stage scene file as a text asset named by its stem, one bundle per stage.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that cannot be opened gives an empty text, so a search for a
// name in it fails.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StagePacking : public ::testing::Test {
protected:
    // Uses the real tables with an empty stage folder, so the stage files a test writes are the
    // only thing that varies.
    StagePacking() {
        fs::create_directories(content() / "stages");
        fs::copy(fs::path(QUORVANE_SOURCE_DIR) / "content" / "tables", content() / "tables",
                 fs::copy_options::recursive);
    }
    fs::path content() const { return dir.Path() / "content"; }
    fs::path bundles() const { return dir.Path() / "package" / "StreamingAssets" / "AssetBundles"; }
    void WriteStage(const std::string& file) const { std::ofstream(content() / "stages" / file) << "{}"; }
    // Runs the packer as its own process. The paths are quoted because they may contain spaces,
    // and both output streams go to one log, which replaces the text of the run before.
    int Pack() {
        const fs::path packer = fs::path(QUORVANE_BINARY_DIR) / "content" / "quorvane-pack";
        const fs::path log = dir.Path() / "pack.log";
        const std::string command = "\"" + packer.string() + "\" --content \"" + content().string() +
                                    "\" --out \"" + (dir.Path() / "package").string() + "\" >\"" +
                                    log.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        errors = ReadText(log);
        return status;
    }

    TestSupport::TempDir dir;
    std::string errors;
};

TEST_F(StagePacking, EachStageGetsABundleOfItsSceneFiles) {
    for (const char* file : {"StageData1_1_Enter.json", "StageData1_1_Room.json", "StageData12_3_Enter.json"})
        WriteStage(file);
    ASSERT_EQ(Pack(), 0) << errors;

    const std::string first = ReadText(bundles() / "stage" / "stagedata1_1");
    EXPECT_NE(first.find("StageData1_1_Enter.json"), std::string::npos);
    EXPECT_NE(first.find("StageData1_1_Room.json"), std::string::npos);
    const std::string other = ReadText(bundles() / "stage" / "stagedata12_3");
    EXPECT_NE(other.find("StageData12_3_Enter.json"), std::string::npos);
    // Files are grouped by both numbers. This check means something only because the one above has
    // shown that the bundle is not empty.
    EXPECT_EQ(other.find("StageData1_1"), std::string::npos);
}

TEST_F(StagePacking, AStageFileOfAnotherNameStopsTheBuildNamingIt) {
    // In turn: one number missing, a letter in place of a number, an empty scene name, and no
    // prefix.
    for (const char* file :
         {"StageData1_Enter.json", "StageDataA_1_Enter.json", "StageData1_1_.json", "Enter.json"}) {
        SCOPED_TRACE(file);
        // Emptied for each name, so that the build can only stop because of this file.
        fs::remove_all(content() / "stages");
        fs::create_directories(content() / "stages");
        WriteStage(file);
        EXPECT_NE(Pack(), 0);
        EXPECT_NE(errors.find(file), std::string::npos) << errors;
    }
}

} // namespace
