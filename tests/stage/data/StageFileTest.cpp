// Where a stage scene is read from: the stage folder's file before the package, a broken file there refused
// rather than replaced, and scene names that cannot stand in a file name kept out of the folder.
#include "stage/data/StageFile.h"
#include "core/app/GamePath.h"
#include "services/resources/ResLoader.h"
#include "stage/data/StageData.h"
#include "support/ConsoleCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The constructor body runs once m_Folder exists, so the read path can point at this test's own
// temporary folder. The destructor body runs before the members go, so the static path is cleared
// while the folder object is still alive.
class StageFileTest : public ::testing::Test {
protected:
    StageFileTest() { Vantrel::GamePath::SetStageReadPath(m_Folder.Str()); }
    ~StageFileTest() override {
        Vantrel::GamePath::SetStageReadPath("");
        loader->Recycle2Cache();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_Folder.Path() / (name + ".json")) << text;
    }

    std::shared_ptr<Vantrel::ResLoader> loader = Vantrel::ResLoader::Allocate();
    TestSupport::ConsoleCapture log;

private:
    TestSupport::TempDir m_Folder;
};

TEST_F(StageFileTest, TheStageFoldersFileIsRead) {
    Write("StageData1_2_Study",
          R"({"Chapter": 1, "StageID": 2, "Scene": "Study", "BaseDataMap": {"4": {"ID": 4}}})");
    const std::shared_ptr<StageData> data = StageFile::Read(*loader, 1, 2, "Study");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Scene, "Study");
    EXPECT_TRUE(data->BaseDataMap.contains(4));
    // The name is built as StageData, chapter, stage and scene joined by underscores, so Write
    // must be given that same stem.
    EXPECT_EQ(StageFile::PathOf(1, 2, "Study").filename(), "StageData1_2_Study.json");
}

TEST_F(StageFileTest, ABrokenFileInTheStageFolderIsNotReplacedByAnother) {
    // The text stops after the key, so it cannot parse as JSON.
    Write("StageData1_2_Study", "{\"BaseDataMap\": ");
    EXPECT_EQ(StageFile::Read(*loader, 1, 2, "Study"), nullptr);
    EXPECT_TRUE(log.Contains("StageData unreadable"));
    EXPECT_EQ(StageFile::Read(*loader, 1, 2, "Hall"), nullptr) << "neither the folder nor a package has it";
}

TEST_F(StageFileTest, OnlyASceneNameThatIsAFileNameReachesTheFolder) {
    // "Über" holds bytes above 0x7f and "a.b" an inner dot, so neither may be a reason to refuse a
    // name.
    for (const char* scene : {"Enter", "Room 2", "Über", "a.b"})
        EXPECT_TRUE(StageFile::IsSafeSceneName(scene)) << scene;
    // Path separators, the bare "..", and control characters, DEL included, are refused, and
    // PathOf answers them with an empty path.
    for (const char* scene : {"../Enter", "a/b", "a\\b", "..", "x\ny", "\t", "\x7f"}) {
        EXPECT_FALSE(StageFile::IsSafeSceneName(scene)) << scene;
        EXPECT_TRUE(StageFile::PathOf(1, 1, scene).empty()) << scene;
    }
}

} // namespace
