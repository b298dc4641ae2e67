// The ring list: ring links, ownership of items, the block index layout,
// access by position after every kind of change, insertion and moves.
#include "base/NList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Counts live instances so that tests see which removals destroy items.
struct Tracked {
    // The counter is shared by the whole test binary, so a test that reads it first sets it to 0
    // and must have no Tracked object alive at that moment.
    static int live;
    Tracked() { ++live; }
    Tracked(int v) : value(v) { ++live; }
    // Declaring this copy constructor suppresses the implicit move constructor, so an item built
    // from a temporary is counted here as well. Without that, a moved-in item would lower the
    // count on destruction without having raised it.
    Tracked(const Tracked& other) : value(other.value) { ++live; }
    // Assignment creates no object, so the count must stay as it is and the default is enough.
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --live; }
    int value = 0;
};
int Tracked::live = 0;

// Walks the links by hand and compares them with the list's own answers, so it catches both a
// broken link and a wrong look-up by position. It returns void because ASSERT_NE needs that. A
// failed assertion leaves this helper but not the test that called it.
template <class T>
void ExpectRing(const NList<T>& list) {
    const int n = list.GetCount();
    // An empty ring has no node to start from, so both ends must be null and the walk below is
    // skipped.
    if (n == 0) {
        EXPECT_EQ(list.GetHead(), nullptr);
        EXPECT_EQ(list.GetTail(), nullptr);
        return;
    }
    ASSERT_NE(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetHead()->GetPrev(), list.GetTail());
    EXPECT_EQ(list.GetTail()->GetNext(), list.GetHead());
    auto* node = list.GetHead();
    for (int i = 0; i < n; ++i) {
        // Checking the way forward and back again at each of the n nodes covers the previous links
        // too, although the walk itself goes forward.
        EXPECT_EQ(node->GetNext()->GetPrev(), node);
        // GetNodeAt may start from an index entry or an end of the list, so comparing it with the
        // walked node exposes an index that no longer fits the links.
        EXPECT_EQ(list.GetNodeAt(i), node) << "position " << i;
        node = node->GetNext();
    }
    // After n steps the walk must be back at the head. With a count of 3 but four linked nodes it
    // would stop on the fourth node instead.
    EXPECT_EQ(node, list.GetHead());
}

// Reads by position through GetAt and not along the links, so a test that also needs the links
// verified calls ExpectRing as well.
std::vector<int> Values(const NList<int>& list) {
    std::vector<int> values;
    for (int i = 0; i < list.GetCount(); ++i) values.push_back(*list.GetAt(i));
    return values;
}

// Inserting at the current count appends, and on the empty list position 0 yields the single first
// item. The result therefore has the order of the braces.
NList<int> ListOf(std::initializer_list<int> values) {
    NList<int> list;
    for (int v : values) list.InsertAt(list.GetCount(), v);
    return list;
}

// Gives each item its own position as its value, so a later test can tell from a value where the
// item stood at first. SetCount also builds the index once n reaches 100.
NList<int> Numbered(int n) {
    NList<int> list;
    list.SetCount(n);
    for (int i = 0; i < n; ++i) *list.GetAt(i) = i;
    return list;
}

TEST(NListTest, NewListIsEmptyWithoutIndex) {
    NList<int> list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    EXPECT_EQ(list.GetIndexSize(), 0);
    // The block size is the count from which SetCount gives a list an index, as the layout test
    // below shows with 99 and 100 items.
    EXPECT_EQ(list.GetBlockSize(), 100);
    EXPECT_EQ(list.GetAt(0), nullptr);
}

