#pragma once
// StageSceneFixture with the game state set to Gaming (restored afterwards), more scenes built from their own
// data, and an in-stage scene panel that knows them, for tests of behaviours that reach across objects and
// scenes.
#include "stage/panels/GamingPanel.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/StageSceneFixture.h"

#include <memory>
#include <string>

class LinkSceneFixture : public StageSceneFixture {
protected:
    void SetUp() override {
        StageSceneFixture::SetUp();
        previousState = GameMgr::S().GameState();
        SetState(GameState::Gaming);
    }
    void TearDown() override {
        if (panel) Engine::Destroy(panel->gameObject());
        app.Step();
        SetState(previousState);
        StageSceneFixture::TearDown();
    }

    void SetState(GameState state) { GameMgr::S().GameState(state); }

    // Another scene of the stage, built from its own data.
    SceneGroup* BuildOther(const std::string& name, std::shared_ptr<StageData> data) {
        auto* go = Engine::GameObject::CreateUI(name, root->transform());
        auto* other = go->AddComponent<SceneGroup>();
        other->Init(&pool, std::move(data));
        return other;
    }

    // The in-stage scene panel, holding the scenes under their names; the first is the current one.
    GamingPanel* Panel(std::initializer_list<std::pair<std::string, SceneGroup*>> scenes) {
        auto* go = Engine::GameObject::CreateUI("GamingPanel", root->transform());
        panel = go->AddComponent<GamingPanel>();
        panel->OnPanelInit();
        for (const auto& [name, scene] : scenes)
            panel->sceneMap[name] = Engine::Ref<SceneGroup>(scene);
        if (scenes.size() > 0) panel->curSceneGroup = Engine::Ref<SceneGroup>(scenes.begin()->second);
        return panel;
    }

    void Turn(int id, int state) { GameExension::Turn2AppointState(Obj(id), state); }

    GameState previousState = GameState::Null;
    GamingPanel* panel = nullptr;
};
