// The demo cellar of stage 1-4 played through its talk with the gardener: the scene file and the dialogue
// table as the content ships them, the real dialogue layout, a choice, the letter presented from the
// inventory, the crank granted, and the jump to the garden when the talk ends.
#include "DialogueFixture.h"

#include "core/event/EventSystem.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "services/config/tables/PackageTable.h"
#include "services/ui/UIMgr.h"
#include "stage/data/StageData.h"
#include "stage/dialogue/AutoPopText.h"
#include "stage/dialogue/OptionItem.h"
#include "stage/flow/MainGamingData.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/GameMgr.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads from the source tree, not from the build folder. A file that cannot be opened gives an
// empty string, which the JSON parser then rejects by throwing, so a wrong path fails the test
// early.
std::string ReadContent(const fs::path& relative) {
    std::ifstream in(fs::path(QUORVANE_SOURCE_DIR) / "content" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every column is fetched with at(), which throws when the key is absent, and a value of the wrong
// type throws as well. A renamed column in the shipped table therefore stops the test here and
// does not pass as an empty cell.
std::vector<DialogueTest::Row> ContentRows() {
    std::vector<DialogueTest::Row> rows;
    for (const auto& cell : nlohmann::json::parse(ReadContent("tables/DialogueData.json"))) {
        DialogueTest::Row row;
        row.group = cell.at("Group");
        row.index = cell.at("Index");
        row.name = cell.at("Name");
        row.roleSprite = cell.at("RoleSprite");
        row.direction = cell.at("Direction");
        row.content = cell.at("Content");
        row.option = cell.at("Option");
        row.jump = cell.at("Jump");
        row.symbol = cell.at("Symbol");
        row.exhibit = cell.at("Exhibit");
        row.proof = cell.at("Proof");
        row.exhibitConsume = cell.at("ExhibitConsume");
        row.tip = cell.at("Tip");
        row.background = cell.at("Background");
        row.command = cell.at("Command");
        row.record = cell.at("Record");
        rows.push_back(row);
    }
    return rows;
}

// Adds to the dialogue fixture what a real scene needs: the shipped English texts, the current
// stage, the cellar's background sprite and a pool for the scene's objects.
class DialoguePlayTest : public DialogueTest::DialogueFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, since the atlas used below belongs to it; the shipped texts
        // are published after it.
        DialogueFixture::SetUp();
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& cell : nlohmann::json::parse(ReadContent("tables/Language_en.json")))
            texts.emplace_back(cell.at("Key"), cell.at("Value"));
        DialogueTest::PublishLanguage(texts);
        auto row = std::make_shared<TDStage>();
        // Chapter 1 and stage 4 are the values PublishDialogue writes into its rows, so the
        // dialogue looked up for the current stage is found.
        row->Chapter = 1;
        row->Stage = 4;
        GameMgr::S().gamingData->tdStage = row;
        // The shipped rows name this sprite, and the test atlas needs an entry of that name to
        // show it.
        stageAtlas->Add(std::make_shared<Engine::Sprite>(stageAtlas->texture(), Engine::Rect{0, 0, 750, 1334},
                                                         "Cellar_Bg"));
        // The scene group draws its objects from this pool, so the template and the pool have to
        // exist before Init is called.
        templ = Engine::GameObject::CreateUI("GamingGo");
        templ->AddComponent<Engine::Image>();
        pool.InitPool("GamingGoPool", templ, nullptr, 300, 8);
    }
    void TearDown() override {
        // GameMgr is a singleton that outlives the test, so the stage set here is taken back
        // before the base class cleans up.
        GameMgr::S().gamingData->tdStage = nullptr;
        DialogueFixture::TearDown();
    }

    Engine::GameObject* templ = nullptr;
    Vantrel::GameObjectPool pool;
};

