// The counter and trigger-counter editors in the running editor: counter IDs, nested target and link rows
// that follow the document across removals and loads, trigger-counter keys, constraints and the else part.
#include "editor/props/PropsFixture.h"

#include "editor/counter/ConstraintCom.h"
#include "editor/counter/CounterChildCom.h"
#include "editor/counter/CounterComGroup.h"
#include "editor/counter/CounterTriggerChildCom.h"
#include "editor/counter/TriggerCounterComGroup.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// Looks only at direct children, in child order, and skips inactive ones, so a row that was hidden
// on removal does not count. A null parent gives an empty list.
template <class T> std::vector<T*> Under(Engine::Transform* parent) {
    std::vector<T*> rows;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (T* row = parent->GetChild(i)->gameObject()->GetComponent<T>();
            row && row->gameObject()->activeSelf())
            rows.push_back(row);
    return rows;
}

class CounterEditorTest : public EditorTest::PropsFixture {
protected:
    CounterComGroup& Counters() const { return *Fields().counterComGroup.get(); }
    TriggerCounterComGroup& TriggerCounters() const {
        return *Panel().gameObject()->GetComponentInChildren<TriggerCounterComGroup>();
    }
    // Reads the rows afresh from the parent on each call, so a test sees the present rows after an
    // add, a removal or a load.
    std::vector<CounterCom*> CounterRows() const { return Under<CounterCom>(Counters().childPar.get()); }
    std::vector<int> CounterIDs() const {
        std::vector<int> ids;
        for (const auto& [id, counter] : Data().CounterDataMap)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(CounterEditorTest, CounterIDsCountOnFromTheLargest) {
    Press(Counters().m_AddBtn.get());
    EXPECT_EQ(CounterIDs(), (std::vector<int>{0}));
    // Changing the document directly does not touch the rows, so the group is reset and updated
    // below before the button is pressed. With IDs 0 and 4 the next one is 5; the gap is not
    // filled.
    Data().CounterDataMap.clear();
    for (int id : {0, 4})
        Data().CounterDataMap.insert_or_assign(id, CounterData{id, 0, {}});
    Counters().Reset();
    Counters().UpdateUI();
    Press(Counters().m_AddBtn.get());
    EXPECT_EQ(CounterIDs(), (std::vector<int>{0, 4, 5}));
    ASSERT_EQ(CounterRows().size(), 3u);
    EXPECT_EQ(CounterRows()[2]->m_Input_CounterID->text(), "5");

    // The loop runs over a copy of the row list, so rows may leave the parent while their own
    // buttons are being pressed.
    for (CounterCom* row : CounterRows())
        Press(row->m_SubBtn.get());
    EXPECT_TRUE(CounterRows().empty());
    // With no counter left the numbering starts at 0 again.
    Press(Counters().m_AddBtn.get());
    EXPECT_EQ(CounterIDs(), (std::vector<int>{0}));
    EXPECT_EQ(CounterRows().size(), 1u);
}

TEST_F(CounterEditorTest, TargetsAndLinksAreRemovedByIdentity) {
    Press(Counters().m_AddBtn.get());
    CounterCom* counter = CounterRows().at(0);
    // Two targets are added and neither value is edited, so nothing in their values tells them
    // apart when one is removed. The link added to the second serves as its mark.
    Press(counter->m_AddBtn.get());
    Press(counter->m_AddBtn.get());
    std::vector<CounterChildCom*> targets = Under<CounterChildCom>(counter->triggerObjectPar.get());
    ASSERT_EQ(targets.size(), 2u);
    Press(targets[1]->addBtn.get());
    auto links = Under<CounterTriggerChildCom>(targets[1]->triggerObjectPar.get());
    ASSERT_EQ(links.size(), 1u);
    // One link field gets a number and the other two get text that is not one; the log must then
    // hold the message checked below.
    Type(links[0]->m_Input_TriggerID.get(), "3");
    Type(links[0]->m_Input_FitState.get(), "x");
    Type(links[0]->m_Input_TargetIndex.get(), "y");
    EXPECT_TRUE(log.Contains("EditTargetState format is wrong."));

    // Both targets hold value 0; the second one's row removes the second one.
    const auto& list = Data().CounterDataMap.at(0).CounterTriggerDataList;
    Press(targets[1]->m_SubBtn.get());
    Step();
    // The remaining target has no link, which proves that the second target went and not the first
    // one of equal value.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.front().TriggerDataList.empty());
    // The first row must still write to its own entry after the list has shrunk: the 4 has to
    // arrive in the only target left.
    Type(targets[0]->m_Input_TargetValue.get(), "4");
    EXPECT_EQ(list.front().TargetValue, 4);
    EXPECT_EQ(Under<CounterChildCom>(counter->triggerObjectPar.get()).size(), 1u);
}

TEST_F(CounterEditorTest, EachLoadShowsOneRowPerCounterTargetAndLink) {
    CounterData counter{2, 1, {}};
    // emplace_back returns the new element, so this line adds a target and puts one link into it.
    // The next line adds a target without links, and the rows must show that difference.
    counter.CounterTriggerDataList.emplace_back().TriggerDataList.emplace_back();
    counter.CounterTriggerDataList.emplace_back();
    Data().CounterDataMap.insert_or_assign(2, counter);
    // Chapter, stage and scene are set before saving, and the same three values are typed into the
    // fields below so that Load finds what was saved.
    Data().Chapter = 1;
    Data().StageID = 1;
    Data().Scene = "Enter";
    ASSERT_TRUE(Doc().SaveData());
    Type(Fields().m_Input_Chapter.get(), "1");
    Type(Fields().m_Input_StageID.get(), "1");
    Type(Fields().input_Scene.get(), "Enter");
    // The second load starts with the rows of the first on screen. Rows left over or added twice
    // would show up as a wrong count at one of the three levels.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        Press(Fields().loadBtn.get());
        Step();
        ASSERT_EQ(CounterRows().size(), 1u);
        const auto targets = Under<CounterChildCom>(CounterRows()[0]->triggerObjectPar.get());
        ASSERT_EQ(targets.size(), 2u);
        EXPECT_EQ(Under<CounterTriggerChildCom>(targets[0]->triggerObjectPar.get()).size(), 1u);
        EXPECT_TRUE(Under<CounterTriggerChildCom>(targets[1]->triggerObjectPar.get()).empty());
        EXPECT_EQ(CounterRows()[0]->m_Input_InitValue->text(), "1");
    }
}

TEST_F(CounterEditorTest, TriggerCounterKeysConstraintsAndTheElsePart) {
    NewItems(1);
    TriggerCounterComGroup& group = TriggerCounters();
    Press(group.m_AddBtn.get());
    Press(group.m_AddBtn.get());
    // This reference is used until the end of the test, which works only while the item's
    // container stays in the map, even when its last entry is removed.
    const AllTriggerCounterData& container = Data().TriggerCounterDataMap.at(0);
    // A new entry's CounterID starts out equal to its key.
    EXPECT_EQ(container.AllTriggerCounterDataMap.at(1).CounterID, 1);
    TriggerCounterCom* row = group.childComList.at(1).get();
    // Typing 7 changes the counter the entry refers to, not its key. After the item is chosen
    // again, the row's CounterId is still 1 while the field shows 7.
    Type(row->m_Input_TriggerCounterID.get(), "7");
    Doc().ChoiceCurrentItem(0);
    row = group.childComList.at(1).get();
    EXPECT_EQ(row->CounterId, 1);
    EXPECT_EQ(row->m_Input_TriggerCounterID->text(), "7");

    // The else part is shown exactly while the entry has a constraint: hidden with none, shown
    // with two and with one, hidden again after the last is removed.
    EXPECT_FALSE(row->ElseLogicGo->activeSelf());
    Press(row->addBtn.get());
    Press(row->addBtn.get());
    EXPECT_TRUE(row->ElseLogicGo->activeSelf());
    auto constraints = Under<ConstraintCom>(row->constraintPar.get());
    ASSERT_EQ(constraints.size(), 2u);
    // Option 4 is stored as the text \">=\", in the second constraint only, since that row was
    // changed.
    constraints[1]->m_Dropdown_ConstraintType->SetValue(4);
    EXPECT_EQ(container.AllTriggerCounterDataMap.at(1).ConstraintDataList.back().Type, ">=");
    Press(constraints[0]->m_SubBtn.get());
    EXPECT_TRUE(row->ElseLogicGo->activeSelf());
    // This row was second when it was made and its constraint is now the only one, so removal must
    // not rely on the old position.
    Press(constraints[1]->m_SubBtn.get());
    Step();
    EXPECT_FALSE(row->ElseLogicGo->activeSelf());
    EXPECT_TRUE(row->constraintList.empty());

    for (int i : {1, 0})
        Press(group.childComList.at(static_cast<std::size_t>(i))->m_SubBtn.get());
    // Both entries are gone but the container must remain. It stops the test here otherwise,
    // because the reference above would no longer be usable.
    ASSERT_TRUE(Data().TriggerCounterDataMap.contains(0));
    Press(group.m_AddBtn.get());
    // Adding to the kept, empty container gives key 1, not 0, and CounterID follows it.
    EXPECT_EQ(container.AllTriggerCounterDataMap.begin()->first, 1);
    EXPECT_EQ(container.AllTriggerCounterDataMap.begin()->second.CounterID, 1);
}

TEST_F(CounterEditorTest, AnUnknownOperatorKeepsItsTextAndTheListItsSelection) {
    NewItems(1);
    TriggerCounterData entry;
    entry.ConstraintDataList.push_back({"<", 1});
    entry.ConstraintDataList.push_back({"~", 2});
    entry.elseTriggerCounterType = TriggerCounterType::Reset;
    entry.ElseValue = 9;
    AllTriggerCounterData container;
    container.AllTriggerCounterDataMap.insert_or_assign(0, entry);
    // The entry is written straight into the document, so an operator that the list does not offer
    // can get in. Choosing the item then fills the rows from it.
    Data().TriggerCounterDataMap.insert_or_assign(0, container);
    Doc().ChoiceCurrentItem(0);
    TriggerCounterCom* row = TriggerCounters().childComList.at(0).get();
    const auto constraints = Under<ConstraintCom>(row->constraintPar.get());
    ASSERT_EQ(constraints.size(), 2u);
    EXPECT_EQ(constraints[0]->m_Dropdown_ConstraintType->value(), 3);
    // An operator without an option leaves the list at 0. Showing it must not write option 0 back,
    // or merely selecting the item would change \"~\" in the document.
    EXPECT_EQ(constraints[1]->m_Dropdown_ConstraintType->value(), 0);
    EXPECT_EQ(
        Data().TriggerCounterDataMap.at(0).AllTriggerCounterDataMap.at(0).ConstraintDataList.back().Type,
        "~");
    // Existing constraints show the else part as soon as the item is selected, with the stored
    // type and value filled in.
    EXPECT_TRUE(row->ElseLogicGo->activeSelf());
    EXPECT_EQ(row->dropdown_ElseType->value(), 2);
    EXPECT_EQ(row->input_ElseValue->text(), "9");
}

} // namespace
