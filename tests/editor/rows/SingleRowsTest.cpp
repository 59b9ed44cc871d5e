// The rows of the single-entry kinds in the running editor: the state fields, the password wheel's images,
// the password lock's comma lists, and an entry removed and added again.
#include "editor/rows/EndCom.h"
#include "editor/rows/EndStageCom.h"
#include "editor/rows/PassSceneCom.h"
#include "editor/rows/PasswordChildCom.h"
#include "editor/rows/PasswordParentCom.h"
#include "editor/rows/RowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EditorTest::Channel;
using EditorTest::Txt;

class SingleRowsTest : public EditorTest::RowFixture {
protected:
    // Has the shape Run wants for finding a row's entry, and Run calls it before and after each
    // commit. The kinds here keep a single entry, so the row itself is not needed to tell which
    // one is meant.
    template <class Row> static auto* Only(const Row&) { return Row::Kind::Current(); }
};

TEST_F(SingleRowsTest, StateFields) {
    AddEntry<EndCom>();
    AddEntry<EndStageCom>();
    AddEntry<PassSceneCom>();
    // The text "2\n" holds a line break, so Commit hands it straight to the end of the edit, and
    // it must still parse as 2. The null expectation after "x" means the value read just before
    // that commit, so the entry has to stay at 2.
    Run<EndCom>(
        ShownRow<EndCom>(0), &Only<EndCom>,
        {
            {&EndCom::m_Input_StateIndex, "2\n", +[](const EndData& e) { return Txt(e.StateIndex); }, "2"},
            {&EndCom::m_Input_StateIndex, "x", +[](const EndData& e) { return Txt(e.StateIndex); }, nullptr,
             "ChangeStateIndex Format is wrong.", Channel::Tip},
        });
    // The same pattern as for the end row, but a text that fails to parse gives this kind's own
    // message on the toast.
    Run<EndStageCom>(
        ShownRow<EndStageCom>(0), &Only<EndStageCom>,
        {
            {&EndStageCom::m_Input_StateIndex, "1", +[](const EndStageData& e) { return Txt(e.StateIndex); },
             "1"},
            {&EndStageCom::m_Input_StateIndex, "x", +[](const EndStageData& e) { return Txt(e.StateIndex); },
             nullptr, "ChangeEndStageStateIndex Format is wrong.", Channel::Tip},
        });
    // A negative state is accepted as typed, and the failed "x" after it must leave -1 in place.
    Run<PassSceneCom>(ShownRow<PassSceneCom>(0), &Only<PassSceneCom>,
                      {
                          {&PassSceneCom::m_Input_StateIndex, "-1",
                           +[](const PassSceneData& e) { return Txt(e.StateIndex); }, "-1"},
                          {&PassSceneCom::m_Input_StateIndex, "x",
                           +[](const PassSceneData& e) { return Txt(e.StateIndex); }, nullptr,
                           "ChangeStateIndex Format is wrong.", Channel::Tip},
                      });
}

TEST_F(SingleRowsTest, PasswordWheelImages) {
    AddEntry<PasswordChildCom>();
    const auto first = +[](const PasswordChildData& e) { return Txt(e.FirstIamge); };
    // An empty text is no way to clear the image name: the second case expects the entry to keep
    // "Wheel_0" and nothing to be said about it.
    Run<PasswordChildCom>(ShownRow<PasswordChildCom>(0), &Only<PasswordChildCom>,
                          {
                              {&PasswordChildCom::m_Input_FirstImage, "Wheel_0", first, "Wheel_0"},
                              {&PasswordChildCom::m_Input_FirstImage, "", first, nullptr},
                              {&PasswordChildCom::m_Input_LastImage, "Wheel_9",
                               +[](const PasswordChildData& e) { return Txt(e.LastIamge); }, "Wheel_9"},
                          });
}

