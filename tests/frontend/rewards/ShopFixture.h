#pragma once
// A headless app for the reward panels: the advert service over the ad-mediation stand-in in manual mode with
// one rewarded unit, the achievement service counting ShopBuyHP and WatchAD in chapters 1 and 2, a fresh
// save, and the constant, language, shop, sign-in and saving-pot tables the panels read.
#include "core/entity/Scene.h"
#include "frontend/FrontendTestApp.h"
#include "services/config/tables/SavingPotTable.h"
#include "services/config/tables/SevenDayTable.h"
#include "stage/data/PlayerData.h"
#include "stage/data/TableSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ShopTest {

// One shop table row.
struct Goods {
    int index;
    std::string key;
    std::string consume;
    int type;
    int sum;
    int limit;
};

inline void PublishShop(const std::vector<Goods>& goods) {
    StageDataTest::PublishRows<ShopTable>(goods, [](TDShop& row, const Goods& g) {
        row.Index = g.index;
        row.Key = g.key;
        row.Consume = g.consume;
        row.ObjectType = g.type;
        row.ObjectSum = g.sum;
        row.Limit = g.limit;
    });
}

// The constants of HP and the shop; "MaxHp" as given (none when empty).
void PublishConstants(const std::string& maxHp = "5");

// The achievement rows ShopFixture counts in: (chapter, type) to the row's id.
int AchievementId(int chapter, const std::string& type);

class ShopFixture : public ::testing::Test {
protected:
    ShopFixture();
    ~ShopFixture() override;

    // Starts the advert service with one rewarded unit and lets it load.
    void StartAdverts();
    // The stand-in's advert on screen is watched to its end (rewarded when asked) and closed.
    void WatchAdvert(bool reward = true);
    bool AdvertShowing();
    // The save's count of the achievement of that chapter and type.
    int Counted(int chapter, const std::string& type) const;
    // The save has reached stage 1 of each chapter.
    void Reach(const std::vector<int>& chapters);
    void Step(int frames = 1) { test.app().Step(frames); }

    FrontendTestApp test;
    std::shared_ptr<PlayerData> player = std::make_shared<PlayerData>();
    std::shared_ptr<Vantrel::Scene> scene;
};

} // namespace ShopTest
