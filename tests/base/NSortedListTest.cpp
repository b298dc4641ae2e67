// Keyed lists: key order of the sorted ones, insertion order of the others,
// the first record winning for a repeated key, removal and look-up by value.
#include "base/NSortedList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Takes the common base type, so the same helper reads sorted and unsorted maps. The overload
// below does this for integer keys.
std::vector<std::string> Keys(const NKeyedList<NStringPair>& map) {
    std::vector<std::string> keys;
    for (int i = 0; i < map.GetCount(); ++i) keys.emplace_back(map.GetAt(i)->key.GetText());
    return keys;
}

std::vector<int> Keys(const NKeyedList<NIntPair>& map) {
    std::vector<int> keys;
    for (int i = 0; i < map.GetCount(); ++i) keys.push_back(map.GetAt(i)->key);
    return keys;
}

void InsertText(NKeyedList<NStringPair>& map, const char* key, const char* value) {
    // Both texts die when this helper returns, so the map has to store its own copies.
    const NString k(key), v(value);
    ASSERT_TRUE(map.Insert(&k, &v));
}

void InsertInt(NKeyedList<NIntPair>& map, int key, int value) {
    ASSERT_TRUE(map.Insert(&key, &value));
}

const char* FindText(NKeyedList<NStringPair>& map, const char* key) {
    const NString k(key);
    const NString* value = map.Find(&k);
    // The returned characters belong to the value inside the map and are valid just as long as
    // that record stays unchanged. Null means that the key is absent.
    return value ? value->GetText() : nullptr;
}

TEST(NSortedListTest, SortedTextPairsFollowTextOrder) {
    NSortedTextPairMap map;
    for (const char* key : {"b", "A", "a", "B"}) InsertText(map, key, (std::string("v") + key).c_str());
    // Letters are ordered without regard to case first, and lower case goes before upper case on a
    // tie. Plain byte order would give A, B, a, b.
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "A", "b", "B"}));
    EXPECT_STREQ(FindText(map, "A"), "vA");
    EXPECT_STREQ(FindText(map, "a"), "va");
    EXPECT_EQ(FindText(map, "c"), nullptr);
    // A null key counts as not found.
    EXPECT_EQ(map.Find(nullptr), nullptr);
}

TEST(NSortedListTest, SortedTextPairsStayOrderedWhenInsertedBackwards) {
    NSortedTextPairMap map;
    std::vector<std::string> expected;
    // Counting down makes each new key the smallest so far, so each insertion has to go in front
    // of all earlier records.
    for (int i = 299; i >= 0; --i) {
        char key[8];
        // The leading zeros make text order agree with number order. Without them "k10" would sort
        // before "k9".
        std::snprintf(key, sizeof key, "k%03d", i);
        InsertText(map, key, key);
    }
    for (int i = 0; i < 300; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "k%03d", i);
        expected.emplace_back(key);
        ASSERT_STREQ(FindText(map, key), key);
    }
    EXPECT_EQ(Keys(map), expected);
}

TEST(NSortedListTest, IntMapOrdersUnsignedAndFindsTheFirstOfEqualKeys) {
    NIntMap map;
    EXPECT_EQ(map.Find(nullptr), nullptr);
    const int absent = 5;
    EXPECT_EQ(map.Find(&absent), nullptr);

    InsertInt(map, 5, 50);
    InsertInt(map, 1, 10);
    InsertInt(map, 5, 51);
    InsertInt(map, 3, 30);
    InsertInt(map, -2, 99);
    InsertInt(map, 7, 70);
    // Keys are compared as unsigned, so -2 counts as 4294967294 and follows 7. The two records
    // with key 5 keep the order of their insertion.
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3, 5, 5, 7, -2}));
    EXPECT_EQ(map.GetAt(2)->value, 50);
    EXPECT_EQ(map.GetAt(3)->value, 51);

    struct Case {
        int key;
        // A pointer, so that null can stand for an absent key and differ from any stored value.
        const int* expected;
    };
    const int v50 = 50, v99 = 99, v10 = 10;
    // Absent keys are tried inside the range, 4 between 3 and 5, and above it, since -1 is the
    // largest unsigned value.
    const Case cases[] = {{5, &v50}, {-2, &v99}, {1, &v10}, {4, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        const int* found = map.Find(&c.key);
        if (!c.expected)
            EXPECT_EQ(found, nullptr) << c.key;
        else
            EXPECT_TRUE(found && *found == *c.expected) << c.key;
    }
}