TEST(NListTest, AppendNewLinksDefaultItemsInARing) {
    Tracked::live = 0;
    {
        // The inner block ends the life of both lists before the count is read again, which shows
        // that their destructors release the four items.
        NList<Tracked> list;
        ASSERT_TRUE(list.AppendNew(3));
        EXPECT_EQ(list.GetCount(), 3);
        EXPECT_EQ(Tracked::live, 3);
        ExpectRing(list);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(list.GetAt(i)->value, 0);

        NList<Tracked> single;
        single.AppendNew(1);
        // A lone node must be its own neighbour on both sides, or a walk from the head would run
        // into null.
        EXPECT_EQ(single.GetHead()->GetNext(), single.GetHead());
        EXPECT_EQ(single.GetHead()->GetPrev(), single.GetHead());
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(NListTest, RemoveLastDestroysOrHandsOverItems) {
    Tracked::live = 0;
    NList<Tracked> list;
    list.AppendNew(5);
    // The pointers to the last two items have to be fetched before the removal, because afterwards
    // the list no longer gives access to them.
    std::vector<Tracked*> kept = {list.GetAt(3), list.GetAt(4)};

    ASSERT_TRUE(list.RemoveLast(2, true));
    EXPECT_EQ(list.GetCount(), 3);
    // With true as second argument the nodes go but the items stay alive: the list holds 3, the
    // caller owns 2, and 5 are still counted.
    EXPECT_EQ(Tracked::live, 5);
    ExpectRing(list);
    // Ownership has passed to the caller, who must delete the items. That brings the count from 5
    // to 3 before the next removal.
    for (Tracked* item : kept) delete item;

    // With false the list destroys the items itself, so the remaining 3 go and the count reaches
    // 0.
    ASSERT_TRUE(list.RemoveLast(3, false));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(Tracked::live, 0);
    ExpectRing(list);
}

// A refused change must not alter the list halfway, so the values are compared after five refusals
// in a row.
TEST(NListTest, CountLimitsAreRefusedWithoutChange) {
    NList<int> list = Numbered(3);
    EXPECT_FALSE(list.RemoveLast(4));
    EXPECT_FALSE(list.SetCount(-1));
    EXPECT_FALSE(list.SetCount(NList<int>::kMaxCount + 1));
    // The three items present plus kMaxCount - 2 make kMaxCount + 1, one more than allowed.
    EXPECT_FALSE(list.AppendNew(NList<int>::kMaxCount - 2));
    // ResizeBy reports the count before the change, so -1 can serve as the sign of refusal. Taking
    // 4 from 3 items would leave a negative count.
    EXPECT_EQ(list.ResizeBy(-4), -1);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2}));

    // The limit itself is still a valid count. From here on a single further item must be refused,
    // whether appended or inserted at the front.
    ASSERT_TRUE(list.SetCount(NList<int>::kMaxCount));
    EXPECT_FALSE(list.AppendNew(1));
    EXPECT_FALSE(list.InsertAt(-1, 7));
    EXPECT_EQ(list.GetCount(), NList<int>::kMaxCount);
    EXPECT_EQ(*list.GetAt(0), 0);
}

TEST(NListTest, IndexLayoutFollowsTheCount) {
    struct Case {
        int count;
        // Expected start position of each index entry; an empty vector means that the list has no
        // index at all.
        std::vector<int> positions;
    };
    // The figures fit count / 100 + 1 entries from 100 items on, with a step of count / entries
    // rounded up. For 250 items that is 3 entries and 250 / 3 = 83.3, so a step of 84 and the
    // positions 0, 84 and 168.
    const Case cases[] = {
        {99, {}}, {100, {0, 50}}, {150, {0, 75}}, {199, {0, 100}}, {200, {0, 67, 134}}, {250, {0, 84, 168}},
    };
    for (const Case& c : cases) {
        NList<int> list;
        list.SetCount(c.count);
        // The size is asserted first, so the loop does not ask for an entry that the index lacks.
        ASSERT_EQ(list.GetIndexSize(), static_cast<int>(c.positions.size())) << c.count;
        for (size_t k = 0; k < c.positions.size(); ++k)
            EXPECT_EQ(list.GetIndexPosition(static_cast<int>(k)), c.positions[k])
                << c.count << " entry " << k;
    }
}

