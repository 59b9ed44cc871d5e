// The real program played from a fresh data folder through injected input only: loading, the title, every
// demo stage of chapter 1 by a short walkthrough, a quit in the middle of a stage and a restart that resumes
// it, with the save read back from disk after each stage.
#include "GalleryFixture.h"
#include "ProgramFixture.h"
#include "app/QuorvaneProgram.h"
#include "core/app/Game.h"
#include "core/event/EventSystem.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/SceneGraph.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/DeviceIdentifier.h"
#include "engine/ui/Button.h"
#include "frontend/ads/SDKConfig.h"
#include "frontend/analytics/AdjustDefine.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "frontend/rewards/AchievementItem.h"
#include "frontend/rewards/GamingRewardPanel.h"
#include "frontend/rewards/RewardType.h"
#include "guide/GuideComponent.h"
#include "guide/IRuntimeParam.h"
#include "guide/params/UINodeFinder.h"
#include "services/config/tables/ConstTable.h"
#include "services/save/Encrypt.h"
#include "services/save/SaveSetting.h"
#include "services/ui/UIMgr.h"
#include "stage/clue/ClueItem.h"
#include "stage/clue/CluePanel.h"
#include "stage/data/PlayerData.h"
#include "stage/data/PlayerDataHelper.h"
#include "stage/data/StageData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/input/SystemMgr.h"
#include "stage/package/PackagePanel.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/ShowController.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/PlayPackage.h"
#include "support/StagePlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Vantrel::UIID;
using Vantrel::UIMgr;

