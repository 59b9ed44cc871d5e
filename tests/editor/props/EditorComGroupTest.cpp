// A pooled group in the running editor: rows made on first need and reused by position, the group's height,
// removal through a row, and more rows than the pool caches.
#include "editor/props/PropsFixture.h"

#include "editor/props/GroupHeight.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using EditorTest::ProbeCom;
using EditorTest::ProbeComGroup;
using EditorTest::ProbeKind;

class EditorComGroupTest : public EditorTest::PropsFixture {
protected:
    // The rows of the group that are shown, in order, as their keys.
    static std::vector<int> ShownKeys(const ProbeComGroup& group) {
        std::vector<int> keys;
        // Rows stay in the list after they are hidden, so the list size says nothing about what is
        // shown; the active flag does.
        for (const auto& row : group.childComList)
            if (row && row->gameObject()->activeSelf()) keys.push_back(row->key);
        return keys;
    }
    static float Height(const ProbeComGroup& group) { return GroupHeight::Of(*group.gameObject()); }
};

TEST_F(EditorComGroupTest, RowsAreReusedByPositionAcrossItems) {
    NewItems(2);
    ProbeComGroup& group = MakeProbeGroup(40.0f);
    EXPECT_EQ(group.m_GoPool->poolName(), "ProbeComPool");

    Doc().ChoiceCurrentItem(0);
    // Three rows of 40 make the height of 120 checked below.
    for (int i = 0; i < 3; ++i)
        group.OnClickAddData();
    EXPECT_EQ(ShownKeys(group), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(Height(group), 120.0f);
    const ProbeCom* first = group.childComList[0].get();

    Doc().ChoiceCurrentItem(1);
    group.OnClickAddData();
    // Item 1 has one entry, but the list keeps the three rows made for item 0. The first is
    // reused, which the same pointer and the single Init call prove, and the other two are hidden.
    group.Reset();
    group.UpdateUI();
    EXPECT_EQ(ShownKeys(group), (std::vector<int>{0}));
    EXPECT_EQ(group.childComList.size(), 3u);
    EXPECT_EQ(group.childComList[0].get(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_FLOAT_EQ(Height(group), 40.0f);

    // Only items 0 and 1 were made, so this choice selects nothing and the group must shrink to
    // height 0.
    Doc().ChoiceCurrentItem(2);
    group.Reset();
    group.UpdateUI();
    EXPECT_TRUE(ShownKeys(group).empty());
    EXPECT_FLOAT_EQ(Height(group), 0.0f);
}

TEST_F(EditorComGroupTest, ARemovedRowHidesAndFitsTheGroup) {
    NewItems(1);
    ProbeComGroup& group = MakeProbeGroup(30.0f);
    group.OnClickAddData();
    group.OnClickAddData();
    // The row removes its entry and hides itself. The row with key 1 keeps its key and its place
    // in the list, and the height falls from 60 to 30.
    group.childComList[0]->RemoveFromData();
    EXPECT_EQ(ShownKeys(group), (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(Height(group), 30.0f);
    group.childComList[1]->RemoveFromData();
    EXPECT_EQ(ProbeKind::Current(), nullptr);
    EXPECT_FLOAT_EQ(Height(group), 0.0f);

    // The container went with its last entry, so the key is 0 again, and the hidden first row
    // takes it without a third row being made.
    group.OnClickAddData();
    EXPECT_EQ(ShownKeys(group), (std::vector<int>{0}));
    EXPECT_EQ(group.childComList.size(), 2u);
}

TEST_F(EditorComGroupTest, EveryEntryGetsARowBeyondThePoolCap) {
    NewItems(1);
    ProbeComGroup& group = MakeProbeGroup(20.0f);
    // Entries are added to the kind directly, so the rows are all requested by the one UpdateUI
    // below: 31 rows of 20 give 620.
    for (int i = 0; i < 31; ++i)
        ProbeKind::Add(KeyRule::State);
    group.UpdateUI();
    EXPECT_EQ(ShownKeys(group).size(), 31u);
    EXPECT_EQ(ShownKeys(group).back(), 30);
    EXPECT_FLOAT_EQ(Height(group), 620.0f);
    // Each row must hang under the group itself, including those made beyond what the pool caches.
    for (const auto& row : group.childComList)
        EXPECT_EQ(row->transform()->parent(), group.transform());
}

} // namespace
