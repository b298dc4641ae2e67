// Message lists: the printed form of a message, de-duplication, filtering by code,
// merging lists, resizing, and the refusal once a list is full.
#include "base/NMessageList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Message = std::pair<int, std::string>;  // code, line

// Drops the type, so a difference in type shows up here just through the word in the printed line.
std::vector<Message> Contents(const NMessageList& list) {
    std::vector<Message> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetAt(i)->code, list.GetAt(i)->line.GetText());
    return out;
}

TEST(NMessageListTest, LineFollowsTypeCodeAndLanguage) {
    struct Case {
        int type;
        int code;
        uint8_t french;
        const char* expected;
    };
    // The line is "## ", the type word, a blank and the code if the code is above 0, then " : "
    // and the text. An unknown type has an empty word, so two blanks meet in "##  9 : t". The word
    // for type 1 is the same in both languages.
    const Case cases[] = {
        {2, 12101, 0, "## Error 12101 : t"},
        {2, 12101, 1, "## Erreur 12101 : t"},
        {1, 7, 1, "## Warning 7 : t"},
        {1, 0, 0, "## Warning : t"},
        {1, -3, 0, "## Warning : t"},
        {0, 1, 0, "## Info 1 : t"},
        {5, 9, 0, "##  9 : t"},
        {-1, 0, 1, "##  : t"},
    };
    for (const Case& c : cases) {
        NMessageList list;
        // The flag must be set before the message is added, because the line is built at that
        // moment.
        list.SetFrenchFlag(c.french);
        ASSERT_TRUE(list.AddMessage(c.type, c.code, NString("t")));
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_STREQ(list.GetAt(0)->line.GetText(), c.expected) << "type " << c.type << " code " << c.code;
        EXPECT_EQ(list.GetAt(0)->type, c.type);
        // Type and code are stored as they were passed, even when the line shows neither, as for
        // code -3.
        EXPECT_EQ(list.GetAt(0)->code, c.code);
    }
}

TEST(NMessageListTest, LanguageChangeLeavesEarlierLines) {
    NMessageList list;
    // A new list starts in French, so tests that expect English words have to clear the flag
    // first.
    EXPECT_EQ(list.GetFrenchFlag(), 1);
    list.AddMessage(2, 1, NString("a"));
    list.SetFrenchFlag(0);
    list.AddMessage(2, 2, NString("b"));
    EXPECT_EQ(Contents(list), (std::vector<Message>{{1, "## Erreur 1 : a"}, {2, "## Error 2 : b"}}));
}

TEST(NMessageListTest, RemoveDuplicatesKeepsFirstOfSameCodeAndLine) {
    NMessageList list;
    list.SetFrenchFlag(0);
    list.AddMessage(2, 5, NString("x"));
    list.AddMessage(2, 6, NString("x"));  // other code: kept
    list.AddMessage(1, 5, NString("x"));  // other type word: kept
    list.AddMessage(2, 5, NString("y"));  // other text: kept
    list.AddMessage(2, 5, NString("x"));
    list.AddMessage(2, 6, NString("x"));
    // Adding does not filter, so all six messages are in the list until this call. The last two
    // repeat the first two and go, and the order of the others stays.
    list.RemoveDuplicates();
    EXPECT_EQ(Contents(list), (std::vector<Message>{
                                  {5, "## Error 5 : x"},
                                  {6, "## Error 6 : x"},
                                  {5, "## Warning 5 : x"},
                                  {5, "## Error 5 : y"},
                              }));
}

TEST(NMessageListTest, RemoveDuplicatesOverThousandsOfMessages) {
    NMessageList list;
    const int distinct = 250;
    // Each of the 250 codes occurs 120 times with the same text. Since the first occurrence is
    // kept, code i must end up at position i.
    for (int i = 0; i < 30000; ++i) list.AddMessage(1, i % distinct, NString("same text"));
    list.RemoveDuplicates();
    ASSERT_EQ(list.GetCount(), distinct);
    for (int i = 0; i < distinct; ++i) EXPECT_EQ(list.GetAt(i)->code, i);
}