namespace {

constexpr const char* kFinished = "All Module load finished.";

class DemoPlayTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!IsSkipped()) Launch();
    }

    std::string LogText() const {
        std::string text;
        for (const auto& line : log.Lines())
            text += line.second + "\n";
        return text;
    }

    static std::string Scene() { return IGamingScenes::S ? IGamingScenes::S->curScene() : std::string(); }
    // The live state of an object of a scene of the stage being played; -100 when there is none.
    static int State(const std::string& scene, int id) {
        if (!IGamingScenes::S) return -100;
        auto& map = IGamingScenes::S->stageDataMap();
        const auto found = map.find(scene);
        if (found == map.end() || !found->second) return -100;
        const auto base = found->second->BaseDataMap.find(id);
        return base == found->second->BaseDataMap.end() ? -100 : base->second.CurrentStateIndex;
    }
    // Taps the object of the current scene.
    bool Tap(int id, int settle = 20) {
        const Engine::GameObject* scene = player->FindWidget("Scene_" + Scene());
        const Engine::GameObject* go = scene ? player->FindObject(id, scene) : nullptr;
        if (!go) return false;
        player->TapAt(TestSupport::StagePlayer::ScreenCentre(*go));
        player->Wait(settle);
        return true;
    }
    // The text of the label widget.
    std::string Label(std::string_view path) const {
        const Engine::GameObject* go = player->FindWidget(path);
        const auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    // Whether the stage (chapter 1) is being played at the scene.
    bool Playing(int stage, const std::string& scene) const {
        if (Scene() != scene) return false;
        auto& map = IGamingScenes::S->stageDataMap();
        const auto found = map.find(scene);
        return found != map.end() && found->second && found->second->Chapter == 1 &&
               found->second->StageID == stage;
    }
    // Steps until the stage is played at the scene and no transition covers it any more; a result screen of
    // a passed stage on the way is tapped through. Every scene built is checked to draw its objects.
    bool WaitForStage(int stage, const std::string& scene = "Enter") {
        const auto arrived = [&] {
            return Playing(stage, scene) && !player->FindWidget("PassStageMaskPanel");
        };
        bool reached = app->StepUntil([&] { return arrived() || ResultReady(); }, 60 * 20);
        if (reached && !arrived())
            reached = player->TapWidget("SettlementPanel/NextBtn") && app->StepUntil(arrived, 60 * 20);
        if (!reached) ADD_FAILURE() << "still at scene \"" << Scene() << "\"\n" << LogText();
        if (reached) ExpectEveryObjectDrawn();
        return reached;
    }
    // Every shown object of every scene of the stage that has no show data of its own is drawn opaque: a
    // pooled object never keeps the look an earlier scene left on it.
    void ExpectEveryObjectDrawn() const {
        const GamingPanel* panel = GamingPanel::S();
        ASSERT_NE(panel, nullptr);
        for (const auto& [name, group] : panel->sceneMap) {
            if (!group) continue;
            for (const auto& [id, go] : group->gamingObjectMap) {
                if (!go->activeInHierarchy() || go->GetComponent<ShowController>()) continue;
                const auto* image = go->GetComponent<Engine::Image>();
                ASSERT_NE(image, nullptr);
                EXPECT_EQ(image->color().a, 1.0f) << "object " << id << " of scene " << name;
            }
        }
    }
    // The scene's resting place on the screen.
    void ExpectInPlace(const std::string& scene) const {
        const Engine::GameObject* go = player->FindWidget("Scene_" + scene);
        ASSERT_NE(go, nullptr);
        const Engine::Vec3 at = go->transform()->localPosition();
        EXPECT_NEAR(at.x, 0.0f, 0.01f) << scene;
        EXPECT_NEAR(at.y, 0.0f, 0.01f) << scene;
    }
    // A first launch from the title into stage 1-1 through the introduction.
    bool FirstStart() { return StartFromTitle() && PassIntro() && WaitForStage(1); }
    // The player leaves the game for a moment: the save is written to disk.
    void Background() {
        app->app().InjectPause(true);
        app->app().InjectPause(false);
    }
    // A first launch through the tutorial: the title's start, the introduction, then the knocks on the porch
    // door that end it.
    void PassTutorial() {
        ASSERT_TRUE(FirstStart());
        KnockOnTheDoor();
        ASSERT_TRUE(app->StepUntil([] { return GuideComponent::IsGuideFinish(1); }, 60 * 5))
            << "the tutorial ends with the door";
    }
    // A saved player about to play the stage: a first launch through the tutorial, closed, with the save
    // rewritten to name the stage as the newest.
    void SaveAt(int stage, const std::vector<std::string>& packages = {}) {
        PassTutorial();
        Close();
        EditSave([&](nlohmann::json& save) {
            save["MainStageData"]["NewestStageData"]["StageID"] = stage;
            save["PackageData"]["PackageList"] = packages;
        });
        Launch();
    }
    static std::pair<int, int> Newest(const nlohmann::json& save) {
        const auto& newest = save.at("MainStageData").at("NewestStageData");
        return {newest.at("Chapter").get<int>(), newest.at("StageID").get<int>()};
    }
    // The stage in progress as saved: its stage id and the scene to resume at.
    static std::pair<int, std::string> InProgress(const nlohmann::json& save) {
        const auto& main = save.at("MainStageData");
        const auto& scenes = main.at("CurStageDataMap");
        const int stage = scenes.contains("Enter") ? scenes.at("Enter").at("StageID").get<int>() : 0;
        return {stage, main.at("CurScene").get<std::string>()};
    }

    // The walkthrough of the porch of stage 1-1: three quick knocks open the door (what the tutorial asks for
    // on a first launch), the pot moved off the letter, the letter taken, and the door leads into the study.
    void PlayPorch() {
        KnockOnTheDoor();
        EXPECT_EQ(State("Enter", 1), 1) << "the knocks open the door";
        LeavePorch();
    }
    // The porch with its door open: the pot moved off the letter, the letter taken, the door into the study.
    void LeavePorch() {
        EXPECT_TRUE(Tap(6));
        EXPECT_TRUE(Tap(5));
        // The letter is shown flying into the inventory, which holds the scene until it is done.
        EXPECT_TRUE(player->WaitUntil([&] { return !player->FindWidget("ObtainPackagePanel"); }, 600));
        EXPECT_TRUE(Tap(1));
    }

    // The study of stage 1-1, first part: the magnifier on the desk shows the note with the code, the coat
    // stand drops the key.
    void PlayStudyClues() {
        EXPECT_TRUE(Tap(5));
        EXPECT_TRUE(Tap(6));
        EXPECT_EQ(State("Room", 9), 1) << "the magnifier shows the note with the code";
        EXPECT_EQ(State("Room", 7), 1) << "the coat stand drops the key";
    }
    // The study, second part: the drawer's two wheels to 2 and 7 open it, the key dragged onto the photo case
    // inside opens the case, and a tap on the photo ends the stage.
    void PlayStudyDrawer() {
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(Tap(3, 5));
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(Tap(4, 5));
        player->Wait(30);
        EXPECT_EQ(State("Room", 2), 1) << "the code opens the drawer";
        EXPECT_EQ(State("Room", 12), 1) << "a photo case lies in the drawer";
        EXPECT_TRUE(player->DragObjectTo(7, 12, 10, player->FindWidget("Scene_Room")));
        player->Wait(30);
        EXPECT_EQ(State("Room", 12), 2) << "the key opens the photo case";
        EXPECT_TRUE(Tap(8));
    }
    bool Active(const Engine::Transform* root, const std::string& path) const {
        const Engine::Transform* t = root ? root->Find(path) : nullptr;
        return t && t->gameObject()->activeSelf();
    }

    // Taps on the dialogue until the predicate holds; false when it never does.
    bool TalkUntil(const std::function<bool()>& until) {
        for (int i = 0; i < 30 && !until(); ++i) {
            player->TapWidget("DialoguePanel/NextBtn");
            player->Wait(40);
        }
        return until();
    }
    // The talk with the gardener in the cellar of stage 1-4 (begun by a tap on him unless it shows already):
    // its two options, "Show him the letter", the letter chosen from the inventory as proof and the rest of
    // the talk into the garden.
    void PlayCellarTalk() {
        if (!player->FindWidget("DialoguePanel")) {
            EXPECT_TRUE(Tap(10, 60));
        }
        ASSERT_NE(player->FindWidget("DialoguePanel"), nullptr);
        const auto options = [&] {
            const Engine::GameObject* list = player->FindWidget("DialoguePanel/OptionArea/List");
            return list ? list->transform()->childCount() : 0;
        };
        ASSERT_TRUE(TalkUntil([&] { return options() > 0; }));
        ASSERT_EQ(options(), 2);
        const Engine::GameObject* list = player->FindWidget("DialoguePanel/OptionArea/List");
        player->TapAt(TestSupport::StagePlayer::ScreenCentre(*list->transform()->GetChild(1)->gameObject()));
        player->Wait(40);
        ASSERT_TRUE(TalkUntil([&] { return Open(UIID::PackagePanel); })) << "the talk asks for proof";
        const Engine::GameObject* cells = player->FindWidget("PackagePanel/Box/Items");
        ASSERT_NE(cells, nullptr);
        ASSERT_GE(cells->transform()->childCount(), 1);
        player->TapAt(TestSupport::StagePlayer::ScreenCentre(*cells->transform()->GetChild(0)->gameObject()));
        player->Wait(20);
        EXPECT_TRUE(player->TapWidget("PackagePanel/ChoiceBtn"));
        player->Wait(60);
        EXPECT_EQ(player->FindWidget("PackagePanel"), nullptr) << "the proof was accepted";
        ASSERT_TRUE(TalkUntil([&] { return Scene() == "Garden"; }))
            << "the end of the talk leads into the garden";
    }

    // The hall of stage 1-2 from its start: both candles lit, the portrait hung on its hook, the niche's
    // candle lit and the door played into the study.
    void PlayHallIntoStudy() {
        player->Wait(30);
        EXPECT_TRUE(Tap(4));
        EXPECT_TRUE(Tap(5));
        EXPECT_TRUE(player->DragObjectTo(8, 9, 10, player->FindWidget("Scene_Enter")));
        player->Wait(10);
        EXPECT_TRUE(Tap(6, 120));
        PlayHallDoor();
    }

    // The door of the hall bursts open and leads into the study, which comes to rest in place: the door's
    // return to its open state once the player is in the study shakes nothing.
    void PlayHallDoor() {
        EXPECT_TRUE(Tap(7, 200));
        EXPECT_EQ(State("Enter", 7), 5) << "the door bursts open";
        EXPECT_TRUE(Tap(7));
        ASSERT_TRUE(WaitForStage(2, "Study"));
        player->Wait(90);
        EXPECT_EQ(State("Enter", 7), 7) << "the door stands open";
        ExpectInPlace("Study");
    }

    // Stage 1-2 from its start: the hall's candles, the portrait hung on its hook, the clock, the door into
    // the study, the key found there, the inventory and the clue book looked through, and the key presented
    // to the safe with the item-use widget, which ends the stage.
    void PlayTheWholeChapter();

    void PlayManor() {
        player->Wait(30);
        EXPECT_TRUE(Tap(7, 70)) << "the locked door only rattles";
        EXPECT_TRUE(Tap(4));
        EXPECT_TRUE(Tap(5));
        EXPECT_TRUE(player->DragObjectTo(8, 9, 10, player->FindWidget("Scene_Enter")));
        player->Wait(10);
        EXPECT_EQ(State("Enter", 10), 1) << "the hung portrait opens the niche";
        EXPECT_TRUE(Tap(6, 120));
        EXPECT_EQ(State("Enter", 2), 2) << "the third candle makes the clock strike";
        PlayHallDoor();
        if (HasFatalFailure()) return;

        EXPECT_TRUE(Tap(3, 120));
        EXPECT_EQ(State("Study", 3), -1) << "the key is found in the bookcase";
        EXPECT_EQ(player->FindObject(3, player->FindWidget("Scene_Study")), nullptr) << "and taken from it";
        player->Wait(300);
        EXPECT_EQ(State("Study", 5), 1) << "the safe asks for the key";
        Background();
        EXPECT_EQ(InProgress(Save()), std::make_pair(2, std::string("Study")));
        EXPECT_FALSE(log.Contains("TriggerPackageController: no item-use widget template"));
        EXPECT_NE(player->FindWidget("Scene_Study/1/5/PackageChoiceItem(Clone)"), nullptr)
            << "the safe shows the item-use widget";
        // The inventory: the key's cell shows its description, the magnified picture opens and closes.
        EXPECT_TRUE(player->TapWidget("PackageBtn"));
        player->Wait(60);
        ASSERT_TRUE(Open(UIID::PackagePanel));
        auto* inventory = player->FindWidget("PackagePanel")->GetComponent<PackagePanel>();
        ASSERT_NE(inventory, nullptr);
        const Engine::GameObject* cells = player->FindWidget("PackagePanel/Box/Items");
        ASSERT_NE(cells, nullptr);
        ASSERT_EQ(cells->transform()->childCount(), 2);
        player->TapAt(TestSupport::StagePlayer::ScreenCentre(*cells->transform()->GetChild(1)->gameObject()));
        player->Wait(20);
        ASSERT_TRUE(inventory->curTDPackage);
        EXPECT_EQ(inventory->curTDPackage->Sprite.value_or(""), "1_2_StudyKey");
        EXPECT_NE(inventory->decriptionText->text().find("key"), std::string::npos)
            << inventory->decriptionText->text();
        EXPECT_TRUE(player->TapWidget("PackagePanel/Box/DetailBtn"));
        player->Wait(30);
        EXPECT_NE(player->FindWidget("PackagePanel/DetailBG"), nullptr) << "the picture is magnified";
        EXPECT_TRUE(player->TapWidget("PackagePanel/DetailBG/CloseDetailBtn"));
        player->Wait(30);
        EXPECT_TRUE(player->TapWidget("PackagePanel/BackBtn"));
        player->Wait(60);
        EXPECT_EQ(player->FindWidget("PackagePanel"), nullptr) << "the inventory closed";

        // The clue book on the study's page: the desk and the safe noted, paged forward and back.
        EXPECT_TRUE(Tap(4, 30));
        EXPECT_TRUE(player->TapWidget("ClueBtn"));
        player->Wait(60);
        auto* book = player->FindWidget("CluePanel")->GetComponent<CluePanel>();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->curScene, "Study");
        EXPECT_EQ(book->count, 2);
        EXPECT_EQ(book->curIndex, 0);
        EXPECT_TRUE(player->TapWidget("CluePanel/Book/RightBtn"));
        player->Wait(60);
        EXPECT_EQ(book->curIndex, 1);
        EXPECT_EQ(book->rightBtn->transform()->localScale().x, 0.0f) << "no page after the last";
        EXPECT_EQ(book->leftBtn->transform()->localScale().x, 1.0f);
        EXPECT_TRUE(player->TapWidget("CluePanel/Book/LeftBtn"));
        player->Wait(60);
        EXPECT_EQ(book->curIndex, 0);
        EXPECT_TRUE(player->TapWidget("CluePanel/Book/CloseBtn"));
        player->Wait(60);
        EXPECT_EQ(player->FindWidget("CluePanel"), nullptr) << "the clue book closed";

        const std::string widget = "Scene_Study/1/5/PackageChoiceItem(Clone)";
        // The letter, first in the inventory, is offered first: the safe shakes it off.
        EXPECT_TRUE(player->TapWidget(widget + "/Centre"));
        player->Wait(40);
        EXPECT_EQ(State("Study", 5), 1) << "the letter does not open the safe";
        EXPECT_TRUE(player->TapWidget(widget + "/RightBtn"));
        player->Wait(40);
        EXPECT_EQ(player->FindWidget(widget + "/RightBtn"), nullptr) << "the key is the last item";
        EXPECT_TRUE(player->TapWidget(widget + "/Centre"));
        player->Wait(10);
        EXPECT_EQ(State("Study", 5), 2) << "the key opens the safe";
        ASSERT_TRUE(WaitForStage(3)) << "the open safe ends the stage";
        Background();
        const nlohmann::json save = Save();
        EXPECT_EQ(Newest(save), std::make_pair(1, 3));
        EXPECT_EQ(save["PackageData"]["PackageList"], nlohmann::json::array({"1_1_Letter"}))
            << "the key was used up";
    }

    // Stage 1-3 from its start: the attic panned and pinched (`fingers`) or dragged item by item with the
    // mouse, every hidden item tapped, which unlatches the trunk; a tap takes the player into it (touches
    // held while the lid opens), the casket moved aside for good, three more finds, the way back that opens
    // the hatch, and the hatch that ends the stage.
    void PlayAttic(bool fingers) {
        player->Wait(30);
        const Engine::Vec2 centre{app->app().screenWidth() * 0.5f, app->app().screenHeight() * 0.5f};
        if (fingers) {
            player->PinchAt(centre, 60.0f, 40.0f);
            player->DragAt(centre, centre + Engine::Vec2{20.0f, 20.0f});
        }
        EXPECT_TRUE(Tap(7, 30));
        EXPECT_EQ(State("Enter", 7), 0) << "the trunk takes no touch while latched";
        const auto findAll = [&](const std::string& scene, std::initializer_list<int> ids) {
            for (int id : ids) {
                if (!fingers) Reveal(scene, id);
                EXPECT_TRUE(Tap(id, 30)) << id;
                EXPECT_EQ(State(scene, id), -1) << id;
                EXPECT_EQ(player->FindObject(id, player->FindWidget("Scene_" + scene)), nullptr)
                    << id << " is taken";
            }
        };
        findAll("Enter", {10, 11, 12, 13, 14, 15});
        ASSERT_TRUE(app->StepUntil([&] { return State("Enter", 7) == 1; }, 600))
            << "the finds unlatch the trunk";
        player->Wait(30);
        if (!fingers) Reveal("Enter", 7);
        EXPECT_TRUE(Tap(7, 0));
        EXPECT_TRUE(SystemMgr::S().LockOperate) << "the lid opening holds every touch";
        ASSERT_TRUE(WaitForStage(3, "Trunk"));
        EXPECT_FALSE(SystemMgr::S().LockOperate);
        player->Wait(30);

        EXPECT_TRUE(Tap(2, 30));
        EXPECT_EQ(State("Trunk", 2), 1) << "the casket is moved aside";
        EXPECT_TRUE(Tap(2, 30));
        EXPECT_EQ(State("Trunk", 2), 1) << "and stays there";
        findAll("Trunk", {10, 11, 12});
        ASSERT_TRUE(app->StepUntil([&] { return State("Trunk", 20) == 1; }, 600)) << "the way back shows";
        player->Wait(30);
        Background();
        EXPECT_EQ(InProgress(Save()), std::make_pair(3, std::string("Trunk")));
        EXPECT_TRUE(Tap(20, 30));
        ASSERT_TRUE(WaitForStage(3, "Enter")) << "back in the attic";
        EXPECT_EQ(State("Enter", 20), 1) << "the hatch stands open";
        if (!fingers) Reveal("Enter", 20);
        EXPECT_TRUE(Tap(20, 30));
        ASSERT_TRUE(WaitForStage(4)) << "the hatch ends the stage";
        Background();
        const nlohmann::json save = Save();
        EXPECT_EQ(Newest(save), std::make_pair(1, 4));
        EXPECT_EQ(InProgress(save), std::make_pair(4, std::string("Enter")));
    }

    // Stage 1-4 from its start, the end of the chapter: the talk with the gardener in the cellar, the letter
    // chosen from the inventory as proof, the garden, the crank presented to the well, the medal
    // that ends the chapter with the closing screen, and back to the title.
    void PlayGarden() {
        player->Wait(30);
        PlayCellarTalk();

        ASSERT_TRUE(WaitForStage(4, "Garden"));
        PlayWell(true);
        Background();
        const nlohmann::json save = Save();
        EXPECT_EQ(Newest(save), std::make_pair(1, 4)) << "the last stage stays the newest";
        EXPECT_TRUE(save["MainStageData"]["CurStageDataMap"].empty());
        EXPECT_EQ(save["MainStageData"]["CurScene"], "");
        EXPECT_EQ(save["PackageData"]["PackageList"], nlohmann::json::array({"1_1_Letter", "1_4_Medal"}))
            << "the crank was used up, the medal found is kept";

        EXPECT_TRUE(player->TapWidget("CheerPanel/ExitBtn")) << LogText();
        ASSERT_TRUE(app->StepUntil(
            [&] { return player->FindWidget("StandbyPanel") && !player->FindWidget("CheerPanel"); }, 600))
            << "the closing screen leads back to the title";
        EXPECT_EQ(player->FindWidget("GamingPanel"), nullptr);
    }

    // The garden of stage 1-4: the crank Old Tom handed over presented to the well, the bucket bringing up
    // the medal that ends the chapter with the closing screen (the save on the way checked when `checkSave`).
    void PlayWell(bool checkSave) {
        player->Wait(60);
        EXPECT_EQ(State("Garden", 2), 0) << "the well asks for the crank";
        EXPECT_EQ(State("Garden", 4), 0) << "no medal before the crank is turned";
        if (checkSave) {
            Background();
            EXPECT_EQ(InProgress(Save()), std::make_pair(4, std::string("Garden")));
            const nlohmann::json held = Save()["PackageData"]["PackageList"];
            EXPECT_EQ(held.front(), "1_1_Letter") << "the letter was shown and kept";
            EXPECT_EQ(held.back(), "1_4_Crank") << "the crank is the newest item";
        }
        const std::string widget = "Scene_Garden/1/2/PackageChoiceItem(Clone)";
        // Browsed to the newest item, the crank.
        for (int i = 0; i < 5 && player->FindWidget(widget + "/RightBtn"); ++i) {
            player->TapWidget(widget + "/RightBtn");
            player->Wait(40);
        }
        EXPECT_TRUE(player->TapWidget(widget + "/Centre"));
        player->Wait(40);
        EXPECT_EQ(State("Garden", 2), 1) << "the crank turns the well";
        ASSERT_TRUE(app->StepUntil([&] { return State("Garden", 4) == 1; }, 600))
            << "the bucket brings up the medal";
        EXPECT_TRUE(Tap(4, 30));
        ASSERT_TRUE(app->StepUntil([&] { return Open(UIID::CheerPanel); }, 600)) << "the chapter ends\n"
                                                                                 << LogText();
        player->Wait(60);
        EXPECT_EQ(player->FindWidget("GamingPanel"), nullptr) << "the stage was left for the closing screen";
    }

    // Drags the scene (from an empty spot) until the object lies well inside the screen.
    void Reveal(const std::string& scene, int id) {
        const float w = static_cast<float>(app->app().screenWidth());
        const float h = static_cast<float>(app->app().screenHeight());
        for (int i = 0; i < 6; ++i) {
            const Engine::GameObject* go = player->FindObject(id, player->FindWidget("Scene_" + scene));
            if (!go) return;
            const Engine::Vec2 at = TestSupport::StagePlayer::ScreenCentre(*go);
            if (at.x > w * 0.15f && at.x < w * 0.85f && at.y > h * 0.25f && at.y < h * 0.8f) return;
            const Engine::Vec2 goal{w * 0.5f, h * 0.5f};
            const Engine::Vec2 from{w * 0.5f, h * 0.62f};
            player->DragAt(from, from + (goal - at), 10);
        }
    }

    TestSupport::ConsoleCapture log;
};

