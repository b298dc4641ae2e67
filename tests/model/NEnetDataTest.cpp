// Network elements, and the element rows the model writes from values.

#include "model/NEnetData.h"

#include <gtest/gtest.h>

#include "model/NBRepData.h"
#include "model/NMateData.h"

namespace {

// Checks network elements on their own and the table rows a model writes from them. The first
// tests build an element from a three-letter code, let SetSubSubClass settle its key, and then try
// ends, kind, copying and the node test. The later tests share a fixture with a fresh model per
// test: they call AddEnetRow, find the row again by the number it returned and compare its cells
// with expected texts. The last one binds a material to an element through the model's material
// ring.
TEST(NEnetDataTest, DefaultTextsDependOnTheCode) {
    const char* mask[9] = {"0.1", "0.1", "0", "0.2", "0", "0", "0", "180", "0"};
    const char* other[9] = {"0", "0", "0", "1", "1", "1", "0", "90", "0"};
    NEnetData m(NString("MSK"));
    NEnetData s(NString("SWR"));
    // Value texts are numbered from 1 and the arrays from 0, hence i - 1.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_TRUE(m.GetText(i).IsEqualText(mask[i - 1])) << i;
        EXPECT_TRUE(s.GetText(i).IsEqualText(other[i - 1])) << i;
    }
    // Typing waits for SetSubSubClass.
    EXPECT_TRUE(m.GetKey().IsEqualText("UUNUND"));
    EXPECT_TRUE(m.GetSubSubClass().IsEqualText("d_none"));
    EXPECT_EQ(m.GetKind(), NEnetData::kKindUnset);
}

// Known codes get a class between the family letter E and the code: SWR becomes E + CN + SWR, a
// connection, and FIC becomes E + ND + FIC, a node.
TEST(NEnetDataTest, SetSubSubClassChoosesNodeOrConnection) {
    struct Case {
        const char* code;
        const char* key;
        const char* subSubClass;
    };
    const Case cases[] = {
        {"SWR", "ECNSWR", "mrv_enet_conx"},
        {"WID", "ECNWID", "mrv_enet_conx"},
        {"FIC", "ENDFIC", "mrv_enet_node_s"},
        {"REA", "ENDREA", "mrv_enet_node_s"},
        // Unknown codes follow the family letter directly.
        {"CNV", "ECNV", "d_none"},
        {"XYZ", "EXYZ", "d_none"},
    };
    for (const Case& c : cases) {
        NEnetData e(NString(c.code));
        // The result is false for the known and the unknown codes here alike, so it does not tell
        // whether a code was recognised.
        EXPECT_FALSE(e.SetSubSubClass(NString(c.code)));
        EXPECT_TRUE(e.GetKey().IsEqualText(c.key)) << c.code << " -> " << e.GetKey().GetText();
        EXPECT_TRUE(e.GetSubSubClass().IsEqualText(c.subSubClass)) << c.code;
    }
}

TEST(NEnetDataTest, EndsAndKindLetters) {
    NEnetData e(NString("THM"));
    NEntityData a;
    NEntityData b;
    a.SetNumber(5);
    b.SetNumber(6);
    e.SetEnd(NString("FT1"), &a);
    e.SetEnd(NString("FT2"), &b);
    EXPECT_EQ(e.GetFirstEnd(), &a);
    EXPECT_EQ(e.GetFirstEndNumber(), 5);
    EXPECT_EQ(e.GetSecondEnd(), &b);
    EXPECT_EQ(e.GetSecondEndNumber(), 6);
    EXPECT_EQ(e.GetEnd(1), &b);
    EXPECT_EQ(e.GetEnd(0), &a);
    // Index 2 gives the first end, like index 0: an index past the two ends does not yield null.
    EXPECT_EQ(e.GetEnd(2), &a);
    // The base's accessors reach the element's ends.
    NEntityData* base = &e;
    EXPECT_EQ(base->GetSecondEnd(), &b);
    // XXX is neither FT1 nor FT2, yet it is the second end that gets replaced. Setting null also
    // resets the stored number to -1.
    e.SetEnd(NString("XXX"), nullptr);
    EXPECT_EQ(e.GetSecondEnd(), nullptr);
    EXPECT_EQ(e.GetSecondEndNumber(), -1);

    struct Kind {
        const char* text;
        int kind;
        const char* letter;
    };
    // Only the first character counts, and its case matters: Fx is read as F, while f and the
    // empty text both fall to kind 2 with letter x.
    const Kind kinds[] = {{"F", 1, "F"}, {"Fx", 1, "F"}, {"R", 0, "R"},
                          {"x", 2, "x"}, {"", 2, "x"},   {"f", 2, "x"}};
    for (const Kind& k : kinds) {
        e.SetKindFromText(NString(k.text));
        EXPECT_EQ(e.GetKind(), k.kind) << k.text;
        EXPECT_TRUE(e.GetKindLetter().IsEqualText(k.letter)) << k.text;
    }
}

