// The demo study of stage 1-2 played headless from its content files: the study key is obtained, browsed in
// the inventory and used on the safe, which opens; the clue book opens on the study's clues and pages.
#include "stage/package/InventoryFixture.h"

#include "core/pool/GameObjectPool.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "stage/clue/ClueItem.h"
#include "stage/clue/CluePanel.h"
#include "stage/package/ObtainPackagePanel.h"
#include "stage/package/PackageChoiceItem.h"
#include "stage/package/PackageFlags.h"
#include "stage/package/PackagePanel.h"
#include "stage/package/TriggerPackageController.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"

namespace {

using InventoryTest::InventoryFixture;
using nlohmann::json;

// Parsing runs with exceptions off, so malformed or empty text gives a discarded JSON value
// instead of a throw. Paths are relative to the content folder of the source tree, which lets the
// test run from whatever working directory it is started in.
json ContentJson(const std::string& relative) {
    std::ifstream in(std::filesystem::path(QUORVANE_SOURCE_DIR) / "content" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

class StudyPlayTest : public InventoryFixture {
protected:
    // The base fixture goes first, because the panel and the scene are both parented to its root.
    // A fatal assert here ends the set-up early and the test body is skipped, yet TearDown still
    // runs, with the listener token at its initial 0 if registration was not reached.
    void SetUp() override {
        InventoryFixture::SetUp();
        PublishContentTables();
        std::ifstream in(std::filesystem::path(QUORVANE_SOURCE_DIR) / "content" / "stages" /
                         "StageData1_2_Study.json");
        std::stringstream text;
        text << in.rdbuf();
        stage.data = StageData::FromJson(text.str());
        ASSERT_NE(stage.data, nullptr);
        ASSERT_EQ(stage.data->Scene, "Study");
        // The static pointer only borrows the atlas; studyAtlas owns it, so the fixture must keep
        // it alive while the scene looks up sprites.
        StageSprites::CurSA = StudyAtlas();

        auto* panelGo = Engine::GameObject::CreateUI("GamingPanel", root->transform());
        gamingPanel = panelGo->AddComponent<GamingPanel>();
        auto* widget = Build<PackageChoiceItem>(InventoryTest::LayoutJson("PackageChoiceItem.prefab"),
                                                "PackageChoiceItem");
        ASSERT_NE(widget, nullptr);
        // The choice widget has to be handed to the panel before OnPanelInit. It is then hidden,
        // so that finding it active later proves that the safe asked for an item.
        gamingPanel->packageChoiceItem = widget->gameObject();
        gamingPanel->OnPanelInit();
        widget->gameObject()->SetActive(false);
        templ = Engine::GameObject::CreateUI("GamingGo");
        // Scene objects come from this template through the pool. It carries an Image because the
        // Sprite helper reads that component from every object it is asked about.
        templ->AddComponent<Engine::Image>();
        pool.InitPool("GamingGoPool", templ, nullptr, 50, 2);
        auto* sceneGo = Engine::GameObject::CreateUI("Scene_Study", root->transform());
        group = sceneGo->AddComponent<SceneGroup>();
        // GamingPanel is initialised but not opened in this fixture, so the completion event is
        // relayed to the hand-built group here. The lambda reads group when the event fires and
        // captures this, so it must not outlive the fixture.
        collect = Vantrel::EventSystem::S().Register(
            Vantrel::GEID::CurStageAllCollect,
            [this](int, const Vantrel::EventParams&) { group->OnCurStageAllCollect(); });
    }

    void TearDown() override {
        // The listener goes before the base tear-down, since its lambda captures this fixture and
        // uses the group under the shared root.
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::CurStageAllCollect, collect);
        InventoryFixture::TearDown();
    }

    // The clue, item and English text rows of the content tables.
    void PublishContentTables() {
        std::vector<InventoryTest::ClueRow> clues;
        for (const json& row : ContentJson("tables/Clue.json"))
            if (row.value("Chapter", 0) == 1 && row.value("StageID", 0) == 2)
                clues.push_back({row.value("Scene", ""), row.value("Key", ""),
                                 row.value("BottomQuestion", ""), row.value("Question", "")});
        PublishClues(clues);
        std::vector<InventoryTest::ItemRow> items;
        for (const json& row : ContentJson("tables/Package.json"))
            items.push_back({row.value("Sprite", ""), row.value("Details", ""), row.value("Picture", 0)});
        PublishItems(items);
        std::vector<std::pair<std::string, std::string>> texts;
        for (const json& row : ContentJson("tables/Language_en.json"))
            texts.emplace_back(row.value("Key", ""), row.value("Value", ""));
        PublishLanguage(texts);
        // The icon is registered under the item name with its stage prefix, the same string that
        // the obtain step stores in the player's package list.
        packageAtlas->Add(std::make_shared<Engine::Sprite>(packageAtlas->texture(),
                                                           Engine::Rect{0, 0, 60, 60}, "1_2_StudyKey"));
    }

    // Every sprite the study's requests name, so the scene shows what the art will draw.
    const Engine::SpriteAtlas* StudyAtlas() {
        // One white texture serves all sprites, and each gets the same 20 by 20 rectangle. They
        // differ by name alone, which is why the tests compare sprite names and not pixels.
        auto texture = Engine::Texture::Solid(64, 64, Engine::Color::white(), "study");
        studyAtlas = std::make_unique<Engine::SpriteAtlas>("StageAtlas1_2", texture);
        // The parsed document is kept in a local because the loop walks a reference to its inner
        // array; a temporary could be gone before the first pass.
        const json requests = ContentJson("art/requests/inventory.json");
        for (const json& sprite : requests["sprites"])
            if (sprite.value("atlas", "") == "StageAtlas1_2")
                studyAtlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 20, 20},
                                                                 sprite.value("name", "")));
        return studyAtlas.get();
    }

    Engine::GameObject* Obj(int id) const { return group->GetChild(id); }
    // Neither this nor Sprite checks what GetChild returns, so the id must belong to an object
    // already built by group->Init.
    int Live(int id) const { return Obj(id)->GetComponent<BaseController>()->CurrentState(); }
    // An object that shows no sprite yields an empty name, so a failed lookup appears as a
    // readable mismatch instead of a null access.
    std::string Sprite(int id) const {
        const auto& sprite = Obj(id)->GetComponent<Engine::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }
    // These ids must agree with the object ids in the study's stage file; renumbering objects
    // there breaks both tests.
    static constexpr int kDesk = 4;
    static constexpr int kSafe = 5;

    std::unique_ptr<Engine::SpriteAtlas> studyAtlas;
    GamingPanel* gamingPanel = nullptr;
    Engine::GameObject* templ = nullptr;
    Vantrel::GameObjectPool pool;
    SceneGroup* group = nullptr;
    Vantrel::ListenerToken collect = 0;
};

