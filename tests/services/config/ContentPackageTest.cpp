/*
 * Loads the package made by the content build once in English and once in Simplified Chinese, and
 * checks the demo's rows rather than the decoding. Each test builds a ConfigTestApp on the package
 * folder, loads all tables and reads them through S(); the second test then switches to the other
 * language and compares the two sets.
 */
#include "services/config/ConfigTestApp.h"
#include "services/config/ProjectModel.h"
#include "services/i18n/I18NMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// The package the content build produced, loaded as the game loads it.
class ContentPackage : public testing::TestWithParam<int> {
protected:
    static std::filesystem::path PackageDir() {
        return std::filesystem::path(QUORVANE_BINARY_DIR) / "package";
    }

    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(PackageDir() / "Quorvane.pkg"))
            << "build the content target first";
    }
};

// Returns a sorted set, so two tables compare equal when they have the same keys, whatever the
// order of their rows.
std::set<std::string> Keys(const LanguageTable& table) {
    std::set<std::string> keys;
    for (const auto& [key, value] : table.kvMap)
        keys.insert(key);
    return keys;
}

TEST_P(ContentPackage, EveryTableLoadsWithTheDemoRows) {
    ConfigTest::ConfigTestApp app(PackageDir(), GetParam());
    const auto outcome = app.Load();
    ASSERT_TRUE(outcome.done);
    ASSERT_FALSE(outcome.error);
    AllConfigTables::ForEach([]<class Table>() { EXPECT_NE(Table::S(), nullptr) << Table::ClassName; });

    const auto constants = ConstTable::S();
    EXPECT_GT(constants->CommonMaxHP, 0);
    EXPECT_GT(constants->InitHP, 0);
    for (const char* key : {"SavingPotHideDuring", "SavingPotShowDuring", "MaxHp", "AddTime"})
        EXPECT_NE(constants->GetDataByKey(key), "") << key;

    const auto chapter = StageTable::S()->GetTDStageListByChapter(1);
    ASSERT_NE(chapter, nullptr);
    ASSERT_EQ(chapter->size(), 4u);
    int hiddenObject = 0;
    for (const auto& stage : *chapter) {
        EXPECT_FALSE(stage->SceneList.empty()) << stage->Id;
        EXPECT_FALSE(stage->Title.value_or("").empty()) << stage->Id;
        // The comparison adds 1 for a match and 0 otherwise, so exactly one of the four stages may
        // have this type.
        hiddenObject += stage->Type == "FindHide";
    }
    EXPECT_EQ(hiddenObject, 1);
    // Compares vectors, so the order of the scenes counts as well as their names.
    EXPECT_EQ(StageTable::S()->GetTDStageByID(1, 1)->SceneList, (std::vector<std::string>{"Enter", "Room"}));

    const auto language = LanguageTable::S();
    EXPECT_NE(language->GetValueByKey("FloatMsg_HpNotEnough"), "");
    for (const auto& card : ChapterTable::S()->list) {
        // A missing title is passed on as empty text and then fails the check below, unless
        // SuitDialogueName turns it into something. No opening brace may be left in the result.
        const std::string title = language->SuitDialogueName(card->Title.value_or(""));
        EXPECT_NE(title, "");
        EXPECT_EQ(title.find('{'), std::string::npos);
    }
}

TEST_P(ContentPackage, SwitchingLanguageReloadsTheOtherLanguage) {
    ConfigTest::ConfigTestApp app(PackageDir(), GetParam());
    ASSERT_FALSE(app.Load().error);
    const auto before = LanguageTable::S();
    // Copies the text, since the switch replaces the stage table it is read from.
    const std::string title = *StageTable::S()->GetTDStageByID(1, 1)->Title;

    const int other = GetParam() == Vantrel::I18NMgr::kEnglish ? Vantrel::I18NMgr::kChineseSimplified
                                                               : Vantrel::I18NMgr::kEnglish;
    Vantrel::I18NMgr::S().SwitchLanguage(other);
    // Waits for both tables, as a new language table alone does not show that the stages have been
    // reloaded. The title check needs the two languages to differ there.
    ASSERT_TRUE(app.StepUntil([&] {
        return LanguageTable::S() != before && StageTable::S()->GetTDStageByID(1, 1)->Title != title;
    }));
    EXPECT_EQ(Keys(*LanguageTable::S()), Keys(*before)) << "both languages have the same keys";
    // Equal keys alone would also pass if the same file had been loaded twice, so one text has to
    // differ.
    EXPECT_NE(LanguageTable::S()->GetValueByKey("FloatMsg_HpNotEnough"),
              before->GetValueByKey("FloatMsg_HpNotEnough"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ContentPackage,
                         testing::Values(Vantrel::I18NMgr::kEnglish, Vantrel::I18NMgr::kChineseSimplified),
                         [](const auto& info) { return info.param == 10 ? "English" : "ChineseSimplified"; });

} // namespace