TEST(NListTest, IndexEntriesBeyondTheLastBlockRepeatIt) {
    // 10000 items: 101 entries of step 100, but position 10000 does not exist.
    NList<int> list;
    // 10000 / 101 is a little over 99, which rounds up to a step of 100. Entry 99 thus starts at
    // 9900, and entry 100 would fall one past the last item at 9999.
    list.SetCount(10000);
    ASSERT_EQ(list.GetIndexSize(), 101);
    EXPECT_EQ(list.GetIndexPosition(99), 9900);
    EXPECT_EQ(list.GetIndexPosition(100), 9900);
}

TEST(NListTest, CheapOperationsLeaveTheIndexUntilRebuilt) {
    NList<int> list;
    list.SetCount(150);
    // AppendNew leaves the index alone: 250 items still have the two entries made for 150, where a
    // rebuild would give three.
    list.AppendNew(100);
    EXPECT_EQ(list.GetIndexSize(), 2);
    list.RemoveLast(200);
    EXPECT_EQ(list.GetIndexSize(), 2);  // no longer needed, still held
    // Only 50 items are left, which is below the block size, so the rebuild drops the index
    // instead of making a new one.
    list.RebuildIndex();
    EXPECT_EQ(list.GetIndexSize(), 0);

    list.SetCount(300);
    EXPECT_EQ(list.GetIndexSize(), 4);
    list.FreeIndex();
    EXPECT_EQ(list.GetIndexSize(), 0);
    list.SetCount(120);
    // The index has to go together with the items, since its entries would otherwise refer to
    // positions that no longer exist.
    list.RemoveAll();
    EXPECT_EQ(list.GetIndexSize(), 0);
}

TEST(NListTest, GetAtFindsEveryPositionAfterChangesThatSkipTheIndex) {
    struct Case {
        const char* name;
        int start;
        int appended;
        int removed;
    };
    // With 150 + 130 items the index covers just the first 150. With 250 - 180 = 70 items its
    // entries at 84 and 168 lie beyond the end. GetAt must cope with both, and the zeros show that
    // adding or removing nothing is accepted.
    const Case cases[] = {
        {"small list from both ends", 99, 0, 0}, {"indexed list", 150, 0, 0},
        {"grown past an index", 150, 130, 0},    {"shrunk below the index", 250, 0, 180},
        {"grown then shrunk", 120, 200, 150},
    };
    for (const Case& c : cases) {
        NList<int> list = Numbered(c.start);
        list.AppendNew(c.appended);
        // The appended items need their values before the removal, so that whatever survives still
        // holds its own position.
        for (int i = c.start; i < list.GetCount(); ++i) *list.GetAt(i) = i;
        list.RemoveLast(c.removed);
        const int n = c.start + c.appended - c.removed;
        ASSERT_EQ(list.GetCount(), n) << c.name;
        for (int i = 0; i < n; ++i) ASSERT_EQ(*list.GetAt(i), i) << c.name << " at " << i;
        // The first position past the end and the one before the start must give null, even while
        // a stale index still has entries.
        EXPECT_EQ(list.GetAt(n), nullptr) << c.name;
        EXPECT_EQ(list.GetAt(-1), nullptr) << c.name;
    }
}

// The item goes behind the given position, so 0 yields the second item and the front needs -1.
// Positions outside the list are clamped to the front or the end and not refused.
TEST(NListTest, InsertAtPlacesTheCopyAfterThePosition) {
    struct Case {
        const char* name;
        // The array behind this member lives as long as the Case it was initialised with.
        // Assigning another braced list to it later would leave it pointing to a dead array.
        std::initializer_list<int> start;
        int position;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"-1 inserts at the front", {1, 2, 3}, -1, {9, 1, 2, 3}},
        {"below -1 also at the front", {1, 2, 3}, -5, {9, 1, 2, 3}},
        {"count appends", {1, 2, 3}, 3, {1, 2, 3, 9}},
        {"count - 1 appends", {1, 2, 3}, 2, {1, 2, 3, 9}},
        {"0 gives the second item", {1, 2, 3}, 0, {1, 9, 2, 3}},
        {"middle", {1, 2, 3, 4}, 1, {1, 2, 9, 3, 4}},
        {"empty list holds exactly the item", {}, 5, {9}},
        {"empty list at -1", {}, -1, {9}},
    };
    for (const Case& c : cases) {
        NList<int> list = ListOf(c.start);
        ASSERT_TRUE(list.InsertAt(c.position, 9)) << c.name;
        EXPECT_EQ(Values(list), c.expected) << c.name;
        ExpectRing(list);
    }
}

