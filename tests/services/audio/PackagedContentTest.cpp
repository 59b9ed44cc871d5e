// The demo's sounds, the found-item skeleton and the hot-fix module as the content build packs them, loaded
// by name through the resource layer as the game loads them.
#include "AudioTestApp.h"

#include "engine/audio/AudioClip.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/audio/SpineDefine.h"
#include "services/audio/SpineMgr.h"
#include "services/hotfix/HotFixComponent.h"
#include "services/hotfix/HotFixDefine.h"
#include "services/hotfix/HotFixTestApp.h"
#include "services/hotfix/InheritanceRegister.h"
#include "services/resources/ResLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace Vantrel;

namespace {

class PackagedContent : public ::testing::Test {
protected:
    static std::filesystem::path PackageDir() {
        return std::filesystem::path(QUORVANE_BINARY_DIR) / "package";
    }

    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test reaches into
        // an empty app. TearDown still runs, and resetting an empty optional does nothing.
        ASSERT_TRUE(std::filesystem::exists(PackageDir() / "Quorvane.pkg"))
            << "build the content target first";
        app.emplace(PackageDir());
    }
    void TearDown() override { app.reset(); }

    std::optional<AudioTest::AudioTestApp> app;
};

TEST_F(PackagedContent, EveryDemoSoundIsAShortClip) {
    // The accepted length is above zero and at most maxLength: a Click of 0.5 seconds passes, one
    // of 0 or 0.6 fails.
    struct Case {
        std::string_view name;
        float maxLength;
    } cases[] = {
        {AudioDefine::Click, 0.5f},        {AudioDefine::FindedItem, 1.0f}, {AudioDefine::ClickFalse, 1.0f},
        {AudioDefine::BGM_GoldCoin, 1.0f}, {AudioDefine::BGM, 10.0f},       {AudioDefine::BGM_Standby, 10.0f},
    };
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate();
    for (const Case& c : cases) {
        Engine::AssetPtr asset = loader->LoadSync(std::string(c.name));
        ASSERT_TRUE(asset) << c.name;
        auto clip = asset->As<Engine::AudioClip>();
        ASSERT_TRUE(clip) << c.name;
        EXPECT_GT(clip->length(), 0.0f) << c.name;
        EXPECT_LE(clip->length(), c.maxLength) << c.name;
    }
    loader->Recycle2Cache();
}

TEST_F(PackagedContent, TheClickPlaysAsAOneShotFromItsBundle) {
    const int id = AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    // The id is returned before the clip has to be there. The unit is therefore looked up again on
    // each check, with every pointer on the way to the clip tested for null.
    ASSERT_TRUE(app->app().StepUntil([&] {
        AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
        return unit && unit->audioSource() && unit->audioSource()->clip();
    }));
    // Only after the clip was seen does a missing unit mean that the shot has ended. Asked first,
    // the same check could pass because nothing had started yet.
    ASSERT_TRUE(
        app->app().StepUntil([&] { return AudioMgr::S().GetAudioUnit(AudioDefine::Click) == nullptr; }));
}

TEST_F(PackagedContent, TheFoundItemSkeletonPlaysItsThreeAnimations) {
    std::shared_ptr<SpineUnit> unit =
        SpineMgr::S().PlaySpine(std::string(SpineDefine::FindedSpine), Engine::Vec3());
    ASSERT_NE(unit->SpineGo(), nullptr);
    ASSERT_GT(unit->SpineGo()->transform()->childCount(), 0) << "the flight moves the first child";
    ASSERT_NE(unit->spineAnimationState(), nullptr);
    // All three animations use track 0 without looping, so each one is waited for before the next
    // takes over the track. The flag belongs to one round, so an earlier completion cannot count
    // for a later animation.
    for (const char* animation : {"a_1", "a_7", "a_3"}) {
        auto entry = unit->SetAnimation(0, animation, false);
        ASSERT_NE(entry, nullptr) << animation;
        bool completed = false;
        entry->Complete.Add([&](Engine::TrackEntry&) { completed = true; });
        EXPECT_TRUE(app->app().StepUntil([&] { return completed; }, 120)) << animation;
    }
    unit->Recycle2Cache();
}

TEST_F(PackagedContent, TheHotFixModuleLoadsAtOnceWithTheShopLogicClass) {
    InheritanceRegister::UseShopLogic<HotFixTest::ShopLogic>();
    // Appdomain is static. Clearing it first proves that the module found below was loaded by this
    // component, and as no frame is stepped before the checks, the load has to finish inside
    // AddComponent.
    HotFixComponent::Appdomain.reset();
    app->scene().AddComponent<HotFixComponent>();
    ASSERT_TRUE(HotFixComponent::Appdomain);
    EXPECT_TRUE(HotFixComponent::Appdomain->loaded());
    EXPECT_EQ(HotFixComponent::Appdomain->Invoke("HotFix_Quorvane.FormalTest.InstanceClass", "StaticFunTest"),
              "StaticFunTest");
    EXPECT_NE(HotFixComponent::Appdomain->Instantiate<HotFixTest::ShopLogic>(
                  std::string(HotFixDefine::GameShopLogic)),
              nullptr);
    // Cleared again so that the module does not stay in the static after this test.
    HotFixComponent::Appdomain.reset();
}

} // namespace