// The whole chapter from a first launch: the title, stage 1-1 with a quit in the study and a restart that
// resumes there, then the manor, the attic (by mouse alone), the cellar and the garden to the closing screen
// and back to the title, with the save read back from disk after each stage.
void DemoPlayTest::PlayTheWholeChapter() {
    ASSERT_TRUE(WaitForTitle());
    // The title's scene moves: the nearest layer scrolls, the flip-book turns.
    const Engine::GameObject* tile = player->FindWidget("StandbyPanel/Scene/Construction0/Tile0");
    ASSERT_NE(tile, nullptr);
    const float tileX = tile->transform()->localPosition().x;
    const Engine::FramePixels before = app->app().CaptureFrame();
    player->Wait(30);
    EXPECT_NE(tile->transform()->localPosition().x, tileX);
    EXPECT_NE(app->app().CaptureFrame().rgba, before.rgba);

    ASSERT_TRUE(app->StepUntil([] { return Shown(UIID::GuideHandPanel); }, 60 * 10))
        << "the tutorial points at Start";
    ASSERT_TRUE(player->TapWidget("StartBtn"));
    ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::IntroPanel); }, 60));
    // A second tap while the introduction opens changes nothing: the title closes a second later.
    player->TapWidget("StartBtn");
    player->Wait(90);
    EXPECT_FALSE(Shown(UIID::StandbyPanel));
    EXPECT_TRUE(Shown(UIID::IntroPanel));
    EXPECT_FALSE(Open(UIID::GamingPanel));
    // The clip plays: its pictures change.
    const Engine::FramePixels early = app->app().CaptureFrame();
    app->Step(20, 0.25);
    EXPECT_NE(app->app().CaptureFrame().rgba, early.rgba);
    // Skip cannot be pressed before 25 seconds.
    EXPECT_TRUE(player->TapWidget("IntroPanel/SkipBtn"));
    player->Wait(30);
    EXPECT_TRUE(Shown(UIID::IntroPanel));
    EXPECT_EQ(Scene(), "");
    app->Step(80, 0.25);
    ASSERT_TRUE(player->TapWidget("IntroPanel/SkipBtn"));
    player->TapWidget("IntroPanel/SkipBtn");
    ASSERT_TRUE(WaitForStage(1));
    EXPECT_FALSE(Shown(UIID::IntroPanel));
    EXPECT_TRUE(Shown(UIID::GamingPanel));
    EXPECT_FALSE(log.Contains("No find panel:IntroPanel"));

    PlayPorch();
    ASSERT_TRUE(WaitForStage(1, "Room"));
    EXPECT_EQ(State("Enter", 5), -1) << "the letter was taken";
    PlayStudyClues();

    Close();
    const nlohmann::json quit = Save();
    EXPECT_EQ(Newest(quit), std::make_pair(1, 1));
    EXPECT_EQ(InProgress(quit), std::make_pair(1, std::string("Room")));
    EXPECT_EQ(quit["MainStageData"]["CurStageDataMap"]["Room"]["BaseDataMap"]["5"]["CurrentStateIndex"], 1);
    EXPECT_EQ(quit["PackageData"]["PackageList"], nlohmann::json::array({"1_1_Letter"}));

    Launch();
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(1, "Room")) << "the restart resumes in the study";
    EXPECT_EQ(State("Room", 5), 1);
    EXPECT_EQ(State("Room", 7), 1);
    PlayStudyDrawer();
    // The result screen shows the passed stage's title; its next button leads into the transition.
    ASSERT_TRUE(app->StepUntil([&] { return ResultReady(); }, 60 * 20));
    EXPECT_EQ(Label("SettlementPanel/Title"), "The Letter");
    EXPECT_TRUE(Shown(UIID::GamingFrontPanel)) << "the passed stage stays under its result";
    ASSERT_TRUE(PassResult());
    // While the next stage loads behind the loading screen, its overlay lies below it.
    ASSERT_TRUE(
        app->StepUntil([&] { return Playing(2, "Enter") && player->FindWidget("PassStageMaskPanel"); }, 600));
    const Engine::Transform* mask = player->FindWidget("PassStageMaskPanel")->transform();
    const Engine::Transform* overlay = player->FindWidget("GamingFrontPanel")->transform();
    ASSERT_EQ(mask->parent(), overlay->parent());
    EXPECT_GT(mask->GetSiblingIndex(), overlay->GetSiblingIndex());
    ASSERT_TRUE(WaitForStage(2)) << "the end of the stage leads to the manor";

    Background();
    const nlohmann::json passed = Save();
    EXPECT_EQ(Newest(passed), std::make_pair(1, 2));
    EXPECT_EQ(InProgress(passed), std::make_pair(2, std::string("Enter")));

    PlayManor();
    if (HasFatalFailure()) return;
    PlayAttic(false);
    if (HasFatalFailure()) return;
    PlayGarden();
}