// Plays the whole talk in the order a player would, so each step depends on the one before. The
// asserts guard the points after which going on would make no sense or would use a null pointer.
TEST_F(DialoguePlayTest, CellarTalkWithTheGardenerLeadsToTheGarden) {
    DialogueTest::PublishDialogue(ContentRows());
    auto stage = StageData::FromJson(ReadContent("stages/StageData1_4_Enter.json"));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Scene.value_or(""), "Enter");
    auto* host = Engine::GameObject::CreateUI("Scene_Enter");
    auto* group = host->AddComponent<SceneGroup>();
    group->Init(&pool, stage);
    group->OpenScene();
    // Looks the gardener up by the id the shipped stage file gives him, so a changed id there
    // shows up as a null here.
    Engine::GameObject* gardener = group->GetChild(10);
    ASSERT_NE(gardener, nullptr);
    player->PackageData.PackageList = {"1_1_Letter"};
    std::vector<std::string> jumps;
    // Records where the talk sends the player. The lambda refers to the local vector, hence the
    // UnRegister at the end of the test.
    const auto token = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::JumpScene, [&jumps](int, const Vantrel::EventParams& p) {
            jumps.push_back(std::any_cast<JumpSceneData>(p.at(0)).Scene.value_or(""));
        });

    // The tap on the gardener.
    GameExension::Turn2AppointState(gardener, 1);
    ASSERT_TRUE(Shown());
    auto* panel = Panel();
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Pause);
    EXPECT_TRUE(panel->introText->gameObject()->activeSelf()) << "the talk opens with narration";
    TypeOut();
    Next();
    TypeOut();
    EXPECT_EQ(panel->leftNameTxt->text(), "Old Tom");
    Next();
    TypeOut();
    Next();
    TypeOut();
    ASSERT_EQ(panel->itemMap.size(), 2u) << "the question row offers two options";
    // Lets the options finish sliding in, so that the screenshot shows them in place.
    Frames(20);
    const fs::path shots = data.Path() / "shots";
    fs::create_directories(shots);
    EXPECT_TRUE(app->app().SaveScreenshot((shots / "dialogue_options.png").string()));
    OptionItem* letter = nullptr;
    // An option's index is the row it jumps to, so this picks the answer leading to the proof row
    // 6 without relying on its text or position.
    for (auto& [text, item] : panel->itemMap)
        if (item->index == 6) letter = item.get();
    ASSERT_NE(letter, nullptr);
    letter->choiceBtn->onClick().Invoke();
    Frames(20);
    EXPECT_EQ(panel->tdIndex, 6);
    EXPECT_EQ(OpenCount(Vantrel::UIID::PackagePanel), 1)
        << "the proof row asks for an item from the inventory";

    auto presented = std::make_shared<TDPackage>();
    presented->Sprite = "1_1_Letter";
    // Converted to RowPtr explicitly, because the parameter is stored by its exact type and a
    // listener casting to RowPtr would not find a pointer of another type.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::PostProof, {PackageTable::RowPtr(presented)});
    EXPECT_EQ(panel->tdIndex, 7);
    TypeOut();
    const auto& held = player->PackageData.PackageList;
    EXPECT_NE(std::find(held.begin(), held.end(), "1_4_Crank"), held.end()) << "the crank is granted";
    EXPECT_NE(std::find(held.begin(), held.end(), "1_1_Letter"), held.end()) << "the letter is kept";
    EXPECT_EQ(OpenCount(Vantrel::UIID::ObtainPackagePanel), 1);
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::ObtainPackagePanel);
    // Plays whatever rows are left until the panel closes. The limit of six keeps a talk that does
    // not end from looping for ever, and the check below then fails.
    for (int i = 0; i < 6 && Shown(); ++i) {
        TypeOut();
        Next();
        Frames(2);
    }
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    // Ending the talk has moved the gardener on from state 1, which opened it, to state 2.
    EXPECT_EQ(gardener->GetComponent<BaseController>()->CurrentState(), 2);
    EXPECT_EQ(jumps, (std::vector<std::string>{"Garden"}));
    EXPECT_FALSE(History().empty());
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::JumpScene, token);
    group->Reset();
}

} // namespace