TEST(NEnetDataTest, AssignCopiesValuesAndDropsTheOwnerHandle) {
    NEnetData source(NString("MSK"));
    source.SetSubSubClass(NString("MSK"));
    source.SetName(NString("layer"));
    source.SetOwnerHandle(151);
    // Both handles hold 151, so the copy's 151 and -1 below show that only the owner handle is
    // dropped.
    source.SetHandle(151);
    source.SetKind(1);
    source.SetText(3, NString("0.013"));
    source.SetNextNumber(11);
    source.SetRowValue14(12);
    source.SetRowValue15(13);
    source.SetLinkNumber(14);
    NEntityData end;
    end.SetNumber(40);
    source.SetFirstEnd(&end);

    // The target starts from another code, so the ECNMSK expected after Assign can only have come
    // from the source.
    NEnetData copy(NString("REA"));
    copy.Assign(source);
    EXPECT_TRUE(copy.GetKey().IsEqualText("ECNMSK"));
    EXPECT_TRUE(copy.GetName().IsEqualText("layer"));
    EXPECT_EQ(copy.GetHandle(), 151);
    EXPECT_EQ(copy.GetOwnerHandle(), -1);
    EXPECT_EQ(copy.GetKind(), 1);
    EXPECT_TRUE(copy.GetText(3).IsEqualText("0.013"));
    EXPECT_TRUE(copy.GetText(8).IsEqualText("180"));
    EXPECT_EQ(copy.GetNextNumber(), 11);
    EXPECT_EQ(copy.GetRowValue14(), 12);
    EXPECT_EQ(copy.GetRowValue15(), 13);
    EXPECT_EQ(copy.GetLinkNumber(), 14);
    EXPECT_EQ(copy.GetFirstEnd(), &end);
    EXPECT_EQ(copy.GetFirstEndNumber(), 40);

    // Assigning an element to itself must change nothing. Run as an ordinary copy, it would reset
    // the owner handle to -1.
    source.Assign(source);
    EXPECT_EQ(source.GetOwnerHandle(), 151);
}

// Two conditions have to hold: the element is a node and its kind is not 1. REA with kind 1 fails
// the second, THM with kind 0 fails the first.
TEST(NEnetDataTest, IsNodeNotKind1) {
    NEnetData node(NString("REA"));
    node.SetSubSubClass(NString("REA"));
    node.SetKind(0);
    EXPECT_TRUE(node.IsNodeNotKind1());
    node.SetKind(1);
    EXPECT_FALSE(node.IsNodeNotKind1());
    NEnetData link(NString("THM"));
    link.SetSubSubClass(NString("THM"));
    link.SetKind(0);
    EXPECT_FALSE(link.IsNodeNotKind1());
}

// ---- element rows -----------------------------------------------------------------

class AddEnetRowTest : public ::testing::Test {
protected:
    const NString& Cell(int row, int column) { return m_model.GetTable().GetCell(row, column); }

    NBRepData m_model;
};

TEST_F(AddEnetRowTest, WritesOneElementRowAndKeepsNoEntity) {
    m_model.GetTable().SetLastNumber(40);
    // Taken before the call, so an equal count afterwards means that no element made while writing
    // the row is still alive.
    const int live = g_NEnetDataCount;
    const int number = m_model.AddEnetRow(151, 38, nullptr, NString("ND"), NString("FIC"), 5, 6);
    EXPECT_EQ(number, 41);
    EXPECT_EQ(m_model.GetTable().GetLastNumber(), 41);
    EXPECT_EQ(g_NEnetDataCount, live);
    EXPECT_EQ(m_model.GetRing(kListElements), nullptr);

    const int row = m_model.GetTable().FindRowByNumber(41, -1);
    ASSERT_GE(row, 0);
    // Column 1 holds the new number 41, column 10 the argument 38, and columns 11 and 16 the end
    // numbers 5 and 6. The nine value texts fill columns 18 to 26, with text 8 ahead of text 7,
    // which puts the 90 in column 24.
    const char* expected[] = {"ENDFIC", "41", "151", "-1", "u", "-1", "-1", "x", "",
                              "F",      "38", "5",   "u",  "u", "-1", "-1", "6", "u",
                              "0",      "0",  "0",   "1",  "1", "1",  "90", "0", "0"};
    for (int column = 0; column < 27; ++column)
        EXPECT_TRUE(Cell(row, column).IsEqualText(expected[column]))
            << "cell " << column << ": " << Cell(row, column).GetText();
}

