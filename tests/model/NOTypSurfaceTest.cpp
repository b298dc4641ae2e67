// The measure the converters report for an object: a wall's area by its
// multiplicity, a window's whole area, a volume's volume.
#include "model/NOTypData.h"

#include <gtest/gtest.h>

namespace {

TEST(NOTypSurface, MeasureByClass) {
    const struct {
        const char* type;
        const char* width;
        const char* height;
        const char* depth;
        const char* multiplicity;
        const char* glazed;
        float measure;
    } cases[] = {
        {"WAL", "4", "2.5", "0.3", "1", "", 10.0f},
        {"WAL", "4", "2.5", "0.3", "3", "", 30.0f},   // three identical walls
        {"WND", "1.5", "1.2", "0", "1", "80", 1.8f},  // frame included
        {"VIN", "5", "4", "2.5", "1", "", 50.0f},
        {"ZON", "5", "4", "2.5", "1", "", 1.0f},
        {"WAL", "0", "2.5", "0.3", "1", "", 0.0f},  // no area reported, no failure
    };
    for (const auto& c : cases) {
        NOTypData object(nullptr, NString(c.type), 1);
        object.SetText(4, NString(c.width));
        object.SetText(5, NString(c.height));
        object.SetText(6, NString(c.depth));
        object.SetObjectText3(NString(c.multiplicity));
        object.SetObjectText(9, NString(c.glazed));
        EXPECT_FLOAT_EQ(object.CheckSurface(), c.measure) << c.type << " " << c.width;
    }
}

}  // namespace