// The run follows the safe through its states: obtaining the key completes the scene and turns the
// safe to state 1, which takes the choice widget; choosing the key turns it to state 2, which
// shows the open sprite and lets the widget go.
TEST_F(StudyPlayTest, TheKeyIsObtainedBrowsedAndOpensTheSafe) {
    group->Init(&pool, stage.data);
    group->OpenScene();
    ASSERT_EQ(Sprite(kSafe), "Study_Safe");
    // Before the scene is completed the safe holds no widget; this is the baseline for the later
    // check that it got one.
    EXPECT_EQ(Obj(kSafe)->GetComponent<TriggerPackageController>()->packageChoiceItem.get(), nullptr);

    // The scene's item, named as the finished scene hands it over.
    auto* obtain =
        Build<ObtainPackagePanel>(InventoryTest::LayoutJson("ObtainPackagePanel.prefab"), "Obtain");
    ASSERT_NE(obtain, nullptr);
    obtain->PanelInit();
    std::vector<std::string> names;
    for (const std::string& image : stage.data->PackageList)
        names.push_back("1_2_" + image);
    obtain->PanelOpen({names});
    EXPECT_EQ(player->PackageData.PackageList, std::vector<std::string>{"1_2_StudyKey"});
    // The safe does not have to change within the PanelOpen call, so the app is stepped until
    // state 1 appears, with 300 as the limit that turns a missing completion event into a failure
    // instead of an endless wait.
    ASSERT_TRUE(app.StepUntil([this] { return Live(kSafe) == 1; }, 300))
        << "the completion link asks for the key";

    auto* inventory = Build<PackagePanel>(InventoryTest::LayoutJson("PackagePanel.prefab"), "PackagePanel");
    ASSERT_NE(inventory, nullptr);
    inventory->PanelInit();
    inventory->PanelOpen({false});
    // Opening the inventory must select an item by itself: nothing is clicked, and the key is the
    // only item held.
    ASSERT_NE(inventory->curTDPackage, nullptr);
    EXPECT_EQ(inventory->curTDPackage->Sprite, "1_2_StudyKey");
    EXPECT_NE(inventory->decriptionText->text().find("brass key"), std::string::npos);
    EXPECT_TRUE(inventory->detailBtn->gameObject()->activeSelf());
    inventory->PanelClose();

    PackageChoiceItem* widget = Obj(kSafe)->GetComponent<TriggerPackageController>()->packageChoiceItem.get();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    // The true argument includes inactive children, so the count covers hidden flags too. One held
    // item must give exactly one flag.
    auto flags = widget->gameObject()->GetComponentsInChildren<PackageChoiceFlag>(true);
    ASSERT_EQ(flags.size(), 1u);
    // Calling the flag directly stands in for the player choosing the key; the two steps after it
    // give the safe time to react.
    flags.front()->TriggerEvent();
    app.Step(2);
    EXPECT_EQ(Live(kSafe), 2);
    EXPECT_EQ(Sprite(kSafe), "Study_Safe_Open");
    EXPECT_TRUE(player->PackageData.PackageList.empty()) << "the key is used up";
    // Using the key must both empty the package list and detach the widget, otherwise the safe
    // would keep hold of it after opening.
    EXPECT_EQ(Obj(kSafe)->GetComponent<TriggerPackageController>()->packageChoiceItem.get(), nullptr);
}