TEST_F(DemoPlayTest, TheWholeChapterFromTheFirstLaunch) {
    PlayTheWholeChapter();
}

// The same in a real window on the display (a virtual one in the test run), by the mouse pointer: GL into the
// window, every object of every scene drawn, the study in place.
class WindowedDemoPlayTest : public DemoPlayTest {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display";
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        m_Driver = driver ? driver : "";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        windowed = true;
        DemoPlayTest::SetUp();
    }
    void TearDown() override {
        DemoPlayTest::TearDown();
        if (windowed) setenv("SDL_VIDEODRIVER", m_Driver.c_str(), 1);
    }

private:
    std::string m_Driver;
};

TEST_F(WindowedDemoPlayTest, TheWholeChapterInAWindow) {
    ASSERT_FALSE(app->app().headless()) << "no window on the display";
    EXPECT_TRUE(log.Contains("(window)")) << "the renderer does not draw into the window";
    PlayTheWholeChapter();
}

// The program killed at a random moment after stage 1-1 has passed (its result screen, the transition, the
// loading of 1-2 or its first frames), with no pause or quit before: started again on its data folder, it
// resumes at 1-2.
TEST_F(DemoPlayTest, AProgramKilledAfterAStageHasPassedResumesAfterIt) {
    // Up to the title the save service has read its key texts, with which this process reads the save.
    ASSERT_TRUE(WaitForTitle());
    Close();
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        Launch();
        const Vantrel::ListenerToken token = Vantrel::EventSystem::S().Register(
            Vantrel::GEID::GameOver, [&](int, const Vantrel::EventParams&) {
                const char passed = 'p';
                if (write(report[1], &passed, 1) != 1) _exit(4);
            });
        if (!FirstStart()) _exit(2);
        PlayPorch();
        if (!WaitForStage(1, "Room")) _exit(3);
        PlayStudyClues();
        PlayStudyDrawer();
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameOver, token);
        PassResult();
        for (;;)
            app->Step();
    }
    close(report[1]);
    char passed = 0;
    const bool reported = read(report[0], &passed, 1) == 1;
    std::random_device seed;
    const int delay = std::uniform_int_distribution<int>(0, 4000)(seed);
    if (reported) usleep(static_cast<useconds_t>(delay) * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(reported) << "the stage never passed in the killed program (exit " << WEXITSTATUS(status)
                          << ")";
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(fs::exists(Persistent() / "PlayerData.json")) << "killed " << delay << " ms after the pass";
    EXPECT_GE(Newest(Save()), std::make_pair(1, 2)) << "killed " << delay << " ms after the pass";
    Launch();
    ASSERT_TRUE(StartFromTitle());
    EXPECT_TRUE(WaitForStage(2)) << "killed " << delay << " ms after the pass";
}

// The first stage with the SDK settings the package ships: the start-up waits for the analytics service's
// dependency check, the first start's player id reaches the attribution service, entering and passing stage
// 1-1 reach the analytics service, and no log line of the run holds the app token or an event token.
class AnalyticsPlayTest : public DemoPlayTest {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!IsSkipped()) Launch(true);
    }
};

