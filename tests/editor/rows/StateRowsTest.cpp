// The rows of the state-keyed kinds in the running editor: each field's committed text against the value it
// leaves in the entry and the message it gives where, the toggles and lists, the redraws, the state-0 lock,
// re-keying and removal.
#include "editor/rows/AudioCom.h"
#include "editor/rows/CtrlOperateChangeCom.h"
#include "editor/rows/DialogueCom.h"
#include "editor/rows/ImageChangeCom.h"
#include "editor/rows/JumpSceneCom.h"
#include "editor/rows/LockAllOperateCom.h"
#include "editor/rows/PosChangeCom.h"
#include "editor/rows/RowFixture.h"
#include "editor/rows/ShowChangeCom.h"
#include "editor/rows/TimeCtrlCom.h"
#include "editor/rows/TipCom.h"
#include "editor/rows/TriggerPackageCom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EditorTest::Channel;
using EditorTest::Txt;
using Strings = std::vector<std::string>;
using EditorTest::kStateLine;
using EditorTest::kStateTip;

class StateRowsTest : public EditorTest::RowFixture {
protected:
    // Reads the key at the moment of the call, so after a state edit such as 0 to 4 in
    // TimeControlRow the lookup goes to the entry's new key.
    template <class Row> static auto* ByKey(const Row& row) { return Row::Kind::Find(row.m_StateIndex); }
    // The same lookup for the row classes that spell their key member stateIndex: dialogue, scene
    // jump and trigger package.
    template <class Row> static auto* ByLowerKey(const Row& row) { return Row::Kind::Find(row.stateIndex); }
    // Keys of the selected item's entries of the row's kind, in the container's order.
    template <class Row> static std::vector<int> Keys() {
        std::vector<int> keys;
        // A null container gives an empty list, just as a container without entries does. A test
        // that must tell the two apart, as Removal does, has to look into Data() itself.
        if (auto* container = Row::Kind::Current())
            for (const auto& [key, entry] : container->*Row::Kind::kEntries)
                keys.push_back(key);
        return keys;
    }
};

TEST_F(StateRowsTest, ImageRow) {
    AddEntry<ImageChangeCom>();
    // One add gives two keys because the image list already holds a state-0 entry. Audio and time
    // control start with none, so their first add makes state 0.
    ASSERT_EQ(Keys<ImageChangeCom>(), (std::vector<int>{0, 1}));
    // The argument is the row's position on display, not its state. The two agree here, but not
    // once a file lists its states in another order.
    ImageChangeCom& row = ShownRow<ImageChangeCom>(1);
    // The unary plus turns a lambda without captures into a plain function pointer, which gives
    // all getters of one entry type the same type.
    const auto name = +[](const ImageChangeData& e) { return Txt(e.ImageName); };
    const auto state = +[](const ImageChangeData& e) { return Txt(e.StateIndex); };
    int before = redraws;
    // Each case names the input, the typed text, the getter and the text the entry must then hold.
    // The line end typed here must not reach the stored name.
    Run<ImageChangeCom>(row, &ByKey<ImageChangeCom>,
                        {{&ImageChangeCom::m_Input_ImageName, "Lamp_On\r\n", name, "Lamp_On"}});
    EXPECT_GT(redraws, before) << "a new image name shows at once";
    // Taken again so that the equality below covers just the ignored name, the refused state and
    // the toggle.
    before = redraws;
    // A nullptr in place of the expected text marks an edit that must store nothing. The empty
    // name is dropped without a message, while "x" is no number and brings a tip.
    Run<ImageChangeCom>(
        row, &ByKey<ImageChangeCom>,
        {
            {&ImageChangeCom::m_Input_ImageName, "", name, nullptr},
            {&ImageChangeCom::m_Input_StateIndex, "x", state, nullptr, kStateTip, Channel::Tip},
        });
    Flip(row.bMaskToggle.get());
    // Looked up by state 1, the key the add gave. The check relies on a new entry starting with
    // bMask false.
    EXPECT_TRUE(ImageChangeCom::Kind::Find(1)->bMask);
    EXPECT_EQ(redraws, before) << "neither an ignored text, a refused state nor the mask toggle redraws";
}

