/*
 * Puts a small stage 1-2 in memory for the clue and inventory tests and removes it afterwards.
 * SetUp points the global hooks for player, stage, sprites and analytics at members of the
 * fixture, and TearDown clears them before those members die. The Publish helpers fill the tables,
 * LayoutJson reads a layout and Build turns it into objects under root. Watched events gather in
 * one list that Count tallies. A derived SetUp must call the base one first, since Build needs
 * root.
 */
#pragma once
// A headless app with a fresh save, small clue, inventory and language tables for stage 1-2, a stage atlas
// and the inventory atlas of the game manager, the scene "Study" as the one being played, and the events and
// analytics ids the clue book and the inventory send recorded. Layouts are built from the content folder.
#include "core/event/EventSystem.h"
#include "core/system/Type.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabTypeRegistry.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/config/tables/ClueTable.h"
#include "services/config/tables/PackageTable.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "stage/data/GamingStage.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/data/StageLayouts.h"
#include "stage/data/TableSetup.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/panels/StagePanelTypes.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/StageSprites.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace InventoryTest {

// Both members are public so that a test can swap them between rounds, and each query returns what
// they hold at that moment. The atlas queries answer false for any name.
class FakeStage : public IGamingStage {
public:
    std::string scene = "Study";
    std::shared_ptr<StageData> data;

    std::string CurScene() const override { return scene; }
    std::shared_ptr<StageData> CurStageData() const override { return data; }
    bool StageAtlasHas(std::string_view) const override { return false; }
    bool PackageAtlasHas(std::string_view) const override { return false; }
};

// A clue without its chapter and stage, which PublishClues sets to 1 and 2 for every row.
struct ClueRow {
    std::string scene;
    std::string key;
    // May be empty. The one filled value, "StudyKey;Diary", joins two names with a semicolon, and
    // the stage atlas has the sprites Answer_Study_StudyKey and Answer_Study_Diary to match.
    std::string bottomQuestion;
    std::string question; // the page's words, a language reference
};

// An item without its name, which PublishItems derives from the sprite. Details may be a language
// reference in braces or plain text.
struct ItemRow {
    std::string sprite;
    std::string details;
    // Set to 1 only for 1_2_B, the item whose "Detail_" sprite is in the inventory atlas.
    int picture = 0;
};

// The content folder's layout file, or only the node of that name among its root's children.
inline nlohmann::json LayoutJson(const std::string& file, const std::string& node = {}) {
    // A file that cannot be opened leaves the text empty, and that is caught by the parse below,
    // not here.
    std::ifstream in(std::filesystem::path(QUORVANE_SOURCE_DIR) / "content" / "layouts" / file);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so bad or empty text gives a discarded value. It is
    // no object, so it is returned as it is and Build answers null.
    nlohmann::json layout = nlohmann::json::parse(text.str(), nullptr, false);
    if (node.empty() || !layout.is_object()) return layout;
    // The node keeps its place below a root, since layout references are paths from the root.
    for (const auto& child : layout.value("children", nlohmann::json::array()))
        if (child.value("name", "") == node)
            return nlohmann::json{{"name", layout.value("name", "")},
                                  {"children", nlohmann::json::array({child})}};
    // No child has that name. The null value makes Build fail instead of building the wrong part
    // of the layout.
    return nlohmann::json();
}

class InventoryFixture : public ::testing::Test {
protected:
    // The order counts: SetUp adds one token per entry, and TearDown pairs tokens[i] with
    // Watched[i].
    static constexpr Vantrel::GEID Watched[] = {Vantrel::GEID::PostProof, Vantrel::GEID::CurStageAllCollect,
                                                Vantrel::GEID::ShowClueBtn, Vantrel::GEID::HideClueBtn,
                                                Vantrel::GEID::PackageItemUpdate};