TEST_F(SingleRowsTest, PasswordLockLists) {
    AddEntry<PasswordParentCom>();
    PasswordParentCom& row = ShownRow<PasswordParentCom>(0);
    const auto children = +[](const PasswordParentData& e) { return Txt(e.ChildList); };
    const auto answers = +[](const PasswordParentData& e) { return Txt(e.AnswerList); };
    // The cases build on each other. Empty parts are dropped, so "3,,7" gives 3 and 7, while one
    // bad part refuses the whole text and "3,x" leaves that list as it was. Repeats stay and
    // spaces around a number are ignored. The "8" refills the list so that the empty text after it
    // has something to clear. Answers keep their spaces, so "a, b" holds " b". A bad SelfState
    // reports on the console, not on the toast.
    Run<PasswordParentCom>(row, &Only<PasswordParentCom>,
                           {
                               {&PasswordParentCom::m_Input_Child, "3,,7", children, "3|7"},
                               {&PasswordParentCom::m_Input_Child, "3,x", children, nullptr,
                                "ChangeChildID Format is wrong.", Channel::Tip},
                               {&PasswordParentCom::m_Input_Child, "4,4, 5 ", children, "4|4|5"},
                               {&PasswordParentCom::m_Input_Child, ",", children, ""},
                               {&PasswordParentCom::m_Input_Child, "8", children, "8"},
                               {&PasswordParentCom::m_Input_Child, "", children, ""},
                               {&PasswordParentCom::m_Input_Answer, "a, b", answers, "a| b"},
                               {&PasswordParentCom::m_Input_Answer, "", answers, ""},
                               {&PasswordParentCom::m_Input_SelfState, "4",
                                +[](const PasswordParentData& e) { return Txt(e.SelfState); }, "4"},
                               {&PasswordParentCom::m_Input_SelfState, "x",
                                +[](const PasswordParentData& e) { return Txt(e.SelfState); }, nullptr,
                                "EditTargetState format is wrong.", Channel::Console},
                           });

    // The fields show the lists joined by commas once the row is filled again.
    Data().PasswordParentDataMap.at(0).ChildList = {3, 7};
    // Written straight into the data, past the row, so the texts checked below can only come from
    // the row being filled again.
    Data().PasswordParentDataMap.at(0).AnswerList = {"a", " b"};
    Doc().ChoiceCurrentItem(0);
    EXPECT_EQ(ShownRow<PasswordParentCom>(0).m_Input_Child->text(), "3,7");
    // The join adds a bare comma; the space belongs to the second answer.
    EXPECT_EQ(ShownRow<PasswordParentCom>(0).m_Input_Answer->text(), "a, b");
}

TEST_F(SingleRowsTest, AnEndRowRemovedAndAddedAgainStartsFresh) {
    AddEntry<EndCom>();
    // The second add meets an existing entry and must change nothing, neither in the data nor in
    // the rows shown.
    AddEntry<EndCom>();
    EXPECT_EQ(Data().EndDataMap.size(), 1u);
    EXPECT_EQ(Shown<EndCom>().size(), 1u);
    // The group is exactly one row high, so the repeated add has not reserved room for a second
    // row either.
    EXPECT_FLOAT_EQ(GroupHeightOf<EndCom>(), RowHeightOf<EndCom>());
    // Any value but 0 would do: it lets the end of the test tell a fresh entry from the old one
    // kept.
    Commit(ShownRow<EndCom>(0).m_Input_StateIndex.get(), "5");

    Tap(ShownRow<EndCom>(0).m_SubBtn.get());
    EXPECT_FALSE(Data().EndDataMap.contains(0));
    // With its only row gone, the group must take up no height at all.
    EXPECT_FLOAT_EQ(GroupHeightOf<EndCom>(), 0.0f);
    EXPECT_TRUE(Shown<EndCom>().empty());

    AddEntry<EndCom>();
    // Stops the test here if the entry is missing, as at(0) below would throw.
    ASSERT_TRUE(Data().EndDataMap.contains(0));
    EXPECT_EQ(Data().EndDataMap.at(0).StateIndex, 0);
    // Checked apart from the entry, because a row shown again could still hold the "5" typed
    // before the removal.
    EXPECT_EQ(ShownRow<EndCom>(0).m_Input_StateIndex->text(), "0");
}

} // namespace