TEST_F(StudyPlayTest, TheClueBookOpensOnTheStudysCluesAndPages) {
    // The second argument picks the clue book out of the larger front panel layout, so it is built
    // without the rest of that panel.
    auto* book =
        Build<CluePanel>(InventoryTest::LayoutJson("GamingFrontPanel.prefab", "CluePanel"), "CluePanel");
    ASSERT_NE(book, nullptr);
    book->PanelInit();
    group->Init(&pool, stage.data);
    group->OpenScene();
    // The clue is given and both objects are turned before the book opens, so that PanelOpen finds
    // this progress already in place.
    player->ClueData.AddData("Study", "Clue_Study_Key");
    GameExension::Turn2AppointState(Obj(kDesk), 1);
    EXPECT_EQ(Sprite(kDesk), "Study_Desk_Open");
    GameExension::Turn2AppointState(Obj(kSafe), 1);

    book->PanelOpen({});
    app.Step(60);
    ASSERT_EQ(book->golist.size(), 3u);
    EXPECT_EQ(book->golist[0]->GetComponent<ClueItem>()->curClueImage->sprite()->name(), "Clue_Study_Key");
    EXPECT_EQ(book->golist[0]->GetComponent<ClueItem>()->bottomQuestionList.size(), 1u);
    // Three pages have indexes 0 to 2, so two clicks to the right reach the last. The 20 steps let
    // each page turn run before the next click.
    for (int turn = 0; turn < 2; ++turn) {
        book->rightBtn->onClick().Invoke();
        app.Step(20);
    }
    EXPECT_EQ(book->curIndex, 2);
    // On the last page the button is hidden by a scale of zero, so a check of its active flag
    // would not show this.
    EXPECT_EQ(book->rightBtn->transform()->localScale().x, 0.0f);
    // Unlocking reveals the clue picture over time; after 30 steps its alpha must have reached 1.
    book->golist[2]->GetComponent<ClueItem>()->unlockBtn->onClick().Invoke();
    app.Step(30);
    EXPECT_FLOAT_EQ(book->golist[2]->GetComponent<ClueItem>()->curClueImage->color().a, 1.0f);
}

} // namespace
