#pragma once
// A headless app for the menu screens on a fresh save, with the constant and language tables they read; the
// real-time and game clocks are stepped by Wait.
#include "frontend/FrontendTestApp.h"
#include "services/config/tables/ChapterTable.h"
#include "services/config/tables/SubMissionTable.h"
#include "stage/data/PlayerData.h"
#include "stage/data/PlayerDataHelper.h"
#include "stage/data/TableSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MenuTest {

// (key, value text) rows of the constant table: the HP constants and the saving pot's durations.
inline void PublishConstants(const std::string& hide = "5", const std::string& show = "31") {
    const std::vector<std::pair<std::string, std::string>> values = {{"CommonMaxHP", "5"},
                                                                     {"InitHP", "5"},
                                                                     {"OutLineRevertMaxHP", "5"},
                                                                     {"ConsumeHP", "1"},
                                                                     {"SkipSceneConsumeHP", "1"},
                                                                     {"TipConsumeHP", "1"},
                                                                     {"ADGainHP", "1"},
                                                                     {"Version", "1"},
                                                                     {"SavingPotHideDuring", hide},
                                                                     {"SavingPotShowDuring", show}};
    StageDataTest::PublishRows<ConstTable>(values,
                                           [](TDConst& row, const std::pair<std::string, std::string>& v) {
                                               row.Key = v.first;
                                               row.Value = v.second;
                                           });
}

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() : test([](Vantrel::TypeList&) {}, {150, 267}) {
        PublishConstants();
        StageDataTest::PublishLanguage({{"UI_Chapter", "Chapter "}, {"Chapter_2_Title", "The Quarter"}});
        player = std::make_shared<PlayerData>();
        player->InitWithEmptyData();
        PlayerData::S = player.get();
        PlayerDataHelper& clock = PlayerDataHelper::S();
        clock.bCounting = false;
        clock.residueTimeSpan = 0;
    }
    // Tables outlive a test: the ones the menu tests fill are left empty for the next.
    ~MenuFixture() override {
        PlayerData::S = nullptr;
        const std::vector<int> none;
        StageDataTest::PublishRows<StageTable>(none, [](TDStage&, int) {});
        StageDataTest::PublishRows<ChapterTable>(none, [](TDChapter&, int) {});
        StageDataTest::PublishRows<SubMissionTable>(none, [](TDSubMission&, int) {});
    }

    // Frames of 1/64 s, close to the game's rate and exact in binary, so timers of whole seconds do not
    // drift.
    void Wait(double seconds, double dt = 1.0 / 64.0) {
        test.app().Step(static_cast<int>(seconds / dt + 0.5), dt);
    }
    // Whether the panel manager was asked for a panel of the id that this test app lacks.
    bool AskedFor(std::string_view panel) const {
        return test.log.Contains("No find panel:" + std::string(panel));
    }

    FrontendTestApp test;
    std::shared_ptr<PlayerData> player;
};

} // namespace MenuTest
