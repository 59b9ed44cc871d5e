// The rows of the data-index kinds in the running editor: each field's committed text against the value it
// leaves in the entry and the message it gives where, the lists and toggles, the state field that changes
// only the entry's state, and removal.
#include "editor/rows/AcceptTriggerCom.h"
#include "editor/rows/AreaCheckCom.h"
#include "editor/rows/ClickChangeCom.h"
#include "editor/rows/DragCom.h"
#include "editor/rows/EffectCom.h"
#include "editor/rows/JudgeJumpCom.h"
#include "editor/rows/RowFixture.h"
#include "editor/rows/TriggerOtherCom.h"
#include "editor/rows/TweenCom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EditorTest::Channel;
using EditorTest::Txt;
using Strings = std::vector<std::string>;
using EditorTest::kStateLine;
using EditorTest::kStateTip;

class DataRowsTest : public EditorTest::RowFixture {
protected:
    // Looks the entry up by the row's key at each call, so a check reads what the document holds
    // after the edit and not an earlier copy.
    template <class Row> static auto* ByKey(const Row& row) { return Row::Kind::Find(row.m_DataIndex); }
};

TEST_F(DataRowsTest, AcceptTriggerRowKeepsLineBreaksInItsTargetStateOnly) {
    AddEntry<AcceptTriggerCom>();
    AcceptTriggerCom& row = ShownRow<AcceptTriggerCom>(0);
    // The plus sign turns the lambda into a plain function pointer, which gives the getters in the
    // table one common type.
    const auto trigger = +[](const AcceptTriggerData& e) { return Txt(e.TriggerID); };
    const auto target = +[](const AcceptTriggerData& e) { return Txt(e.SelfJumpIndex); };
    // Each line names a field, the text committed, the value to read back and the text expected
    // there; null means the value must stay as it was. The same \"1\\n2\" becomes 12 in the
    // trigger field, which drops the break, and is refused in the target field, which keeps it.
    // Lines run in order on one entry, so the refusal is checked before 3 is stored.
    Run<AcceptTriggerCom>(row, &ByKey<AcceptTriggerCom>,
                          {
                              {&AcceptTriggerCom::m_Input_TriggerID, "1\n2", trigger, "12"},
                              {&AcceptTriggerCom::m_Input_TriggerID, "id", trigger, nullptr,
                               "ChangeTriggerOtherID format is wrong.", Channel::Console},
                              {&AcceptTriggerCom::m_Input_TargetIndex, "1\n2", target, nullptr,
                               "EditTargetState format is wrong.", Channel::Console},
                              {&AcceptTriggerCom::m_Input_TargetIndex, "3", target, "3"},
                              {&AcceptTriggerCom::m_Input_TriggerImage, "Key_Gold",
                               +[](const AcceptTriggerData& e) { return Txt(e.TriggerImage); }, "Key_Gold"},
                              {&AcceptTriggerCom::m_Input_StateIndex, "x",
                               +[](const AcceptTriggerData& e) { return Txt(e.StateIndex); }, nullptr,
                               kStateLine, Channel::Console},
                          });
    // The toggle starts off in a new entry, so one flip must store true.
    Flip(row.consumeToggle.get());
    EXPECT_TRUE(AcceptTriggerCom::Kind::Find(0)->Consume);
}

