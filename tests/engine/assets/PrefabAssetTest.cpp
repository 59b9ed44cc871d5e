/*
 * Packs JSON layouts, a two-pixel atlas and effect data into a zip bundle on disk, loads it back
 * through AssetBundle and checks what the prefabs do once instantiated under a canvas. The tests
 * share one fixture, whose headless app supplies the frame clock: animations and particles move on
 * only when a test calls Step. Expected counts and colours follow from the JSON constants, so
 * editing a duration, burst or sprite there changes what the tests must expect.
 */
#include "ZipTestUtil.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/assets/AssetBundle.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Renderer.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The two sprites split the 2 x 1 image into single pixels, x 0 red and x 1 blue, so a sampled
// colour or a native size tells which sprite was resolved.
const char* kAtlas = R"({"sprites":[{"name":"red","x":0,"y":0,"width":1,"height":1},
                                    {"name":"blue","x":1,"y":0,"width":1,"height":1}]})";

// "UIAtlas/blue" picks one sprite out of the atlas, while the plain "UIAtlas" on Icon stands for
// the whole image. The layout test needs both forms to see that they resolve differently.
const char* kPanel = R"({"name": "Panel", "rect": {"sizeDelta": [100, 100]},
  "components": [{"type": "Image", "sprite": "UIAtlas/blue"}],
  "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image", "sprite": "UIAtlas"}]},
               {"name": "Wall", "rect": {}, "components": [{"type": "BoxCollider2D", "size": [30, 40], "isTrigger": true}]}]})";

// The skeleton is named without folder or extension although its entry sits under Effects/, and it
// shares its base name with this prefab, so the lookup has to tell the two apart by type.
const char* kFlightPrefab = R"({"name": "FindedSpine", "rect": {},
  "children": [{"name": "Anim", "rect": {}, "components": [{"type": "SkeletonAnimation", "skeleton": "FindedSpine"}]}]})";

// At 60 frames a second 0.5 s is 30 frames and 0.25 s is 15, the steps used in the completion
// test. The slot shows the red sprite, which the drawing test samples at the centre.
const char* kSkeleton = R"({"bones": [{"name": "root"}],
  "slots": [{"name": "star", "bone": "root", "sprite": "UIAtlas/red"}],
  "animations": {"a_1": {"duration": 0.5}, "a_7": {"duration": 0.3}, "a_3": {"duration": 0.25}}})";

const char* kSparkPrefab = R"({"name": "Spark", "rect": {},
  "components": [{"type": "ParticleSystem", "effect": "Spark"}]})";

// All five particles come out at time 0 and live 0.2 s, so they are gone well before the 0.8 s
// duration ends.
const char* kSpark = R"({"duration": 0.8, "startLifetime": 0.2, "bursts": [{"time": 0, "count": 5}]})";

class PrefabAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bundle is written next to the app's data directory, not inside it.
        std::string path = (app.dataDir().parent_path() / "ui.bundle").string();
        // Bad.prefab is an unclosed JSON array: the entry exists, so loading it fails in parsing
        // and not in lookup.
        AssetTests::WriteZip(path, {{"UIAtlas.png", AssetTests::TinyPng()},
                                    {"UIAtlas.atlas", kAtlas},
                                    {"Panel.prefab", kPanel},
                                    {"Effects/FindedSpine.prefab", kFlightPrefab},
                                    {"Effects/FindedSpine.skeleton", kSkeleton},
                                    {"Effects/Spark.prefab", kSparkPrefab},
                                    {"Effects/Spark.particle", kSpark},
                                    {"Bad.prefab", "[1, 2"}});
        bundle = AssetBundle::LoadFromFile(path);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the bundle
        // without checking it again.
        ASSERT_TRUE(bundle);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // Declared first, so it is built before the bundle and canvas members and destroyed after
    // them.
    TestSupport::HeadlessApp app;
    std::shared_ptr<AssetBundle> bundle;
    // A plain pointer that nothing in the fixture frees.
    GameObject* canvas = nullptr;
};

