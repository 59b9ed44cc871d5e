/*
 * Loads assets from a zip bundle and from the Resources folder, and checks naming, sharing,
 * unloading and failure. Each fixture writes its own files, so the expected contents are known. A
 * loaded asset is shared: asking again gives the same object until it is unloaded, and unloading
 * can empty an object that callers still hold. Asynchronous requests advance as the app is
 * stepped, and they also finish when there is nothing to deliver.
 */
#include "engine/assets/AssetBundle.h"
#include "ZipTestUtil.h"
#include "engine/Sprite.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Engine;
using AssetTests::TinyPng;
using AssetTests::TinyWav;
using AssetTests::WriteZip;

namespace {

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bundle lies next to the data folder, not inside it.
        bundlePath = (app.dataDir().parent_path() / "stage1.bundle").string();
        // The atlas and the image share a stem on purpose, to test which one a bare name picks.
        // Broken.wav has a sound's extension but no sound in it.
        WriteZip(bundlePath, {{"Stage/StageData1_1_1.json", R"({"scene":"Enter"})"},
                              {"Stage/StageAtlas1_1.png", TinyPng()},
                              {"Stage/StageAtlas1_1.atlas",
                               R"({"sprites":[{"name":"red","x":0,"y":0,"width":1,"height":1},
                                              {"name":"blue","x":1,"y":0,"width":1,"height":1}]})"},
                              {"Sound/FindedItem.wav", TinyWav(4000)},
                              {"HotFix_Quorvane.dll.bytes", "return {}"},
                              {"Broken.wav", "not a sound"}});
    }

    TestSupport::HeadlessApp app;
    std::string bundlePath;
};

TEST_F(AssetBundleTest, RoundTripLoadsByNameAndUnloads) {
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "stage1.bundle");
    EXPECT_TRUE(bundle->Contains("StageData1_1_1"));

    // Asked for in lower case, although the entry has capitals.
    AssetPtr stage = bundle->LoadAsset("stagedata1_1_1");
    ASSERT_TRUE(stage);
    auto text = stage->As<TextAsset>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), R"({"scene":"Enter"})");
    EXPECT_EQ(bundle->LoadAsset("StageData1_1_1"), stage) << "one object per asset";

    auto clip = bundle->LoadAsset<AudioClip>("FindedItem");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);

    // Closes the bundle but leaves the loaded objects filled, so text can still be read below.
    bundle->Unload(false);
    EXPECT_TRUE(bundle->unloaded());
    EXPECT_TRUE(stage->loaded()) << "kept by Unload(false)";
    EXPECT_EQ(text->text(), R"({"scene":"Enter"})");
}

TEST_F(AssetBundleTest, UnloadWithObjectsEmptiesWhatWasLoaded) {
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    ASSERT_TRUE(bundle);
    AssetPtr stage = bundle->LoadAsset("StageData1_1_1");
    ASSERT_TRUE(stage);
    bundle->Unload(true);
    // The caller's pointer stays valid, but the object behind it is now empty and no longer
    // converts to its type.
    EXPECT_FALSE(stage->loaded());
    EXPECT_FALSE(stage->As<TextAsset>());
    TestSupport::ConsoleCapture console;
    EXPECT_FALSE(bundle->LoadAsset("StageData1_1_1"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "unloaded"));
}

