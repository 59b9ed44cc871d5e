// The property panel's own fields in the running editor: what they show for the selection, and the state,
// parent and child edits typed into them with their refusals and toasts.
#include "editor/props/PropsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RightLogicPanelTest : public EditorTest::PropsFixture {
protected:
    const BaseData& Item(int id) { return Data().BaseDataMap.at(id); }
    // Writes both sides of the relation straight into the document. It does not take the child out
    // of an earlier parent's list, so the child should have no parent yet.
    void Link(int parent, int child) {
        Data().BaseDataMap.at(child).parentObjectID = parent;
        Data().BaseDataMap.at(parent).childObjectIDList.push_back(child);
    }
};

TEST_F(RightLogicPanelTest, FieldsShowTheSelectedItem) {
    NewItems(4);
    Link(0, 2);
    Link(0, 3);
    // The links were written behind the panel's back, so the item is chosen afterwards to fill the
    // fields. -1 stands for no parent, and children are joined by commas.
    Doc().ChoiceCurrentItem(0);
    EXPECT_EQ(Panel().m_Text_ID->text(), "0");
    EXPECT_EQ(Panel().m_Text_CurrentState->text(), "0");
    EXPECT_EQ(Panel().parentIDText->text(), "-1");
    EXPECT_EQ(Panel().childIDText->text(), "2,3");

    Doc().ChoiceCurrentItem(3);
    EXPECT_EQ(Panel().parentIDText->text(), "0");
    EXPECT_EQ(Panel().childIDText->text(), "");
}

TEST_F(RightLogicPanelTest, StateEdits) {
    NewItems(1);
    Type(Panel().m_Text_CurrentState.get(), "2");
    EXPECT_EQ(Item(0).CurrentStateIndex, 2);
    Type(Panel().m_Text_CurrentState.get(), "x");
    Type(Panel().m_Text_CurrentState.get(), "");
    EXPECT_EQ(Item(0).CurrentStateIndex, 2);
    // Only \"x\" is reported, as a toast and as a logged exception. The empty text is dropped
    // silently, so there is one message for two refused edits.
    EXPECT_EQ(tips, (std::vector<std::string>{"ChangeStateIndex Format is wrong."}));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Exception, "FormatException"));
}

TEST_F(RightLogicPanelTest, ChildEdits) {
    struct Case {
        const char* typed;
        std::vector<int> children;  // of item 0 afterwards
        std::vector<int> parents;   // of items 1 to 7 afterwards
        std::vector<int> fiveLists; // the children of item 5 afterwards
        const char* tip;            // toasted, or null
    };
    // The parents of items 1 to 7 as linked before each edit: 1 and 2 under item 0, 3 and 7 under
    // item 5, the rest without one. Refused edits and mere reordering must leave them so.
    const std::vector<int> kept{0, 0, 5, -1, -1, -1, 5};
    // Item 4 holds item 0, which holds 1 and 2; item 5 holds 3 and 7.
    const Case cases[] = {
        {"3,,7", {3, 7}, {-1, -1, 0, -1, -1, -1, 0}, {}, nullptr},
        {"3,a", {1, 2}, kept, {3, 7}, "ChangeChildID Format is wrong."},
        {",", {}, {-1, -1, 5, -1, -1, -1, 5}, {3, 7}, nullptr},
        {"2, 2 ,1,2", {2, 1}, kept, {3, 7}, nullptr},
        {"9", {9}, {-1, -1, 5, -1, -1, -1, 5}, {3, 7}, nullptr},
        {"1,4", {1, 2}, kept, {3, 7}, "ChangeChildID would make the item its own ancestor."},
        {"0", {1, 2}, kept, {3, 7}, "ChangeChildID would make the item its own ancestor."},
        {"", {1, 2}, kept, {3, 7}, nullptr},
    };
    NewItems(8);
    // \"3,,7\" skips the empty piece, takes 3 and 7 from item 5 and frees 1 and 2. A lone comma
    // clears the list, while empty text changes nothing. Repeats keep their first place, so \"2, 2
    // ,1,2\" gives {2, 1}. An unknown ID such as 9 is stored. In \"1,4\" the 4 is an ancestor,
    // which refuses the whole edit, the valid 1 included.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // Cases change the links of several items, so all of them are cleared and linked anew each
        // time.
        for (auto& [id, item] : Data().BaseDataMap) {
            item.parentObjectID = -1;
            item.childObjectIDList.clear();
        }
        Link(4, 0);
        Link(0, 1);
        Link(0, 2);
        Link(5, 3);
        Link(5, 7);
        Doc().ChoiceCurrentItem(0);
        tips.clear();
        log.Clear();
        Type(Panel().childIDText.get(), c.typed);
        EXPECT_EQ(Item(0).childObjectIDList, c.children);
        std::vector<int> parents;
        for (int id = 1; id <= 7; ++id)
            parents.push_back(Item(id).parentObjectID);
        EXPECT_EQ(parents, c.parents);
        EXPECT_EQ(Item(5).childObjectIDList, c.fiveLists);
        EXPECT_EQ(tips, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        // Only text that cannot be read as a number logs the exception; refusing an ancestor gives
        // a toast alone. Building a string makes this a comparison of text, not of pointers.
        EXPECT_EQ(log.Contains(Engine::ConsoleLevel::Exception, "FormatException"),
                  c.typed == std::string("3,a"));
    }
}

TEST_F(RightLogicPanelTest, ParentEdits) {
    NewItems(4);
    Link(0, 1);
    Link(0, 2);
    Doc().ChoiceCurrentItem(1);

    // The present parent again: to the end of its list.
    Type(Panel().parentIDText.get(), "0");
    EXPECT_EQ(Item(0).childObjectIDList, (std::vector<int>{2, 1}));
    EXPECT_EQ(Item(1).parentObjectID, 0);

    // A move updates three places: the old parent's list, the new parent's list and the item's own
    // parent ID.
    Type(Panel().parentIDText.get(), "3");
    EXPECT_EQ(Item(0).childObjectIDList, (std::vector<int>{2}));
    EXPECT_EQ(Item(3).childObjectIDList, (std::vector<int>{1}));
    EXPECT_EQ(Panel().parentIDText->text(), "3");

    // There is no item 8, yet the ID is stored and the item leaves the list of item 3. Typing -1
    // then leaves it without a parent.
    Type(Panel().parentIDText.get(), "8");
    EXPECT_TRUE(Item(3).childObjectIDList.empty());
    EXPECT_EQ(Item(1).parentObjectID, 8);
    Type(Panel().parentIDText.get(), "-1");
    EXPECT_EQ(Item(1).parentObjectID, -1);

    // Under one of its own descendants, or itself: refused.
    Doc().ChoiceCurrentItem(0);
    // Item 0 still holds item 2, so parent 2 would close a circle, and parent 0 would be the item
    // itself.
    for (const char* typed : {"2", "0"})
        Type(Panel().parentIDText.get(), typed);
    Type(Panel().parentIDText.get(), "a");
    EXPECT_EQ(Item(0).parentObjectID, -1);
    EXPECT_EQ(Item(0).childObjectIDList, (std::vector<int>{2}));
    // The messages are never cleared in this test, so the exact list also proves that the accepted
    // edits above gave none.
    EXPECT_EQ(tips, (std::vector<std::string>{"ChangeParentID would make the item its own ancestor.",
                                              "ChangeParentID would make the item its own ancestor.",
                                              "ChangeParentID Format is wrong."}));
}

} // namespace