TEST_F(AnalyticsPlayTest, TheFirstStageReachesTheAnalyticsServices) {
    ASSERT_TRUE(app->StepUntil([&] {
        (*app)->WaitForWorkers();
        return log.Contains(kFinished);
    }));
    ASSERT_NE(DataAnalysisComponent::S, nullptr);
    std::vector<std::string> adapters;
    for (const auto& [name, adapter] : DataAnalysisComponent::S->analysisAdapterDict)
        adapters.push_back(name);
    EXPECT_EQ(adapters, (std::vector<std::string>{"FirebaseAnalysisAdapter", "AdjustAnalysisAdapter"}));
    EXPECT_LT(log.IndexOf("Fetching data..."), log.IndexOf(kFinished)) << "the start-up waited for the check";
    EXPECT_GE(log.IndexOf("Fetching data..."), 0);

    ASSERT_TRUE(StartFromTitle());
    player->Wait(10);
    const auto tracked = Engine::Attribution::Current().EventsWithToken("uj4tsg");
    ASSERT_EQ(tracked.size(), 1u) << "set_player_id";
    EXPECT_EQ(tracked[0].callbackParameters, (std::vector<std::pair<std::string, std::string>>{
                                                 {"player_id", Engine::DeviceUniqueIdentifier()}}));
    ASSERT_TRUE(PassIntro());
    ASSERT_TRUE(WaitForStage(1));
    PlayPorch();
    ASSERT_TRUE(WaitForStage(1, "Room"));
    PlayStudyClues();
    PlayStudyDrawer();
    ASSERT_TRUE(WaitForStage(2)) << "the end of the stage leads to the manor";

    const std::vector<std::string> events = AnalyticsEvents();
    const std::vector<std::string> expected = {"set_player_id", "EnterStage_1_1", "PassStage_1_1",
                                               "EnterStage_1_2"};
    auto at = events.begin();
    for (const std::string& name : expected) {
        at = std::find(at, events.end(), name);
        ASSERT_NE(at, events.end()) << name << " is missing or out of order";
    }
    const SDKConfig* settings = SDKConfig::S();
    ASSERT_NE(settings, nullptr);
    const std::string appToken = settings->dataAnalysisConfig.adjustAdapterConfig.m_AppToken;
    ASSERT_FALSE(appToken.empty());
    AdjustDefine tokens;
    tokens.Init();
    for (const auto& [level, line] : log.Lines()) {
        EXPECT_EQ(line.find(appToken), std::string::npos) << line;
        for (const auto& [id, token] : tokens.defineMap)
            EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

// The title's language choice: Simplified Chinese chosen by its arrow translates the title at once, is kept
// over a restart and reaches the stage; the other arrow brings English back.
TEST_F(DemoPlayTest, TheTitleSwitchesTheLanguage) {
    // The first launch's tutorial holds the title until Start: passed first.
    PassTutorial();
    Close();
    Launch();
    ASSERT_TRUE(WaitForTitle());
    EXPECT_EQ(Label("StartBtn/Label"), "Start");
    EXPECT_TRUE(player->TapWidget("LanguageBtn"));
    player->Wait(20);
    ASSERT_NE(player->FindWidget("LanguagePanel"), nullptr) << "the choice opens";
    const Engine::GameObject* back = player->FindWidget("LanguagePanel/Box/Left18Btn");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->transform()->localScale().x, 0.0f) << "no way back from English";
    EXPECT_TRUE(player->TapWidget("LanguagePanel/Box/Right18Btn"));
    player->Wait(30);
    EXPECT_EQ(Label("StartBtn/Label"), "开始");
    EXPECT_EQ(Label("LanguagePanel/Box/Caption"), "语言");
    EXPECT_TRUE(player->TapWidget("LanguagePanel/Box/CloseBtn"));
    player->Wait(20);
    EXPECT_EQ(player->FindWidget("LanguagePanel"), nullptr) << "the choice closes";

    Close();
    Launch();
    ASSERT_TRUE(WaitForTitle());
    EXPECT_EQ(Label("StartBtn/Label"), "开始") << "the choice is kept";
    EXPECT_TRUE(player->TapWidget("StartBtn"));
    ASSERT_TRUE(WaitForStage(1));
    EXPECT_EQ(Label("GamingFrontPanel/GamingTop/ReviewPanel/Window/Title"), "对话记录");

    Close();
    Launch();
    ASSERT_TRUE(WaitForTitle());
    EXPECT_TRUE(player->TapWidget("LanguageBtn"));
    player->Wait(20);
    EXPECT_TRUE(player->TapWidget("LanguagePanel/Box/Left18Btn"));
    player->Wait(30);
    EXPECT_EQ(Label("StartBtn/Label"), "Start");
}

// The study of stage 1-2 reached through the hall door, quit and resumed: it rests in place both times.
TEST_F(DemoPlayTest, TheManorStudyIsInPlaceAfterTheDoorAndOnAResume) {
    SaveAt(2, {"1_1_Letter"});
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(2));
    PlayHallIntoStudy();
    Close();
    Launch();
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(2, "Study"));
    player->Wait(90);
    ExpectInPlace("Study");
}

// The mouse wheel zooms the attic about the pointer, within the pinch's limits.
TEST_F(DemoPlayTest, TheWheelZoomsTheAtticAboutThePointer) {
    SaveAt(3);
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(3));
    player->Wait(60);
    const Engine::Transform* layer = GamingPanel::S()->curSceneGroup->dragTrans;
    ASSERT_NE(layer, nullptr);
    const Engine::GameObject* item = player->FindObject(10, player->FindWidget("Scene_Enter"));
    ASSERT_NE(item, nullptr);
    const Engine::Vec2 pointer = TestSupport::StagePlayer::ScreenCentre(*item);
    Engine::InputInjector::PointerMove(pointer);
    player->Wait(2);
    Engine::InputInjector::Scroll({0.0f, 3.0f});
    player->Wait(2);
    EXPECT_NEAR(layer->localScale().x, 1.3f, 1e-4f);
    const Engine::Vec2 after = TestSupport::StagePlayer::ScreenCentre(*item);
    EXPECT_NEAR(after.x, pointer.x, 1.0f) << "the point under the pointer stays there";
    EXPECT_NEAR(after.y, pointer.y, 1.0f);
    Engine::InputInjector::Scroll({0.0f, 40.0f});
    player->Wait(2);
    EXPECT_EQ(layer->localScale().x, 2.0f);
    Engine::InputInjector::Scroll({0.0f, -40.0f});
    player->Wait(2);
    EXPECT_EQ(layer->localScale().x, 1.0f);
}

// Stage 1-2 on its own, from a save that names it as the newest stage.
TEST_F(DemoPlayTest, TheManorFromItsSave) {
    SaveAt(2, {"1_1_Letter"});
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(2));
    PlayManor();
}

// Stage 1-3 on its own, played with two fingers and with the mouse alone.
class AtticPlayTest : public DemoPlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AtticPlayTest, TheAtticFromItsSave) {
    SaveAt(3);
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(3));
    PlayAttic(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Input, AtticPlayTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Fingers" : "Mouse"); });

// Stage 1-4 on its own, to the end of the chapter.
TEST_F(DemoPlayTest, TheGardenFromItsSave) {
    SaveAt(4, {"1_1_Letter"});
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(4));
    PlayGarden();
}

// Stage 1-4 quit with the gardener's talk open and started again: the opening replay reopens the talk, and
// the stage starts under it (the scene settles at its size) while the talk keeps the game paused until it
// ends in the garden.
TEST_F(DemoPlayTest, AStageResumedWithATalkOpenStartsUnderIt) {
    SaveAt(4, {"1_1_Letter"});
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(4));
    player->Wait(30);
    EXPECT_TRUE(Tap(10, 60));
    ASSERT_NE(player->FindWidget("DialoguePanel"), nullptr);
    Close();

    Launch();
    int starts = 0;
    const Vantrel::ListenerToken token = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::GameStart, [&](int, const Vantrel::EventParams&) { ++starts; });
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(4));
    player->Wait(60);
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameStart, token);
    EXPECT_EQ(starts, 1);
    ASSERT_NE(player->FindWidget("DialoguePanel"), nullptr) << "the replay reopened the talk";
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Pause);
    EXPECT_FLOAT_EQ(player->FindWidget("Scene_Enter")->transform()->localScale().x, 1.0f);
    PlayCellarTalk();
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
}

// The medal ends the chapter through a counter (the save edited so): the counter's own link passes the last
// stage while the counter's turn still runs, and the stage is left for the closing screen only after it.
TEST_F(DemoPlayTest, TheLastStagePassedByACounterIsLeftAfterTheCountersTurn) {
    using nlohmann::json;
    SaveAt(4, {"1_1_Letter"});
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(4));
    Close();
    EditSave([](json& save) {
        json& main = save["MainStageData"];
        main["CurScene"] = "Garden";
        json& garden = main["CurStageDataMap"]["Garden"];
        // The crank Old Tom hands over in the cellar, whose talk this save skips.
        save["PackageData"]["PackageList"].push_back("1_4_Crank");
        garden["BaseDataMap"]["4"]["MaxStateIndex"] = 3;
        garden["ClickDataMap"]["4"]["AllClickDataMap"]["0"]["SelfTargetState"] = 3;
        garden["TriggerCounterDataMap"]["4"] = {{"AllTriggerCounterDataMap",
                                                 {{"0",
                                                   {{"CounterID", 9},
                                                    {"ConstraintDataList", json::array()},
                                                    {"constraintType", 1},
                                                    {"triggerCounterType", 0},
                                                    {"Value", 1},
                                                    {"elseTriggerCounterType", 0},
                                                    {"ElseValue", 0},
                                                    {"StateIndex", 3}}}}},
                                                {"CurrentStateIndex", 0}};
        // The counter's turn ends the stage: the well's last state.
        const json link = {{"Scene", ""},      {"TriggerID", 2},  {"FitState", -1}, {"TriggerImage", ""},
                           {"TargetIndex", 3}, {"StateIndex", 0}, {"DataIndex", 0}};
        garden["CounterDataMap"]["9"] = {
            {"CounterID", 9},
            {"InitValue", 0},
            {"CounterTriggerDataList",
             json::array({{{"TargetValue", 1}, {"TriggerDataList", json::array({link})}}})}};
    });
    Launch();
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(4, "Garden"));
    PlayWell(false);
}

