// The panel registry: record names and paths, the first record of an id wins, lookups by short name.
#include "UITestApp.h"

#include "services/ui/UIDataTable.h"

#include <gtest/gtest.h>

using namespace Vantrel;

namespace {

struct ShortNameCase {
    const char* name;
    const char* shortName;
};

class ShortName : public ::testing::TestWithParam<ShortNameCase> {};

// A name without a slash is its own short name, and one that ends in a slash gives an empty
// string.
TEST_P(ShortName, IsTheTextAfterTheLastSlash) {
    EXPECT_EQ(UIData::GenerateShortName(GetParam().name), GetParam().shortName);
}

INSTANTIATE_TEST_SUITE_P(Names, ShortName,
                         ::testing::Values(ShortNameCase{"ShopPanel", "ShopPanel"},
                                           ShortNameCase{"UI/Panels/ShopPanel", "ShopPanel"},
                                           ShortNameCase{"UI/", ""}, ShortNameCase{"", ""}));

// Constructor input beside what the record must hold afterwards: storedName for name() and
// fullPath for fullPath().
struct PathCase {
    const char* name;
    bool abMode;
    const char* storedName;
    const char* fullPath;
};

class PanelPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(PanelPath, DependsOnWhereTheLayoutComesFrom) {
    const PathCase& c = GetParam();
    // PREFIX_PATH is static and shared with other tests in the process, so it is put back at the
    // end. The checks in between are EXPECTs, which do not leave the function, so the restoring
    // line is reached even when one fails.
    const std::string saved = PanelData::PREFIX_PATH;
    PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    const PanelData data(3, c.name, c.abMode, PanelShowMode::Pop);
    EXPECT_EQ(data.name(), c.storedName);
    EXPECT_EQ(data.fullPath(), c.fullPath);
    EXPECT_TRUE(data.isSingleton());
    PanelData::PREFIX_PATH = saved;
}

// Without abMode the name replaces {0} in the prefix, slashes included: "Guide/TipPanel" gives
// "Resources/UI/Panels/Guide/TipPanel". With abMode the prefix is left out and the path is the
// bare name.
INSTANTIATE_TEST_SUITE_P(Modes, PanelPath,
                         ::testing::Values(PathCase{"GuideTipPanel", false, "GuideTipPanel",
                                                    "Resources/UI/Panels/GuideTipPanel"},
                                           PathCase{"Guide/TipPanel", false, "Guide/TipPanel",
                                                    "Resources/UI/Panels/Guide/TipPanel"},
                                           PathCase{"ShopPanel", true, "ShopPanel", "ShopPanel"}));

TEST(UIDataTable, TheStartUpRegistersTheListedPanels) {
    UITest::UITestApp ui;
    EXPECT_EQ(PanelData::PREFIX_PATH, "Resources/UI/Panels/{0}");
    // Get returns the base record, so the cast is needed to reach the show mode and the full path.
    const auto* mask = dynamic_cast<const PanelData*>(UIDataTable::Get(UIID::MaskPanel));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->fullPath(), "Resources/UI/Panels/MaskPanel");
    EXPECT_EQ(mask->m_PanelShowMode, PanelShowMode::Pop);
    const auto* shield = dynamic_cast<const PanelData*>(UIDataTable::Get("ShieldPanel"));
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->uiID(), static_cast<int>(UIID::ShieldPanel));
    EXPECT_EQ(shield->m_PanelShowMode, PanelShowMode::HideOther);
    // An unregistered id gives null from Get, while the lookup from name to id below answers -1.
    EXPECT_EQ(UIDataTable::Get(UIID::SubGameOverPanel), nullptr);
    EXPECT_EQ(UIDataTable::PanelName2UIID("FloatMessagePanel"), static_cast<int>(UIID::FloatMessagePanel));
    EXPECT_EQ(UIDataTable::PanelName2UIID("SubGameOverPanel"), -1);
}

// The second record is dropped as a whole: the id still leads to the first one, and the second
// name is not findable either. Adding null between the calls must leave the table as it was.
TEST(UIDataTable, TheFirstRecordOfAnIdWins) {
    constexpr int kId = 1000;
    UIDataTable::AddPanelData(kId, "FirstOfItsId", false, PanelShowMode::Normal);
    UIDataTable::AddPanelData(kId, "SecondOfItsId", true, PanelShowMode::Pop);
    UIDataTable::Add(nullptr);
    const UIData* data = UIDataTable::Get(kId);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name(), "FirstOfItsId");
    EXPECT_EQ(UIDataTable::Get("SecondOfItsId"), nullptr);
    // The same pointer comes back by id and by name, so both lookups share one record.
    EXPECT_EQ(UIDataTable::Get("FirstOfItsId"), data);
}

} // namespace
