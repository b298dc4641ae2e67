// The list's text store: texts rewritten longer, shorter and empty keep their own cell, also
// once the characters the rewrites left unused are dropped.
#include "modeller/shell/NListCtrlTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string RowOf(const NListCtrlTexts& texts, size_t row, size_t columns) {
    std::string out;
    for (size_t c = 0; c < columns; ++c) out += std::string(texts.Get(row, c).GetText()) + "|";
    return out;
}

TEST(ListCtrlTexts, RewrittenTextsKeepTheirCells) {
    NListCtrlTexts texts(3);
    for (int r = 0; r < 3; ++r) texts.InsertRow(0);
    struct Case {
        size_t row;
        size_t column;
        const char* text;
    };
    const Case writes[] = {
        {0, 0, "first"}, {0, 1, "a text longer than the inline size"}, {1, 2, "x"},
        {0, 1, "shorter"},            // in place
        {1, 2, "grows out of place"}, // moves to the end
        {0, 0, ""},                   // emptied
        {2, 0, "B\xE9ton"},
    };
    for (const Case& w : writes) texts.Set(w.row, w.column, NString(w.text));
    EXPECT_EQ(RowOf(texts, 0, 4), "|shorter|||");
    EXPECT_EQ(RowOf(texts, 1, 4), "||grows out of place||");
    EXPECT_EQ(RowOf(texts, 2, 4), "B\xE9ton||||");
    EXPECT_EQ(RowOf(texts, 5, 1), "|") << "no such row";
}

TEST(ListCtrlTexts, ManyRewritesDropTheUnusedCharacters) {
    // Each pass writes every cell longer than before, leaving the old texts unused: the
    // store compacts itself on the way, every cell keeping its latest text.
    NListCtrlTexts texts(2);
    constexpr size_t kRows = 50;
    for (size_t r = 0; r < kRows; ++r) texts.InsertRow(r);
    std::string grown;
    for (int pass = 0; pass < 40; ++pass) {
        grown += "ab";
        for (size_t r = 0; r < kRows; ++r)
            for (size_t c = 0; c < 2; ++c)
                texts.Set(r, c, NString((std::to_string(r) + ":" + std::to_string(c) + grown).c_str()));
    }
    for (size_t r = 0; r < kRows; ++r)
        EXPECT_EQ(RowOf(texts, r, 2), std::to_string(r) + ":0" + grown + "|" + std::to_string(r) + ":1" + grown + "|");
    texts.InsertColumn(1);
    texts.Widen(4);
    EXPECT_EQ(texts.GetStride(), 4u);
    EXPECT_EQ(RowOf(texts, 7, 4), "7:0" + grown + "||7:1" + grown + "||");
}

}  // namespace