// A tap on a button of the stage overlay never reaches the scene object under it: the porch's flower pot,
// moved under the button, stays where it was.
class OverlayButtonTest : public DemoPlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OverlayButtonTest, TouchesNothingBelow) {
    PassTutorial();
    player->Wait(30);
    Engine::GameObject* button = player->FindWidget(GetParam());
    Engine::GameObject* pot = player->FindObject(6, player->FindWidget("Scene_Enter"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(pot, nullptr);
    // The porch holds no clue or item yet, which keeps two of the buttons folded away: shown here.
    button->transform()->SetLocalScale(Engine::Vec3::one());
    pot->transform()->SetPosition(button->transform()->position());
    const Engine::Vec2 at = TestSupport::StagePlayer::ScreenCentre(*button);
    const Engine::Vec2 potAt = TestSupport::StagePlayer::ScreenCentre(*pot);
    ASSERT_NEAR(potAt.x, at.x, 1.0f);
    ASSERT_NEAR(potAt.y, at.y, 1.0f);
    player->TapAt(at);
    player->Wait(60);
    EXPECT_EQ(State("Enter", 6), 0) << "the pot under the button was not touched";
}

INSTANTIATE_TEST_SUITE_P(Buttons, OverlayButtonTest,
                         ::testing::Values("ClueBtn", "PackageBtn", "ReviewBtn", "SettingBtn"),
                         [](const auto& info) { return std::string(info.param); });

// The menus from the title with stage 1-1 in progress: the main menu's bars show the save, the chapter screen
// shows chapter 1 playable and the others locked, the stage list rebuilds per chapter and refreshes for the
// same one, and 1-1's card replays the stage in review mode through to the title; the stage in progress
// resumes as it was.
TEST_F(DemoPlayTest, TheChapterScreenReplaysAStageWithoutCostingTheStageInProgress) {
    ASSERT_TRUE(FirstStart());
    PlayPorch();
    ASSERT_TRUE(WaitForStage(1, "Room"));
    Close();
    const nlohmann::json before = Save();
    ASSERT_EQ(InProgress(before), std::make_pair(1, std::string("Room")));

    Launch();
    ASSERT_TRUE(WaitForTitle());
    ASSERT_TRUE(player->TapWidget("StandbyPanel/MenuBtn"));
    ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::MainPanel); }, 60));
    player->Wait(10);
    EXPECT_EQ(Label("MainPanel/MainTop/Coin/CoinTxt"), before["GoldCoin"].dump());
    EXPECT_EQ(Label("MainPanel/MainTop/Glass/FindTxt"), before["GlassSum"].dump());
    EXPECT_EQ(Label("MainPanel/MainTop/Hp/HpTxt"), before["Hp"].dump());
    ASSERT_TRUE(player->TapWidget("MainPanel/ChaptersBtn"));
    ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::ChapterChoicePanel); }, 60));
    player->Wait(10);
    ASSERT_EQ(player->FindWidget("ChapterChoicePanel/Book/Chapters")->transform()->childCount(), 3);
    EXPECT_TRUE(Active(ChapterCard(1), "Play"));
    EXPECT_FALSE(Active(ChapterCard(1), "Lock"));
    for (int chapter : {2, 3}) {
        EXPECT_TRUE(Active(ChapterCard(chapter), "Lock")) << chapter;
        EXPECT_FALSE(Active(ChapterCard(chapter), "Play")) << chapter;
    }
    EXPECT_EQ(Label("ChapterChoicePanel/Book/Chapters/ChapterItem(Clone)/ChapterText"), "Chapter 1");

    // Chapter 2 has no stages; chapter 1 four, of which the save has reached the first.
    const Engine::Transform* stages =
        player->FindWidget("ChapterChoicePanel/StageChoicePanel/Stages")->transform();
    ASSERT_TRUE(TapIn(ChapterCard(2), "PreButton"));
    EXPECT_EQ(stages->childCount(), 0);
    ASSERT_TRUE(player->TapWidget("ChapterChoicePanel/StageChoicePanel/BackBtn"));
    player->Wait(30);
    ASSERT_TRUE(TapIn(ChapterCard(1), "PreButton"));
    player->Wait(10);
    EXPECT_FLOAT_EQ(player->FindWidget("ChapterChoicePanel/StageChoicePanel")->transform()->localPosition().x,
                    60.0f);
    EXPECT_FLOAT_EQ(player->FindWidget("ChapterChoicePanel/Book")->transform()->localScale().x, 0.0f);
    ASSERT_EQ(stages->childCount(), 4);
    EXPECT_TRUE(Active(stages->GetChild(0), "Restart"));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(Active(stages->GetChild(i), "Lock")) << i;
    const Engine::GameObject* first = stages->GetChild(0)->gameObject();
    ASSERT_TRUE(player->TapWidget("ChapterChoicePanel/StageChoicePanel/BackBtn"));
    ASSERT_TRUE(TapIn(ChapterCard(1), "PreButton"));
    EXPECT_EQ(stages->GetChild(0)->gameObject(), first) << "the same chapter keeps its cards";

    int starts = 0;
    const auto token = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::GameStart, [&](int, const Vantrel::EventParams&) { ++starts; });
    ASSERT_TRUE(TapIn(stages, "StagePreItem(Clone)"));
    ASSERT_TRUE(WaitForStage(1));
    EXPECT_EQ(starts, 1) << "one replay per tap";
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameStart, token);
    EXPECT_EQ(State("Enter", 5), 0) << "the replay starts from the stage's files";
    PlayPorch();
    ASSERT_TRUE(WaitForStage(1, "Room"));
    PlayStudyClues();
    PlayStudyDrawer();
    ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::StandbyPanel); }, 60 * 20))
        << "a passed replay leads home";

    Background();
    const nlohmann::json after = Save();
    EXPECT_EQ(Newest(after), std::make_pair(1, 1));
    EXPECT_EQ(InProgress(after), std::make_pair(1, std::string("Room")));
    EXPECT_EQ(after["PackageData"]["PackageList"], before["PackageData"]["PackageList"]);
    EXPECT_EQ(after["MainStageData"]["SavedStageDataMap"], before["MainStageData"]["SavedStageDataMap"]);
    player->Wait(120);
    ASSERT_TRUE(player->TapWidget("StartBtn"));
    ASSERT_TRUE(WaitForStage(1, "Room")) << "the stage in progress resumes in the study";
    EXPECT_EQ(State("Enter", 5), -1) << "the letter stays taken";
}

// After the chapter's end the bag holds only the medal: a replay of the garden stage from the chapter screen
// starts with the letter Old Tom asks to see, and the talk leads into the garden.
TEST_F(DemoPlayTest, AReplayOfTheLastStageBringsTheLetterItAsksFor) {
    PassTutorial();
    Close();
    EditSave([](nlohmann::json& save) {
        auto& main = save["MainStageData"];
        main["NewestStageData"]["StageID"] = 4;
        nlohmann::json& reached = main["SavedStageDataMap"]["1"];
        const nlohmann::json first = reached.at("1");
        for (int stage = 2; stage <= 4; ++stage) {
            nlohmann::json entry = first;
            entry["StageID"] = stage;
            reached[std::to_string(stage)] = entry;
        }
        save["PackageData"]["PackageList"] = {"1_4_Medal"};
    });
    Launch();
    ASSERT_TRUE(WaitForTitle());
    ASSERT_TRUE(OpenChapters());
    ASSERT_TRUE(TapIn(ChapterCard(1), "PreButton"));
    const Engine::GameObject* list = player->FindWidget("ChapterChoicePanel/StageChoicePanel/Stages");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->transform()->childCount(), 4);
    ASSERT_TRUE(Active(list->transform()->GetChild(3), "Restart")) << "the newest stage can be replayed";
    player->TapAt(TestSupport::StagePlayer::ScreenCentre(*list->transform()->GetChild(3)->gameObject()));
    ASSERT_TRUE(WaitForStage(4));
    ASSERT_TRUE(GameMgr::S().gamingData->BReview());
    EXPECT_EQ(PlayerData::S->PackageData.PackageList, (std::vector<std::string>{"1_1_Letter", "1_3_Map"}));
    PlayCellarTalk();
    ASSERT_TRUE(WaitForStage(4, "Garden"));
}

// The screenshot gallery: with QUORVANE_SCREENSHOTS naming a folder, the loading screen, the title with the
// tutorial's hand and tip, each demo scene reached by play (the porch with the tutorial's door cut-out), the
// clue book, the inventory, the item-obtained box, a find flying to the bar, the history, the settings panel,
// a dialogue, a passed stage's result screen, the transition between stages and the tutorial's hole overlay
// are saved there as PNG files.
class GalleryTest : public GalleryOf<DemoPlayTest> {
protected:
    // A first launch through the title into the porch of stage 1-1, where the tutorial shows the door (with a
    // picture of the introduction).
    void EnterPorch(bool shootIntro = false) {
        ASSERT_TRUE(StartFromTitle());
        if (shootIntro) {
            ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::IntroPanel); }, 120));
            app->Step(40, 0.25);
            Shot("02_intro.png");
        }
        ASSERT_TRUE(PassIntro());
        ASSERT_TRUE(WaitForStage(1));
        player->Wait(90);
    }
    // Like EnterPorch, with the tutorial passed.
    void EnterPorchAfterTutorial() {
        PassTutorial();
        player->Wait(60);
    }
    // Every page of the open clue book opened by its button and taken as prefix_N.png, paged forward.
    void ShootCluePages(const std::string& prefix) {
        auto* book = player->FindWidget("CluePanel")->GetComponent<CluePanel>();
        ASSERT_NE(book, nullptr);
        ASSERT_FALSE(book->golist.empty());
        for (size_t i = 0; i < book->golist.size(); ++i) {
            auto* page = book->golist[i]->GetComponent<ClueItem>();
            ASSERT_NE(page, nullptr);
            if (page->unlockBtn->transform()->localScale().x > 0.0f)
                player->TapAt(TestSupport::StagePlayer::ScreenCentre(*page->unlockBtn->gameObject()));
            player->Wait(40);
            EXPECT_FLOAT_EQ(page->curClueText->color().a, 1.0f) << "page " << i + 1 << " shows its words";
            EXPECT_FALSE(page->curClueText->text().empty());
            Shot(prefix + "_" + std::to_string(i + 1) + ".png");
            if (i + 1 < book->golist.size()) {
                EXPECT_TRUE(player->TapWidget("CluePanel/Book/RightBtn"));
                player->Wait(30);
            }
        }
    }
};