TEST_F(DataRowsTest, AreaCheckRow) {
    AddEntry<AreaCheckCom>();
    AreaCheckCom& row = ShownRow<AreaCheckCom>(0);
    // This row keeps its key in dataIndex, not m_DataIndex, so the shared lookup does not fit and
    // it brings its own.
    const auto byKey = +[](const AreaCheckCom& r) { return AreaCheckCom::Kind::Find(r.dataIndex); };
    // The length takes a fraction, 120.5. Each of the four number fields below it has a message of
    // its own, so a field wired to the wrong handler shows up in the text.
    Run<AreaCheckCom>(
        row, byKey,
        {
            {&AreaCheckCom::input_CheckLength, "120.5",
             +[](const AreaCheckData& e) { return Txt(e.CheckLength); }, "120.5"},
            {&AreaCheckCom::input_CheckLength, "far",
             +[](const AreaCheckData& e) { return Txt(e.CheckLength); }, nullptr,
             "ChangeCheckLength format is wrong.", Channel::Console},
            {&AreaCheckCom::input_CheckID, "4", +[](const AreaCheckData& e) { return Txt(e.CheckID); }, "4"},
            {&AreaCheckCom::input_CheckID, "four", +[](const AreaCheckData& e) { return Txt(e.CheckID); },
             nullptr, "ChangeCheckID format is wrong.", Channel::Console},
            {&AreaCheckCom::input_CheckState, "x", +[](const AreaCheckData& e) { return Txt(e.CheckState); },
             nullptr, "ChangeCheckState format is wrong.", Channel::Console},
            {&AreaCheckCom::input_SelfJumpState, "x",
             +[](const AreaCheckData& e) { return Txt(e.SelfJumpState); }, nullptr,
             "ChangeSelfJumpState format is wrong.", Channel::Console},
            {&AreaCheckCom::m_Input_StateIndex, "x",
             +[](const AreaCheckData& e) { return Txt(e.StateIndex); }, nullptr, kStateLine,
             Channel::Console},
        });
    // The order of the options matters because the chosen position decides the stored type:
    // position 4 has to arrive as Area.
    EXPECT_EQ(Options(row.dropdown_AreaCheckType.get()), (Strings{"Up", "Down", "Left", "Right", "Area"}));
    Choose(row.dropdown_AreaCheckType.get(), 4);
    // Unlike most toggles in these tests this one starts on, so the flip must store false.
    Flip(row.limitAxisToggle.get());
    EXPECT_EQ(AreaCheckCom::Kind::Find(0)->areaCheckType, AreaCheckType::Area);
    EXPECT_FALSE(AreaCheckCom::Kind::Find(0)->LimitAxis);
}

TEST_F(DataRowsTest, ClickRow) {
    AddEntry<ClickChangeCom>();
    ClickChangeCom& row = ShownRow<ClickChangeCom>(0);
    // Refusals in this row are toasts and not console lines, and the state field follows suit with
    // kStateTip in place of kStateLine. Each accepted number comes before the bad text, so a
    // refusal must keep 3 and 1, not merely a default.
    Run<ClickChangeCom>(
        row, &ByKey<ClickChangeCom>,
        {
            {&ClickChangeCom::m_InputField_Time, "3", +[](const CLickData& e) { return Txt(e.Time); }, "3"},
            {&ClickChangeCom::m_InputField_Time, "x", +[](const CLickData& e) { return Txt(e.Time); },
             nullptr, "ChangeClickTime Format is wrong.", Channel::Tip},
            {&ClickChangeCom::m_Input_SelfTargetState, "1",
             +[](const CLickData& e) { return Txt(e.SelfTargetState); }, "1"},
            {&ClickChangeCom::m_Input_SelfTargetState, "x",
             +[](const CLickData& e) { return Txt(e.SelfTargetState); }, nullptr,
             "ChangeSelfTargetState Format is wrong.", Channel::Tip},
            {&ClickChangeCom::m_Input_StateIndex, "x", +[](const CLickData& e) { return Txt(e.StateIndex); },
             nullptr, kStateTip, Channel::Tip},
        });
    EXPECT_EQ(Options(row.m_Dropdown_ClickType.get()), (Strings{"Single", "Quick", "Multi"}));
    // Position 2 has to be stored as Multi, and the flip below turns DeductHP on from off.
    Choose(row.m_Dropdown_ClickType.get(), 2);
    Flip(row.deductHPToggle.get());
    EXPECT_EQ(ClickChangeCom::Kind::Find(0)->mClickType, ClickType::Multi);
    EXPECT_TRUE(ClickChangeCom::Kind::Find(0)->DeductHP);
}

