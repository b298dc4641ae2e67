// Diffusivity and effusivity texts of a material.

#include "modeller/windows/NMaterialValues.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Parses the three texts as floats and formats the two values computed from them; one unusable
// text turns both results into dashes.
constexpr const char* kNotANumber = "---";

// The whole text, blanks around it aside, must be one real.
bool ReadReal(const NString& text, float& value) {
    const char* s = text.GetText();
    char* end = nullptr;
    value = std::strtof(s, &end);
    // strtof leaves end at the start when it finds no number, as in an empty text.
    if (end == s) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Refuses leftovers such as the unit in "1.5 W", and also inf and nan, which strtof does read.
    return *end == '\0' && std::isfinite(value);
}

NString Formatted(const char* format, float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    return NString(buffer);
}

}  // namespace

NMaterialDerivedTexts ComputeMaterialDerivedTexts(const NString& conductivity, const NString& density,
                                                 const NString& capacity) {
    float lambda = 0;
    float rho = 0;
    float c = 0;
    if (!ReadReal(conductivity, lambda) || !ReadReal(density, rho) || !ReadReal(capacity, c)) {
        return {kNotANumber, kNotANumber};
    }
    // The added 1e-7 avoids a division by zero when density or capacity is 0. For 2, 1000 and 2000
    // the product is 2000000, which gives "1.00" here and "63246" for the effusivity.
    const float diffusivity = lambda / (rho * c + 1e-7f) * 1000000.0f;
    const float effusivity = std::sqrt(std::fabs(rho * c * lambda) + 1e-7f);
    return {Formatted("%.2f", diffusivity), Formatted("%.0f", effusivity)};
}
