/*
 * Adds to the scene fixture what a pointer test needs: sprites, a scene registry held in memory,
 * and listeners that collect found answers and analytics ids. A test first writes object, click
 * and drag entries into the stage data, then calls Open, which builds the scene from them and
 * starts SystemMgr. From there the pointer helpers inject one event and step one frame, so a
 * result can be read right after the call. SetUp hooks into process-wide singletons, and TearDown
 * has to unhook them because some of the callbacks point back at the fixture.
 */
#pragma once
// A built scene under a drawn canvas with the input systems running, for tests that play scene objects
// through injected presses. Scene coordinates are canvas units from the screen centre.
#include "stage/runtime/StageSceneFixture.h"

#include "core/event/EventSystem.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/input/SystemMgr.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/IGamingScenes.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class InputFixture : public StageSceneFixture {
protected:
    // Keeps its answers in plain public members, so a test changes the current scene or the stage
    // type by assigning a field, with no setter needed for the type.
    class FakeScenes : public IGamingScenes {
    public:
        SceneMap& stageDataMap() override { return map; }
        std::string curScene() const override { return current; }
        void SetCurScene(const std::string& scene) override { current = scene; }
        std::string curStageType() const override { return type; }
        SceneMap map;
        std::string current = "Enter";
        std::string type = "Main";
    };

    // What one GetAnswer event carried: where the answer was found and its image name.
    struct Find {
        Engine::Vec3 position;
        std::string image;
    };

    void SetUp() override {
        // Goes first: the root object and the atlas used below come from the base fixture.
        StageSceneFixture::SetUp();
        root->AddComponent<Engine::Canvas>();
        // The sprites share this one white texture and differ in name and size; the largest, 200,
        // still fits its 256.
        auto texture = Engine::Texture::Solid(256, 256, Engine::Color::white(), "input");
        const std::pair<const char*, float> sprites[] = {{"box", 100},  {"small", 40}, {"big", 200},
                                                         {"num_0", 50}, {"num_1", 50}, {"num_2", 50},
                                                         {"num_9", 50}, {"key", 60},   {"skip", 80}};
        for (const auto& [name, size] : sprites)
            atlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, size, size}, name));
        IGamingScenes::S = &scenes;
        answerTokens.push_back(Vantrel::EventSystem::S().Register(
            Vantrel::GEID::GetAnswer, [this](int, const Vantrel::EventParams& p) {
                // Shorter events are ignored. any_cast throws unless the values are exactly a Vec3
                // and a std::string, so a sender that passes a C string as the name would fail
                // here.
                if (p.size() >= 2)
                    finds.push_back({std::any_cast<Engine::Vec3>(p[0]), std::any_cast<std::string>(p[1])});
            }));
        StageAnalytics::CustomEvent = [this](const std::string& id) { analytics.push_back(id); };
        app.Step();
    }

    void TearDown() override {
        // The input systems stop first, while the scene objects they work on still exist; the base
        // fixture, set up first, is torn down last.
        SystemMgr::S().Reset();
        // The listener captures this fixture, so leaving it registered would let a later test's
        // event call into a destroyed object.
        for (Vantrel::ListenerToken token : answerTokens)
            Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GetAnswer, token);
        StageAnalytics::CustomEvent = nullptr;
        IGamingScenes::S = nullptr;
        // Clears the global only if it still points at this fixture's player, so a player
        // installed by someone else is left alone.
        if (PlayerData::S == player.get()) PlayerData::S = nullptr;
        StageSceneFixture::TearDown();
    }

    // A root object showing `sprite` at (x, y) in state 0.
    BaseData& Place(int id, const char* sprite, float x = 0, float y = 0, int parent = -1) {
        BaseData& data = AddObject(id, parent);
        stage->ImageDataMap[id].AllImageDataMap[0].ImageName = sprite;
        stage->PosDataMap[id].AllPosDataMap[0].Position = ArrVector3(x, y, 0);
        return data;
    }
    // The key serves as map key and DataIndex alike; a second call with the same object and key
    // edits that entry instead of adding one.
    CLickData& Click(int id, int key, int state, int target, ClickType type = ClickType::Single,
                     int time = 1) {
        CLickData& entry = stage->ClickDataMap[id].AllClickDataMap[key];
        entry.StateIndex = state;
        entry.SelfTargetState = target;
        entry.mClickType = type;
        entry.Time = time;
        entry.DataIndex = key;
        return entry;
    }
    // The state to turn to comes before the state the entry applies in, the reverse of Click:
    // Drag(1, 1, DragType::Down, 4, 2) applies in state 2 and leads to state 4.
    DragData& Drag(int id, int key, DragType type, int selfState, int state = 0) {
        DragData& entry = stage->DragDataMap[id].AllDragDataMap[key];
        entry.dragType = type;
        entry.SelfState = selfState;
        entry.StateIndex = state;
        entry.DataIndex = key;
        return entry;
    }

    // Builds and opens the scene, then runs the input systems of the mode.
    SceneGroup* Open(GameModelType mode = GameModelType::Main) {
        Build();
        group->OpenScene();
        // The order matters: Reset drops the systems and flags of an earlier Open, SetModel
        // installs those of the mode, and OnStart sets them running. One frame then passes before
        // the first input.
        SystemMgr::S().Reset();
        SystemMgr::S().SetModel(mode);
        SystemMgr::S().OnStart();
        app.Step();
        return group;
    }

    // The screen centre is 375, 667 and one scene unit is one pixel, so scene -50, -50 is screen
    // 325, 617.
    static Engine::Vec2 Screen(float x, float y) { return {375.0f + x, 667.0f + y}; }
    // Press and release fall in the same frame; use Press and Release when something has to happen
    // between them.
    void Tap(float x, float y) {
        Engine::InputInjector::Click(Screen(x, y));
        app.Step();
    }
    void Press(float x, float y) {
        Engine::InputInjector::PointerDown(Screen(x, y));
        app.Step();
    }
    void Move(float x, float y) {
        Engine::InputInjector::PointerMove(Screen(x, y));
        app.Step();
    }
    void Release(float x, float y) {
        Engine::InputInjector::PointerUp(Screen(x, y));
        app.Step();
    }
    // Real time passing without input.
    void Wait(double seconds) { app.Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // The global holds a raw pointer, so the fixture keeps the player alive until TearDown has
    // cleared it. A second call replaces the player.
    void GivePlayer(int hp) {
        player = std::make_shared<PlayerData>();
        player->BaseHp = hp;
        PlayerData::S = player.get();
    }

    FakeScenes scenes;
    // TearDown unregisters these under GetAnswer, so tokens of other events do not belong here.
    std::vector<Vantrel::ListenerToken> answerTokens;
    std::vector<Find> finds;
    std::vector<std::string> analytics;
    std::shared_ptr<PlayerData> player;
};
