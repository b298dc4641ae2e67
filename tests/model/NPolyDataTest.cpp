// Polygons and V-family records.

#include "model/NPolyData.h"

#include <gtest/gtest.h>

namespace {

TEST(NPolyDataTest, ValueListJoinsWithSemicolons) {
    NPolyData polygon;
    for (const char* value : {"1.5", "2", "3"}) polygon.AddValueText(NString(value));
    EXPECT_TRUE(polygon.GetValueText().IsEqualText("1.5;2;3"));
}

TEST(NPolyDataTest, KeysSelectTheirFamilies) {
    NPolyData polygon;
    NVxData vx;
    EXPECT_TRUE(polygon.GetKey().IsEqualText("PPOSTD"));
    EXPECT_TRUE(vx.GetKey().IsEqualText("VVXSTD"));
    EXPECT_EQ(polygon.GetListIndex(), 4);
    EXPECT_EQ(vx.GetListIndex(), 5);
    EXPECT_TRUE(polygon.IsPoly());
    // The polygon refuses "ZON": the setter returns false and leaves the old text "u", so the key
    // has to read the same as before the call.
    EXPECT_FALSE(polygon.SetSubSubClass(NString("ZON")));
    EXPECT_TRUE(polygon.GetSubSubClass().IsEqualText("u"));
    EXPECT_TRUE(polygon.GetKey().IsEqualText("PPOSTD"));

    vx.SetTexts(NString("a"), NString("b"), NString("c"));
    EXPECT_TRUE(vx.GetText(3).IsEqualText("c"));
    // Texts count from 1 here, so the three values fill positions 1 to 3 and position 4 reads as
    // empty.
    EXPECT_TRUE(vx.GetText(4).IsEmpty());
}

}  // namespace
