// Counted arrays: what each way of changing the count keeps and allocates,
// assignment, appending one pointer at a time, and the 32767-item limit.
#include "base/NArrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The array is sized once by the constructor and filled through the references GetAt returns, so
// its capacity equals the number of texts. The capacity checks below rely on that.
NStringArray Texts(std::initializer_list<const char*> texts) {
    NStringArray array(static_cast<int>(texts.size()));
    int i = 0;
    for (const char* text : texts) array.GetAt(i++) = text;
    return array;
}

// Reads only the items below the count, so texts that SetCountKeep has hidden stay out of the
// comparison even while the buffer still holds them.
std::vector<std::string> Visible(const NStringArray& array) {
    std::vector<std::string> texts;
    for (int i = 0; i < array.GetCount(); ++i) texts.emplace_back(array.GetAt(i).GetText());
    return texts;
}

TEST(NArraysTest, ConstructionGivesCountAndCapacity) {
    NStringArray none;
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.GetCapacity(), 0);
    EXPECT_EQ(none.GetItems(), nullptr);

    NStringArray three(3);
    EXPECT_EQ(three.GetCount(), 3);
    EXPECT_EQ(three.GetCapacity(), 3);
    EXPECT_TRUE(three.GetAt(2).IsEmpty());

    EXPECT_EQ(NShortArray(0).GetItems(), nullptr);

    int target = 0;
    // The second constructor argument is written into every slot.
    NPtrArray pointers(4, &target);
    ASSERT_EQ(pointers.GetCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pointers.GetAt(i), &target);
}

TEST(NArraysTest, SetCountZeroFreesTheBuffer) {
    NStringArray array = Texts({"a", "b"});
    ASSERT_TRUE(array.SetCount(0));
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.GetCapacity(), 0);
    EXPECT_EQ(array.GetItems(), nullptr);

    NShortArray values(4);
    // A negative count acts as zero: the buffer of four values goes and the count reads 0, not -3.
    values.SetCount(-3);
    EXPECT_EQ(values.GetCount(), 0);
    EXPECT_EQ(values.GetItems(), nullptr);
}

