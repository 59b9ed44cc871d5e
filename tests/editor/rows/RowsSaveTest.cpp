// Every behaviour kind authored through its row, field by field, then saved, read back from the stage folder
// and shown again: the file keeps each value as typed, and the reloaded rows show it.
#include "editor/rows/AcceptTriggerCom.h"
#include "editor/rows/AreaCheckCom.h"
#include "editor/rows/AudioCom.h"
#include "editor/rows/ClickChangeCom.h"
#include "editor/rows/CtrlOperateChangeCom.h"
#include "editor/rows/DialogueCom.h"
#include "editor/rows/DragCom.h"
#include "editor/rows/EffectCom.h"
#include "editor/rows/EndCom.h"
#include "editor/rows/EndStageCom.h"
#include "editor/rows/ImageChangeCom.h"
#include "editor/rows/JudgeJumpCom.h"
#include "editor/rows/JumpSceneCom.h"
#include "editor/rows/LockAllOperateCom.h"
#include "editor/rows/PassSceneCom.h"
#include "editor/rows/PasswordChildCom.h"
#include "editor/rows/PasswordParentCom.h"
#include "editor/rows/PosChangeCom.h"
#include "editor/rows/RowFixture.h"
#include "editor/rows/ShowChangeCom.h"
#include "editor/rows/TimeCtrlCom.h"
#include "editor/rows/TipCom.h"
#include "editor/rows/TriggerOtherCom.h"
#include "editor/rows/TriggerPackageCom.h"
#include "editor/rows/TweenCom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each step is used twice, first to type into a row and, after the save and reload, to read the
// same field back.
class RowsSaveTest : public EditorTest::RowFixture {
protected:
    // One field typed into the first row of a kind, and the text the reloaded row's field must show.
    struct Step {
        // Runs before the typing. It does nothing for steps whose row is already there, such as
        // those of PosChangeCom, or the answer step that uses the row added one step earlier.
        std::function<void()> add;
        // A lookup rather than a stored pointer, because the same step must find its field both
        // before the save and after the reload.
        std::function<Engine::InputField*()> field;
        const char* typed;
        // Differs from the typed text where the value is written back in another form: "1e-3"
        // shows as "0.001" and "3,,7" as "3,7".
        const char* shown;
    };
    // Builds a step that adds an entry of the row's kind and then types into the shown row at the
    // given position. With no shown text, the field must show exactly what was typed.
    template <class Row>
    static Step Typed(Engine::Ref<Engine::InputField> Row::*field, const char* typed,
                      const char* shown = nullptr, std::size_t row = 0) {
        return {[] { AddEntry<Row>(); }, [field, row] { return (ShownRow<Row>(row).*field).get(); }, typed,
                shown ? shown : typed};
    }
};

TEST_F(RowsSaveTest, EveryKindSurvivesTheSaveAndShowsAgainAfterTheReload) {
    const auto none = [] {};
    // Nothing is added or typed while the list is built; the loop below does that in this order.
    // The first step types into position 1 after a single add, so it counts on an image row being
    // there beforehand, and the next step fills that one at position 0.
    std::vector<Step> steps = {
        Typed<ImageChangeCom>(&ImageChangeCom::m_Input_ImageName, "Porch_Lamp_On", nullptr, 1),
        {none, [] { return ShownRow<ImageChangeCom>(0).m_Input_ImageName.get(); }, "Porch_Lamp_Off",
         "Porch_Lamp_Off"},
        {none, [] { return ShownRow<PosChangeCom>(0).m_Input_PosX.get(); }, "12.5", "12.5"},
        {none, [] { return ShownRow<PosChangeCom>(0).m_Input_RotZ.get(); }, "0.1", "0.1"},
        {none, [] { return ShownRow<PosChangeCom>(0).m_Input_ScaleY.get(); }, "1e-3", "0.001"},
        Typed<TimeCtrlCom>(&TimeCtrlCom::m_Input_DuringTime, "2.25"),
        Typed<AudioCom>(&AudioCom::m_Input_AudioName, "Porch_Knock"),
        Typed<CtrlOperateChangeCom>(&CtrlOperateChangeCom::m_Input_StateIndex, "3"),
        Typed<DialogueCom>(&DialogueCom::input_DialogueGroup, "Porch_Hello"),
        Typed<JumpSceneCom>(&JumpSceneCom::input_Scene, "Room"),
        Typed<LockAllOperateCom>(&LockAllOperateCom::m_Input_StateIndex, "4"),
        Typed<TipCom>(&TipCom::input_tipKey, "Clue_Letter"),
        Typed<TriggerPackageCom>(&TriggerPackageCom::input_PackageItemName, "Key"),
        Typed<AcceptTriggerCom>(&AcceptTriggerCom::m_Input_TriggerImage, "Key"),
        Typed<AreaCheckCom>(&AreaCheckCom::input_CheckLength, "80.5"),
        Typed<ClickChangeCom>(&ClickChangeCom::m_Input_SelfTargetState, "1"),
        Typed<DragCom>(&DragCom::input_VertialY, "-0.5"),
        Typed<EffectCom>(&EffectCom::input_FloatValue, "0.75"),
        Typed<JudgeJumpCom>(&JudgeJumpCom::m_Input_SuitIndex, "2"),
        Typed<TriggerOtherCom>(&TriggerOtherCom::input_Scene, "Room"),
        Typed<TweenCom>(&TweenCom::m_Input_DuringTime, "0.3"),
        Typed<EndCom>(&EndCom::m_Input_StateIndex, "5"),
        Typed<EndStageCom>(&EndStageCom::m_Input_StateIndex, "6"),
        Typed<PassSceneCom>(&PassSceneCom::m_Input_StateIndex, "7"),
        Typed<PasswordChildCom>(&PasswordChildCom::m_Input_LastImage, "Wheel_9"),
        Typed<PasswordParentCom>(&PasswordParentCom::m_Input_Child, "3,,7", "3,7"),
        {none, [] { return ShownRow<PasswordParentCom>(0).m_Input_Answer.get(); }, "a, b", "a, b"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        step.add();
        Commit(step.field(), step.typed);
        // Each text must be taken without a toast or an exception, so a refused value is caught
        // here and not only as a wrong text after the reload.
        ExpectSaid(nullptr, EditorTest::Channel::None);
    }
    // The same chapter, stage and scene are given to Load below, so it reads back what this save
    // wrote.
    Data().Chapter = 1;
    Data().StageID = 1;
    Data().Scene = "Enter";
    ASSERT_TRUE(Doc().SaveData());

    ASSERT_TRUE(Load(1, 1, "Enter"));
    // SetUp made the only item, so exactly one must come back. The assertion stops the test before
    // item 0 is chosen from an empty stage.
    ASSERT_EQ(Data().BaseDataMap.size(), 1u);
    Doc().ChoiceCurrentItem(0);
    // The add functions are left alone this time, since a new entry could stand in for one that
    // the file had lost. A missing row makes ShownRow throw, which fails the test.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        EXPECT_EQ(step.field()->text(), step.shown);
    }
}

} // namespace
