// The demo attic of stage 1-3 played from its content file inside the in-stage panel's layout: every
// hidden item is tapped, the bar fills, the torn map is handed to the items-obtained panel and the
// completion link unlatches the trunk that leads into the stage's second scene.
#include "AnswerFixture.h"

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/prefab/Prefab.h"
#include "services/audio/SpineMgr.h"
#include "services/audio/SpineUnit.h"
#include "services/resources/ResLoader.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/ClickController.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace AnswerTest {
namespace {

// Runs the real content file and the real panel layout, so bar is the one inside GamingPanel and
// MakeBar is not used.
class AtticPlayTest : public AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        // Read from the source tree, not from the built package that the app's resource service
        // uses.
        std::ifstream in(std::filesystem::path(QUORVANE_SOURCE_DIR) / "content" / "stages" /
                         "StageData1_3_Enter.json");
        std::stringstream text;
        text << in.rdbuf();
        attic = StageData::FromJson(text.str());
        ASSERT_NE(attic, nullptr);
        stage.map["Enter"] = attic;
        auto texture = Engine::Texture::Solid(8, 8, Engine::Color::white(), "attic");
        // The items come from the content file, so their sprites are made from its list. They must
        // be in the atlas before the panel opens and the slots look for their pictures.
        for (const std::string& item : attic->AnswerList)
            atlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 80, 80},
                                                        "Answer_Enter_" + item));

        loader = Vantrel::ResLoader::Allocate();
        Engine::AssetPtr asset = loader->LoadSync("GamingPanel");
        ASSERT_TRUE(asset);
        Engine::GameObject* go = asset->As<Engine::Prefab>()->Instantiate(root->transform());
        panel = go->GetComponent<GamingPanel>();
        ASSERT_NE(panel, nullptr);
        // Lets Slot and the other shared helpers work on the panel's own bar.
        bar = panel->answerGroup;
        panel->OnPanelInit();
        // Opening the panel also enters the current scene, so the scene group and the row are
        // ready without a separate switch.
        panel->OnPanelOpen({});
        ASSERT_NE(panel->curSceneGroup.get(), nullptr);
    }
    void TearDown() override {
        // SetUp can stop at a failed assertion, so the panel may be missing or not yet opened. It
        // is closed before its loader is given back, and both happen before the base class
        // destroys root.
        if (panel && !panel->sceneMap.empty()) panel->OnPanelClose();
        if (loader) loader->Recycle2Cache();
        AnswerFixture::TearDown();
    }

    // The scene object showing the image.
    Engine::GameObject* ObjectShowing(const std::string& image) const {
        // Joins two maps by object id: the live objects of the scene group and the image data of
        // the content file. Only image entry 0 is compared, so an object that shows the name in a
        // later entry is not found.
        for (const auto& [id, go] : panel->curSceneGroup->gamingObjectMap) {
            const auto& images = attic->ImageDataMap.find(id);
            if (images == attic->ImageDataMap.end()) continue;
            const auto& entries = images->second.AllImageDataMap;
            const auto first = entries.find(0);
            if (first != entries.end() && first->second.ImageName == image) return go;
        }
        return nullptr;
    }

    std::shared_ptr<StageData> attic;
    std::shared_ptr<Vantrel::ResLoader> loader;
    GamingPanel* panel = nullptr;
};

TEST_F(AtticPlayTest, FindingEveryItemFillsTheBarGrantsTheMapAndUnlatchesTheTrunk) {
    EXPECT_EQ(attic->Chapter, 1);
    EXPECT_EQ(attic->StageID, 3);
    ASSERT_GE(attic->AnswerList.size(), 5u);
    EXPECT_EQ(attic->PackageList, (std::vector<std::string>{"Map"}));
    // The first child of the scene group is the part that pans; the loop checks that each item
    // hangs below it.
    Engine::GameObject* pan = panel->curSceneGroup->transform()->GetChild(0)->gameObject();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(bar->answerParTrans->childCount(), static_cast<int>(attic->AnswerList.size()));

    for (const std::string& item : attic->AnswerList) {
        Engine::GameObject* go = ObjectShowing(item);
        ASSERT_NE(go, nullptr) << item;
        EXPECT_TRUE(go->transform()->IsChildOf(pan->transform())) << item << " pans with the attic";
        auto* click = go->GetComponent<ClickController>();
        ASSERT_NE(click, nullptr) << item;
        EXPECT_EQ(Count(Vantrel::GEID::CurStageAllCollect), 0u);
        // The id is read before the tap because the next unit made takes it. This holds only as
        // long as the star is the first unit the tap creates.
        const int star = Vantrel::SpineUnit::s_NextID;
        click->OnSelected();
        // The item counts as ended at once, while its object leaves the scene only by the next
        // frame, hence the step below.
        EXPECT_TRUE(go->GetComponent<BaseController>()->IsEnd()) << item;
        const std::shared_ptr<Vantrel::SpineUnit> flight = Vantrel::SpineMgr::S().GetSpineUnit(star);
        ASSERT_TRUE(flight && flight->SpineGo()) << item << ": no star flies";
        EXPECT_TRUE(flight->SpineGo()->transform()->IsChildOf(panel->transform()))
            << item << ": the star is drawn with the stage's panels";
        app->Step();
        EXPECT_FALSE(go->activeInHierarchy()) << item << " leaves the scene";
    }
    // The items were tapped in list order, so the record must match the list in order as well as
    // in content.
    EXPECT_EQ(Found("Enter"), attic->AnswerList);
    EXPECT_TRUE(console->Contains("No find panel:ObtainPackagePanel"))
        << "the map goes to the items-obtained panel";
    EXPECT_EQ(Count(Vantrel::GEID::CurStageAllCollect), 0u) << "the items-obtained panel announces the end";
    // The taps were one frame apart, so the flights overlap. This waits up to 1800 frames, 30
    // seconds, until the lock of each slot has scale 0.
    ASSERT_TRUE(app->StepUntil(
        [&] {
            for (const std::string& item : attic->AnswerList)
                if (Slot("Enter", item)->lockTrans->localScale().x != 0.0f) return false;
            return true;
        },
        60 * 30));

    // The completion link in the content names the object to change and the state it should get.
    const int trunk = attic->CallbackData.TriggerID;
    ASSERT_NE(panel->curSceneGroup->GetChild(trunk), nullptr);
    // The items-obtained panel would send this, but it cannot be opened here, so the test sends it
    // in its place.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::CurStageAllCollect);
    EXPECT_EQ(attic->BaseDataMap.at(trunk).CurrentStateIndex, attic->CallbackData.TargetIndex);
    ASSERT_TRUE(attic->JumpSceneDataMap.contains(trunk));
    // A jump entry without a scene gives an empty string, which fails the comparison instead of
    // throwing.
    EXPECT_EQ(attic->JumpSceneDataMap.at(trunk).AllJumpSceneMap.begin()->second.Scene.value_or(""), "Trunk");
}

} // namespace
} // namespace AnswerTest
