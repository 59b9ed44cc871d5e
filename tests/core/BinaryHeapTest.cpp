/*
 * Checks a binary heap that orders elements by score, smallest or largest first, and tells each
 * element which slot it is in. The elements are owned by the fixture and the heap holds pointers
 * to them. ExpectHeap inspects the slots without changing them, while Drain pops everything and
 * joins the names into a string that shows the order. Slots are numbered from 1, so the length is
 * at least one more than the count that fits without growing.
 */
#include "core/timer/BinaryHeap.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

using Vantrel::BinaryHeap;
using Vantrel::BinaryHeapBuildMode;
using Vantrel::BinaryHeapSortMode;

namespace {

// The heap reads the score and writes the slot back through setHeapIndex. Changing the score does
// not move the element; RebuildAtIndex has to be called with its index afterwards.
struct Item : Vantrel::IBinaryHeapElement {
    Item(float s, std::string n) : score(s), name(std::move(n)) {}
    float score;
    std::string name;
    // Stays at -1 until the heap assigns a slot.
    int index = -1;
    float sortScore() const override { return score; }
    void setHeapIndex(int i) override { index = i; }
};

class BinaryHeapTest : public testing::Test {
protected:
    // The deque keeps existing elements in place when one is added at the end, so pointers already
    // in a heap stay valid. A vector could move them.
    Item* Make(float score, std::string name = {}) { return &items.emplace_back(score, std::move(name)); }

    // Every element sits where its heap index says and no child is strictly better than its parent.
    static void ExpectHeap(const BinaryHeap<Item>& heap) {
        for (int i = 1; i <= heap.Count(); ++i) {
            // A failed ASSERT leaves just this helper, not the test that called it.
            ASSERT_NE(heap.GetElement(i), nullptr);
            EXPECT_EQ(heap.GetElement(i)->index, i);
            if (i > 1) {
                // Halving the slot number gives the parent: slots 4 and 5 both have slot 2 above
                // them.
                const float parent = heap.GetElement(i / 2)->score;
                const float self = heap.GetElement(i)->score;
                if (heap.sortMode() == BinaryHeapSortMode::Min)
                    EXPECT_LE(parent, self);
                else
                    EXPECT_GE(parent, self);
            }
        }
    }

    // Empties the heap, so it has to be the last look at the contents. It ends because Pop returns
    // null when nothing is left.
    static std::string Drain(BinaryHeap<Item>& heap) {
        std::string order;
        while (Item* item = heap.Pop())
            order += item->name;
        return order;
    }