TEST_F(StateRowsTest, PositionRowRedrawsAfterEveryNumberItTakes) {
    // No add is needed, since the position list comes with its state-0 entry.
    PosChangeCom& row = ShownRow<PosChangeCom>(0);
    const auto x = +[](const PosChangeData& e) { return Txt(e.Position.X); };
    const auto y = +[](const PosChangeData& e) { return Txt(e.Position.Y); };
    const auto rx = +[](const PosChangeData& e) { return Txt(e.Rotation.X); };
    const auto ry = +[](const PosChangeData& e) { return Txt(e.Rotation.Y); };
    const auto rz = +[](const PosChangeData& e) { return Txt(e.Rotation.Z); };
    const auto sx = +[](const PosChangeData& e) { return Txt(e.Scale.X); };
    const auto sy = +[](const PosChangeData& e) { return Txt(e.Scale.Y); };
    int before = redraws;
    // Each bad text goes with the message of its own field, so an input wired to another field's
    // handler would show up here. A decimal comma and a doubled sign are refused rather than read
    // in part, and the empty scale is ignored without a message.
    Run<PosChangeCom>(
        row, &ByKey<PosChangeCom>,
        {
            {&PosChangeCom::m_Input_PosX, "abc", x, nullptr, "ChangePosX Format is wrong.", Channel::Tip},
            {&PosChangeCom::m_Input_RotX, "1,5", rx, nullptr, "ChangeRotX Format is wrong.", Channel::Tip},
            {&PosChangeCom::m_Input_RotY, "--1", ry, nullptr, "ChangeRotY Format is wrong.", Channel::Tip},
            {&PosChangeCom::m_Input_RotZ, "z", rz, nullptr, "ChangeRotZ Format is wrong.", Channel::Tip},
            {&PosChangeCom::m_Input_ScaleX, "", sx, nullptr},
            {&PosChangeCom::m_Input_ScaleY, "big", sy, nullptr, "ChangeScaleY Format is wrong.",
             Channel::Tip},
        });
    EXPECT_EQ(redraws, before) << "no redraw follows a refused number";

    // Accepted spellings are wider than plain decimals: blanks around " -40 " are dropped, "1e1"
    // is stored as 10 and ".5" as 0.5. RotY takes 0.1, which has no exact binary form, to check
    // that the text comes back short.
    Run<PosChangeCom>(row, &ByKey<PosChangeCom>,
                      {
                          {&PosChangeCom::m_Input_PosY, "12.5", y, "12.5"},
                          {&PosChangeCom::m_Input_PosX, " -40 ", x, "-40"},
                          {&PosChangeCom::m_Input_RotX, "1e1", rx, "10"},
                          {&PosChangeCom::m_Input_RotY, "0.1", ry, "0.1"},
                          {&PosChangeCom::m_Input_RotZ, "90", rz, "90"},
                          {&PosChangeCom::m_Input_ScaleX, "2", sx, "2"},
                          {&PosChangeCom::m_Input_ScaleY, ".5", sy, "0.5"},
                      });
    // The baseline still holds from before the refused texts, which added nothing, so the
    // difference belongs to these seven edits. At least one redraw each is required, and more are
    // allowed.
    EXPECT_GE(redraws - before, 7);
    // The canvas shows the item where the row put it, and the rebuilt row shows the shortest text of each.
    EXPECT_FLOAT_EQ(ItemObject(0)->transform()->localPosition().y, 12.5f);
    // The rows are fetched again instead of using the earlier reference, because the redraws
    // rebuild them and the check is about what the new row displays.
    EXPECT_EQ(ShownRow<PosChangeCom>(0).m_Input_RotY->text(), "0.1");
    EXPECT_EQ(ShownRow<PosChangeCom>(0).m_Input_PosY->text(), "12.5");
}