TEST_F(DataRowsTest, DragRowStoresAnEmptySceneAndTriggerOtherRowIgnoresIt) {
    AddEntry<DragCom>();
    DragCom& drag = ShownRow<DragCom>(0);
    const auto scene = +[](const DragData& e) { return Txt(e.Scene); };
    // Shared by two lines of the table: \"a\" is refused first, then \"-100\" is stored, which
    // shows that a bad edit does not block the next and that negative limits are accepted.
    const auto hx = +[](const DragData& e) { return Txt(e.Horizontal.X); };
    // \"Hall\" is committed before the empty text so that there is something to clear; the scene
    // must then really be empty. The four limit fields write to different halves of two pairs, and
    // each has its own message, which tells them apart.
    Run<DragCom>(
        drag, &ByKey<DragCom>,
        {
            {&DragCom::input_Scene, "Hall", scene, "Hall"},
            {&DragCom::input_Scene, "", scene, ""},
            {&DragCom::m_Input_TargetID, "x", +[](const DragData& e) { return Txt(e.TargetID); }, nullptr,
             "EditTargetID formate is wrong.", Channel::Tip},
            {&DragCom::m_Input_TargetState, "x", +[](const DragData& e) { return Txt(e.TargetState); },
             nullptr, "EditTargetState formate is wrong.", Channel::Tip},
            {&DragCom::m_Input_SelfState, "2", +[](const DragData& e) { return Txt(e.SelfState); }, "2"},
            {&DragCom::m_Input_SelfState, "x", +[](const DragData& e) { return Txt(e.SelfState); }, nullptr,
             "EditSelfState formate is wrong.", Channel::Tip},
            {&DragCom::input_HorizontalX, "a", hx, nullptr, "ChangeHorizontalX Format is wrong.",
             Channel::Tip},
            {&DragCom::input_HorizontalX, "-100", hx, "-100"},
            {&DragCom::input_HorizontalY, "a", +[](const DragData& e) { return Txt(e.Horizontal.Y); },
             nullptr, "ChangeHorizontalY Format is wrong.", Channel::Tip},
            {&DragCom::input_VertialX, "a", +[](const DragData& e) { return Txt(e.Vertial.X); }, nullptr,
             "ChangeVertialX Format is wrong.", Channel::Tip},
            {&DragCom::input_VertialY, "7.25", +[](const DragData& e) { return Txt(e.Vertial.Y); }, "7.25"},
            {&DragCom::m_Input_StateIndex, "x", +[](const DragData& e) { return Txt(e.StateIndex); }, nullptr,
             kStateTip, Channel::Tip},
        });
    EXPECT_EQ(Options(drag.m_Dropdown_DragType.get()), (Strings{"Formal", "Left", "Right", "Up", "Down"}));
    // Position 3 is Up, as Formal stands first in the list. The two toggles start in opposite
    // states, so one flip each leaves Back2Init off and MoveLimit on.
    Choose(drag.m_Dropdown_DragType.get(), 3);
    Flip(drag.back2InitPosToggle.get());
    Flip(drag.moveLimitToggle.get());
    const DragData& entry = *DragCom::Kind::Find(0);
    EXPECT_EQ(entry.dragType, DragType::Up);
    EXPECT_FALSE(entry.Back2Init);
    EXPECT_TRUE(entry.MoveLimit);

    AddEntry<TriggerOtherCom>();
    const auto otherScene = +[](const TriggerOtherData& e) { return Txt(e.Scene); };
    // The same two scene edits as in the drag row, with the opposite outcome: the empty text is
    // ignored and \"Hall\" stays. Refusals go to the console here, where the drag row uses toasts.
    Run<TriggerOtherCom>(ShownRow<TriggerOtherCom>(0), &ByKey<TriggerOtherCom>,
                         {
                             {&TriggerOtherCom::input_Scene, "Hall", otherScene, "Hall"},
                             {&TriggerOtherCom::input_Scene, "", otherScene, nullptr},
                             {&TriggerOtherCom::m_Input_TriggerID, "5",
                              +[](const TriggerOtherData& e) { return Txt(e.TriggerID); }, "5"},
                             {&TriggerOtherCom::m_Input_TriggerID, "x",
                              +[](const TriggerOtherData& e) { return Txt(e.TriggerID); }, nullptr,
                              "ChangeTriggerOtherID format is wrong.", Channel::Console},
                             {&TriggerOtherCom::m_Input_FitState, "x",
                              +[](const TriggerOtherData& e) { return Txt(e.FitState); }, nullptr,
                              "EditFitState format is wrong.", Channel::Console},
                             {&TriggerOtherCom::input_TriggerImage, "Gem",
                              +[](const TriggerOtherData& e) { return Txt(e.TriggerImage); }, "Gem"},
                             {&TriggerOtherCom::m_Input_TargetIndex, "x",
                              +[](const TriggerOtherData& e) { return Txt(e.TargetIndex); }, nullptr,
                              "EditTargetState format is wrong.", Channel::Console},
                             {&TriggerOtherCom::m_Input_StateIndex, "x",
                              +[](const TriggerOtherData& e) { return Txt(e.StateIndex); }, nullptr,
                              kStateLine, Channel::Console},
                         });
}

