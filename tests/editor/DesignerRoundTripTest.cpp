// The designer's round trip by injected input only: in the editor, stage 1-1's porch gets a new item with two
// images, a click that turns it to state 1, and at state 1 a tween, a sound and the end of the stage, all
// typed into the rows of the property panel; the save writes it, a preview plays the click, and the back
// control returns; a reload and a second save leave the file's bytes as they were; then the game, started on
// that stage folder, plays the porch past the first launch's tutorial until the new item ends the stage.
#include "core/app/GamePath.h"
#include "editor/EditorFixture.h"
#include "editor/GameRun.h"
#include "editor/groups/AudioComGroup.h"
#include "editor/groups/ClickComGroup.h"
#include "editor/groups/EndStageComGroup.h"
#include "editor/groups/ImageComGroup.h"
#include "editor/groups/TweenComGroup.h"
#include "editor/props/RightLogicPanel.h"
#include "editor/tree/LeftBottomPanel.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "stage/data/PlayerData.h"
#include "stage/panels/IGamingScenes.h"
#include "support/StagePlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using Engine::InputInjector;
using Engine::Vec2;
using TestSupport::StagePlayer;

class DesignerRoundTripTest : public EditorTest::EditorFixture {
protected:
    void SetUp() override {
        frame = {1200, 675};
        EditorFixture::SetUp();
    }
    void TearDown() override {
        if (m_Game) m_Game->TearDown();
        Vantrel::GamePath::SetStageReadPath("");
        EditorFixture::TearDown();
    }

    template <class Group> static Group& GroupOf() {
        Group* group = Engine::FindObjectOfType<Group>();
        if (!group) throw std::logic_error("the property panel lacks a group");
        return *group;
    }
    // The group's shown row at the position.
    template <class Group> static auto& RowOf(Group& group, std::size_t i) {
        if (i >= group.childComList.size() || !group.childComList[i]) throw std::logic_error("no such row");
        return *group.childComList[i].get();
    }

    // Scrolls the property panel with the mouse wheel until the widget, when it lies in the panel's groups,
    // is wholly inside their view.
    void Reveal(const Engine::GameObject& widget) {
        Engine::ScrollRect* groups =
            Engine::FindObjectOfType<RightLogicPanel>()->GetComponentInChildren<Engine::ScrollRect>();
        ASSERT_NE(groups, nullptr);
        if (!widget.transform()->IsChildOf(groups->transform())) return;
        const auto view = groups->gameObject()->rectTransform()->GetWorldCorners();
        const Vec2 low = Engine::Canvas::WorldToScreen(view[0]);
        const Vec2 high = Engine::Canvas::WorldToScreen(view[2]);
        for (int i = 0; i < 200; ++i) {
            const auto box = widget.rectTransform()->GetWorldCorners();
            const float bottom = Engine::Canvas::WorldToScreen(box[0]).y;
            const float top = Engine::Canvas::WorldToScreen(box[2]).y;
            if (bottom >= low.y && top <= high.y) return;
            InputInjector::PointerMove((low + high) * 0.5f);
            InputInjector::Scroll({0.0f, bottom < low.y ? -1.0f : 1.0f});
            Step();
        }
        FAIL() << "the widget " << widget.name() << " does not scroll into view";
    }
    void ClickOn(const Engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        Reveal(*widget->gameObject());
        Click(StagePlayer::ScreenCentre(*widget->gameObject()));
        Step();
    }
    // Clicks the field, clears it with Backspace, types the text and presses Return.
    void TypeInto(const Engine::InputField* field, const std::string& text) {
        ClickOn(field);
        while (!field->text().empty()) {
            const std::size_t before = field->text().size();
            InputInjector::KeyPress(Engine::KeyCode::Backspace);
            Step();
            ASSERT_LT(field->text().size(), before);
        }
        InputInjector::Text(text);
        Step();
        InputInjector::KeyPress(Engine::KeyCode::Return);
        Step();
    }
    // Opens the list and clicks its option at the position.
    void Pick(const Engine::Dropdown* list, int position) {
        ClickOn(list);
        ASSERT_TRUE(list->isShown());
        Engine::GameObject* shown = nullptr;
        for (Engine::Toggle* item : Engine::FindObjectsOfType<Engine::Toggle>())
            if (item->gameObject()->name().rfind("Item " + std::to_string(position) + ":", 0) == 0)
                shown = item->gameObject();
        ASSERT_NE(shown, nullptr);
        Click(StagePlayer::ScreenCentre(*shown));
        Step();
    }

