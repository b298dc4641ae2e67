// The first item of a coded series, as the export names an imposed temperature
// by it: the value the series holds, for every kind of series.
#include "base/NCodedString.h"

#include <gtest/gtest.h>

namespace {

TEST(NCodedStringItemName, FirstValueAsWritten) {
    const struct {
        const char* code;
        const char* item;
    } cases[] = {
        {"*000310SRLnn0H12D001X12", "12"},               // one value for the whole series
        {"2*000310SRLnn0H12D001X6", "12"},               // the multiplier applied
        {"*000000LRLnn0H12D001First;Second;", "First"},  // a list of texts
        {"*009310FRL020H12D001/opt/weather.wth", ""},    // a function has no items
        {"", ""},
        {"*000310SRL", ""},  // shorter than its letter part
    };
    for (const auto& c : cases) {
        NCodedString coded;
        coded.SetCodeText(NString(c.code));
        EXPECT_STREQ(coded.GetItemName().GetText(), c.item) << c.code;
        EXPECT_STREQ(coded.GetCodeText().GetText(), c.code) << c.code;
        EXPECT_EQ(coded.GetErrorCode(), 0) << c.code;
    }

    // A series of 24 values written by the class itself.
    NCodedString series;
    series.SetCodeText(NString("*000310SRLnn0H12D001"));
    ASSERT_EQ(series.SetAllValues(NString("-3.5")), 0);
    EXPECT_STREQ(series.GetItemName().GetText(), "-3.5");
}

}  // namespace