TEST_F(GalleryTest, Pictures) {
    app->Step(3);
    Shot("01_loading.png");
    // The title as a first launch shows it: the tutorial's hand and tip on the start button.
    ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::GuideHandPanel); }, 1200));
    player->Wait(30);
    Shot("02_title.png");
    EnterPorch(true);
    Shot("03_stage1-1_porch.png");
    PlayPorch();
    ASSERT_TRUE(WaitForStage(1, "Room"));
    player->Wait(90);
    Shot("04_stage1-1_study.png");
    EXPECT_TRUE(Tap(5));
    EXPECT_TRUE(Tap(6));
    for (int i = 0; i < 2; ++i)
        Tap(3, 5);
    for (int i = 0; i < 7; ++i)
        Tap(4, 5);
    player->DragObjectTo(7, 12, 10, player->FindWidget("Scene_Room"));
    player->Wait(30);
    EXPECT_TRUE(Tap(8, 0));
    ASSERT_TRUE(app->StepUntil([&] { return ResultReady(); }, 60 * 20));
    Shot("08_stage1-1_result.png");
    ASSERT_TRUE(PassResult());
    ASSERT_TRUE(app->StepUntil([&] { return Open(UIID::PassStageMaskPanel); }, 600));
    player->Wait(20);
    Shot("08_transition.png");
    ASSERT_TRUE(WaitForStage(2));
    player->Wait(90);
    Shot("09_stage1-2_hall.png");
    Tap(4);
    Tap(5);
    player->DragObjectTo(8, 9, 10, player->FindWidget("Scene_Enter"));
    Tap(6, 120);
    Tap(7, 200);
    Tap(7);
    ASSERT_TRUE(WaitForStage(2, "Study"));
    player->Wait(90);
    Shot("10_stage1-2_study.png");
    // The key found and the desk noted: the clue book and the inventory have something to show.
    Tap(3, 90);
    Shot("10b_item_obtained.png");
    player->Wait(330);
    Tap(4, 30);
    EXPECT_TRUE(player->TapWidget("ClueBtn"));
    player->Wait(90);
    Shot("05_clue_book.png");
    ShootCluePages("05b_clue_page");
    EXPECT_TRUE(player->TapWidget("CluePanel/Book/CloseBtn"));
    player->Wait(60);
    EXPECT_TRUE(player->TapWidget("PackageBtn"));
    player->Wait(90);
    Shot("06_inventory.png");
    EXPECT_TRUE(player->TapWidget("PackagePanel/BackBtn"));
    player->Wait(60);

    Close();
    EditSave([](nlohmann::json& save) {
        save["MainStageData"]["NewestStageData"]["StageID"] = 3;
        save["MainStageData"]["CurStageDataMap"] = nlohmann::json::object();
        save["MainStageData"]["CurScene"] = "";
    });
    Launch();
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(3));
    player->Wait(90);
    Shot("11_stage1-3_attic.png");
    const Engine::Vec2 centre{app->app().screenWidth() * 0.5f, app->app().screenHeight() * 0.5f};
    player->PinchAt(centre, 60.0f, 40.0f);
    Tap(10, 40);
    Shot("11b_stage1-3_find_flying.png");
    for (int id : {11, 12, 13, 14, 15})
        Tap(id, 30);
    player->Wait(240);
    Shot("11c_stage1-3_finds_in_the_bar.png");
    ASSERT_TRUE(app->StepUntil([&] { return State("Enter", 7) == 1; }, 600));
    player->Wait(30);
    Tap(7, 0);
    ASSERT_TRUE(WaitForStage(3, "Trunk"));
    player->Wait(60);
    Shot("12_stage1-3_trunk.png");

    Close();
    EditSave([](nlohmann::json& save) {
        save["MainStageData"]["NewestStageData"]["StageID"] = 4;
        save["MainStageData"]["CurStageDataMap"] = nlohmann::json::object();
        save["MainStageData"]["CurScene"] = "";
        save["PackageData"]["PackageList"] = {"1_1_Letter"};
    });
    Launch();
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(4));
    player->Wait(90);
    Shot("13_stage1-4_cellar.png");
    EXPECT_TRUE(Tap(10, 120));
    Shot("14_dialogue.png");
    PlayCellarTalk();
    ASSERT_TRUE(WaitForStage(4, "Garden"));
    player->Wait(90);
    Shot("15_stage1-4_garden.png");
    EXPECT_TRUE(player->TapWidget("ReviewBtn"));
    player->Wait(60);
    Shot("15b_history.png");
    EXPECT_TRUE(player->TapWidget("ReviewPanel/Window/CloseBtn"));
    player->Wait(30);
    player->TapWidget("Scene_Garden/1/2/PackageChoiceItem(Clone)/RightBtn");
    player->Wait(60);
    Shot("16_item_use.png");
    player->TapWidget("Scene_Garden/1/2/PackageChoiceItem(Clone)/Centre");
    ASSERT_TRUE(app->StepUntil([&] { return State("Garden", 4) == 1; }, 600));
    Shot("16b_medal_raised.png");
    Tap(4, 30);
    ASSERT_TRUE(app->StepUntil([&] { return Open(UIID::CheerPanel); }, 600));
    player->Wait(30);
    Shot("17_chapter_end.png");
}

// The title in Simplified Chinese with the tutorial's hand and tip, as a first launch on a system set to that
// language shows it (the tutorial holds the title's language arrow).
class ChineseGalleryTest : public GalleryTest {
protected:
    void SetUp() override {
        if (const char* saved = std::getenv("LC_ALL")) m_Saved = saved;
        setenv("LC_ALL", "zh_CN.UTF-8", 1);
        GalleryTest::SetUp();
    }
    void TearDown() override {
        GalleryTest::TearDown();
        if (m_Saved)
            setenv("LC_ALL", m_Saved->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> m_Saved;
};

TEST_F(ChineseGalleryTest, Title) {
    ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::GuideHandPanel); }, 1200));
    player->Wait(30);
    Shot("02_title_zh.png");
}

// The manor study's clue pages in Simplified Chinese, each opened; a launch of its own.
TEST_F(GalleryTest, ChineseCluePages) {
    SaveAt(2, {"1_1_Letter"});
    ASSERT_TRUE(WaitForTitle());
    EXPECT_TRUE(SwitchToChinese());
    player->Wait(30);
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(WaitForStage(2));
    PlayHallIntoStudy();
    ASSERT_TRUE(WaitForStage(2, "Study"));
    player->Wait(90);
    Tap(3, 90);
    player->Wait(330);
    Tap(4, 30);
    EXPECT_TRUE(player->TapWidget("ClueBtn"));
    player->Wait(90);
    ShootCluePages("05c_clue_page_zh");
}

// The settings panel opened over the porch; a launch of its own, since a restart within one process does not
// show a stage's art again.
TEST_F(GalleryTest, SettingsPanel) {
    EnterPorchAfterTutorial();
    EXPECT_TRUE(player->TapWidget("SettingBtn"));
    player->Wait(60);
    Shot("07_settings.png");
}

// The main menu, the chapter screen and chapter 1's stage list on the save of a launch past the tutorial.
TEST_F(GalleryTest, Menus) {
    // The first launch's tutorial holds the title until Start: passed first.
    PassTutorial();
    Close();
    Launch();
    ASSERT_TRUE(WaitForTitle());
    ASSERT_TRUE(OpenChapters());
    ASSERT_TRUE(player->TapWidget("ChapterChoicePanel/BackBtn"));
    ASSERT_TRUE(app->StepUntil([&] { return !Shown(UIID::ChapterChoicePanel); }, 60));
    player->Wait(30);
    Shot("20_main_menu.png");
    ASSERT_TRUE(player->TapWidget("MainPanel/ChaptersBtn"));
    player->Wait(60);
    Shot("21_chapters.png");
    ASSERT_TRUE(TapIn(ChapterCard(1), "PreButton"));
    player->Wait(30);
    Shot("22_stage_list.png");
}