TEST(NMessageListTest, RemoveCodeAndHasCode) {
    NMessageList list;
    // Code 3 stands at the start, in the middle and at the end, so removal is tried at both ends
    // and between kept messages.
    for (int code : {3, 4, 3, 5, 3}) list.AddMessage(2, code, NString("m"));
    EXPECT_TRUE(list.HasCode(3));
    EXPECT_FALSE(list.HasCode(6));
    list.RemoveCode(3);
    EXPECT_FALSE(list.HasCode(3));
    EXPECT_EQ(Contents(list), (std::vector<Message>{{4, "## Erreur 4 : m"}, {5, "## Erreur 5 : m"}}));
    list.RemoveCode(4);
    // Takes away the last message, which leaves an empty list that must still answer HasCode.
    list.RemoveCode(5);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(list.HasCode(4));
}

TEST(NMessageListTest, AppendListCopiesMessagesInOrder) {
    NMessageList source;
    source.AddMessage(2, 1, NString("a"));
    source.AddMessage(1, 2, NString("b"));
    NMessageList target;
    // The target's language affects only lines it builds itself. The appended ones keep the French
    // word from the source.
    target.SetFrenchFlag(0);
    target.AddMessage(0, 9, NString("own"));

    ASSERT_TRUE(target.AppendList(source));
    // Emptying the source before the comparison shows that the target owns copies.
    source.RemoveAll();
    EXPECT_EQ(Contents(target), (std::vector<Message>{
                                    {9, "## Info 9 : own"},
                                    {1, "## Erreur 1 : a"},  // the line as it was built
                                    {2, "## Warning 2 : b"},
                                }));
    EXPECT_EQ(target.GetAt(1)->type, 2);

    // Appending a list to itself must stop at the messages present at the start: 3 become 6, and
    // the loop must not chase its own additions.
    ASSERT_TRUE(target.AppendList(target));
    EXPECT_EQ(target.GetCount(), 6);
    EXPECT_STREQ(target.GetAt(5)->line.GetText(), "## Warning 2 : b");
}

TEST(NMessageListTest, SetCountGrowsWithEmptyMessagesAndCutsTheEnd) {
    NMessageList list;
    list.AddMessage(2, 1, NString("a"));
    list.AddMessage(2, 2, NString("b"));
    // The two added places hold messages with an empty line and code 0, while those already
    // present are kept.
    ASSERT_TRUE(list.SetCount(4));
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetAt(1)->code, 2);
    EXPECT_TRUE(list.GetAt(3)->line.IsEmpty());
    EXPECT_EQ(list.GetAt(3)->code, 0);
    ASSERT_TRUE(list.SetCount(1));
    EXPECT_EQ(Contents(list), (std::vector<Message>{{1, "## Erreur 1 : a"}}));

    EXPECT_FALSE(list.SetCount(-1));
    EXPECT_FALSE(list.SetCount(NMessageList::kMaxCount + 1));
    // Neither refusal, below 0 or above the limit, may change the count.
    EXPECT_EQ(list.GetCount(), 1);
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(NMessageListTest, FullListRefusesAndSaysSoOnce) {
    NMessageList list;
    // Fills all but one place in a single step, so the next AddMessage takes the last place and
    // the one after that is refused.
    ASSERT_TRUE(list.SetCount(NMessageList::kMaxCount - 1));
    EXPECT_TRUE(list.AddMessage(2, 1, NString("last")));
    // The capture has to begin before the refused calls, as the notice goes to standard output.
    // Two refusals must produce one line.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(list.AddMessage(2, 2, NString("dropped")));
    EXPECT_FALSE(list.AddMessage(2, 3, NString("dropped")));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "NMessageList::AddMessage : list full, messages dropped\n");
    EXPECT_EQ(list.GetCount(), NMessageList::kMaxCount);
    EXPECT_STREQ(list.GetAt(NMessageList::kMaxCount - 1)->line.GetText(), "## Erreur 1 : last");

    NMessageList other;
    other.AddMessage(2, 4, NString("more"));
    // AppendList also reports failure when the list has no room for the other's message.
    EXPECT_FALSE(list.AppendList(other));
}

}  // namespace
