// The item tree in the running editor: rows for new items, nesting from parent edits, and Up and Down among
// siblings with their renumbering and refusals.
#include "editor/props/PropsFixture.h"

#include "editor/tree/LeftIDCom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LeftLogicPanelTest : public EditorTest::PropsFixture {
protected:
    // The IDs of the rows under the container, in order.
    static std::vector<int> RowsUnder(Engine::Transform* container) {
        // Takes only direct, active child rows. Nested rows sit in the container of their parent's
        // row and have to be asked for there.
        std::vector<int> ids;
        for (int i = 0; i < container->childCount(); ++i)
            if (auto* row = container->GetChild(i)->gameObject()->GetComponent<LeftIDCom>();
                row && row->gameObject()->activeSelf())
                ids.push_back(row->ID());
        return ids;
    }
    // Reaches the container by position, as the first child of the tree's first child, so it
    // depends on that layout of the screen.
    Engine::Transform* TopLevel() const { return Tree().transform()->GetChild(0)->GetChild(0); }
    // The item must have a row, since the result of the lookup is used unchecked. Tests for a
    // missing row ask the map directly.
    LeftIDCom* Row(int id) const { return Tree().m_LeftIDComMap.find(id)->second.get(); }
    std::vector<int> SiblingIndexes(const std::vector<int>& ids) {
        std::vector<int> out;
        for (int id : ids)
            out.push_back(Data().BaseDataMap.at(id).SiblingIndex);
        return out;
    }
};

TEST_F(LeftLogicPanelTest, NewItemsGetTopLevelRowsAndTheNewestIsHighlighted) {
    NewItems(3);
    EXPECT_EQ(RowsUnder(TopLevel()), (std::vector<int>{0, 1, 2}));
    // Making items leaves the last one selected, so its row alone carries the highlight.
    EXPECT_EQ(Tree().currentIDCom.get(), Row(2));
    EXPECT_TRUE(Row(2)->bgImage->enabled());
    EXPECT_FALSE(Row(1)->bgImage->enabled());
    EXPECT_EQ(Row(1)->m_Text_ID->text(), "1&<color=red></color>");
}

TEST_F(LeftLogicPanelTest, UpAndDownAmongSiblings) {
    NewItems(3);
    // The indexes start as 1, 2, 3 instead of 0, 1, 2, so the first move has to renumber the
    // siblings and cannot pass by only swapping two values.
    for (int id : {0, 1, 2})
        Data().BaseDataMap.at(id).SiblingIndex = id + 1;
    Doc().ChoiceCurrentItem(1);
    struct Step {
        Engine::Button* button;
        std::vector<int> order;
        std::vector<std::string> tips;
    };
    // Item 1 starts in the middle. One Down puts it last and the next is refused; two Ups bring it
    // to the front and the third is refused. A refused press keeps the order and gives one
    // message.
    const Step steps[] = {
        {Fields().m_DownBtn.get(), {0, 2, 1}, {}},
        {Fields().m_DownBtn.get(), {0, 2, 1}, {"Object Has be max SiblingIndex."}},
        {Fields().m_UpBtn.get(), {0, 1, 2}, {}},
        {Fields().m_UpBtn.get(), {1, 0, 2}, {}},
        {Fields().m_UpBtn.get(), {1, 0, 2}, {"Object Has be min SiblingIndex."}},
    };
    for (const Step& step : steps) {
        tips.clear();
        Press(step.button);
        EXPECT_EQ(RowsUnder(TopLevel()), step.order);
        // The indexes are read in the order the rows are shown, so they must be 0, 1, 2 after each
        // press, whichever item is where.
        EXPECT_EQ(SiblingIndexes(step.order), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(tips, step.tips);
    }
}

TEST_F(LeftLogicPanelTest, RowsFollowParentEditsAndDeletions) {
    NewItems(4);
    // A parent edit applies to the selected item, so each child is chosen before its parent is
    // typed. The result is the chain 0, 1, 2, with item 3 beside it.
    Doc().ChoiceCurrentItem(1);
    Type(Panel().parentIDText.get(), "0");
    Doc().ChoiceCurrentItem(2);
    Type(Panel().parentIDText.get(), "1");
    EXPECT_EQ(RowsUnder(TopLevel()), (std::vector<int>{0, 3}));
    EXPECT_EQ(RowsUnder(Row(0)->childParTrans.get()), (std::vector<int>{1}));
    EXPECT_EQ(RowsUnder(Row(1)->childParTrans.get()), (std::vector<int>{2}));

    // Item 0 goes with its child 1; the row of 1's child stays in the tree.
    Doc().ChoiceCurrentItem(0);
    Press(Fields().m_DeleteBtn.get());
    EXPECT_FALSE(Tree().m_LeftIDComMap.contains(0));
    EXPECT_FALSE(Tree().m_LeftIDComMap.contains(1));
    // Item 2 loses the row it was nested under and moves to the top level, behind item 3.
    EXPECT_EQ(RowsUnder(TopLevel()), (std::vector<int>{3, 2}));
}

TEST_F(LeftLogicPanelTest, UpOrDownWithoutAHighlightedRowChangesNothing) {
    NewItems(2);
    // A load closes and reopens the tree; the row highlighted before is forgotten.
    LeftLogicPanel& tree = Tree();
    // Close, open and load follow one another as in a load, but without reading a scene, so both
    // items keep their rows and only the highlight is lost.
    tree.PanelClose();
    tree.PanelOpen({});
    tree.LoadStageData();
    tips.clear();
    Press(Fields().m_DownBtn.get());
    Press(Fields().m_UpBtn.get());
    EXPECT_EQ(RowsUnder(TopLevel()), (std::vector<int>{0, 1}));
    EXPECT_EQ(tips, (std::vector<std::string>{"No object is selected.", "No object is selected."}));
}

} // namespace