TEST_F(AddEnetRowTest, KindFollowsClassTextAndCode) {
    struct Case {
        const char* classText;
        const char* code;
        const char* letter;
    };
    // The letter F needs both the class text ND and the code FIC; changing either one gives R.
    const Case cases[] = {{"ND", "FIC", "F"}, {"CN", "FIC", "R"}, {"ND", "REA", "R"}, {"CN", "THM", "R"}};
    for (const Case& c : cases) {
        const int number =
            m_model.AddEnetRow(151, -1, nullptr, NString(c.classText), NString(c.code), -1, -1);
        const int row = m_model.GetTable().FindRowByNumber(number, -1);
        ASSERT_GE(row, 0);
        EXPECT_TRUE(Cell(row, 9).IsEqualText(c.letter)) << c.classText << " " << c.code;
    }
}

TEST_F(AddEnetRowTest, TemplateGivesValueTextsInTheirColumns) {
    NEnetData templ(NString("MSK"));
    templ.SetName(NString("glazing"));
    // Text i holds ten times i, so each cell tells which text it came from: 80 ahead of 70 shows
    // texts 8 and 7 trading places.
    for (int i = 1; i <= 9; ++i) templ.SetText(i, NString(10 * i));
    templ.SetRowValue14(77);
    const int number = m_model.AddEnetRow(151, -1, &templ, NString("CN"), NString("MAS"), 0, 0);
    const int row = m_model.GetTable().FindRowByNumber(number, -1);
    ASSERT_GE(row, 0);
    // The template was built as MSK, but the key follows the class text and code passed in the
    // call.
    EXPECT_TRUE(Cell(row, 0).IsEqualText("ECNMAS"));
    EXPECT_TRUE(Cell(row, 8).IsEqualText("glazing"));
    EXPECT_TRUE(Cell(row, 11).IsEqualText("0"));
    EXPECT_TRUE(Cell(row, 14).IsEqualText("77"));
    const char* texts[] = {"10", "20", "30", "40", "50", "60", "80", "70", "90"};
    for (int column = 18; column <= 26; ++column)
        EXPECT_TRUE(Cell(row, column).IsEqualText(texts[column - 18])) << column;
}

TEST_F(AddEnetRowTest, NoRowOnceNumbersRunOut) {
    // With the last number already at the maximum there is none left to give, so the call must
    // return -1 before it adds a row.
    m_model.GetTable().SetLastNumber(NDvxFData::kMaxNumber);
    EXPECT_EQ(m_model.AddEnetRow(151, -1, nullptr, NString("ND"), NString("FIC"), -1, -1), -1);
    EXPECT_EQ(m_model.GetTable().GetRowCount(), 0);
}

TEST_F(AddEnetRowTest, SetLayerMaterialBindsByNumber) {
    auto* material = new NMateData(NString("GAS"), 12);
    m_model.SetRing(kListMaterials, material);

    NEnetData layer(NString("FIC"));
    m_model.SetLayerMaterial(&layer, 12);
    EXPECT_EQ(layer.GetFirstEnd(), material);
    EXPECT_EQ(layer.GetFirstEndNumber(), 12);

    // No material has number 13. A failed lookup clears the earlier binding to 12 instead of
    // keeping it.
    m_model.SetLayerMaterial(&layer, 13);
    EXPECT_EQ(layer.GetFirstEnd(), nullptr);
    EXPECT_EQ(layer.GetFirstEndNumber(), -1);
    // A null layer has to be accepted; returning normally is the whole check.
    m_model.SetLayerMaterial(static_cast<NEnetData*>(nullptr), 12);
}

}  // namespace