TEST_F(StateRowsTest, ShowRow) {
    AddEntry<ShowChangeCom>();
    // Position 1 is the added entry with state 1, as this kind also begins with a state-0 entry.
    ShowChangeCom& row = ShownRow<ShowChangeCom>(1);
    // Taken once and never renewed, so the last check spans the toggles, the refused states and
    // the removal together.
    const int before = redraws;
    Flip(row.m_Toggle_Show.get());
    Flip(row.toggle_FullScreen.get());
    Flip(row.toggle_NoFullScreen.get());
    // This reference is for the checks before the removal. The Tap below takes the entry out of
    // its map, so nothing may read it after that.
    const ShowChangeData& entry = *ShowChangeCom::Kind::Find(1);
    // One flip each gives false, true, true, so a new entry must start with Show on and both
    // full-screen flags off.
    EXPECT_FALSE(entry.Show);
    EXPECT_TRUE(entry.FullScreen);
    EXPECT_TRUE(entry.NoFullScreen);
    const auto state = +[](const ShowChangeData& e) { return Txt(e.StateIndex); };
    // Two kinds of refusal with different channels: "q" is not a number and gives a tip, while "0"
    // is a number whose state is already taken and gives a note naming the map.
    Run<ShowChangeCom>(row, &ByKey<ShowChangeCom>,
                       {
                           {&ShowChangeCom::m_Input_StateIndex, "q", state, nullptr, kStateTip, Channel::Tip},
                           {&ShowChangeCom::m_Input_StateIndex, "0", state, nullptr,
                            "AllShowDataMap has EditStateIndex.", Channel::Note},
                       });
    Tap(row.m_SubBtn.get());
    EXPECT_EQ(Keys<ShowChangeCom>(), std::vector<int>{0});
    EXPECT_EQ(redraws, before) << "the show row sends nothing, not even on removal";
}

TEST_F(StateRowsTest, TimeControlRow) {
    AddEntry<TimeCtrlCom>();
    TimeCtrlCom& row = ShownRow<TimeCtrlCom>(0);
    const auto during = +[](const TimeCtrlData& e) { return Txt(e.DuringTime); };
    const auto target = +[](const TimeCtrlData& e) { return Txt(e.TargetState); };
    const auto state = +[](const TimeCtrlData& e) { return Txt(e.StateIndex); };
    // The order of the cases matters. "1.5s" is tried while the entry holds 1.5, so a parser that
    // took the leading number would leave the value alone but miss the message. "3.0" is refused
    // because a target state must be a whole number. "0" is the row's own state and still counts
    // as taken. "4" is free and moves the entry, so it comes last.
    Run<TimeCtrlCom>(
        row, &ByKey<TimeCtrlCom>,
        {
            {&TimeCtrlCom::m_Input_DuringTime, "1.5", during, "1.5"},
            {&TimeCtrlCom::m_Input_DuringTime, "1.5s", during, nullptr, "ChangeDuringTime format is wrong.",
             Channel::Console},
            {&TimeCtrlCom::m_Input_TargetIndex, "3", target, "3"},
            {&TimeCtrlCom::m_Input_TargetIndex, "3.0", target, nullptr, "EditTargetState format is wrong.",
             Channel::Console},
            {&TimeCtrlCom::m_Input_StateIndex, "one", state, nullptr, kStateLine, Channel::Console},
            {&TimeCtrlCom::m_Input_StateIndex, "0", state, nullptr, "AllTimeCtrlDataMap has EditStateIndex.",
             Channel::Note},
            {&TimeCtrlCom::m_Input_StateIndex, "4", state, "4"},
        });
    // The entry has moved rather than been copied: key 0 is gone and 4 is the one key left.
    EXPECT_EQ(Keys<TimeCtrlCom>(), std::vector<int>{4});
}

