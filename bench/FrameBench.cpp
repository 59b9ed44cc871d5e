// Frame cost of a stage scene: 300 scene objects built from stage data by the scene container, 50 of them
// moving, turning or scaling under running tweens, with the input systems of a main stage updating every
// frame. The renderer always draws inside a frame, so the logic is timed as whole frames into a 1 x 1 frame
// (every quad clipped away at once), and the render (offscreen, 750 x 1334) on its own and in whole frames.
#include "BenchSupport.h"

#include "core/pool/GameObjectPool.h"
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/ui/SpriteAtlas.h"
#include "stage/data/StageData.h"
#include "stage/input/SystemMgr.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/StageSprites.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Engine;
using BenchSupport::CountRate;

namespace {

constexpr int kObjects = 300;
constexpr int kTweened = 50;
// Simulated seconds handed to each StepFrame on the manual clock, so the tweens advance by the
// same 1/60 s however long the real frame takes.
constexpr double kFrame = 1.0 / 60.0;

// The smallest scene provider the stage code can run on: it stays in scene "Enter" of a "Main"
// stage, and a request to change scene is ignored, so no iteration can leave the measured scene.
class BenchScenes : public IGamingScenes {
public:
    SceneMap& stageDataMap() override { return m_Map; }
    std::string curScene() const override { return "Enter"; }
    void SetCurScene(const std::string&) override {}
    std::string curStageType() const override { return "Main"; }

private:
    SceneMap m_Map;
};

// Builds stage data for ids 1 to kObjects, each with entries under index 0. Ids 1 to kTweened also
// get a tween that belongs to state 1, which StageScene switches them to.
std::shared_ptr<StageData> MakeStage() {
    auto stage = std::make_shared<StageData>();
    stage->Scene = "Enter";
    const char* sprites[] = {"small", "box", "tall", "wide"};
    for (int id = 1; id <= kObjects; ++id) {
        BaseData& base = stage->BaseDataMap[id];
        base.ID = id;
        base.MaxStateIndex = 2;
        // The names must match the sprites StageScene adds to its atlas. The choice cycles by id:
        // 1 gives "box", 4 gives "small".
        stage->ImageDataMap[id].AllImageDataMap[0].ImageName = sprites[id % 4];
        PosChangeData& place = stage->PosDataMap[id].AllPosDataMap[0];
        // A grid of 15 columns and 20 rows. Id 1 sits at (-330, -600), id 16 starts the second row
        // at (-330, -540), and id 300 ends the grid at (328, 540).
        place.Position = ArrVector3(-330.0f + static_cast<float>((id - 1) % 15) * 47.0f,
                                    -600.0f + static_cast<float>((id - 1) / 15) * 60.0f, 0);
        place.Rotation = ArrVector3(0, 0, static_cast<float>(id * 7 % 360));
        place.Scale = ArrVector3(1, 1, 1);
        // Indexing alone is enough here: it creates a default entry for the id.
        stage->ShowDataMap[id];
        CLickData& tap = stage->ClickDataMap[id].AllClickDataMap[0];
        tap.StateIndex = 0;
        tap.SelfTargetState = 1;
        if (id > kTweened) continue;
        // Long enough to run through every timed frame.
        TweenData& tween = stage->TweenDataMap[id].AllTweenDataMap[0];
        // The three kinds take turns, and the end vector has to suit the kind. Id 2 gives kind 2,
        // whose (2, 2, 1) is a scale; ids 1 and 3 give kinds 1 and 0 with (120, 80, 0).
        tween.tweenType = static_cast<TweenType>(id % 3);
        tween.EndVec = id % 3 == 2 ? ArrVector3(2, 2, 1) : ArrVector3(120, 80, 0);
        tween.DuringTime = 1.0e6f;
        // Must equal the state passed to Turn2AppointState in StageScene, or the tweens would not
        // be under way in the timed frames.
        tween.StateIndex = 1;
        tween.SelfState = 2;
    }
    return stage;
}

// A running stage scene, ready to be timed once constructed. It points process-wide state (the
// current atlas, the scene provider, the game state, the input systems) at its own members, so two
// must not be alive at once.
class StageScene {
public:
    StageScene(int frameWidth, int frameHeight) {
        AppOptions options;
        options.headless = true;
        options.frameWidth = frameWidth;
        options.frameHeight = frameHeight;
        m_App = std::make_unique<BenchSupport::BenchApp>("quorvane-frame-bench-", options);

        // One texture holds all four sprites. The rectangles may overlap because it is a single
        // colour; they only have to fit within 256 x 256.
        auto texture = Texture::Solid(256, 256, Color(0.8f, 0.7f, 0.5f, 1.0f), "stage");
        m_Atlas = std::make_unique<SpriteAtlas>("StageAtlasBench", texture);
        m_Atlas->Add(std::make_shared<Sprite>(texture, Rect{0, 0, 40, 40}, "small"));
        m_Atlas->Add(std::make_shared<Sprite>(texture, Rect{0, 0, 100, 100}, "box"));
        m_Atlas->Add(std::make_shared<Sprite>(texture, Rect{0, 0, 60, 180}, "tall"));
        m_Atlas->Add(std::make_shared<Sprite>(texture, Rect{0, 0, 200, 50}, "wide"));
        // Plain pointers to members of this object. They are set before the group builds its
        // objects, and the destructor clears them so that nothing is left pointing at a destroyed
        // scene.
        StageSprites::CurSA = m_Atlas.get();
        IGamingScenes::S = &m_Scenes;
        m_PreviousState = GameMgr::S().GameState();
        GameMgr::S().GameState(GameState::Gaming);

        GameObject* root = GameObject::CreateUI("Root");
        root->AddComponent<Canvas>();
        GameObject* templ = GameObject::CreateUI("GamingGo");
        templ->AddComponent<Image>();
        // The pool is filled from the template before the group is given it, with kObjects as the
        // count so that it matches the stage's 300 objects.
        m_Pool.InitPool("GamingGoPool", templ, nullptr, kObjects, 4);
        m_Stage = MakeStage();
        auto* group = GameObject::CreateUI("Scene_Enter", root->transform())->AddComponent<SceneGroup>();
        group->Init(&m_Pool, m_Stage);
        group->OpenScene();
        SystemMgr::S().Reset();
        SystemMgr::S().SetModel(GameModelType::Main);
        SystemMgr::S().OnStart();
        // One frame runs between opening the scene and switching states, and another after the
        // switch. Both fall in the constructor, so first-frame work stays out of the timed loop.
        app().StepFrame(kFrame);
        for (int id = 1; id <= kTweened; ++id)
            GameExension::Turn2AppointState(group->GetChild(id), 1);
        app().StepFrame(kFrame);
    }
    ~StageScene() {
        SystemMgr::S().Reset();
        GameMgr::S().GameState(m_PreviousState);
        IGamingScenes::S = nullptr;
        StageSprites::CurSA = nullptr;
        // The app closes before the pool, the atlas and the stage go.
        m_App.reset();
    }

