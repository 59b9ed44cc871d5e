/*
 * Loads the package that the content build produced and checks that its assets can be reached
 * through ResLoader. The fixture starts an application on that package, then each test allocates a
 * loader, loads by name and hands the loader back with Recycle2Cache. Synchronous and asynchronous
 * loads are covered, as are bundle assets and built-in resources. The package must be built before
 * these tests run.
 */
#include "engine/prefab/Prefab.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/resources/AssetDataTable.h"
#include "services/resources/ResLoader.h"
#include "services/resources/ResTestApp.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Vantrel::AssetDataTable;
using Vantrel::ResLoader;

// The package the content build produced, loaded as the game loads it.
class ContentBundles : public testing::Test {
protected:
    static std::filesystem::path PackageDir() {
        return std::filesystem::path(QUORVANE_BINARY_DIR) / "package";
    }

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test uses a null `app`.
        ASSERT_TRUE(std::filesystem::exists(PackageDir() / "Quorvane.pkg"))
            << "build the content target first";
        app = std::make_unique<ResTest::ResTestApp>(PackageDir());
        app->Start();
    }

    std::unique_ptr<ResTest::ResTestApp> app;
};

TEST_F(ContentBundles, EveryRecordedAssetLoadsByName) {
    TestSupport::ConsoleCapture console;
    // Without this check an empty table would skip the loops below.
    ASSERT_FALSE(AssetDataTable::S().activePackages().empty());
    int assets = 0;
    for (const auto& package : AssetDataTable::S().activePackages()) {
        for (const auto& unit : package->abUnitList()) {
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(AssetDataTable::GetPackageKeyByABName(unit->abName), package->key()) << unit->abName;
        }
        const auto data = package->GetSerializeData();
        for (const auto& record : *data.mAssetDataArray) {
            // Records of other types are left out, because the check below expects a non-null
            // asset for each name it loads.
            if (record->AssetType() != 1) continue;
            ++assets;
            // A new loader for each record keeps one result from affecting the next; a loader does
            // not retry a name that has failed in it.
            auto loader = ResLoader::Allocate();
            EXPECT_NE(loader->LoadSync(record->AssetName()), nullptr) << record->AssetName();
            loader->Recycle2Cache();
        }
    }
    // Guards against a table whose records are all of other types, where the loop would load
    // nothing.
    EXPECT_GT(assets, 0);
    EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "")) << "no load logged an error";
}

TEST_F(ContentBundles, StageAtlasAndPanelLayoutLoadFromTheirBundles) {
    auto loader = ResLoader::Allocate();
    const Engine::AssetPtr atlas = loader->LoadSync("StageAtlas1_1");
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(atlas->As<Engine::SpriteAtlas>(), nullptr);
    EXPECT_NE(atlas->As<Engine::SpriteAtlas>()->GetSprite("Door"), nullptr);

    const Engine::AssetPtr layout = loader->LoadSync("LoadingPanel");
    ASSERT_NE(layout, nullptr);
    // A layout must arrive as a template, the form from which instances are made, and not as a
    // live object.
    EXPECT_TRUE(layout->isTemplate());
    EXPECT_NE(layout->As<Engine::Prefab>(), nullptr);
    loader->Recycle2Cache();
}

TEST_F(ContentBundles, AsyncLoadOfAStageAtlasCompletes) {
    auto loader = ResLoader::Allocate();
    bool ok = false;
    // This listener hears the result of one resource, while the callback given to LoadAsync hears
    // that the whole queue is done. Both write to locals by reference, so the loader is driven to
    // completion before the test leaves.
    ASSERT_TRUE(loader->Add2Load("StageAtlas1_1", [&](bool result, Vantrel::IRes*) { ok = result; }));
    bool finished = false;
    loader->LoadAsync([&] { finished = true; });
    ASSERT_TRUE(app->FramesUntil([&] { return finished; }));
    EXPECT_TRUE(ok);
    loader->Recycle2Cache();
}

TEST_F(ContentBundles, BuiltInResourcesAreThere) {
    auto loader = ResLoader::Allocate();
    // These names start with "Resources/" and need no record in an asset table.
    for (const char* name : {"Resources/Config/SDKConfig", "Resources/UI/Panels/FloatMessagePanel",
                             "Resources/UI/Panels/MaskPanel"})
        EXPECT_NE(loader->LoadSync(name), nullptr) << name;
    loader->Recycle2Cache();
}

} // namespace
