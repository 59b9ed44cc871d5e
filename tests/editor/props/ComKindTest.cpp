// The key rules by which the property panel numbers new entries, removal of entries and containers, and the
// re-keying of a state entry, on a document of two items.
#include "editor/StageMgr.h"
#include "editor/props/ComKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Lists the keys in the container's own iteration order, so comparing the result with a literal
// checks both which keys exist and how they are ordered.
template <class Entries> std::vector<int> Keys(const Entries& entries) {
    std::vector<int> keys;
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    return keys;
}

// Sets up items 0 and 1 with item 1 selected. The kinds are called without a document or an item
// ID, so selecting the second item shows that they follow the selection and do not simply take the
// first item.
class ComKindTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::make_shared<StageData>();
        for (int id : {0, 1}) {
            BaseData item;
            item.ID = id;
            data->BaseDataMap.insert_or_assign(id, item);
        }
        // The manager and the fixture share one document, so a test can fill or inspect the maps
        // directly and the kinds see the same state.
        StageMgr::S().m_StageData = data;
        StageMgr::S().m_CurrentID = 1;
    }
    // The document and selection are held by a manager reached through a static accessor, so it is
    // disposed of here to keep them out of the next test.
    void TearDown() override { StageMgr::DisposeIfMade(); }

    std::shared_ptr<StageData> data;
};

TEST_F(ComKindTest, NewEntriesTakeTheNextKeyOfTheirRule) {
    struct Case {
        const char* name;
        std::vector<int> existing; // keys already there; none: no container
        // Kept apart from an empty key list because the two differ: under the data-index rule a
        // missing container gives key 0, an emptied one gives key 1.
        bool container;
        KeyRule rule;
        int key;
    };
    // A new key is one more than the largest present, and gaps stay open: {0, 3} gives 4, not 1.
    const Case cases[] = {
        {"data index, first in a new container", {}, false, KeyRule::DataIndex, 0},
        {"data index after {0, 3}", {0, 3}, true, KeyRule::DataIndex, 4},
        {"data index in an emptied container", {}, true, KeyRule::DataIndex, 1},
        {"state after {0, 2}", {0, 2}, true, KeyRule::State, 3},
        {"state, first in a new container", {}, false, KeyRule::State, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->ClickDataMap.clear();
        data->AudioDataMap.clear();
        if (c.container) {
            AllClickData clicks;
            AllAudioData sounds;
            for (int key : c.existing) {
                clicks.AllClickDataMap.insert_or_assign(key, CLickData{});
                sounds.AllAudioDataMap.insert_or_assign(key, AudioData{});
            }
            data->ClickDataMap.insert_or_assign(1, clicks);
            data->AudioDataMap.insert_or_assign(1, sounds);
        }
        // The rule decides the kind, because click entries carry their key in DataIndex and audio
        // entries carry theirs in StateIndex.
        if (c.rule == KeyRule::DataIndex) {
            ASSERT_EQ(ClickKind::Add(c.rule), c.key);
            EXPECT_EQ(ClickKind::Find(c.key)->DataIndex, c.key);
            EXPECT_EQ(ClickKind::Count(), c.existing.size() + 1);
        } else {
            ASSERT_EQ(AudioKind::Add(c.rule), c.key);
            EXPECT_EQ(AudioKind::Find(c.key)->StateIndex, c.key);
            EXPECT_EQ(AudioKind::Count(), c.existing.size() + 1);
        }
        // Item 0 exists but is not selected, so adding must not give it a container.
        EXPECT_FALSE(data->ClickDataMap.contains(0));
    }
}

TEST_F(ComKindTest, FixedStateZeroKindsNeverMakeTheirContainer) {
    // Without a container the add is refused with -1 and makes none. Once a default container is
    // there, the same call returns 1 and the keys are 0 and 1.
    EXPECT_EQ(ImageKind::Add(KeyRule::FixedState0), -1);
    EXPECT_FALSE(data->ImageDataMap.contains(1));

    data->ImageDataMap.insert_or_assign(1, AllImageData{});
    EXPECT_EQ(ImageKind::Add(KeyRule::FixedState0), 1);
    EXPECT_EQ(Keys(ImageKind::Current()->AllImageDataMap), (std::vector<int>{0, 1}));
}

TEST_F(ComKindTest, NothingIsAddedWithoutASelectedItem) {
    // No item has ID 9, so both the keyed and the single kind must refuse and leave their maps
    // untouched.
    StageMgr::S().m_CurrentID = 9;
    EXPECT_EQ(ClickKind::Add(KeyRule::DataIndex), -1);
    EXPECT_FALSE(EndKind::Add());
    EXPECT_TRUE(data->ClickDataMap.empty());
    EXPECT_TRUE(data->EndDataMap.empty());
}

TEST_F(ComKindTest, ASingleEntryIsAddedOnce) {
    EXPECT_TRUE(EndKind::Add());
    // The 4 marks the entry: if the second add replaced it, the later check would find the mark
    // gone.
    EndKind::Current()->StateIndex = 4;
    EXPECT_FALSE(EndKind::Add());
    EXPECT_EQ(data->EndDataMap.size(), 1u);
    EXPECT_EQ(EndKind::Current()->StateIndex, 4);
    EndKind::Remove();
    EXPECT_EQ(EndKind::Current(), nullptr);
}

TEST_F(ComKindTest, AnEmptiedContainerLeavesUnlessKept) {
    ClickKind::Add(KeyRule::DataIndex);
    ClickKind::Add(KeyRule::DataIndex);
    // Remove returns how many entries are left, here 1 and then 0. With false as the second
    // argument, the last removal also erases the container, so the next key starts at 0 again.
    EXPECT_EQ(ClickKind::Remove(0, false), 1u);
    EXPECT_EQ(ClickKind::Remove(1, false), 0u);
    EXPECT_FALSE(data->ClickDataMap.contains(1));
    EXPECT_EQ(ClickKind::Add(KeyRule::DataIndex), 0);

    // With true the empty container stays, and the next add therefore gets key 1 instead of 0.
    EXPECT_EQ(ClickKind::Remove(0, true), 0u);
    ASSERT_TRUE(data->ClickDataMap.contains(1));
    EXPECT_EQ(ClickKind::Add(KeyRule::DataIndex), 1);
}

TEST_F(ComKindTest, AStateEditReKeysOnlyOntoAFreeState) {
    AudioKind::Add(KeyRule::State);
    AudioKind::Add(KeyRule::State);
    AudioKind::Find(1)->AudioName = "door";
    int key = 1;
    // State 0 belongs to the other entry and state 1 is the entry's own. Both are refused, and the
    // caller's key must stay 1.
    EXPECT_FALSE(AudioKind::ReKey(key, 0));
    EXPECT_FALSE(AudioKind::ReKey(key, 1));
    EXPECT_EQ(key, 1);

    // On success the key passed by reference follows the entry to 5, and the entry moves whole:
    // its StateIndex changes, its AudioName stays.
    EXPECT_TRUE(AudioKind::ReKey(key, 5));
    EXPECT_EQ(key, 5);
    EXPECT_EQ(Keys(AudioKind::Current()->AllAudioDataMap), (std::vector<int>{0, 5}));
    EXPECT_EQ(AudioKind::Find(5)->StateIndex, 5);
    EXPECT_EQ(AudioKind::Find(5)->AudioName, "door");
}

} // namespace