    App& app() { return m_App->app(); }

private:
    // Declared first, so by default it would be destroyed last, after the pool, atlas and stage
    // its objects use. The explicit reset in the destructor reverses that; keep it if members are
    // reordered.
    std::unique_ptr<BenchSupport::BenchApp> m_App;
    std::unique_ptr<SpriteAtlas> m_Atlas;
    BenchScenes m_Scenes;
    GameState m_PreviousState = GameState::Null;
    Vantrel::GameObjectPool m_Pool;
    std::shared_ptr<StageData> m_Stage;
};

// Every benchmark here reports the same counters (the CSV table needs one set per program).
void BM_StageFrameLogic(benchmark::State& state) {
    StageScene scene(1, 1);
    BenchSupport::RenderCounters counters;
    // The scene is built before the loop, so only StepFrame and its counting are timed.
    for (auto _ : state)
        BenchSupport::CountFrame(scene.app(), counters, [&] { scene.app().StepFrame(kFrame); });
    CountRate(state);
    counters.Report(state);
}
BENCHMARK(BM_StageFrameLogic)->Unit(benchmark::kMillisecond);

// Nothing steps the app inside this loop, so the clock and the tweens stand still and each
// iteration draws the same picture. The 1 x 1 benchmark covers the logic instead.
void BM_StageFrameRender(benchmark::State& state) {
    StageScene scene(750, 1334);
    BenchSupport::RenderCounters counters;
    for (auto _ : state)
        BenchSupport::CountFrame(scene.app(), counters,
                                 [&] { scene.app().renderer().Render(scene.app().scene()); });
    CountRate(state);
    counters.Report(state);
}
BENCHMARK(BM_StageFrameRender)->Unit(benchmark::kMillisecond);

// Logic and full-size drawing together, so the tweened objects do move from one iteration to the
// next.
void BM_StageFrameWhole(benchmark::State& state) {
    StageScene scene(750, 1334);
    BenchSupport::RenderCounters counters;
    for (auto _ : state)
        BenchSupport::CountFrame(scene.app(), counters, [&] { scene.app().StepFrame(kFrame); });
    CountRate(state);
    counters.Report(state);
}
BENCHMARK(BM_StageFrameWhole)->Unit(benchmark::kMillisecond);

} // namespace