TEST_F(AssetBundleTest, NamesMatchByPathStemOrFileNameIgnoringCase) {
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    ASSERT_TRUE(bundle);
    // The names are a full path, a path without extension, a file name, and a stem. For the
    // .dll.bytes entry just the last extension is dropped, so the stem still ends in .dll.
    struct Case {
        const char* name;
        const char* entry; // what the name answers with, by the asset's content
    } cases[] = {
        {"Stage/StageData1_1_1.json", R"({"scene":"Enter"})"},
        {"stage/stagedata1_1_1", R"({"scene":"Enter"})"},
        {"StageData1_1_1.json", R"({"scene":"Enter"})"},
        {"HotFix_Quorvane.dll", "return {}"},
    };
    for (const Case& c : cases) {
        AssetPtr asset = bundle->LoadAsset(c.name);
        ASSERT_TRUE(asset) << c.name;
        auto text = asset->As<TextAsset>();
        ASSERT_TRUE(text) << c.name;
        EXPECT_EQ(text->text(), c.entry) << c.name;
    }
    AssetPtr atlasAsset = bundle->LoadAsset("StageAtlas1_1");
    ASSERT_TRUE(atlasAsset);
    auto atlas = atlasAsset->As<SpriteAtlas>();
    ASSERT_TRUE(atlas) << "the atlas ranks before its image";
    ASSERT_TRUE(atlas->GetSprite("blue"));
    // Blue is the right-hand pixel of the two-pixel image, so its rect starts at x = 1.
    EXPECT_EQ(atlas->GetSprite("blue")->rect(), Rect(1.0f, 0.0f, 1.0f, 1.0f));
    auto sprite = bundle->LoadAsset<Sprite>("StageAtlas1_1");
    ASSERT_TRUE(sprite) << "a typed load passes over the atlas to the image";
    EXPECT_EQ(sprite->nativeSize(), Vec2(2.0f, 1.0f));
    // With the extension given, the name fits the image alone and ranking plays no part.
    EXPECT_TRUE(bundle->LoadAsset<Texture>("StageAtlas1_1.png"));
}

TEST_F(AssetBundleTest, MissingAndUnreadableAssetsGiveNothingWithALogLine) {
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    ASSERT_TRUE(bundle);
    TestSupport::ConsoleCapture console;
    EXPECT_FALSE(bundle->LoadAsset("Nope"));
    EXPECT_TRUE(console.Contains("has no asset Nope"));
    // The entry exists but cannot be decoded. The result is empty as for a missing name, and the
    // error names the file.
    EXPECT_FALSE(bundle->LoadAsset("Broken"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Broken.wav"));
    // The asset loads as text, so asking for a sound gives null and not a wrongly typed object.
    EXPECT_FALSE(bundle->LoadAsset<AudioClip>("StageData1_1_1")) << "wrong type";
}

TEST_F(AssetBundleTest, BadBundleFilesAreRefused) {
    std::string notZip = (app.dataDir().parent_path() / "bad.bundle").string();
    std::ofstream(notZip) << "garbage";
    // This leads to the good bundle made in SetUp, so what gets refused is the .. in the path and
    // not the content.
    std::string escaping = app.dataDir().string() + "/../stage1.bundle";
    for (const std::string& path : {notZip, std::string("/no/such/file.bundle"), escaping}) {
        // A new capture for each path, so an earlier message cannot satisfy a later check.
        TestSupport::ConsoleCapture console;
        EXPECT_FALSE(AssetBundle::LoadFromFile(path)) << path;
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "AssetBundle")) << path;
    }
}

TEST_F(AssetBundleTest, AsyncLoadsCompleteOverLaterFramesWithProgress) {
    auto bundleRequest = AssetBundle::LoadFromFileAsync(bundlePath);
    EXPECT_FALSE(bundleRequest->isDone());
    EXPECT_FLOAT_EQ(bundleRequest->progress(), 0.0f);
    // Opening the bundle takes one frame, while an asset from it takes two, with progress going
    // from 0.5 to 1.
    app.Step();
    ASSERT_TRUE(bundleRequest->isDone());
    auto bundle = bundleRequest->assetBundle();
    ASSERT_TRUE(bundle);

    auto request = bundle->LoadAssetAsync("StageData1_1_1");
    EXPECT_FALSE(request->isDone());
    app.Step();
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 0.5f);
    app.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    ASSERT_TRUE(request->asset());
    EXPECT_EQ(request->asset(), bundle->LoadAsset("StageData1_1_1"));

    auto again = bundle->LoadAssetAsync("StageData1_1_1");
    EXPECT_TRUE(again->isDone()) << "an asset already loaded is there at once";
    auto missing = bundle->LoadAssetAsync("Nope");
    // A name the bundle does not have is settled at once with an empty asset, so nobody waits for
    // it.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
}

TEST_F(AssetBundleTest, AsyncLoadOfAnUnloadedBundleEndsEmpty) {
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    auto request = bundle->LoadAssetAsync("StageData1_1_1");
    // The bundle goes away while the load is pending. The request must still finish, or a routine
    // awaiting it would hang.
    bundle->Unload(true);
    app.Step(2);
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset());
}

