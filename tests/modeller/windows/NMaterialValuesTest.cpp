// Derived material values: single precision and "---" for a text that is not a number.
#include "modeller/windows/NMaterialValues.h"

#include <gtest/gtest.h>

namespace {

TEST(MaterialDerivedTexts, DiffusivityAndEffusivity) {
    const struct {
        const char* conductivity;
        const char* density;
        const char* capacity;
        const char* diffusivity;
        const char* effusivity;
    } cases[] = {
        {"1.75", "2000", "1000", "0.88", "1871"},  // 0.875 in single precision
        {"0.04", "30", "1400", "0.95", "41"},
        {"1.75", "abc", "1000", "---", "---"},
        {"1.75", "2000", "", "---", "---"},
        {"TABLE", "2000", "1000", "---", "---"},
        {"1.75", "20x", "1000", "---", "---"},
        {"1", "0", "0", "9999999827968.00", "0"},  // the guard keeps it finite, in single precision
    };
    for (const auto& c : cases) {
        const NMaterialDerivedTexts t = ComputeMaterialDerivedTexts(c.conductivity, c.density, c.capacity);
        EXPECT_STREQ(t.diffusivity.GetText(), c.diffusivity) << c.conductivity << " " << c.density;
        EXPECT_STREQ(t.effusivity.GetText(), c.effusivity) << c.conductivity << " " << c.density;
    }
}

}  // namespace
