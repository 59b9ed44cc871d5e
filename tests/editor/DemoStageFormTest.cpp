// The demo's stage files are in the form the editor writes: each one loaded and saved again with no edit
// gives the same bytes. With QUORVANE_REWRITE_STAGES set, Rewrite loads and saves every file of
// content/stages in place through the editor (scripts/format-stages), which puts new or hand-edited files
// into that form.
#include "core/app/GamePath.h"
#include "core/utility/TextFile.h"
#include "editor/EditorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path Sources() {
    return fs::path(QUORVANE_SOURCE_DIR) / "content" / "stages";
}

struct StageName {
    std::string file;
    int chapter = 0;
    int stage = 0;
    std::string scene;
};

// "StageData{chapter}_{stage}_{scene}.json" read back into its parts; false for another name.
bool ParseName(const std::string& file, StageName& out) {
    const std::string prefix = "StageData";
    const std::string suffix = ".json";
    if (!file.starts_with(prefix) || !file.ends_with(suffix)) return false;
    const std::string rest = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    const auto first = rest.find('_');
    const auto second = first == std::string::npos ? first : rest.find('_', first + 1);
    if (second == std::string::npos) return false;
    out = {file, std::stoi(rest.substr(0, first)), std::stoi(rest.substr(first + 1, second - first - 1)),
           rest.substr(second + 1)};
    return true;
}

std::vector<StageName> DemoStages() {
    std::vector<StageName> out;
    for (const auto& entry : fs::directory_iterator(Sources()))
        if (StageName name; ParseName(entry.path().filename().string(), name)) out.push_back(name);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return out;
}

class DemoStageForm : public EditorTest::EditorFixture {
protected:
    // Loads and saves every demo stage in the stage folder `folder` with no edit in between.
    void LoadAndSaveAll(const fs::path& folder) {
        Vantrel::GamePath::SetStageReadPath(folder.string());
        const auto stages = DemoStages();
        ASSERT_FALSE(stages.empty());
        for (const StageName& stage : stages) {
            SCOPED_TRACE(stage.file);
            ASSERT_TRUE(Load(stage.chapter, stage.stage, stage.scene));
            ASSERT_TRUE(Doc().SaveData());
        }
    }
};

TEST_F(DemoStageForm, EachFileSavesBackUnchanged) {
    for (const auto& entry : fs::directory_iterator(Sources()))
        fs::copy_file(entry.path(), StageDir() / entry.path().filename());
    LoadAndSaveAll(StageDir());
    for (const StageName& stage : DemoStages())
        EXPECT_EQ(Vantrel::ReadTextFile(StageDir() / stage.file),
                  Vantrel::ReadTextFile(Sources() / stage.file))
            << stage.file << " is not in the editor's form: run scripts/format-stages";
}

TEST_F(DemoStageForm, Rewrite) {
    if (!std::getenv("QUORVANE_REWRITE_STAGES")) GTEST_SKIP() << "QUORVANE_REWRITE_STAGES is not set";
    LoadAndSaveAll(Sources());
}

} // namespace