    std::deque<Item> items;
};

TEST_F(BinaryHeapTest, GrowsByTheAutomaticSizeSequence) {
    BinaryHeap<Item> heap(128, BinaryHeapSortMode::Min);
    // Clearing also sets the length, here from 128 to 10, which is where the growth sequence
    // starts.
    heap.Clear();
    EXPECT_EQ(heap.Length(), 10);
    // Nine elements fill slots 1 to 9 of the ten, so the length does not change yet; the tenth
    // insert is the first to grow it.
    for (int i = 0; i < 9; ++i)
        heap.Insert(Make(static_cast<float>(i)));
    EXPECT_EQ(heap.Length(), 10);

    // Each length is 1.6 times the one before, rounded: 10 gives 16, 16 gives 25.6 and so 26, and
    // 26 gives 41.6 and so 42.
    const int expected[] = {16, 26, 42, 67, 107, 171, 274, 438, 701, 1122, 1795, 2872};
    std::vector<int> lengths;
    int last = heap.Length();
    // Ends with 2871 elements, one short of the next growth at 2872. The remainder by 17 gives
    // many equal scores, so ties are covered too.
    for (int i = 9; i < 2871; ++i) {
        heap.Insert(Make(static_cast<float>(i % 17)));
        // At the second growth lengths has two entries, so the index is 0 and the count must equal
        // 16, the length before it.
        if (heap.Length() != last) {
            lengths.push_back(heap.Length());
            last = heap.Length();
            // The growth happens when the count reaches the old length.
            EXPECT_EQ(heap.Count(), lengths.size() == 1 ? 10 : expected[lengths.size() - 2]);
        }
    }
    EXPECT_EQ(lengths, std::vector<int>(std::begin(expected), std::end(expected)));
    ExpectHeap(heap);
}

TEST_F(BinaryHeapTest, ResizeLimitAndShrinkAreRefused) {
    BinaryHeap<Item> heap(4, BinaryHeapSortMode::Min);
    heap.Insert(Make(1));
    heap.Insert(Make(2));
    // Caught by hand because the message is compared as well as the type. The length is still 4
    // afterwards, so the check comes before the resize.
    try {
        heap.ResizeArray((1 << 30) + 1);
        FAIL() << "no error";
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(
            e.what(),
            "Binary Heap Size really large (2^18). A heap size this large is probably the cause of "
            "pathfinding running in an infinite loop. \nRemove this check (in BinaryHeap) if you are "
            "sure that it is not caused by a bug");
    }
    EXPECT_EQ(heap.Length(), 4);
    // Asking for less than the present length is refused even though both elements would have to
    // fit into the smaller one.
    EXPECT_THROW(heap.ResizeArray(2), Vantrel::ArgumentException);
    heap.ResizeArray(7);
    EXPECT_EQ(heap.Length(), 7);
    EXPECT_EQ(heap.Count(), 2);
    ExpectHeap(heap);
}

TEST_F(BinaryHeapTest, NullInsertsAreRefusedAndLeaveTheHeapUnchanged) {
    BinaryHeap<Item> heap(10, BinaryHeapSortMode::Min);
    heap.Insert(Make(3));
    // The null comes second, so a bulk insert that took elements one by one would already have
    // added the first.
    Item* list[] = {Make(1), nullptr};
    // Named as std::function because each lambda has its own type and the list needs a common one.
    for (auto insert : {std::function<void()>([&] { heap.Insert(nullptr); }),
                        std::function<void()>([&] { heap.Insert(list, BinaryHeapBuildMode::Alone); }),
                        std::function<void()>([&] { heap.Insert(list, BinaryHeapBuildMode::All); })}) {
        try {
            insert();
            ADD_FAILURE() << "no error";
        } catch (const Vantrel::NullReferenceException& e) {
            EXPECT_STREQ(e.what(), "BinaryHeap Not Support Insert Null Object");
        }
        EXPECT_EQ(heap.Count(), 1);
        // Had the score 1 from the list slipped in, it would now be on top instead of 3.
        EXPECT_EQ(heap.Top()->score, 3);
    }
    EXPECT_THROW((BinaryHeap<Item>(list, BinaryHeapSortMode::Min)), Vantrel::NullReferenceException);
}

TEST_F(BinaryHeapTest, PopsInOrderForBothModes) {
    struct Case {
        BinaryHeapSortMode mode;
        BinaryHeapBuildMode build;
        const char* order;
    };
    const Case cases[] = {
        {BinaryHeapSortMode::Min, BinaryHeapBuildMode::Alone, "abcdefg"},
        {BinaryHeapSortMode::Min, BinaryHeapBuildMode::All, "abcdefg"},
        {BinaryHeapSortMode::Max, BinaryHeapBuildMode::Alone, "gfedcba"},
        {BinaryHeapSortMode::Max, BinaryHeapBuildMode::All, "gfedcba"},
    };
    for (const auto& c : cases) {
        // Frees the elements of the previous round; the heap that pointed at them is already gone
        // by then.
        items.clear();
        Item* data[] = {Make(4, "d"), Make(7, "g"), Make(1, "a"), Make(5, "e"),
                        Make(3, "c"), Make(6, "f"), Make(2, "b")};
        BinaryHeap<Item> heap(2, c.mode);
        heap.Insert(data, c.build);
        // Seven elements plus the unused slot 0 make 8, whichever way the heap is built.
        EXPECT_EQ(heap.Length(), 8);
        ExpectHeap(heap);
        EXPECT_EQ(Drain(heap), c.order);
        EXPECT_FALSE(heap.HasValue());
    }
}

// With equal scores the order is not first in, first out. Once "a" is popped the slots hold d, b,
// c; popping "d" brings "c" to the top, and "b" is left for last.
TEST_F(BinaryHeapTest, EqualScoresStayBelowTheirParent) {
    BinaryHeap<Item> heap(10, BinaryHeapSortMode::Min);
    for (const char* name : {"a", "b", "c", "d"})
        heap.Insert(Make(1, name));
    // Insertion never lifts an equal element, so slots follow insertion order.
    EXPECT_EQ(heap.GetElement(1)->name, "a");
    EXPECT_EQ(heap.GetElement(2)->name, "b");
    EXPECT_EQ(heap.GetElement(4)->name, "d");
    // Pop moves the last into slot 1; an equal child never moves up, so "d" comes next.
    EXPECT_EQ(Drain(heap), "adcb");
}

// An empty heap answers Top and Pop with null instead of throwing, and slot 0 reads as null as
// well.
TEST_F(BinaryHeapTest, PopOfTheOnlyElementEmptiesTheHeap) {
    BinaryHeap<Item> heap(10, BinaryHeapSortMode::Min);
    Item* only = Make(5);
    heap.Insert(only);
    EXPECT_EQ(heap.Top(), only);
    EXPECT_EQ(heap.Pop(), only);
    EXPECT_EQ(heap.Top(), nullptr);
    EXPECT_EQ(heap.Pop(), nullptr);
    EXPECT_EQ(heap.GetElement(1), nullptr);
    EXPECT_EQ(heap.GetElement(0), nullptr);
}

TEST_F(BinaryHeapTest, RemoveAtAndRebuild) {
    BinaryHeap<Item> heap(10, BinaryHeapSortMode::Min);
    for (float s : {1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f})
        heap.Insert(Make(s, std::to_string(static_cast<int>(s))));
    // Slot 0 and slot 8 lie outside the seven filled ones; both calls are ignored.
    heap.RemoveAt(0);
    heap.RemoveAt(8);
    EXPECT_EQ(heap.Count(), 7);

    // Removes the last slot, where no other element has to move into the gap.
    heap.RemoveAt(7);
    EXPECT_EQ(heap.Count(), 6);
    EXPECT_EQ(heap.GetElement(7), nullptr);

    Item* three = heap.GetElement(3);
    ASSERT_EQ(three->score, 3);
    // Slot 2 has children, so the gap must be filled and the order restored below it.
    heap.RemoveAt(2);
    ExpectHeap(heap);

    // The element itself is changed first, then the heap is told where it sits; the index is
    // current because the heap updates it on each move.
    three->score = 0.5f;
    heap.RebuildAtIndex(three->index);
    EXPECT_EQ(heap.Top(), three);
    ExpectHeap(heap);

    // The same call also works downwards. The name "3" now has the largest score, so the drain
    // gives 1, 4, 5, 6 and then 3.
    three->score = 10;
    heap.RebuildAtIndex(three->index);
    ExpectHeap(heap);
    EXPECT_EQ(Drain(heap), "14563");
}

TEST_F(BinaryHeapTest, SortSwitchesOrder) {
    BinaryHeap<Item> heap(10, BinaryHeapSortMode::Min);
    // The character code of the name serves as score, so alphabetical order is score order.
    for (const char* name : {"c", "a", "e", "b", "d"})
        heap.Insert(Make(static_cast<float>(name[0]), name));
    heap.Sort(BinaryHeapSortMode::Min);
    EXPECT_EQ(heap.Top()->name, "a");
    // Reorders the elements already held and changes the mode, which ExpectHeap reads to choose
    // its comparison.
    heap.Sort(BinaryHeapSortMode::Max);
    ExpectHeap(heap);
    EXPECT_EQ(Drain(heap), "edcba");
}

TEST_F(BinaryHeapTest, BulkInsertResizesToExactlyTheNeededLength) {
    BinaryHeap<Item> heap(4, BinaryHeapSortMode::Min);
    heap.Insert(Make(9));
    Item* data[] = {Make(1), Make(2), Make(3)};
    heap.Insert(data, BinaryHeapBuildMode::Alone);
    // One element held, three added and the unused slot 0 make 5, with no spare room.
    EXPECT_EQ(heap.Length(), 5);
    EXPECT_EQ(heap.Count(), 4);
    ExpectHeap(heap);

    BinaryHeap<Item> empty(std::span<Item* const>{}, BinaryHeapSortMode::Min);
    // Nothing but slot 0. The next insert grows it to 5, where 1.6 times the length would give no
    // more than 2, so short heaps grow by a larger step.
    EXPECT_EQ(empty.Length(), 1);
    empty.Insert(Make(1));
    EXPECT_EQ(empty.Length(), 5);
}

} // namespace