TEST_F(PrefabAssetTest, LayoutsAreTemplatesWhoseSpritesComeFromTheirBundle) {
    AssetPtr asset = bundle->LoadAsset("Panel");
    ASSERT_TRUE(asset);
    EXPECT_TRUE(asset->isTemplate());
    auto prefab = asset->As<Prefab>();
    ASSERT_TRUE(prefab);
    GameObject* panel = prefab->Instantiate(canvas->transform());
    ASSERT_TRUE(panel);
    auto* image = panel->GetComponent<Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->name(), "blue");
    auto* icon = panel->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
    ASSERT_TRUE(icon && icon->sprite());
    EXPECT_EQ(icon->sprite()->nativeSize(), Vec2(2.0f, 1.0f)) << "the whole image, not the atlas";
    auto* wall = panel->transform()->Find("Wall")->gameObject()->GetComponent<BoxCollider2D>();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->size(), Vec2(30.0f, 40.0f));
    EXPECT_TRUE(wall->isTrigger());
}

TEST_F(PrefabAssetTest, BrokenLayoutGivesNothingWithALogLine) {
    // The capture has to be listening before the load, since that is when the error is logged. The
    // line is expected to carry the entry name with its extension, although the asset was asked
    // for as "Bad".
    TestSupport::ConsoleCapture console;
    EXPECT_FALSE(bundle->LoadAsset("Bad"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Bad.prefab"));
}

TEST_F(PrefabAssetTest, SkeletonAnimationCompletesOnTimeOnTheScaledClock) {
    auto prefab = bundle->LoadAsset<Prefab>("FindedSpine");
    ASSERT_TRUE(prefab);
    GameObject* unit = prefab->Instantiate(canvas->transform());
    auto* skeleton = unit->GetComponentInChildren<SkeletonAnimation>();
    ASSERT_TRUE(skeleton);
    ASSERT_TRUE(skeleton->valid()) << "the skeleton named in the layout was found in the bundle";

    std::vector<std::pair<std::string, std::int64_t>> completions;
    auto first = skeleton->SetAnimation(0, "a_1", false);
    ASSERT_TRUE(first);
    // Completions are stored as frames since this point, so frames already run by the app don't
    // matter.
    const std::int64_t start = Time::frameCount();
    // The follow-up animation is started from inside the completion callback, so this also covers
    // changing a track while it reports its end. The lambdas hold references to locals of this
    // test, which is why all stepping happens before it returns.
    first->Complete.Add([&](TrackEntry& e) {
        completions.emplace_back(e.animationName(), Time::frameCount() - start);
        auto next = skeleton->SetAnimation(0, "a_3", false);
        next->SetMixDuration(0.0f);
        next->Complete.Add(
            [&](TrackEntry& n) { completions.emplace_back(n.animationName(), Time::frameCount() - start); });
    });
    // Stopping one frame short and then stepping once more pins the completion to frame 30
    // exactly, neither earlier nor later.
    app.Step(29);
    EXPECT_TRUE(completions.empty()) << "0.5 s is 30 frames";
    app.Step(1);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], std::make_pair(std::string("a_1"), std::int64_t{30}));

    // The frame count goes on while scaled time stands still. The 60 paused frames therefore add
    // to the stored number without advancing a_3: 30 + 60 + 15 = 105.
    Time::setTimeScale(0.0f);
    app.Step(60);
    EXPECT_EQ(completions.size(), 1u) << "paused with the time scale";
    Time::setTimeScale(1.0f);
    app.Step(15);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[1].first, "a_3");
    EXPECT_EQ(completions[1].second, 30 + 60 + 15);
    EXPECT_FALSE(skeleton->SetAnimation(0, "missing", false));
}

TEST_F(PrefabAssetTest, CopiesOfASkeletonStartFromNothingPlaying) {
    auto prefab = bundle->LoadAsset<Prefab>("FindedSpine");
    GameObject* unit = prefab->Instantiate(canvas->transform());
    auto* skeleton = unit->GetComponentInChildren<SkeletonAnimation>();
    skeleton->SetAnimation(0, "a_7", true);
    // The copy keeps its skeleton data, so it is valid and has a state, but track 0 is empty. The
    // original must go on playing, which shows that the two do not share a state.
    GameObject* copy = Instantiate(*unit, canvas->transform());
    auto* other = copy->GetComponentInChildren<SkeletonAnimation>();
    ASSERT_TRUE(other && other->valid());
    EXPECT_FALSE(other->state()->GetCurrent(0));
    EXPECT_TRUE(skeleton->state()->GetCurrent(0));
}