TEST_F(StateRowsTest, AudioRow) {
    AddEntry<AudioCom>();
    AudioCom& row = ShownRow<AudioCom>(0);
    const auto name = +[](const AudioData& e) { return Txt(e.AudioName); };
    const auto time = +[](const AudioData& e) { return Txt(e.TriggerTime); };
    const auto target = +[](const AudioData& e) { return Txt(e.TargetState); };
    const auto state = +[](const AudioData& e) { return Txt(e.StateIndex); };
    // A target of -1 is accepted, so negative states are not refused here. 2147483648 is one more
    // than a 32-bit int can hold and must be refused, not wrapped to a negative number. The two
    // refused numbers name just the channel and leave the message text null.
    Run<AudioCom>(
        row, &ByKey<AudioCom>,
        {
            {&AudioCom::m_Input_AudioName, "Door\n", name, "Door"},
            {&AudioCom::input_TriggerTime, "0.25", time, "0.25"},
            {&AudioCom::input_TriggerTime, "soon", time, nullptr, nullptr, Channel::Console},
            {&AudioCom::input_TargetState, "-1", target, "-1"},
            {&AudioCom::input_TargetState, "2147483648", target, nullptr, nullptr, Channel::Console},
            {&AudioCom::m_Input_StateIndex, "x", state, nullptr, kStateLine, Channel::Console},
        });

    // The order of the options is part of the contract, since the chosen index selects the
    // enumerator: index 2 is the third option, Pause.
    EXPECT_EQ(Options(row.dropdown_AudioType.get()), (Strings{"Play", "Stop", "Pause", "Resume"}));
    Choose(row.dropdown_AudioType.get(), 2);
    Flip(row.loopToggle.get());
    Flip(row.bgmToggle.get());
    // Fetched after the edits by key 0, which still fits because the one state edit above was
    // refused.
    const AudioData& entry = *AudioCom::Kind::Find(0);
    EXPECT_EQ(entry.audioType, AudioType::Pause);
    EXPECT_TRUE(entry.Loop);
    EXPECT_TRUE(entry.BGM);
}

TEST_F(StateRowsTest, ControlAndLockRows) {
    AddEntry<CtrlOperateChangeCom>();
    CtrlOperateChangeCom& ctrl = ShownRow<CtrlOperateChangeCom>(0);
    Flip(ctrl.m_Toggle_IsOn.get());
    // A single flip must leave false, so a new control entry starts switched on.
    EXPECT_FALSE(CtrlOperateChangeCom::Kind::Find(0)->IsOn);
    // A bad state text on control and lock rows gives the tip, where the time, audio, dialogue,
    // jump and package rows write a line to the console instead.
    Run<CtrlOperateChangeCom>(
        ctrl, &ByKey<CtrlOperateChangeCom>,
        {{&CtrlOperateChangeCom::m_Input_StateIndex, "on",
          +[](const CtrlOpterateData& e) { return Txt(e.StateIndex); }, nullptr, kStateTip, Channel::Tip}});

    AddEntry<LockAllOperateCom>();
    // A lone minus sign has no digits, so it must be refused as a state and not read as 0.
    Run<LockAllOperateCom>(
        ShownRow<LockAllOperateCom>(0), &ByKey<LockAllOperateCom>,
        {{&LockAllOperateCom::m_Input_StateIndex, "-",
          +[](const LockAllOperateData& e) { return Txt(e.StateIndex); }, nullptr, kStateTip, Channel::Tip}});
}

