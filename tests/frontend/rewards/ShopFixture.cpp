/*
 * Prepares the save, the tables and a scene with achievements for the reward panel tests, and
 * plays adverts by steering the advert SDK by hand. The constructor brings the shared state up and
 * the destructor clears it again. Adverts stay off until a test calls StartAdverts, which has to
 * come before WatchAdvert can work.
 */
#include "frontend/rewards/ShopFixture.h"

#include "core/id/IdGenerator.h"
#include "engine/sdk/AdMediation.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/ads/AdvertFixture.h"
#include "frontend/ads/MaxAdsAdapter.h"
#include "frontend/rewards/AchievementComponent.h"
#include "frontend/rewards/AchievementFixture.h"
#include "frontend/rewards/AchievementTypes.h"
#include "stage/runtime/GameMgr.h"

namespace ShopTest {

namespace {

// The fixture publishes these rows and AchievementId searches them, so the ids that Counted looks
// up match the table.
const std::vector<AchievementTest::Row> kAchievements = {{1, 1, 1, "ShopBuyHP", 99, ""},
                                                         {2, 1, 1, "WatchAD", 99, ""},
                                                         {3, 2, 1, "ShopBuyHP", 99, ""},
                                                         {4, 2, 1, "WatchAD", 99, ""}};

void RegisterTypes(Vantrel::TypeList& list) {
    list.Add<ADComponent>();
    list.Add<ADAwakeSystem>();
    list.Add<ADDestroySystem>();
    list.Add<MaxAdsAdapter>().As<BaseADAdapter>();
    RegisterAchievementTypes(list);
}

Engine::AdMediation& Sdk() {
    return Engine::AdMediation::Current();
}

} // namespace

void PublishConstants(const std::string& maxHp) {
    std::vector<std::pair<std::string, std::string>> values = {
        {"CommonMaxHP", "5"}, {"InitHP", "5"},  {"OutLineRevertMaxHP", "5"}, {"ConsumeHP", "1"},
        {"ADGainHP", "1"},    {"Version", "1"}, {"SkipSceneConsumeHP", "1"}, {"TipConsumeHP", "1"}};
    // An empty maxHp leaves the row out altogether, which is not the same as publishing an empty
    // value.
    if (!maxHp.empty()) values.emplace_back("MaxHp", maxHp);
    StageDataTest::PublishRows<ConstTable>(values,
                                           [](TDConst& row, const std::pair<std::string, std::string>& v) {
                                               row.Key = v.first;
                                               row.Value = v.second;
                                           });
}

int AchievementId(int chapter, const std::string& type) {
    for (const auto& row : kAchievements)
        if (row.chapter == chapter && row.type == type) return row.id;
    return 0;
}

ShopFixture::ShopFixture() : test(RegisterTypes) {
    PublishConstants();
    StageDataTest::PublishLanguage({{"UI_Shop_Limit", "Left: "}});
    AchievementTest::PublishAchievements(kAchievements);
    PlayerData::S = player.get();
    player->InitWithEmptyData();
    scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                   Vantrel::SceneType::Process, "Process", nullptr);
    scene->AddComponent<AchievementComponent>();
}

ShopFixture::~ShopFixture() {
    // The scene goes while the save and GameMgr are still there, since its components may use them
    // as they are torn down.
    if (scene) scene->Dispose();
    GameMgr::DisposeIfMade();
    PlayerData::S = nullptr;
    // Tables outlive a test: the ones filled here are left empty for the next.
    AchievementTest::PublishAchievements({});
    PublishShop({});
    StageDataTest::PublishRows<SevenDayTable>(std::vector<int>{}, [](TDSevenDay&, int) {});
    StageDataTest::PublishRows<SavingPotTable>(std::vector<int>{}, [](TDSavingPot&, int) {});
}

void ShopFixture::StartAdverts() {
    test.WriteSDKConfig(AdvertFixture::Settings({{"a"}}));
    // With manual set, a load finishes when the test calls CompleteLoad. The config and this
    // setting must be in place before ADComponent is added.
    Sdk().settings().manual = true;
    scene->AddComponent<ADComponent>();
    EXPECT_TRUE(Sdk().CompleteLoad("a"));
    Step();
}

bool ShopFixture::AdvertShowing() {
    return !Sdk().showingUnit().empty();
}

void ShopFixture::WatchAdvert(bool reward) {
    // The unit's name is read first, because once closed it is no longer the one showing. A failed
    // ASSERT leaves this function alone, not the calling test.
    const std::string unit = Sdk().showingUnit();
    ASSERT_FALSE(unit.empty()) << "no advert on screen";
    Step();
    if (reward) {
        EXPECT_TRUE(Sdk().Reward(unit));
    }
    Step();
    EXPECT_TRUE(Sdk().Close(unit));
    Step();
    // Finishing the reload leaves an advert ready, so a test can click again without another
    // StartAdverts.
    EXPECT_TRUE(Sdk().CompleteLoad(unit)) << "the unit reloads";
    Step();
}

int ShopFixture::Counted(int chapter, const std::string& type) const {
    const auto found = player->AchieveData.dataMap.find(AchievementId(chapter, type));
    // A type that hasn't been counted yet may have no entry, which reads as 0.
    return found == player->AchieveData.dataMap.end() ? 0 : found->second.CurValue;
}

void ShopFixture::Reach(const std::vector<int>& chapters) {
    // Clearing first makes the listed chapters the whole saved progress, with stage 1 saved in
    // each.
    player->MainStageData.SavedStageDataMap.clear();
    for (const int chapter : chapters)
        player->MainStageData.SaveData(chapter, 1);
}

} // namespace ShopTest