TEST_F(DataRowsTest, EffectAndJudgeJumpRows) {
    AddEntry<EffectCom>();
    EffectCom& effect = ShownRow<EffectCom>(0);
    // One row uses both channels: a bad FloatValue or state is written to the console, a bad
    // vector part is toasted. The value 5 in Z after the refusals for X and Y shows that the three
    // parts are stored separately.
    Run<EffectCom>(
        effect, &ByKey<EffectCom>,
        {
            {&EffectCom::input_FloatValue, "0.3", +[](const EffectData& e) { return Txt(e.FloatValue); },
             "0.3"},
            {&EffectCom::input_FloatValue, "x", +[](const EffectData& e) { return Txt(e.FloatValue); },
             nullptr, "EditFloatValue format is wrong.", Channel::Console},
            {&EffectCom::input_X, "x", +[](const EffectData& e) { return Txt(e.VecValue.X); }, nullptr,
             "ChangeX Format is wrong.", Channel::Tip},
            {&EffectCom::input_Y, "y", +[](const EffectData& e) { return Txt(e.VecValue.Y); }, nullptr,
             "ChangeY Format is wrong.", Channel::Tip},
            {&EffectCom::input_Z, "5", +[](const EffectData& e) { return Txt(e.VecValue.Z); }, "5"},
            {&EffectCom::m_Input_StateIndex, "x", +[](const EffectData& e) { return Txt(e.StateIndex); },
             nullptr, kStateLine, Channel::Console},
        });
    EXPECT_EQ(Options(effect.dropdown_EffectType.get()), (Strings{"ScreenShake", "SelfShake"}));
    // Position 1 must be stored as SelfShake, which also shows that the list follows the order of
    // the type's values.
    Choose(effect.dropdown_EffectType.get(), 1);
    EXPECT_EQ(EffectCom::Kind::Find(0)->effectType, EffectType::SelfShake);

    AddEntry<JudgeJumpCom>();
    // The field called m_Input_TriggerID writes CheckID in this kind. Both jump fields give the
    // same message, so only the value read back tells which of them was edited.
    Run<JudgeJumpCom>(
        ShownRow<JudgeJumpCom>(0), &ByKey<JudgeJumpCom>,
        {
            {&JudgeJumpCom::m_Input_TriggerID, "6", +[](const JudgeJumpData& e) { return Txt(e.CheckID); },
             "6"},
            {&JudgeJumpCom::m_Input_TriggerID, "x", +[](const JudgeJumpData& e) { return Txt(e.CheckID); },
             nullptr, "ChangeTriggerOtherID format is wrong.", Channel::Console},
            {&JudgeJumpCom::m_Input_FitState, "x", +[](const JudgeJumpData& e) { return Txt(e.FitState); },
             nullptr, "EditFitState format is wrong.", Channel::Console},
            {&JudgeJumpCom::m_Input_SuitIndex, "x", +[](const JudgeJumpData& e) { return Txt(e.SuitIndex); },
             nullptr, "EditTargetState format is wrong.", Channel::Console},
            {&JudgeJumpCom::m_Input_NotSuitIndex, "2",
             +[](const JudgeJumpData& e) { return Txt(e.NotSuitIndex); }, "2"},
            {&JudgeJumpCom::m_Input_NotSuitIndex, "x",
             +[](const JudgeJumpData& e) { return Txt(e.NotSuitIndex); }, nullptr,
             "EditTargetState format is wrong.", Channel::Console},
            {&JudgeJumpCom::m_Input_StateIndex, "x",
             +[](const JudgeJumpData& e) { return Txt(e.StateIndex); }, nullptr, kStateLine,
             Channel::Console},
        });
}