    void SetUp() override {
        player = std::make_unique<PlayerData>();
        PlayerData::S = player.get();
        stage.data = std::make_shared<StageData>();
        stage.data->Chapter = 1;
        stage.data->StageID = 2;
        stage.data->Scene = "Study";
        IGamingStage::S = &stage;
        // The same stage as in the stage data above and in the published rows; with another pair
        // the clue rows would belong to a different stage.
        ClueTable::SetCurrentStageSource([] { return std::optional<std::pair<int32_t, int32_t>>({1, 2}); });
        // Three clues belong to the scene being played and one to "Hall", so tests can tell the
        // current scene's clues from the others.
        PublishClues({{"Study", "Clue_Desk", "", "{ClueText_Desk}"},
                      {"Study", "Clue_Safe", "", "{ClueText_Safe}"},
                      {"Study", "Clue_Key", "StudyKey;Diary", "{ClueText_Key}"},
                      {"Hall", "Clue_Clock", "", "{ClueText_Clock}"}});
        // 1_2_C is the plain case: its details are no language reference, it has no detail
        // picture, and the texts below hold no name for it.
        PublishItems({{"1_2_A", "{Item_A}", 0}, {"1_2_B", "{Item_B}", 1}, {"1_2_C", "plain C", 0}});
        // Square brackets mark words to highlight: the inventory panel turns "[lion]" into the
        // word inside a colour tag.
        PublishLanguage({{"Item_A", "A key with a [lion]"},
                         {"Item_B", "A photograph"},
                         {"ItemName_1_2_A", "Lion key"},
                         {"ItemName_1_2_B", "Photograph"},
                         {"ClueText_Desk", "The lion guards the [safe]."},
                         {"ClueText_Key", "Something brass glints on the shelf."},
                         {"ClueText_Safe", "It wants a key."},
                         {"ClueText_Clock", "It stopped at midnight."}});

        // One blank texture serves every sprite, as tests look only at sprite names and sizes.
        auto texture = Engine::Texture::Solid(256, 256, Engine::Color::white(), "atlas");
        stageAtlas = std::make_unique<Engine::SpriteAtlas>("StageAtlas1_2", texture);
        for (const char* name :
             {"Clue_Desk", "Clue_Safe", "Clue_Key", "Answer_Study_StudyKey", "Answer_Study_Diary"})
            stageAtlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 40, 30}, name));
        StageSprites::CurSA = stageAtlas.get();
        packageAtlas = std::make_shared<Engine::SpriteAtlas>("PackageAtlas", texture);
        for (const char* name : {"1_2_A", "1_2_B", "1_2_C"})
            packageAtlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 50, 50}, name));
        // The size differs from the 50 by 50 of the item sprites, so a test can see that the
        // detail view takes its size from this picture.
        packageAtlas->Add(
            std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 120, 90}, "Detail_1_2_B"));
        GameMgr::S().packageAtlas = packageAtlas;

        // Captures the fixture, so TearDown must clear the callback before the fixture is
        // destroyed.
        StageAnalytics::CustomEvent = [this](const std::string& id) { analytics.push_back(id); };
        // Registered after the tables and atlases are ready, so anything sent while they were
        // being prepared is not in the record.
        for (Vantrel::GEID key : Watched)
            tokens.push_back(
                Vantrel::EventSystem::S().Register(key, [this](int k, const Vantrel::EventParams& p) {
                    // The arguments are copied, so a test can inspect them long after the event
                    // was sent.
                    events.emplace_back(static_cast<Vantrel::GEID>(k), p);
                }));
        root = Engine::GameObject::CreateUI("Root");
    }

    // Listeners go first because they capture the fixture. Every global pointer set in SetUp is
    // then cleared, so none is left pointing at a destroyed member.
    void TearDown() override {
        // Runs over the tokens, not over Watched, so it stays right when SetUp stopped before all
        // were registered.
        for (size_t i = 0; i < tokens.size(); ++i)
            Vantrel::EventSystem::S().UnRegister(Watched[i], tokens[i]);
        StageAnalytics::CustomEvent = nullptr;
        GameMgr::S().packageAtlas.reset();
        StageSprites::CurSA = nullptr;
        ClueTable::SetCurrentStageSource(nullptr);
        IGamingStage::S = nullptr;
        PlayerData::S = nullptr;
    }

    static void PublishClues(const std::vector<ClueRow>& rows) {
        StageDataTest::PublishRows<ClueTable>(rows, [](TDClue& row, const ClueRow& r) {
            row.Chapter = 1;
            row.StageID = 2;
            row.Scene = r.scene;
            row.Key = r.key;
            row.BottomQuestion = r.bottomQuestion;
            row.Question = r.question;
        });
    }

    static void PublishItems(const std::vector<ItemRow>& rows) {
        StageDataTest::PublishRows<PackageTable>(rows, [](TDPackage& row, const ItemRow& r) {
            row.Sprite = r.sprite;
            // Turns "1_2_A" into "{ItemName_1_2_A}", a reference that the language rows resolve to
            // "Lion key".
            row.Name = "{ItemName_" + r.sprite + "}";
            row.Details = r.details;
            row.Picture = r.picture;
        });
    }

    static void PublishLanguage(const std::vector<std::pair<std::string, std::string>>& rows) {
        StageDataTest::PublishLanguage(rows);
    }

    // Builds a layout with the stage panel types under the root; null when it cannot be built.
    template <class T> T* Build(const nlohmann::json& layout, const std::string& name) {
        // Null stands for each way to fail: no layout object, a parse failure, no instance, or no
        // component of type T. Callers assert on it once.
        if (!layout.is_object()) return nullptr;
        auto env = std::make_shared<Engine::PrefabEnvironment>();
        env->types = StageDataTest::StageLayoutTypes();
        auto prefab = Engine::Prefab::Parse(layout.dump(), name, env);
        if (!prefab) return nullptr;
        Engine::GameObject* go = prefab->Instantiate(root->transform());
        if (!go) return nullptr;
        // A component on the layout's own root wins. For a single node cut out by LayoutJson it
        // sits on a child, so the children are searched too, inactive ones included.
        if (T* own = go->GetComponent<T>()) return own;
        auto found = go->GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }

    int Count(Vantrel::GEID key) const {
        int n = 0;
        for (const auto& [k, p] : events)
            if (k == key) ++n;
        return n;
    }

    // Declared first, so the app exists before every other member and is destroyed after them.
    TestSupport::HeadlessApp app;
    std::unique_ptr<PlayerData> player;
    FakeStage stage;
    std::unique_ptr<Engine::SpriteAtlas> stageAtlas;
    Engine::SpriteAtlasPtr packageAtlas;
    std::vector<std::string> analytics;
    // Grows for the whole test unless cleared. Tests with several rounds clear it so that Count
    // does not see an earlier round.
    std::vector<std::pair<Vantrel::GEID, Vantrel::EventParams>> events;
    std::vector<Vantrel::ListenerToken> tokens;
    Engine::GameObject* root = nullptr;
};

} // namespace InventoryTest