TEST_F(StateRowsTest, DialogueJumpTipAndPackageRows) {
    AddEntry<DialogueCom>();
    // Uses the stateIndex lookup. A group name is free text, while both state fields want whole
    // numbers and report to the console with different messages.
    Run<DialogueCom>(
        ShownRow<DialogueCom>(0), &ByLowerKey<DialogueCom>,
        {
            {&DialogueCom::input_DialogueGroup, "Intro_1",
             +[](const DialogueData& e) { return Txt(e.Group); }, "Intro_1"},
            {&DialogueCom::input_TargetState, "x", +[](const DialogueData& e) { return Txt(e.TargetState); },
             nullptr, "ChangedTargetState format is wrong.", Channel::Console},
            {&DialogueCom::m_Input_StateIndex, "x", +[](const DialogueData& e) { return Txt(e.StateIndex); },
             nullptr, kStateLine, Channel::Console},
        });

    AddEntry<JumpSceneCom>();
    JumpSceneCom& jump = ShownRow<JumpSceneCom>(0);
    // The empty scene is committed after "Hall", so the case shows that an empty text leaves an
    // existing name in place.
    Run<JumpSceneCom>(
        jump, &ByLowerKey<JumpSceneCom>,
        {
            {&JumpSceneCom::input_Scene, "Hall", +[](const JumpSceneData& e) { return Txt(e.Scene); },
             "Hall"},
            {&JumpSceneCom::input_Scene, "", +[](const JumpSceneData& e) { return Txt(e.Scene); }, nullptr},
            {&JumpSceneCom::m_Input_StateIndex, "x",
             +[](const JumpSceneData& e) { return Txt(e.StateIndex); }, nullptr, kStateLine,
             Channel::Console},
        });
    EXPECT_EQ(Options(jump.dropdown_SwitchType.get()),
              (Strings{"None", "Right2Left", "Left2Right", "Up2Down", "Down2Up"}));
    // Options count from 0, so index 3 is Up2Down, with None taking index 0.
    Choose(jump.dropdown_SwitchType.get(), 3);
    EXPECT_EQ(JumpSceneCom::Kind::Find(0)->switchType, SwitchType::Up2Down);

    AddEntry<TipCom>();
    TipCom& tip = ShownRow<TipCom>(0);
    // The key is stored as typed, while a state that is not a number brings the tip and leaves the
    // entry under state 0.
    Run<TipCom>(
        tip, &ByKey<TipCom>,
        {
            {&TipCom::input_tipKey, "Clue_Key", +[](const TipData& e) { return Txt(e.TipKey); }, "Clue_Key"},
            {&TipCom::m_Input_StateIndex, "x", +[](const TipData& e) { return Txt(e.StateIndex); }, nullptr,
             kStateTip, Channel::Tip},
        });
    EXPECT_EQ(Options(tip.dropdown_TipState.get()), (Strings{"Null", "Add", "Remove"}));
    Choose(tip.dropdown_TipState.get(), 2);
    // Index 2 is the last of the three options, so a list that left out Null would select the
    // wrong action.
    EXPECT_EQ(TipCom::Kind::Find(0)->tipState, TipState::Remove);

    AddEntry<TriggerPackageCom>();
    TriggerPackageCom& package = ShownRow<TriggerPackageCom>(0);
    const auto x = +[](const TriggerPackageData& e) { return Txt(e.Position.X); };
    // Taken after the add, so that only the edits below are counted.
    const int before = redraws;
    // PosX and SelfJumpState each get a good text before a bad one, which shows that a refusal
    // keeps the stored 3.5 and 2 instead of resetting them. Number errors go to the tip, but the
    // state error goes to the console, so the two must not be routed alike.
    Run<TriggerPackageCom>(
        package, &ByLowerKey<TriggerPackageCom>,
        {
            {&TriggerPackageCom::m_Input_PosX, "3.5", x, "3.5"},
            {&TriggerPackageCom::m_Input_PosX, "x", x, nullptr, "ChangePosX Format is wrong.", Channel::Tip},
            {&TriggerPackageCom::m_Input_PosY, "y",
             +[](const TriggerPackageData& e) { return Txt(e.Position.Y); }, nullptr,
             "ChangePosY Format is wrong.", Channel::Tip},
            {&TriggerPackageCom::input_PackageItemName, "Key",
             +[](const TriggerPackageData& e) { return Txt(e.packageItemName); }, "Key"},
            {&TriggerPackageCom::input_SelfJumpState, "2",
             +[](const TriggerPackageData& e) { return Txt(e.SelfJumpState); }, "2"},
            {&TriggerPackageCom::input_SelfJumpState, "two",
             +[](const TriggerPackageData& e) { return Txt(e.SelfJumpState); }, nullptr,
             "OnEditSelfJumpState Format is wrong.", Channel::Tip},
            {&TriggerPackageCom::m_Input_StateIndex, "x",
             +[](const TriggerPackageData& e) { return Txt(e.StateIndex); }, nullptr, kStateLine,
             Channel::Console},
        });
    EXPECT_EQ(redraws, before) << "package positions send no redraw";
    Flip(package.toggle_Show.get());
    Flip(package.toggle_Consume.get());
    // Both flags must start true for one flip to leave them false.
    EXPECT_FALSE(TriggerPackageCom::Kind::Find(0)->Show);
    EXPECT_FALSE(TriggerPackageCom::Kind::Find(0)->Consume);
}