TEST_F(DataRowsTest, TweenRowListsTheRotateModesAndStoresThePosition) {
    AddEntry<TweenCom>();
    TweenCom& row = ShownRow<TweenCom>(0);
    EXPECT_EQ(Options(row.dropdown_RotateMode.get()),
              (Strings{"Fast", "FastBeyond360", "WorldAxisAdd", "LocalAxisAdd"}));
    // A new entry starts with rotate mode 1, FastBeyond360, and the list has to show that instead
    // of its first option.
    EXPECT_EQ(row.dropdown_RotateMode->value(), 1);
    EXPECT_EQ(Options(row.m_Dropdown_TweenType.get()), (Strings{"Position", "Rotate", "Scale", "DoAlpha"}));
    // The rotate mode is stored as the bare position, 3, whereas the tween type becomes an
    // enumerator: position 2 is Scale.
    Choose(row.dropdown_RotateMode.get(), 3);
    Choose(row.m_Dropdown_TweenType.get(), 2);
    // MakeNewTRS starts on, so one flip stores false.
    Flip(row.toggle_MakeNewTRS.get());
    const TweenData& entry = *TweenCom::Kind::Find(0);
    EXPECT_EQ(entry.RotateMode, 3);
    EXPECT_EQ(entry.tweenType, TweenType::Scale);
    EXPECT_FALSE(entry.MakeNewTRS);
    // The position fields write the parts of EndVec, and m_Input_TargetIndex writes SelfState. Bad
    // position text is toasted, while the time, target and state fields report to the console.
    // Fractions such as 0.7 are compared as text, so they must read back just as they were typed.
    Run<TweenCom>(
        row, &ByKey<TweenCom>,
        {
            {&TweenCom::m_Input_PosX, "x", +[](const TweenData& e) { return Txt(e.EndVec.X); }, nullptr,
             "ChangePosX Format is wrong.", Channel::Tip},
            {&TweenCom::m_Input_PosY, "0.7", +[](const TweenData& e) { return Txt(e.EndVec.Y); }, "0.7"},
            {&TweenCom::m_Input_PosZ, "z", +[](const TweenData& e) { return Txt(e.EndVec.Z); }, nullptr,
             "ChangePosZ Format is wrong.", Channel::Tip},
            {&TweenCom::m_Input_DuringTime, "0.5", +[](const TweenData& e) { return Txt(e.DuringTime); },
             "0.5"},
            {&TweenCom::m_Input_DuringTime, "x", +[](const TweenData& e) { return Txt(e.DuringTime); },
             nullptr, "ChangeDuringTime format is wrong.", Channel::Console},
            {&TweenCom::m_Input_TargetIndex, "x", +[](const TweenData& e) { return Txt(e.SelfState); },
             nullptr, "EditTargetState format is wrong.", Channel::Console},
            {&TweenCom::m_Input_StateIndex, "x", +[](const TweenData& e) { return Txt(e.StateIndex); },
             nullptr, kStateLine, Channel::Console},
        });
}

TEST_F(DataRowsTest, TheStateFieldChangesTheStateButNotTheKey) {
    AddEntry<ClickChangeCom>();
    AddEntry<ClickChangeCom>();
    // Both entries get the same state. That is allowed here because these kinds are keyed by data
    // index; in a kind keyed by state the second edit would be refused, as the state is taken.
    for (std::size_t i = 0; i < 2; ++i)
        Commit(ShownRow<ClickChangeCom>(i).m_Input_StateIndex.get(), "3");
    const AllClickData& clicks = *ClickChangeCom::Kind::Current();
    // Two entries must remain. Had the edit moved them to key 3, one would have collided with the
    // other, and the lookups by 0 and 1 below would fail.
    ASSERT_EQ(clicks.AllClickDataMap.size(), 2u);
    for (const int key : {0, 1}) {
        const CLickData& click = clicks.AllClickDataMap.at(key);
        EXPECT_EQ(click.StateIndex, 3);
        EXPECT_EQ(click.DataIndex, key);
    }
}

TEST_F(DataRowsTest, Removal) {
    AddEntry<TweenCom>();
    AddEntry<TweenCom>();
    // Removes the first of two entries. The row left then becomes the first shown row, so the same
    // index in the second tap reaches the other entry.
    Tap(ShownRow<TweenCom>(0).m_SubBtn.get());
    EXPECT_EQ(Shown<TweenCom>().size(), 1u);
    // Compared with the row's own height, so the check holds whatever height the row's template
    // has.
    EXPECT_FLOAT_EQ(GroupHeightOf<TweenCom>(), RowHeightOf<TweenCom>());
    Tap(ShownRow<TweenCom>(0).m_SubBtn.get());
    // The 0 is the item's ID, not an entry's key: with its last tween gone, the item's whole
    // container has to leave the document.
    EXPECT_FALSE(Data().TweenDataMap.contains(0));
    EXPECT_FLOAT_EQ(GroupHeightOf<TweenCom>(), 0.0f);
}

} // namespace
