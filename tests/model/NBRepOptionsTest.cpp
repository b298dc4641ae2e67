// The option flags of the study row, the first object of a type and the
// number-of-items text as the modeller reads them.
#include <gtest/gtest.h>

#include "model/NBRepData.h"
#include "model/NOTypData.h"

namespace {

// An index counts from 0, and an upper-case X means on. Selector 5 gives the same answer as 1, so
// a non-zero selector reads the second text. That text has 13 characters: index 6 is its last X
// and index 12 its last character. Index -1 and index 20, one past the first text, answer false.
TEST(Options, FlagsOfBothOptionTextsOnlyRead) {
    NBRepData model;
    ASSERT_FALSE(model.InitNewFile());
    // A new file holds "XXxxxxxxxxXxxxxxxxxx" and "XXXXXXXxxxxx".
    struct Case {
        int selector;
        int index;
        bool on;
    };
    const Case cases[] = {{0, 0, true}, {0, 2, false}, {0, 10, true}, {0, 19, false}, {0, 20, false},
                          {0, -1, false}, {1, 6, true}, {1, 7, false}, {5, 6, true}, {1, 12, false}};
    for (const Case& c : cases) EXPECT_EQ(model.GetOptionFlag(c.selector, c.index), c.on) << c.selector << c.index;

    model.SetOptionFlag(0, 2, true);
    model.SetOptionFlag(1, 0, false);
    EXPECT_TRUE(model.GetOptionFlag(0, 2));
    EXPECT_FALSE(model.GetOptionFlag(1, 0));
    // The change has to reach the table cell itself, with the other 19 characters left as they
    // were.
    EXPECT_STREQ(model.GetTable().GetCell(2, 10).GetText(), "XXXxxxxxxxXxxxxxxxxx");
    EXPECT_FALSE(NBRepData().GetOptionFlag(0, 0));
}

TEST(Options, FirstObjectOfAType) {
    NBRepData model;
    EXPECT_EQ(model.FindFirstOfType(NString("BUI")), nullptr);
    ASSERT_FALSE(model.InitNewFile());
    NOTypData* building = model.FindFirstOfType(NString("BUI"));
    ASSERT_NE(building, nullptr);
    EXPECT_STREQ(building->GetName().GetText(), "Building");
    EXPECT_EQ(model.FindFirstOfType(NString("BMT")), model.GetEntityByCode(kListObjects, NString("BMT"), 1).GetEntity());
    EXPECT_EQ(model.FindFirstOfType(NString("XYZ")), nullptr);
}

TEST(Options, DimensionTextDropsTheNoBreakSpace) {
    NOTypData wall(nullptr, NString("WAL"), 1);
    // The literal is split after \xA0 because a hex escape takes in all the hex digits that
    // follow, so "\xA03" would be one escape.
    const char* const cases[][2] = {{"3", "3"}, {"\xA0" "3", "3"}, {"12\xA0", "12"}, {"", ""}};
    for (const auto& c : cases) {
        wall.SetObjectText3(NString(c[0]));
        EXPECT_STREQ(wall.ParseDimensionText().GetText(), c[1]) << c[0];
    }
}

TEST(Options, SurfaceMeasureTakesTheAreaArguments) {
    NOTypData window(nullptr, NString("WND"), 1);
    window.SetText(4, NString("2"));
    window.SetText(5, NString("1"));
    window.SetObjectText9(NString("80"));
    // Texts 4 and 5 give 2 x 1 = 2. The 80 in object text 9 counts as a percentage when the first
    // argument is 1: 2 x 0.8 = 1.6.
    EXPECT_FLOAT_EQ(window.CheckSurface(), 2.0f);
    EXPECT_FLOAT_EQ(window.CheckSurface(0, nullptr, nullptr), 2.0f);
    EXPECT_FLOAT_EQ(window.CheckSurface(1, nullptr, nullptr), 1.6f);
    window.SetText(4, NString("0"));
    int error = 0;
    NString message;
    window.CheckSurface(0, &error, &message);
    EXPECT_EQ(error, NOTypData::kErrorSmallSurface);
}

}  // namespace
