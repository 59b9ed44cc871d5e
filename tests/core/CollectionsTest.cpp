/*
 * Checks the containers that keep insertion order and the ones that hold several entries under one
 * key. The ordered map and set are tested for a stable order, for elements that stay at their
 * address and for lookups that agree with the list after copying, moving or assigning. For the
 * grouped containers the shared rule is that a key disappears together with its last entry, and
 * that removing something absent returns false and changes nothing.
 */
#include "core/collections/MultiDictionary.h"
#include "core/collections/OrderedMap.h"
#include "core/collections/OrderedSet.h"
#include "core/collections/UnOrderMultiMap.h"
#include "core/collections/UnOrderMultiMapSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vantrel::MultiDictionary;
using Vantrel::OrderedMap;
using Vantrel::OrderedSet;
using Vantrel::UnOrderMultiMap;
using Vantrel::UnOrderMultiMapSet;

namespace {

// Reads the keys by iterating, so it shows the map's own order and not that of a lookup.
template <class Map> std::vector<typename Map::key_type> Keys(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

TEST(OrderedMapTest, IteratesInInsertionOrder) {
    OrderedMap<int, std::string> map;
    // The keys are added unsorted, and through three different calls, so a sorted map would fail
    // the comparison.
    map[30] = "c";
    map.emplace(10, "a");
    map.try_emplace(20, "b");
    EXPECT_EQ(Keys(map), (std::vector<int>{30, 10, 20}));

    // Erasing forgets the old position, unlike assigning to a key that is still present.
    map.erase(10);
    map[10] = "again";
    EXPECT_EQ(Keys(map), (std::vector<int>{30, 20, 10})) << "a re-added key goes to the end";

    map.insert_or_assign(30, "replaced");
    EXPECT_EQ(Keys(map), (std::vector<int>{30, 20, 10})) << "assigning keeps the position";
    EXPECT_EQ(map.at(30), "replaced");
}

// Callers may hold a pointer to a value while the map grows and other entries are erased. Here
// 1999 more keys are added and the 1000 odd ones removed again.
TEST(OrderedMapTest, ElementsNeverMove) {
    OrderedMap<int, std::string> map;
    std::string* first = &map[0];
    *first = "kept";
    for (int i = 1; i < 2000; ++i)
        map[i] = std::to_string(i);
    for (int i = 1; i < 2000; i += 2)
        map.erase(i);
    EXPECT_EQ(first, &map.at(0));
    EXPECT_EQ(*first, "kept");
}

TEST(OrderedMapTest, InsertionOfAPresentKeyChangesNothing) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}};
    // For a key already present the returned iterator points at the existing entry, so its value
    // is 1 and not 9.
    const auto [it, added] = map.emplace("a", 9);
    EXPECT_FALSE(added);
    EXPECT_EQ(it->second, 1);
    EXPECT_FALSE(map.try_emplace("b", 9).second);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.erase("missing"), 0u);
    EXPECT_THROW(map.at("missing"), std::out_of_range);
    EXPECT_EQ(map.find("missing"), map.end());
    EXPECT_TRUE(map.contains("b"));
}

// The original keeps 3, 1, 2 while the copy loses 1 and gains 4 at its end. A copied index that
// still pointed into the original would show up in the lookup below.
TEST(OrderedMapTest, CopiesAreIndependentAndKeepOrder) {
    OrderedMap<int, int> map{{3, 30}, {1, 10}, {2, 20}};
    OrderedMap<int, int> copy = map;
    copy.erase(1);
    copy[4] = 40;
    EXPECT_EQ(Keys(map), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Keys(copy), (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(copy.find(2)->second, 20) << "the copy's index points at its own elements";
    // The copy is not read again after the move.
    OrderedMap<int, int> moved = std::move(copy);
    EXPECT_EQ(moved.find(4)->second, 40);
}

// The inner map is replaced as a whole, not merged: key 7 is gone, and 3 and 0 keep the order of
// the replacement. The outer key 1 keeps its place before 2.
TEST(OrderedMapTest, AssigningOverAMapReplacesItsEntries) {
    OrderedMap<int, OrderedMap<int, std::string>> map;
    map[1][7] = "old";
    map[2][5] = "kept";
    OrderedMap<int, std::string> replacement{{3, "c"}, {0, "a"}};
    map.insert_or_assign(1, replacement);
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 2}));
    EXPECT_EQ(Keys(map.at(1)), (std::vector<int>{3, 0}));
    EXPECT_EQ(map.at(1).find(0)->second, "a") << "the index points at the new elements";
    EXPECT_FALSE(map.at(1).contains(7));
}

TEST(OrderedMapTest, MovingToTheBackKeepsTheElementInPlace) {
    OrderedMap<int, std::string> map{{1, "a"}, {2, "b"}, {3, "c"}};
    const std::string* b = &map.at(2);
    // Moving 2 gives 1, 3, 2, and moving 1 then gives 3, 2, 1. An unknown key returns false and is
    // not added.
    EXPECT_TRUE(map.move_to_back(2));
    EXPECT_TRUE(map.move_to_back(1));
    EXPECT_FALSE(map.move_to_back(9));
    EXPECT_EQ(Keys(map), (std::vector<int>{3, 2, 1}));
    // The move changes the order but not the address, so pointers to the value stay good.
    EXPECT_EQ(&map.at(2), b);
    EXPECT_EQ(map.find(2)->second, "b");
}

TEST(OrderedMapTest, EraseWhileIterating) {
    OrderedMap<int, int> map{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // erase returns the iterator after the removed entry. Stepping on from the erased one would be
    // invalid, so the loop has no increment of its own.
    for (auto it = map.begin(); it != map.end();)
        it = it->first % 2 == 0 ? map.erase(it) : std::next(it);
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3}));
    EXPECT_FALSE(map.contains(2));
}