TEST_F(StateRowsTest, StateEditsReKeyOntoFreeStatesOnly) {
    // An audio row at state 1 beside state 0 and, later, 2.
    AddEntry<AudioCom>();
    // The first add took state 0, so this one gets state 1.
    AddEntry<AudioCom>();
    AudioCom& audio = ShownRow<AudioCom>(1);
    ASSERT_EQ(audio.m_StateIndex, 1);
    // The line end has to be trimmed before the text is read as a number, or this valid state
    // would be refused.
    Commit(audio.m_Input_StateIndex.get(), "2\r\n");
    EXPECT_EQ(Keys<AudioCom>(), (std::vector<int>{0, 2}));
    EXPECT_EQ(AudioCom::Kind::Find(2)->StateIndex, 2);
    // Three places must agree after a re-key: the map key, the StateIndex inside the entry and the
    // key held by the row. A row left at 1 would look up an entry that no longer exists on the
    // next edit.
    EXPECT_EQ(audio.m_StateIndex, 2);
    // "2" is the row's own state and "0" belongs to its neighbour. Neither may move or overwrite
    // an entry, and audio rows say nothing about it, unlike the image rows below.
    for (const char* typed : {"2", "0"}) {
        SCOPED_TRACE(typed);
        Commit(audio.m_Input_StateIndex.get(), typed);
        EXPECT_EQ(Keys<AudioCom>(), (std::vector<int>{0, 2}));
        EXPECT_EQ(AudioCom::Kind::Find(0)->StateIndex, 0);
        EXPECT_EQ(AudioCom::Kind::Find(2)->StateIndex, 2);
        ExpectSaid(nullptr, Channel::None);
    }

    // An image row at state 3: state 0 is always taken, and so is its own.
    AddEntry<ImageChangeCom>();
    // The add gives state 1, and this commit moves it to 3. The row is then fetched again before
    // it is used further.
    Commit(ShownRow<ImageChangeCom>(1).m_Input_StateIndex.get(), "3");
    ImageChangeCom& image = ShownRow<ImageChangeCom>(1);
    // The keys stay {0, 3} for both texts, and both give the note: the taken check does not exempt
    // the state the row already has.
    for (const char* typed : {"0", "3"}) {
        SCOPED_TRACE(typed);
        Commit(image.m_Input_StateIndex.get(), typed);
        EXPECT_EQ(Keys<ImageChangeCom>(), (std::vector<int>{0, 3}));
        ExpectSaid("AllImageDataMap has EditStateIndex.", Channel::Note);
    }
}

TEST_F(StateRowsTest, TheStateZeroRowIsLockedAndReusedRowsFollowTheirKeys) {
    // Two adds on top of the built-in entry give states 0, 1 and 2, which is why three rows are
    // expected.
    AddEntry<ImageChangeCom>();
    AddEntry<ImageChangeCom>();
    // The lock shows in three places that must change together: the remove button is hidden, the
    // state input cannot be used and the title is the one for the initial state.
    const auto expectLocked = [](ImageChangeCom& row, bool locked) {
        EXPECT_EQ(row.m_SubBtn->gameObject()->activeSelf(), !locked);
        EXPECT_EQ(row.m_Input_StateIndex->interactable(), !locked);
        EXPECT_EQ(row.m_Text_Title->text(), locked ? "初始图片状态" : "图片改变状态");
    };
    ASSERT_EQ(Shown<ImageChangeCom>().size(), 3u);
    expectLocked(ShownRow<ImageChangeCom>(0), true);
    expectLocked(ShownRow<ImageChangeCom>(1), false);
    expectLocked(ShownRow<ImageChangeCom>(2), false);

    // A second item whose file lists state 2 before state 0: the first row now shows 2, the second 0.
    Doc().AddData();
    // The map is replaced before the item is chosen, so the choice below builds its rows from this
    // order. The 1 is the index of the second item, not a state.
    Data().ImageDataMap.at(1).AllImageDataMap = Vantrel::OrderedMap<int, ImageChangeData>{
        {2, ImageChangeData{"Open", false, 2}}, {0, ImageChangeData{"Shut", false, 0}}};
    Doc().ChoiceCurrentItem(1);
    ASSERT_EQ(Shown<ImageChangeCom>().size(), 2u);
    // The lock has to follow the key and not the position: the first row shows state 2 and is
    // free, the second shows state 0 and is locked.
    expectLocked(ShownRow<ImageChangeCom>(0), false);
    expectLocked(ShownRow<ImageChangeCom>(1), true);
    EXPECT_EQ(ShownRow<ImageChangeCom>(1).m_Input_ImageName->text(), "Shut");

    // Going back reverses both rows. A row that only ever set the lock, or only ever cleared it,
    // would fail either here or above.
    Doc().ChoiceCurrentItem(0);
    expectLocked(ShownRow<ImageChangeCom>(0), true);
    expectLocked(ShownRow<ImageChangeCom>(1), false);
}