TEST(NSortedListTest, IntMapFindsAmongManyKeys) {
    NIntMap map;
    for (int key = 99; key >= 0; --key) InsertInt(map, key, key * 2);
    for (int key = 0; key < 100; ++key) {
        const int* value = map.Find(&key);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_EQ(*value, key * 2);
    }
}

TEST(NSortedListTest, RemoveKeyRemovesTheFirstRecordOnly) {
    NIntMap map;
    InsertInt(map, 1, 10);
    InsertInt(map, 3, 30);
    InsertInt(map, 5, 50);
    InsertInt(map, 5, 51);

    // Removing a key that is absent changes nothing.
    map.RemoveKey(4);
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3, 5, 5}));

    // Takes away the record with value 50, which came first. The second one with key 5 stays and
    // is now what Find returns.
    map.RemoveKey(5);
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3, 5}));
    const int five = 5;
    ASSERT_NE(map.Find(&five), nullptr);
    EXPECT_EQ(*map.Find(&five), 51);

    map.RemoveKey(5);
    map.RemoveKey(1);
    EXPECT_EQ(Keys(map), std::vector<int>{3});
    EXPECT_EQ(map.Find(&five), nullptr);
    // Insertion must still find the right place after removals, here in front of the remaining 3.
    InsertInt(map, 2, 20);
    EXPECT_EQ(Keys(map), (std::vector<int>{2, 3}));
}

TEST(NSortedListTest, TextPairMapKeepsInsertionOrderAndRepeatedKeys) {
    NTextPairMap map;
    InsertText(map, "k", "1");
    InsertText(map, "b", "2");
    InsertText(map, "k", "2");
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"k", "b", "k"}));
    EXPECT_STREQ(FindText(map, "k"), "1");
    // Keys are matched with regard to case, also in the unsorted map.
    EXPECT_EQ(FindText(map, "K"), nullptr);

    // FindItem searches by value and returns the record itself. The value "2" occurs at positions
    // 1 and 2, and the earlier record wins.
    EXPECT_EQ(map.FindItem(NString("2")), map.GetAt(1));
    EXPECT_EQ(map.FindItem(NString("1")), map.GetAt(0));
    EXPECT_EQ(map.FindItem(NString("3")), nullptr);
}

TEST(NSortedListTest, AppendingMapsAnswerWithTheFirstRecord) {
    NIntMapA ints;
    InsertInt(ints, 9, 1);
    InsertInt(ints, 2, 2);
    InsertInt(ints, 9, 3);
    // This map keeps the order of insertion, so the repeated 9 stays at the end, and Find answers
    // with the value inserted first.
    EXPECT_EQ(Keys(ints), (std::vector<int>{9, 2, 9}));
    const int nine = 9;
    EXPECT_EQ(*ints.Find(&nine), 1);

    NTextSet names;
    const NString wall("wall"), roof("roof");
    const int one = 1, two = 2;
    names.Insert(&wall, &one);
    names.Insert(&roof, &one);
    names.Insert(&wall, &two);
    ASSERT_NE(names.Find(&wall), nullptr);
    EXPECT_EQ(*names.Find(&wall), 1);

    NSortedTextPtrMap pointers;
    int object = 0;
    void* p = &object;
    // The value is itself a pointer, so Insert receives its address, and Find returns the address
    // of the stored pointer.
    pointers.Insert(&wall, &p);
    void* null = nullptr;
    // A null pointer is a valid value to insert and must not be mistaken for a missing argument.
    pointers.Insert(&roof, &null);
    ASSERT_NE(pointers.Find(&wall), nullptr);
    EXPECT_EQ(*pointers.Find(&wall), &object);
    // Compared as std::string, because two char pointers would be compared by address.
    EXPECT_EQ(pointers.GetAt(0)->key.GetText(), std::string("roof"));
}

}  // namespace