TEST(OrderedSetTest, DistinctValuesInInsertionOrder) {
    OrderedSet<int> set;
    EXPECT_TRUE(set.insert(5).second);
    EXPECT_TRUE(set.insert(1).second);
    // Inserting 5 again is refused and does not move it behind 1.
    EXPECT_FALSE(set.insert(5).second);
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), (std::vector<int>{5, 1}));
    EXPECT_EQ(set.erase(5), 1u);
    EXPECT_EQ(set.erase(5), 0u);
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), (std::vector<int>{1}));
}

TEST(MultiDictionaryTest, InnerMapsAreMadeByAddAndDroppedWithTheirLastEntry) {
    MultiDictionary<int, std::string, int> dictionary;
    // The indexer gives a pointer to the inner map, or null for an unknown outer key, so Add has
    // to come before the first write through it.
    dictionary.Add(1);
    (*dictionary[1])["a"] = 10;
    dictionary.Add(1);
    ASSERT_NE(dictionary[1], nullptr);
    EXPECT_EQ(dictionary[1]->at("a"), 10) << "a second Add keeps the first inner map";

    (*dictionary[1])["b"] = 20;
    dictionary.Add(2);
    (*dictionary[2])["c"] = 30;
    EXPECT_EQ(dictionary.size(), 2u);

    // Key 2 holds the single entry "c", so removing it drops the key too. Key 1 still has "a" and
    // "b" and stays.
    EXPECT_TRUE(dictionary.Remove(2, "c"));
    EXPECT_EQ(dictionary[2], nullptr) << "the last entry takes its outer key with it";
    EXPECT_EQ(dictionary.size(), 1u);
    EXPECT_TRUE(dictionary.Contains(1, "b"));
    EXPECT_FALSE(dictionary.Contains(2, "c"));
}

TEST(MultiDictionaryTest, RemovingSomethingMissingChangesNothing) {
    MultiDictionary<int, int, int> dictionary;
    dictionary.Add(1);
    (*dictionary[1])[1] = 1;
    EXPECT_FALSE(dictionary.Remove(9, 1)) << "missing outer key";
    // The outer key exists here, and a failed removal must not drop its inner map.
    EXPECT_FALSE(dictionary.Remove(1, 9)) << "missing inner key";
    EXPECT_EQ(dictionary.size(), 1u);
    EXPECT_EQ(dictionary[1]->size(), 1u);
    EXPECT_EQ(dictionary[9], nullptr);
}

TEST(UnOrderMultiMapTest, ListsKeepDuplicatesInOrder) {
    UnOrderMultiMap<int, std::string> map;
    map.Add(1, "a");
    map.Add(1, "a");
    map.Add(1, "b");
    EXPECT_EQ(map.GetAll(1), (std::vector<std::string>{"a", "a", "b"}));
    // Takes out one of the two equal entries, so a, a, b becomes a, b.
    EXPECT_TRUE(map.Remove(1, "a"));
    EXPECT_EQ(map.GetAll(1), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(map.GetOne(1), "a");
    EXPECT_TRUE(map.Contains(1, "b"));

    std::vector<std::string> copy = map.GetAll(1);
    copy.push_back("c");
    EXPECT_EQ(map.GetAll(1).size(), 2u) << "GetAll hands out a copy";
    map[1]->push_back("c");
    EXPECT_EQ(map.GetAll(1).size(), 3u) << "the indexer hands out the stored list";
}

TEST(UnOrderMultiMapTest, MissingKeysAndLastElements) {
    UnOrderMultiMap<int, int> map;
    EXPECT_TRUE(map.GetAll(5).empty());
    // A missing key gives the default value, so for numbers this cannot be told apart from a
    // stored 0; use Contains or the indexer where that matters.
    EXPECT_EQ(map.GetOne(5), 0);
    EXPECT_EQ(map[5], nullptr);
    EXPECT_FALSE(map.Remove(5, 1));
    map.Add(5, 1);
    // The key exists but the value does not, so the list stays for the removal that follows.
    EXPECT_FALSE(map.Remove(5, 2));
    EXPECT_TRUE(map.Remove(5, 1));
    EXPECT_EQ(map[5], nullptr) << "the last element takes its list with it";
    EXPECT_TRUE(map.empty());
}

TEST(UnOrderMultiMapSetTest, CountIsThePairsNotTheKeys) {
    UnOrderMultiMapSet<int, int> map;
    map.Add(1, 1);
    map.Add(1, 2);
    // Repeats a pair already held. Four calls leave three pairs under two keys.
    map.Add(1, 2);
    map.Add(2, 3);
    EXPECT_EQ(map.Count(), 3u);
    EXPECT_EQ(map.GetDictionary().size(), 2u);
    EXPECT_TRUE(map.Contains(1, 2));
    EXPECT_FALSE(map.Contains(2, 2));
}

TEST(UnOrderMultiMapSetTest, MissingKeysGiveAnEmptySetThatIsNotStored) {
    UnOrderMultiMapSet<int, int> map;
    // Unlike the indexer of std::map, reading a missing key here does not create an entry for it,
    // as the next line confirms.
    EXPECT_TRUE(map[7].empty());
    EXPECT_FALSE(map.contains(7));
    EXPECT_FALSE(map.Remove(7, 1));
    map.Add(7, 1);
    // A value that is not in the set leaves the key alone; the call after it removes the last
    // value and so the key.
    EXPECT_FALSE(map.Remove(7, 2));
    EXPECT_TRUE(map.Remove(7, 1));
    EXPECT_FALSE(map.contains(7)) << "the last value takes its set with it";
}

} // namespace
