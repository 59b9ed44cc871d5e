/*
 * Sets up the world a scene test needs and takes down what would outlive it. A test fills the
 * stage data through AddObject or the maps directly, then calls Build, which hands the pool and
 * that same data to a new SceneGroup. Obj, Live and SpriteName read from the group built last, so
 * they need a Build first.
 */
#pragma once
// A headless app with the scene-object pool, a scene group host under a UI root and a small stage atlas
// ("door_closed" 10x20, "door_open" 30x40), for tests that build scenes from hand-made stage data.
#include "core/event/EventSystem.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "stage/data/StageData.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/StageSprites.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class StageSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto texture = Engine::Texture::Solid(64, 64, Engine::Color::white(), "atlas");
        atlas = std::make_unique<Engine::SpriteAtlas>("StageAtlasTest", texture);
        atlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 10, 20}, "door_closed"));
        atlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 30, 40}, "door_open"));
        // A raw pointer to an atlas this fixture owns; TearDown clears it before the atlas is
        // destroyed.
        StageSprites::CurSA = atlas.get();

        root = Engine::GameObject::CreateUI("Root");
        templ = Engine::GameObject::CreateUI("GamingGo");
        // SpriteName reads the Image of a built object without a null check, so the template has
        // to carry one.
        templ->AddComponent<Engine::Image>();
        pool.InitPool("GamingGoPool", templ, nullptr, 300, 4);
        stage = std::make_shared<StageData>();
    }

    void TearDown() override {
        // Test listeners may capture the test object, so they must be gone before it is. The two
        // lists are separate because UnRegister needs the event a token belongs to.
        for (Vantrel::ListenerToken token : tokens)
            Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::JumpScene, token);
        for (Vantrel::ListenerToken token : bottomTokens)
            Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::HideBottomUI, token);
        StageSprites::CurSA = nullptr;
    }

    // Adds an object (a root when parent is -1).
    BaseData& AddObject(int id, int parent = -1) {
        BaseData& data = stage->BaseDataMap[id];
        data.ID = id;
        data.parentObjectID = parent;
        return data;
    }

    // A further call replaces group but leaves the earlier scene alone; tests that build in a loop
    // call Reset on it first.
    SceneGroup* Build(const char* name = "Scene_Test") {
        auto* go = Engine::GameObject::CreateUI(name, root->transform());
        group = go->AddComponent<SceneGroup>();
        group->Init(&pool, stage);
        return group;
    }

    Engine::GameObject* Obj(int id) const { return group->GetChild(id); }
    // The id must belong to the built scene, since the lookup result is used unchecked.
    int Live(int id) const { return Obj(id)->GetComponent<BaseController>()->CurrentState(); }
    std::string SpriteName(int id) const {
        const auto& sprite = Obj(id)->GetComponent<Engine::Image>()->sprite();
        return sprite ? sprite->name() : std::string{};
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    TestSupport::HeadlessApp app;
    std::unique_ptr<Engine::SpriteAtlas> atlas;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* templ = nullptr;
    Vantrel::GameObjectPool pool;
    std::shared_ptr<StageData> stage;
    SceneGroup* group = nullptr;
    std::vector<Vantrel::ListenerToken> tokens;
    std::vector<Vantrel::ListenerToken> bottomTokens;
};