// The hole overlay, which no built-in command opens, over the porch: the door and the lamp left open.
TEST_F(GalleryTest, GuideHoles) {
    EnterPorchAfterTutorial();
    const auto finder = [](const std::string& path) {
        auto found = std::make_shared<UINodeFinder>();
        found->SetParam({std::string("GamingPanel"), path});
        return std::any(std::shared_ptr<IRuntimeParam>(found));
    };
    UIMgr::S().OpenPanelTop(UIID::UIClipPanel, {std::string("0"), finder("Scenes/Scene_Enter/1"),
                                                finder("Scenes/Scene_Enter/3")});
    player->Wait(5);
    Shot("18_guide_holes.png");
}

// The HP and reward offers with the SDK settings the package ships, the stand-in's adverts closed by taps:
// out of HP, the chapter's enter button offers an advert for HP; in stage 1-1 the in-stage offer slides in
// and is accepted, and its advert after the stage pays the row it showed; the chapter screen's achievements
// then show the watched advert.
class RewardPlayTest : public DemoPlayTest {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!IsSkipped()) Launch(true);
    }
    static std::string RewardUnit() {
        const SDKConfig* config = SDKConfig::S();
        return config && !config->adsConfig.maxAdsConfig.adParamsList.empty()
                   ? config->adsConfig.maxAdsConfig.adParamsList.front().adUnitId()
                   : std::string();
    }
    // Taps `button` once the rewarded unit has loaded, then the advert's close control once it shows.
    void WatchAdvertFrom(const std::string& button) {
        Engine::AdMediation& sdk = Engine::AdMediation::Current();
        ASSERT_TRUE(app->StepUntil([&] { return sdk.IsRewardedAdReady(RewardUnit()); }, 60 * 30));
        ASSERT_TRUE(player->TapWidget(button)) << button;
        CloseAdvert();
    }
    void CloseAdvert() {
        ASSERT_TRUE(
            player->WaitUntil([&] { return player->FindWidget("AdOverlay/Close") != nullptr; }, 60 * 30))
            << "no advert with a close control";
        ASSERT_TRUE(player->TapWidget("AdOverlay/Close"));
        player->Wait(30);
    }
    // The chapter screen's achievement row whose description is `text`; null when none shows.
    const Engine::Transform* AchievementRow(const std::string& text) const {
        const Engine::GameObject* content =
            player->FindWidget("ChapterChoicePanel/AchievementPanel/Scroll/Viewport/Content");
        if (!content) return nullptr;
        for (const auto* part : content->GetComponentsInChildren<AchievementItem>())
            if (part->descriptionText && part->descriptionText->text() == text) return part->transform();
        return nullptr;
    }
    bool OpenAchievements() {
        if (!player->TapWidget("ChapterChoicePanel/AchieveBtn")) return false;
        player->Wait(30);
        const Engine::GameObject* panel = player->FindWidget("ChapterChoicePanel/AchievementPanel");
        return panel && panel->transform()->localScale().x >= 1.0f;
    }
    // How full the row's progress bar is.
    static float Progress(const Engine::Transform& row) {
        const auto* bar = dynamic_cast<const Engine::RectTransform*>(row.Find("Bar"));
        const auto* fill = dynamic_cast<const Engine::RectTransform*>(row.Find("Bar/Fill"));
        return bar && fill && bar->rect().width > 0 ? fill->rect().width / bar->rect().width : -1.0f;
    }
    static int Amount(RewardType type) {
        const PlayerData& data = *PlayerData::S;
        switch (type) {
        case RewardType::HP:
            return data.Hp();
        case RewardType::Glass:
            return data.GlassSum;
        case RewardType::Star:
            return data.MainStageData.TotalStar;
        case RewardType::Coin:
            return data.GoldCoin;
        }
        return 0;
    }
};

TEST_F(RewardPlayTest, AdvertsRefillHPAndPayTheAcceptedInStageOffer) {
    PassTutorial();
    Close();
    EditSave([](nlohmann::json& save) {
        save["BaseHp"] = 0;
        save["PurchaseHp"] = 0;
    });
    Launch();
    ASSERT_TRUE(WaitForTitle());
    ASSERT_TRUE(OpenChapters());
    ASSERT_EQ(PlayerData::S->Hp(), 0);
    ASSERT_TRUE(TapIn(ChapterCard(1), "EnterBtn"));
    ASSERT_TRUE(app->StepUntil([&] { return Shown(UIID::AddHPPanel); }, 60));
    EXPECT_EQ(Label("AddHPPanel/AdPanel/RemainTime"), "Offers left today: 3");
    WatchAdvertFrom("AddHPPanel/AdPanel/AcceptBtn");
    EXPECT_EQ(PlayerData::S->Hp(), ConstTable::S()->ADGainHP);
    EXPECT_FALSE(Shown(UIID::AddHPPanel));

    ASSERT_TRUE(TapIn(ChapterCard(1), "EnterBtn"));
    // The porch resumes with its door open; the offer comes 40 s of play after the start.
    ASSERT_TRUE(WaitForStage(1));
    ASSERT_TRUE(app->StepUntil(
        [&] { return player->FindWidget("GamingRewardPanel/SavingPotBtn") != nullptr; }, 60 * 45))
        << "no offer within 45 s of play";
    player->Wait(30);
    auto* offer = dynamic_cast<GamingRewardPanel*>(UIMgr::S().GetPanelLoaded(UIID::GamingRewardPanel));
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->gamingRewardData);
    const RewardType kind = *RewardTypeFrom(offer->gamingRewardData->Type);
    const int sum = offer->gamingRewardData->Sum;
    ASSERT_TRUE(player->TapWidget("GamingRewardPanel/SavingPotBtn"));
    ASSERT_TRUE(player->TapWidget("GamingRewardPanel/Panel/Box/AcceptBtn"));
    EXPECT_FALSE(Shown(UIID::GamingRewardPanel));

    LeavePorch();
    ASSERT_TRUE(WaitForStage(1, "Room"));
    PlayStudyClues();
    PlayStudyDrawer();
    ASSERT_TRUE(player->WaitUntil([&] { return player->FindWidget("AdOverlay/Close") != nullptr; }, 60 * 30))
        << "no advert after the stage";
    const int before = Amount(kind);
    ASSERT_TRUE(player->TapWidget("AdOverlay/Close"));
    player->Wait(30);
    EXPECT_EQ(Amount(kind), before + sum) << RewardTypeName(kind);
    const std::vector<std::string> events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "AD_Reward_Gaming"), events.end());
    ASSERT_TRUE(WaitForStage(2));

    Close();
    Launch();
    ASSERT_TRUE(WaitForTitle());
    ASSERT_TRUE(OpenChapters());
    ASSERT_TRUE(OpenAchievements());
    const Engine::Transform* watch = AchievementRow("Watch 2 adverts");
    ASSERT_NE(watch, nullptr);
    EXPECT_NEAR(Progress(*watch), 0.5f, 0.01f) << "the HP offer's advert counts nothing";
}

TEST_F(RewardPlayTest, AFinishedAchievementIsClaimedOnTheChapterScreen) {
    PassTutorial();
    Close();
    EditSave([](nlohmann::json& save) { save["AchieveData"]["dataMap"]["101"]["CurValue"] = 2; });
    const int coins = Save()["GoldCoin"].get<int>();
    const int glasses = Save()["GlassSum"].get<int>();
    Launch();
    ASSERT_TRUE(WaitForTitle());
    ASSERT_TRUE(OpenChapters());
    ASSERT_TRUE(OpenAchievements());
    const Engine::Transform* watch = AchievementRow("Watch 2 adverts");
    const Engine::Transform* shop = AchievementRow("Buy HP in the shop once");
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_NEAR(Progress(*watch), 1.0f, 0.01f);
    EXPECT_NEAR(Progress(*shop), 0.0f, 0.01f);

    ASSERT_TRUE(TapIn(shop, "ClaimBtn"));
    EXPECT_FALSE(Active(shop, "Claimed")) << "an unfinished one is not claimed";
    ASSERT_TRUE(TapIn(watch, "ClaimBtn"));
    EXPECT_TRUE(Active(watch, "Claimed"));
    EXPECT_EQ(PlayerData::S->GoldCoin, coins + 50);
    EXPECT_EQ(PlayerData::S->GlassSum, glasses + 1);
    ASSERT_TRUE(TapIn(watch, "ClaimBtn"));
    EXPECT_EQ(PlayerData::S->GoldCoin, coins + 50) << "claimed once";

    ASSERT_TRUE(player->TapWidget("ChapterChoicePanel/AchievementPanel/CloseBtn"));
    player->Wait(30);
    EXPECT_FLOAT_EQ(player->FindWidget("ChapterChoicePanel/AchievementPanel")->transform()->localScale().x,
                    0.0f);
    Close();
    const nlohmann::json saved = Save();
    EXPECT_TRUE(saved["AchieveData"]["dataMap"]["101"]["Rewarded"].get<bool>());
    EXPECT_FALSE(saved["AchieveData"]["dataMap"]["102"]["Rewarded"].get<bool>());
    const std::vector<std::string> events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Achievement_Rewarded_101"), events.end());
}

} // namespace