TEST(NListTest, InsertAtCopiesTheItem) {
    Tracked::live = 0;
    {
        NList<Tracked> list;
        Tracked item(4);
        list.InsertAt(0, item);
        list.InsertAt(-1, item);
        // Changing the original after both insertions proves that the list holds copies and not a
        // reference to the caller's object.
        item.value = 5;
        EXPECT_EQ(list.GetAt(0)->value, 4);
        EXPECT_EQ(list.GetAt(1)->value, 4);
        // The local item and its two copies make 3, so no temporary made during insertion is left
        // behind.
        EXPECT_EQ(Tracked::live, 3);
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(NListTest, InsertAtRebuildsTheIndexAndKeepIndexDoesNot) {
    NList<int> list = Numbered(99);
    // The list grows from 99 to 100 items, a count that would normally get an index, yet this
    // variant leaves it without one.
    list.InsertAtKeepIndex(10, -1);
    EXPECT_EQ(list.GetIndexSize(), 0);
    list.InsertAt(-1, -2);
    EXPECT_EQ(list.GetIndexSize(), 2);
    // The ordinary insertion brings the count to 101 and rebuilds: two entries with a step of 101
    // / 2 rounded up, which is 51.
    EXPECT_EQ(list.GetIndexPosition(1), 51);

    NList<int> empty;
    empty.InsertAtKeepIndex(0, 3);
    EXPECT_EQ(Values(empty), std::vector<int>{3});
}

TEST(NListTest, MoveToEndShiftsItemsAlongUnchangedNodes) {
    NList<int> list = ListOf({'a', 'b', 'c'});
    // Remembers the nodes themselves, to show later that none of them was relinked.
    const std::vector<NList<int>::Node*> before = {list.GetNodeAt(0), list.GetNodeAt(1), list.GetNodeAt(2)};
    int* movedItem = list.GetAt(1);

    // Items move between nodes while the nodes stay in place: the second node takes 'c' and the
    // last one takes 'b'. Code that keeps a node pointer therefore finds a different item in it
    // afterwards.
    list.MoveToEnd(1);
    EXPECT_EQ(Values(list), (std::vector<int>{'a', 'c', 'b'}));
    EXPECT_EQ(list.GetAt(2), movedItem);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.GetNodeAt(i), before[i]);

    // The count itself, a larger position and a negative one must all leave the list untouched.
    for (int position : {3, 7, -1}) {
        list.MoveToEnd(position);
        EXPECT_EQ(Values(list), (std::vector<int>{'a', 'c', 'b'})) << position;
    }

    // The item ends up in another node than the one passed in, so the call returns the node that
    // now holds it, which is the tail.
    EXPECT_EQ(list.MoveNodeToEnd(list.GetHead()), list.GetTail());
    EXPECT_EQ(Values(list), (std::vector<int>{'c', 'b', 'a'}));
}

TEST(NListTest, RemoveAtKeepsTheOrderAndDestroysTheItem) {
    Tracked::live = 0;
    NList<Tracked> list;
    // The temporary dies at the end of the statement, so afterwards the counter stands for the
    // items in the list alone.
    for (int v : {1, 2, 3}) list.InsertAt(list.GetCount(), Tracked(v));
    list.RemoveAt(1);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0)->value, 1);
    EXPECT_EQ(list.GetAt(1)->value, 3);
    EXPECT_EQ(Tracked::live, 2);
    // A position past the end is ignored and not treated as the last item.
    list.RemoveAt(5);
    EXPECT_EQ(list.GetCount(), 2);
    ExpectRing(list);
    list.RemoveAll();
    EXPECT_EQ(Tracked::live, 0);
}