TEST_F(PrefabAssetTest, ParticleEffectPlaysOnWakeAndEndsAfterItsDuration) {
    auto prefab = bundle->LoadAsset<Prefab>("Spark");
    ASSERT_TRUE(prefab);
    GameObject* spark = prefab->Instantiate(canvas->transform());
    auto* particles = spark->GetComponent<ParticleSystem>();
    ASSERT_TRUE(particles && particles->valid());
    EXPECT_FLOAT_EQ(particles->duration(), 0.8f);
    EXPECT_TRUE(particles->isPlaying());
    // The burst at time 0 is emitted during the first frame, not by Instantiate.
    app.Step(1);
    EXPECT_EQ(particles->particleCount(), 5);
    // 61 frames in all are about 1.02 s, past both the 0.8 s duration and the 0.2 s particle
    // lifetime.
    app.Step(60);
    EXPECT_FALSE(particles->isAlive());
}

TEST_F(PrefabAssetTest, UnknownEffectNamesAreLoggedAndLeaveTheComponentEmpty) {
    GameObject* object = GameObject::CreateUI("Effect", canvas->transform());
    // The object is inactive while the component is added and named, so the failed lookup is
    // logged on activation, when the capture is already in place.
    object->SetActive(false);
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonName("Nowhere");
    TestSupport::ConsoleCapture console;
    object->SetActive(true);
    EXPECT_FALSE(skeleton->valid());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Nowhere"));
    EXPECT_FALSE(skeleton->SetAnimation(0, "a_1", false));
    // Nothing is checked afterwards: the frames only have to run with a component that has no
    // skeleton.
    app.Step(2);
}

TEST_F(PrefabAssetTest, EffectsDrawWhereTheyStand) {
    auto spinePrefab = bundle->LoadAsset<Prefab>("FindedSpine");
    GameObject* unit = spinePrefab->Instantiate(canvas->transform());
    // The star's sprite is a single pixel. Enlarged, it covers the centre sample but must not
    // reach the one 100 pixels to the right.
    unit->transform()->SetLocalScale({100.0f, 100.0f, 1.0f});
    unit->GetComponentInChildren<SkeletonAnimation>()->SetAnimation(0, "a_7", true);

    GameObject* spark = GameObject::CreateUI("Squares", canvas->transform());
    spark->transform()->SetLocalPosition({200.0f, 0.0f, 0.0f});
    auto* particles = spark->AddComponent<ParticleSystem>();
    // Speed 0 keeps the one green particle at its emitter and the 5 s lifetime keeps it alive for
    // the capture. With size 60 at x 200 it spans about 170 to 230, leaving x 100 dark.
    auto effect =
        ParticleSystemData::Parse(R"({"duration": 5, "startLifetime": 5, "startSpeed": 0, "startSize": 60,
                                                "startColor": [0, 1, 0, 1], "bursts": [{"time": 0, "count": 1}]})");
    particles->SetEffect(effect);
    particles->Play();
    app.Step(2);
    FramePixels frame = app->CaptureFrame();
    ASSERT_FALSE(frame.empty());
    const int cx = frame.width / 2, cy = frame.height / 2;
    Color star = frame.At(cx, cy);
    EXPECT_GT(star.r, 0.9f);
    EXPECT_LT(star.b, 0.1f);
    Color square = frame.At(cx + 200, cy);
    EXPECT_GT(square.g, 0.9f);
    EXPECT_LT(square.r, 0.1f);
    // Red and green are added up so that neither the star nor the square can spill into the gap.
    Color between = frame.At(cx + 100, cy);
    EXPECT_LT(between.r + between.g, 0.2f);
}

} // namespace
