// Clue entries of scene objects: a state with an Add entry grants the clue to the object's scene and asks
// for the clue button, a Remove entry takes it back and asks to hide the button.
#include "stage/package/InventoryFixture.h"

#include "core/pool/GameObjectPool.h"
#include "engine/Image.h"
#include "stage/clue/TipController.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/GameExension.h"

namespace {

using InventoryTest::InventoryFixture;

class TipControllerTest : public InventoryFixture {
protected:
    SceneGroup* Open() {
        templ = Engine::GameObject::CreateUI("GamingGo");
        templ->AddComponent<Engine::Image>();
        pool.InitPool("GamingGoPool", templ, nullptr, 10, 1);
        auto* go = Engine::GameObject::CreateUI("Scene_Study", root->transform());
        group = go->AddComponent<SceneGroup>();
        group->Init(&pool, stage.data);
        group->OpenScene();
        return group;
    }
    std::vector<std::string> Held(const std::string& scene) const {
        const auto& map = player->ClueData.ClueListMap;
        const auto found = map.find(scene);
        return found == map.end() ? std::vector<std::string>{} : found->second;
    }

    Engine::GameObject* templ = nullptr;
    Vantrel::GameObjectPool pool;
    SceneGroup* group = nullptr;
};

TEST_F(TipControllerTest, EachStateActsByItsEntry) {
    stage.data->BaseDataMap[3].ID = 3;
    auto& tips = stage.data->TipDataMap[3].AllTipDataMap;
    tips[1] = TipData{};
    tips[1].tipState = TipState::Add;
    tips[1].TipKey = "Clue_Desk";
    tips[1].StateIndex = 1;
    tips[2] = TipData{};
    tips[2].tipState = TipState::Remove;
    tips[2].TipKey = "Clue_Desk";
    tips[2].StateIndex = 2;
    tips[4] = TipData{};
    tips[4].tipState = TipState::Null;
    tips[4].TipKey = "Clue_Desk";
    tips[4].StateIndex = 4;
    Open();

    struct Step {
        int state;
        std::vector<std::string> held;
        int shows;
        int hides;
    };
    const Step steps[] = {
        {1, {"Clue_Desk"}, 1, 0}, // granted
        {1, {"Clue_Desk"}, 2, 0}, // granted again: held once, the button is asked for again
        {4, {"Clue_Desk"}, 2, 0}, // Null entry: nothing
        {5, {"Clue_Desk"}, 2, 0}, // no entry: nothing
        {2, {}, 2, 1},            // taken back
        {2, {}, 2, 2},            // taken back again: nothing held, the hide request still goes
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.state);
        GameExension::Turn2AppointState(group->GetChild(3), s.state);
        EXPECT_EQ(group->GetChild(3)->GetComponent<TipController>()->CurrentState(), s.state);
        EXPECT_EQ(Held("Study"), s.held);
        EXPECT_EQ(Count(Vantrel::GEID::ShowClueBtn), s.shows);
        EXPECT_EQ(Count(Vantrel::GEID::HideClueBtn), s.hides);
    }
}

TEST_F(TipControllerTest, TheOpeningReplayGrantsTheClueOfTheSavedState) {
    stage.data->BaseDataMap[3].ID = 3;
    stage.data->BaseDataMap[3].CurrentStateIndex = 1;
    auto& container = stage.data->TipDataMap[3];
    container.CurrentStateIndex = 1;
    container.AllTipDataMap[1].tipState = TipState::Add;
    container.AllTipDataMap[1].TipKey = "Clue_Safe";
    container.AllTipDataMap[1].StateIndex = 1;
    Open();
    EXPECT_EQ(Held("Study"), std::vector<std::string>{"Clue_Safe"});
    EXPECT_EQ(Count(Vantrel::GEID::ShowClueBtn), 1);
}

} // namespace
