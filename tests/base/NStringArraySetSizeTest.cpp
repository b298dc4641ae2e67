// The text array's size change that keeps its texts and reallocates only
// beyond its capacity.
#include "base/NArrays.h"

#include <gtest/gtest.h>

namespace {

TEST(NStringArraySetSize, KeepsTextsAndReallocatesOnlyBeyondTheCapacity) {
    NStringArray array;
    for (const char* text : {"a", "b", "c"}) array.Add(NString(text));
    const int capacity = array.GetCapacity();

    ASSERT_TRUE(array.SetSize(1));
    EXPECT_EQ(array.GetCount(), 1);
    EXPECT_EQ(array.GetCapacity(), capacity);
    ASSERT_TRUE(array.SetSize(3));
    EXPECT_STREQ(array[2].GetText(), "c");

    ASSERT_TRUE(array.SetSize(5));
    EXPECT_EQ(array.GetCount(), 5);
    EXPECT_EQ(array.GetCapacity(), 5);
    EXPECT_STREQ(array[0].GetText(), "a");
    EXPECT_TRUE(array[4].IsEmpty());

    EXPECT_FALSE(array.SetSize(NStringArray::kMaxCount + 1));
    EXPECT_EQ(array.GetCount(), 5);
}

}  // namespace