class ResourcesTest : public ::testing::Test {
protected:
    // Static, because it is called while the fixture's members are still being initialised.
    static Engine::AppOptions Options(const std::filesystem::path& root) {
        Engine::AppOptions options;
        options.dataPath = root.string();
        return options;
    }
    void SetUp() override {
        // RootPath comes from the running app's data path, so the files are written after the app
        // has started.
        auto root = std::filesystem::path(Resources::RootPath());
        std::filesystem::create_directories(root / "Config");
        std::ofstream(root / "Config" / "SDKConfig.json") << R"({"signatures":0})";
        // Opening the stream is enough to create an empty file, which the temporary closes at the
        // end of the statement.
        std::ofstream(root / "Config" / "Empty.txt");
        // Two levels above the Resources folder, so "../../secret.txt" names a file that really
        // exists.
        std::ofstream(temp.Path() / "secret.txt") << "outside";
    }

    // Declared before the app because the app's options need its path. Members are destroyed in
    // reverse, so the app ends before the folder does.
    TestSupport::TempDir temp;
    TestSupport::HeadlessApp app{Options(temp.Path() / "data")};
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionFromTheDataFolder) {
    EXPECT_EQ(Resources::RootPath(), (temp.Path() / "data" / "Resources").string());
    auto config = Resources::Load<TextAsset>("Config/SDKConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->text(), R"({"signatures":0})");
    // Letter case and extension do not split the cache: both names give one object.
    EXPECT_EQ(Resources::Load("Config/SDKConfig"), Resources::Load("config/sdkconfig.json"));
    auto empty = Resources::Load<TextAsset>("Config/Empty");
    ASSERT_TRUE(empty);
    // An empty file is a loaded asset with no bytes, not a failed load.
    EXPECT_TRUE(empty->bytes().empty());
    EXPECT_FALSE(Resources::Load("Config/Missing"));
    EXPECT_FALSE(Resources::Load("SDKConfig")) << "the folder is part of the name";
}

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheFolder) {
    // The names climb out directly, start at the filesystem root, or enter a real folder first and
    // then climb out.
    for (const char* name : {"../secret", "../../secret.txt", "/etc/hostname", "Config/../../secret"}) {
        TestSupport::ConsoleCapture console;
        EXPECT_FALSE(Resources::Load(name)) << name;
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "unsafe name")) << name;
        // The asynchronous way refuses the name too, with no asset and no frame needed.
        EXPECT_FALSE(Resources::LoadAsync(name)->asset()) << name;
    }
}

TEST_F(ResourcesTest, UnloadAssetEmptiesItAndTheNextLoadReadsAnew) {
    AssetPtr first = Resources::Load("Config/SDKConfig");
    ASSERT_TRUE(first);
    EXPECT_TRUE(Resources::UnloadAsset(first));
    EXPECT_FALSE(first->loaded());
    // Changed on disk after the unload, so the new text proves that the next load reads the file
    // and not a kept copy.
    std::ofstream(std::filesystem::path(Resources::RootPath()) / "Config" / "SDKConfig.json") << "changed";
    AssetPtr second = Resources::Load("Config/SDKConfig");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->As<TextAsset>()->text(), "changed");
    // Null is accepted and reported as nothing unloaded.
    EXPECT_FALSE(Resources::UnloadAsset(nullptr));
    // The last argument marks the holder as a template, which UnloadAsset must refuse and leave
    // loaded.
    auto templ = std::make_shared<Holder<int>>("Template", std::make_shared<int>(1), true);
    EXPECT_FALSE(Resources::UnloadAsset(templ)) << "templates are never unloaded";
    EXPECT_TRUE(templ->loaded());
}

TEST_F(ResourcesTest, AsyncLoadTakesTwoFrames) {
    auto request = Resources::LoadAsync("Config/SDKConfig");
    EXPECT_FALSE(request->isDone());
    app.Step();
    EXPECT_FLOAT_EQ(request->progress(), 0.5f);
    app.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), Resources::Load("Config/SDKConfig"));
    // A missing file is known at once, so the request is finished without any step.
    EXPECT_TRUE(Resources::LoadAsync("Config/Missing")->isDone());
}

} // namespace