    std::string SavedBytes() const {
        std::ifstream in(StageDir() / "StageData1_1_Enter.json", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::unique_ptr<EditorTest::GameRun> m_Game;
};

TEST_F(DesignerRoundTripTest, ASceneAuthoredInTheRowsPlaysInThePreviewAndInTheGame) {
    LeftBottomPanel& fields = *Engine::FindObjectOfType<LeftBottomPanel>();
    TypeInto(fields.m_Input_Chapter.get(), "1");
    TypeInto(fields.m_Input_StageID.get(), "1");
    TypeInto(fields.input_Scene.get(), "Enter");
    ClickOn(fields.loadBtn.get());
    ASSERT_EQ(Data().Scene, "Enter");
    ClickOn(fields.m_AddBtn.get());
    const int item = Doc().m_CurrentID;
    ASSERT_EQ(item, 7);

    // Two images: the state-0 row, then a new state-1 row.
    ImageComGroup& images = GroupOf<ImageComGroup>();
    TypeInto(RowOf(images, 0).m_Input_ImageName.get(), "Porch_Lamp_Off");
    ClickOn(images.m_AddBtn.get());
    TypeInto(RowOf(images, 1).m_Input_ImageName.get(), "Porch_Lamp_On");

    // A click in state 0 that turns the item to state 1.
    ClickComGroup& clicks = GroupOf<ClickComGroup>();
    ClickOn(clicks.m_AddBtn.get());
    TypeInto(RowOf(clicks, 0).m_Input_SelfTargetState.get(), "1");

    // At state 1: a scale tween, a sound and the end of the stage.
    TweenComGroup& tweens = GroupOf<TweenComGroup>();
    ClickOn(tweens.m_AddBtn.get());
    TweenCom& tween = RowOf(tweens, 0);
    Pick(tween.m_Dropdown_TweenType.get(), 2);
    TypeInto(tween.m_Input_PosX.get(), "1.2");
    TypeInto(tween.m_Input_PosY.get(), "1.2");
    TypeInto(tween.m_Input_PosZ.get(), "1");
    TypeInto(tween.m_Input_DuringTime.get(), "0.3");
    TypeInto(tween.m_Input_TargetIndex.get(), "1");
    TypeInto(tween.m_Input_StateIndex.get(), "1");

    AudioComGroup& sounds = GroupOf<AudioComGroup>();
    ClickOn(sounds.m_AddBtn.get());
    TypeInto(RowOf(sounds, 0).m_Input_AudioName.get(), "Porch_Knock");
    TypeInto(RowOf(sounds, 0).m_Input_StateIndex.get(), "1");

    EndStageComGroup& end = GroupOf<EndStageComGroup>();
    ClickOn(end.m_AddBtn.get());
    TypeInto(end.endStageCom()->m_Input_StateIndex.get(), "1");

    // The document holds what was typed.
    StageData& data = Data();
    ASSERT_EQ(data.ImageDataMap.at(item).AllImageDataMap.size(), 2u);
    EXPECT_EQ(data.ImageDataMap.at(item).AllImageDataMap.at(1).ImageName, "Porch_Lamp_On");
    EXPECT_EQ(data.ClickDataMap.at(item).AllClickDataMap.at(0).SelfTargetState, 1);
    const TweenData& typedTween = data.TweenDataMap.at(item).AllTweenDataMap.at(0);
    EXPECT_EQ(typedTween.tweenType, TweenType::Scale);
    EXPECT_EQ(typedTween.EndVec, ArrVector3(1.2f, 1.2f, 1.0f));
    EXPECT_FLOAT_EQ(typedTween.DuringTime, 0.3f);
    EXPECT_EQ(typedTween.StateIndex, 1);
    EXPECT_EQ(data.AudioDataMap.at(item).AllAudioDataMap.at(1).AudioName, "Porch_Knock");
    EXPECT_EQ(data.EndStageDataMap.at(item).StateIndex, 1);
    EXPECT_TRUE(tips.empty()) << tips.front();

    ClickOn(fields.m_SaveBtn.get());
    const std::string saved = SavedBytes();
    ASSERT_FALSE(saved.empty());

    // The preview plays the saved porch: a tap on the new item turns it to state 1.
    ClickOn(fields.previewAllBtn.get());
    StagePlayer player(*app);
    ASSERT_TRUE(
        player.WaitUntil([] { return IGamingScenes::S && IGamingScenes::S->curScene() == "Enter"; }, 600));
    player.Wait(60);
    const auto state = [item] {
        const auto& scenes = IGamingScenes::S->stageDataMap();
        const auto found = scenes.find("Enter");
        return found == scenes.end() || !found->second
                   ? -100
                   : found->second->BaseDataMap.at(item).CurrentStateIndex;
    };
    ASSERT_TRUE(player.TapObject(item, player.FindWidget("Scene_Enter")));
    player.Wait(5);
    EXPECT_EQ(state(), 1) << "the click plays";
    ClickOn(Screen().m_BackBtn.get());
    EXPECT_TRUE(Canvas().gameObject()->activeSelf());

    // Reloaded from the stage folder and saved again without an edit: the same bytes.
    ClickOn(fields.loadBtn.get());
    EXPECT_EQ(Data().TweenDataMap.at(item).AllTweenDataMap.at(0).EndVec, ArrVector3(1.2f, 1.2f, 1.0f));
    ClickOn(fields.m_SaveBtn.get());
    EXPECT_EQ(SavedBytes(), saved);

    // The game on that stage folder: the porch shows the new item, and its click ends the stage.
    Close();
    m_Game = EditorTest::GameRun::StartOn(StageDir());
    EditorTest::GameRun& game = *m_Game;
    ASSERT_TRUE(game.StartFromTitle());
    ASSERT_TRUE(game.PassIntro());
    ASSERT_TRUE(game.app->StepUntil(
        [] { return IGamingScenes::S && IGamingScenes::S->curScene() == "Enter"; }, 1200));
    game.player->Wait(60);
    Engine::GameObject* scene = game.player->FindWidget("Scene_Enter");
    ASSERT_NE(scene, nullptr);
    // The first launch's tutorial holds the porch until the knocks open the door: the pot, the letter, three
    // quick knocks.
    ASSERT_TRUE(game.player->TapObject(6, scene));
    game.player->Wait(20);
    ASSERT_TRUE(game.player->TapObject(5, scene));
    ASSERT_TRUE(game.player->WaitUntil([&] { return !game.player->FindWidget("ObtainPackagePanel"); }, 600));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(game.player->TapObject(2, scene));
    game.player->Wait(90);
    ASSERT_TRUE(game.player->TapObject(item, scene));
    EXPECT_TRUE(game.player->WaitUntil(
        [] { return PlayerData::S && PlayerData::S->MainStageData.NewestStageData.StageID == 2; }, 600))
        << "the new item's end-of-stage state passes stage 1-1";
}

} // namespace
