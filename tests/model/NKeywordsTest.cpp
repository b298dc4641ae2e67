// The keyword table and the two shared entity references.

#include "model/NKeywords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Expands the keyword table into pairs of constant and text, checks each constant against its
// text, then pins exact comparison and the two shared entity references. The array is generated
// from the table, so a new row is tested without touching the loop.
struct Keyword {
    const NString* constant;
    const char* text;
};

#define DORVEX_KEYWORD_ENTRY(name, text) {&name, text},
const Keyword kKeywords[] = {DORVEX_KEYWORD_TABLE(DORVEX_KEYWORD_ENTRY)};
#undef DORVEX_KEYWORD_ENTRY

TEST(NKeywordsTest, EveryTextIsDefinedOnceWithItsExactCharacters) {
    std::set<std::string> texts;
    for (const Keyword& k : kKeywords) {
        EXPECT_TRUE(k.constant->IsEqualText(k.text)) << k.text;
        for (const char* c = k.text; *c; ++c)
            EXPECT_TRUE((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_') << k.text;
        EXPECT_TRUE(texts.insert(k.text).second) << k.text << " is defined twice";
    }
    // A new or removed table row means changing 187 here as well; a repeated text also makes the
    // set too small.
    EXPECT_EQ(texts.size(), 187u);
}

TEST(NKeywordsTest, ComparisonIsExactAndCaseSensitive) {
    struct Case {
        const char* text;
        bool matches;
    };
    // "ADD " and "AD" are one character longer and shorter than the keyword, so neither a trimmed
    // nor a prefix comparison would pass.
    const Case cases[] = {{"ADD", true}, {"add", false}, {"ADD ", false}, {"AD", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(NS_ADD.IsEqual(NString(c.text)), c.matches) << '"' << c.text << '"';
}

TEST(NKeywordsTest, OrderDesignatorsKeepTheirOwnNames) {
    EXPECT_TRUE(NS_CMD_INDX.IsEqualText("IDX"));
    EXPECT_TRUE(NS_CMD_CONX.IsEqualText("CNX"));
}

TEST(NKeywordsTest, EmptyReferenceNeedsNumberAndPointerTogether) {
    EXPECT_EQ(NS_EMPTY_REF.GetNumber(), -1);
    EXPECT_EQ(NS_EMPTY_REF.GetEntity(), nullptr);
    EXPECT_EQ(NS_ZERO_REF.GetNumber(), 0);
    EXPECT_EQ(NS_ZERO_REF.GetEntity(), nullptr);

    NEntityData entity;
    // A look-up that answers number -1 with an entity has found something.
    EXPECT_FALSE(NEntityRef(-1, &entity).IsEqual(NS_EMPTY_REF));
    // Both references have a null entity, so the numbers 0 and -1 alone tell them apart.
    EXPECT_FALSE(NS_ZERO_REF.IsEqual(NS_EMPTY_REF));
    EXPECT_TRUE(NEntityRef().IsEqual(NS_EMPTY_REF));
}

}  // namespace
