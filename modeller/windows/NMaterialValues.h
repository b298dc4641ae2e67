// The derived values that the material dialogs show beside a material's conductivity,
// density and heat capacity: the diffusivity and the effusivity, in single precision.
#pragma once

#include "base/NString.h"

struct NMaterialDerivedTexts {
    NString diffusivity;
    NString effusivity;
};

// "%.2f" of conductivity / (density x capacity + 1e-7) x 1e6 and "%.0f" of
// sqrt(|density x capacity x conductivity| + 1e-7); both "---" when a text is not a number.
NMaterialDerivedTexts ComputeMaterialDerivedTexts(const NString& conductivity, const NString& density,
                                                 const NString& capacity);