TEST_F(StateRowsTest, Removal) {
    // The only audio entry: the container leaves the document and the group folds to nothing.
    AddEntry<AudioCom>();
    Tap(ShownRow<AudioCom>(0).m_SubBtn.get());
    // The 0 is the index of the item. An empty list would look the same through Keys, so the
    // document's map is asked directly.
    EXPECT_FALSE(Data().AudioDataMap.contains(0));
    EXPECT_FLOAT_EQ(GroupHeightOf<AudioCom>(), 0.0f);
    EXPECT_TRUE(Shown<AudioCom>().empty());

    // One of three: two rows in a group two rows high.
    for (int i = 0; i < 3; ++i)
        AddEntry<AudioCom>();
    // Position 1 holds state 1. Removing it leaves keys 0 and 2, because the remaining states are
    // not renumbered to close the gap.
    Tap(ShownRow<AudioCom>(1).m_SubBtn.get());
    EXPECT_EQ(Keys<AudioCom>(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Shown<AudioCom>().size(), 2u);
    // The height is compared with a multiple of the row height, so the check does not depend on
    // the size of a row.
    EXPECT_FLOAT_EQ(GroupHeightOf<AudioCom>(), 2 * RowHeightOf<AudioCom>());

    // The state-1 image of states 0, 1 and 2: both others shown, the canvas redrawn.
    AddEntry<ImageChangeCom>();
    AddEntry<ImageChangeCom>();
    int before = redraws;
    // The built-in state 0 and two adds make the three entries, and the middle one is removed.
    Tap(ShownRow<ImageChangeCom>(1).m_SubBtn.get());
    EXPECT_EQ(Keys<ImageChangeCom>(), (std::vector<int>{0, 2}));
    ASSERT_EQ(Shown<ImageChangeCom>().size(), 2u);
    // The second position must now carry key 2. A row still holding the removed key 1 would send
    // later edits to an entry that is gone.
    EXPECT_EQ(ShownRow<ImageChangeCom>(1).m_StateIndex, 2);
    EXPECT_GT(redraws, before);

    // A placement removed keeps the state-0 entry and redraws too.
    AddEntry<PosChangeCom>();
    // Read after the add, so a redraw caused by adding cannot satisfy the check on the removal.
    before = redraws;
    Tap(ShownRow<PosChangeCom>(1).m_SubBtn.get());
    EXPECT_EQ(Keys<PosChangeCom>(), std::vector<int>{0});
    EXPECT_GT(redraws, before);

    // Input locks: one of two leaves one row; the last leaves an empty container and a group of height 0.
    AddEntry<LockAllOperateCom>();
    AddEntry<LockAllOperateCom>();
    // The first row of this kind can be removed, whereas the state-0 image row hides its button.
    Tap(ShownRow<LockAllOperateCom>(0).m_SubBtn.get());
    EXPECT_EQ(Shown<LockAllOperateCom>().size(), 1u);
    EXPECT_FLOAT_EQ(GroupHeightOf<LockAllOperateCom>(), RowHeightOf<LockAllOperateCom>());
    before = redraws;
    // The row that is left has moved up to position 0, so the same index now removes the last
    // entry.
    Tap(ShownRow<LockAllOperateCom>(0).m_SubBtn.get());
    // Must hold before the at(0) below. Input locks differ from audio here: the container stays in
    // the document with no entries, while the audio container is taken out.
    ASSERT_TRUE(Data().LockAllOperateDataMap.contains(0));
    EXPECT_TRUE(Data().LockAllOperateDataMap.at(0).AllLockAllOperateDataMap.empty());
    EXPECT_FLOAT_EQ(GroupHeightOf<LockAllOperateCom>(), 0.0f);
    EXPECT_GT(redraws, before);
}

} // namespace