TEST(NListTest, RemoveNodeRebuildsOrFreesTheIndex) {
    NList<int> list = Numbered(101);
    list.RemoveNode(list.GetNodeAt(0));
    EXPECT_EQ(*list.GetAt(0), 1);
    // With 100 items left the list is still large enough for an index, so it is rebuilt with two
    // entries.
    EXPECT_EQ(list.GetIndexSize(), 2);
    list.RemoveNode(list.GetHead());
    // The second removal leaves 99 items, so the index is freed. The values 0 and 1 are gone,
    // which puts 100 at position 98.
    EXPECT_EQ(list.GetIndexSize(), 0);
    EXPECT_EQ(*list.GetAt(98), 100);
    ExpectRing(list);
}

TEST(NListTest, SetCountAndResizeByWorkAtTheTail) {
    Tracked::live = 0;
    NList<Tracked> list;
    list.SetCount(4);
    // Marks the first item, so that the last check can tell that growing and shrinking left the
    // front of the list alone.
    list.GetAt(0)->value = 8;
    // The return value is the count before the change: 4 on the way to 7, then 7 on the way to 2.
    EXPECT_EQ(list.ResizeBy(3), 4);
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_EQ(list.ResizeBy(-5), 7);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(Tracked::live, 2);
    EXPECT_EQ(list.GetAt(0)->value, 8);
    EXPECT_TRUE(list.SetCountNoIndex(0));
    EXPECT_EQ(Tracked::live, 0);
    ExpectRing(list);
}

TEST(NListTest, CursorWalksFromHeadToNull) {
    NList<int> list = ListOf({1, 2, 3});
    std::vector<int> seen;
    // The cursor yields null after the tail, although the tail's next link leads back to the head.
    // This loop would not end if it followed the ring.
    for (int* item = list.MoveFirst(); item; item = list.MoveNext()) seen.push_back(*item);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.MoveNext(), nullptr);

    NList<int> empty;
    EXPECT_EQ(empty.MoveFirst(), nullptr);

    // A cursor on a removed node must not be followed.
    list.MoveFirst();
    list.MoveNext();
    list.MoveNext();
    // Two steps from the head have put the cursor on the third node, which is the one removed
    // here. The list must reset the cursor, as the node it pointed to is gone.
    list.RemoveLast(1);
    EXPECT_EQ(list.GetCurrent(), nullptr);
    EXPECT_EQ(list.MoveNext(), nullptr);
}

TEST(NListTest, InsertBeforeNodeKeepsHeadAndTail) {
    NList<int> list = ListOf({2, 4});
    // Inserting before the head makes the new node the head. In a ring the same place is also
    // behind the tail, so the list must update its head and not just the links.
    list.InsertBeforeNode(list.GetHead(), 1);
    // Position 2 is counted after the 1 has gone in, so it is the node holding 4.
    list.InsertBeforeNode(list.GetNodeAt(2), 3);
    // A null node stands for the place behind the tail, so 5 is appended. The same call gives an
    // empty list its first item.
    list.InsertBeforeNode(nullptr, 5);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4, 5}));
    ExpectRing(list);

    NList<int> empty;
    empty.InsertBeforeNode(nullptr, 7);
    EXPECT_EQ(Values(empty), std::vector<int>{7});
}