TEST(NArraysTest, SetCountKeepHidesAndShowsTexts) {
    NStringArray array = Texts({"a", "b", "c", "d", "e"});
    // Only the count drops. "d" and "e" stay in the buffer of five and reappear when the count
    // returns to 5.
    ASSERT_TRUE(array.SetCountKeep(3));
    EXPECT_EQ(array.GetCapacity(), 5);
    EXPECT_EQ(Visible(array), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_TRUE(array.SetCountKeep(5));
    EXPECT_EQ(Visible(array), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // Six exceeds the capacity of five, so the buffer is replaced by one of exactly six; the five
    // texts move over and the added one is empty.
    ASSERT_TRUE(array.SetCountKeep(6));
    EXPECT_EQ(array.GetCapacity(), 6);
    EXPECT_EQ(Visible(array), (std::vector<std::string>{"a", "b", "c", "d", "e", ""}));
}

TEST(NArraysTest, SetCountDiscardsContentUnlessTheCapacityMatches) {
    NStringArray array = Texts({"a", "b", "c", "d", "e"});
    // Three texts would fit in the buffer of five, but SetCount keeps a buffer only when its
    // capacity equals the new count, so the content is lost.
    ASSERT_TRUE(array.SetCount(3));
    EXPECT_EQ(array.GetCapacity(), 3);
    EXPECT_EQ(Visible(array), (std::vector<std::string>{"", "", ""}));

    array.GetAt(0) = "x";
    // The capacity is already 3, so the same call now leaves "x" in place.
    ASSERT_TRUE(array.SetCount(3));
    EXPECT_EQ(Visible(array), (std::vector<std::string>{"x", "", ""}));

    // Growing discards as well.
    ASSERT_TRUE(array.SetCount(4));
    EXPECT_EQ(Visible(array), (std::vector<std::string>{"", "", "", ""}));
}

TEST(NArraysTest, ResizeKeepsTheVisibleItemsOnly) {
    NShortArray values(5);
    for (int i = 0; i < 5; ++i) values.GetAt(i) = static_cast<int16_t>(10 + i);
    ASSERT_TRUE(values.Resize(7));
    EXPECT_EQ(values.GetCount(), 7);
    EXPECT_EQ(values.GetCapacity(), 7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(values.GetAt(i), 10 + i);

    NStringArray texts = Texts({"a", "b", "c", "d", "e"});
    // "c", "d" and "e" are now hidden but still stored. Resize carries over the two visible texts
    // only, so slots 2 and 3 come out empty instead of showing "c" and "d" again.
    texts.SetCountKeep(2);
    ASSERT_TRUE(texts.Resize(4));
    EXPECT_EQ(Visible(texts), (std::vector<std::string>{"a", "b", "", ""}));
    ASSERT_TRUE(texts.Resize(1));
    EXPECT_EQ(texts.GetCapacity(), 1);
    EXPECT_EQ(Visible(texts), std::vector<std::string>{"a"});
}

TEST(NArraysTest, ExtendReturnsTheFormerCount) {
    NShortArray values(4);
    for (int i = 0; i < 4; ++i) values.GetAt(i) = static_cast<int16_t>(i + 1);
    // The former count is also the index of the first added item: here the new items are 4 and 5.
    EXPECT_EQ(values.Extend(2), 4);
    ASSERT_EQ(values.GetCount(), 6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(values.GetAt(i), i + 1);
}

TEST(NArraysTest, AssignCopiesIntoTheExistingBuffer) {
    NStringArray array = Texts({"a", "b"});
    // Assigning an array to itself must not clear the texts before they are copied.
    array.Assign(array);
    EXPECT_EQ(Visible(array), (std::vector<std::string>{"a", "b"}));

    NStringArray large(10);
    large.Assign(array);
    EXPECT_EQ(large.GetCapacity(), 10);
    EXPECT_EQ(Visible(large), (std::vector<std::string>{"a", "b"}));

    NStringArray small(1);
    // A buffer that is too small grows to the source's count, 2, and not to its capacity, 10.
    small.Assign(large);
    EXPECT_EQ(small.GetCapacity(), 2);
    EXPECT_EQ(Visible(small), (std::vector<std::string>{"a", "b"}));

    // The copy owns its texts.
    small.GetAt(0) = "z";
    EXPECT_STREQ(array.GetAt(0).GetText(), "a");
}

TEST(NArraysTest, AddGrowsTheCountOneByOne) {
    int objects[40] = {};
    NPtrArray selection;
    ASSERT_TRUE(selection.Add(&objects[0]));
    EXPECT_EQ(selection.GetCount(), 1);
    EXPECT_EQ(selection.GetCapacity(), 1);
    // The capacity follows the count exactly, with no spare room, so each of these calls moves the
    // earlier pointers to a new buffer.
    for (int i = 1; i < 40; ++i) {
        ASSERT_TRUE(selection.Add(&objects[i]));
        EXPECT_EQ(selection.GetCapacity(), i + 1);
    }
    for (int i = 0; i < 40; ++i) EXPECT_EQ(selection.GetAt(i), &objects[i]);

    // A buffer with room left takes the item without reallocation.
    selection.SetCountKeep(10);
    // A null pointer is an ordinary item: it is counted, and it replaces the hidden pointer at
    // index 10.
    selection.Add(nullptr);
    EXPECT_EQ(selection.GetCount(), 11);
    EXPECT_EQ(selection.GetCapacity(), 40);
    EXPECT_EQ(selection.GetAt(10), nullptr);
}

TEST(NArraysTest, CountsBeyondTheLimitAreRefusedWithoutChange) {
    const int limit = NArray<int>::kMaxCount;
    NByteArray bytes(3);
    bytes.Fill(7);
    EXPECT_FALSE(bytes.SetCount(limit + 1));
    EXPECT_FALSE(bytes.Resize(limit + 1));
    EXPECT_FALSE(bytes.SetCountKeep(limit + 1));
    ASSERT_EQ(bytes.GetCount(), 3);
    EXPECT_EQ(bytes.GetAt(2), 7);

    // One below the limit, so extending by 2 passes it by one. Extend reports this as -1, which
    // cannot be a former count.
    NShortArray values(limit - 1);
    EXPECT_EQ(values.Extend(2), -1);
    EXPECT_EQ(values.GetCount(), limit - 1);

    // The limit itself is still an accepted count; only the next item is refused.
    NPtrArray full(limit);
    EXPECT_FALSE(full.Add(nullptr));
    EXPECT_EQ(full.GetCount(), limit);
}

TEST(NArraysTest, FillReachesEveryVisibleItem) {
    NStringArray texts(3);
    texts.SetCountKeep(2);
    // Fill runs while the count is 2 and returns the array for the chained call. The third text,
    // shown again afterwards, is still empty because Fill left it alone.
    texts.Fill("w").SetCountKeep(3);
    EXPECT_EQ(Visible(texts), (std::vector<std::string>{"w", "w", ""}));
}

}  // namespace

TEST(NArraysTest, StringArrayAddAndFindText) {
    NStringArray texts;
    for (const char* t : {"a", "b", "a", "c"}) ASSERT_TRUE(texts.Add(NString(t)));
    EXPECT_EQ(texts.GetCount(), 4);
    struct Case {
        const char* text;
        int first, last, expected;
    };
    // The search covers first up to but not including last: "a" from 1 to 2 misses the one at
    // index 2, while 1 to 4 finds it. Bounds outside the array are tolerated, as with 99 and -5,
    // and a text not found gives -1.
    const Case cases[] = {
        {"a", 0, 4, 0}, {"a", 1, 4, 2}, {"a", 1, 2, -1}, {"c", 0, 99, 3}, {"d", 0, 4, -1}, {"b", -5, 4, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts.FindText(NString(c.text), c.first, c.last), c.expected) << c.text << " " << c.first;
}
