// The real program on an installation whose save settings went missing after a save was written: the title
// tells the player that progress will not be saved, and the save on disk is left as it was.
#include "ProgramFixture.h"
#include "engine/Text.h"
#include "services/config/tables/LanguageTable.h"
#include "services/ui/FloatMessagePanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using Vantrel::UIID;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text the message panel shows, or empty when it is not showing.
std::string FloatMessage() {
    const auto* panel = dynamic_cast<const Vantrel::FloatMessagePanel*>(
        Vantrel::UIMgr::S().GetPanelLoaded(UIID::FloatMessagePanel));
    if (panel == nullptr || !panel->gameObject()->activeInHierarchy() || panel->msgText() == nullptr)
        return {};
    return panel->msgText()->text();
}

class BrokenInstallTest : public ProgramFixture {
protected:
    // Steps until the title shows (the message opens with it and lasts two seconds).
    bool TitleShown() {
        return app->StepUntil(
            [&] {
                (*app)->WaitForWorkers();
                return Shown(UIID::StandbyPanel);
            },
            1200);
    }
};

TEST_F(BrokenInstallTest, TheTitleTellsThatSavingIsOffAndTheOldSaveStays) {
    const fs::path save = Persistent() / "PlayerData.json";
    Launch();
    ASSERT_TRUE(TitleShown());
    EXPECT_EQ(FloatMessage(), "");
    Close();
    ASSERT_TRUE(fs::exists(save));
    const std::string written = ReadAll(save);

    for (const char* settings : {"missing", "broken"}) {
        SCOPED_TRACE(settings);
        const fs::path file = PackageDir() / "Settings" / "SaveSettings.json";
        if (std::string(settings) == "missing")
            fs::remove(file);
        else
            std::ofstream(file) << "{\"AESKeyValue\": 12";
        Launch();
        ASSERT_TRUE(TitleShown());
        const auto language = LanguageTable::S();
        ASSERT_TRUE(language);
        const std::string expected = language->GetValueByKey("FloatMsg_SaveUnavailable");
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(FloatMessage(), expected);
        app->app().InjectPause(true);
        Close();
        EXPECT_EQ(ReadAll(save), written);
    }
}

} // namespace