TEST(NListTest, MixedChangesMatchAPlainSequence) {
    // Every change that relinks nodes, against a vector, across the block size.
    NList<int> list;
    std::vector<int> model;
    // The fixed seed makes each run take the same steps, so a step number printed by a failure can
    // be reached again.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t bound) {
        // Unsigned arithmetic wraps modulo 2 to the power 32, which the language defines; a signed
        // seed would overflow.
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat in short cycles, so they are shifted out before
        // the remainder. The bound must not be 0, which is why callers test n first.
        return static_cast<int>((seed >> 8) % bound);
    };
    int value = 0;
    size_t largest = 0;
    for (int step = 0; step < 3000; ++step) {
        const int n = static_cast<int>(model.size());
        switch (next(9)) {
            case 0: {
                const int k = next(20);
                list.AppendNew(k);
                for (int i = 0; i < k; ++i) {
                    *list.GetAt(n + i) = ++value;
                    model.push_back(value);
                }
                break;
            }
            case 1: {
                // Takes off at most a quarter of the items, 0 to 25 of 100, so the list can grow
                // past the block size in spite of the removals.
                const int k = n ? next(n / 4 + 1) : 0;
                list.RemoveLast(k);
                model.resize(n - k);
                break;
            }
            case 2:
                // Shifts every position by one without a rebuild, so later look-ups run against an
                // index made for another layout.
                list.InsertAtKeepIndex(-1, ++value);
                model.insert(model.begin(), value);
                break;
            case 3: {
                const int p = n ? next(n) : 0;
                list.InsertAt(p, ++value);
                // Behind the last item, and in an empty list, insertion means appending. Elsewhere
                // the new value lands at p + 1, because InsertAt places it after the position.
                if (n == 0 || p >= n - 1)
                    model.push_back(value);
                else
                    model.insert(model.begin() + p + 1, value);
                break;
            }
            case 4:
                if (n) {
                    const int p = next(n);
                    list.RemoveAt(p);
                    model.erase(model.begin() + p);
                }
                break;
            case 5:
                if (n) {
                    const int p = next(n);
                    list.MoveToEnd(p);
                    // The value has to be read before the erase, which shifts the following values
                    // onto its place.
                    const int moved = model[p];
                    model.erase(model.begin() + p);
                    model.push_back(moved);
                }
                break;
            case 6:
                if (n) {
                    const int p = next(n);
                    // This insertion goes before the node, so the model uses p here where InsertAt
                    // needs p + 1.
                    list.InsertBeforeNode(list.GetNodeAt(p), ++value);
                    model.insert(model.begin() + p, value);
                }
                break;
            case 7:
                if (n) {
                    const int p = next(n);
                    list.RemoveNode(list.GetNodeAt(p));
                    model.erase(model.begin() + p);
                }
                break;
            default:
                if (n) {
                    const int p = next(n);
                    // One random position is compared along the way, which catches a stale index
                    // close to the step that caused it. The full comparison follows after the last
                    // step.
                    ASSERT_EQ(*list.GetAt(p), model[p]) << "step " << step;
                }
                break;
        }
        ASSERT_EQ(list.GetCount(), static_cast<int>(model.size())) << "step " << step;
        largest = std::max(largest, model.size());
    }
    EXPECT_GT(largest, 150u);  // the walk must reach indexed sizes
    EXPECT_EQ(Values(list), model);
    ExpectRing(list);
}

TEST(NListTest, CopiesAreIndependent) {
    NList<int> original = Numbered(120);
    // The copy gets its own nodes, items and index. Writing to its item 5 must leave the
    // original's item alone.
    NList<int> copy(original);
    *copy.GetAt(5) = -1;
    EXPECT_EQ(*original.GetAt(5), 5);
    EXPECT_EQ(copy.GetIndexSize(), 2);

    // The target already holds an item, which the assignment has to replace and not extend.
    NList<int> assigned = ListOf({1});
    assigned = original;
    EXPECT_EQ(Values(assigned), Values(original));
    ExpectRing(assigned);
}

TEST(NListTest, CopyLengthsFillsEveryInnerList) {
    NList<int> texts = ListOf({7, 8, 9});
    NList<NList<int>> lists;
    lists.SetCount(2);
    // One inner list starts empty and the other with five items, so the test covers both growing
    // and cutting to the three source values.
    lists.GetAt(1)->SetCount(5);
    lists.CopyLengths(texts);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Values(*lists.GetAt(i)), (std::vector<int>{7, 8, 9})) << i;
}

}  // namespace
