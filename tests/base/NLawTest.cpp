// Physical correlations: psychrometric ranges and clamps, the PMV index against the
// published comfort reference table, glazing angle factors and cavity Nusselt numbers.
#include "base/NLaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/NConstants.h"

namespace {

// Standard atmospheric pressure in pascals. The functions take their inputs by pointer, so it must
// be an object with an address rather than a literal.
constexpr float kAtmosphere = 101325.0f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The tolerance is a share of the expected value. The small constant keeps it above zero where 0
// is expected.
void ExpectRelative(double expected, double actual, double tolerance, const std::string& what) {
    EXPECT_NEAR(expected, actual, std::fabs(expected) * tolerance + 1e-12) << what;
}

// ---------------------------------------------------------------------------
// Psychrometrics

TEST(NLawPsychrometrics, SaturationPressureByRange) {
    struct Case {
        float T;
        double expected;
    };
    // From 100.5 up the result is a fixed 102000, at -60 and below it is 0. NaN fails every
    // ordered comparison, so it needs a branch that ends in 0 instead of passing through the
    // formula.
    const Case cases[] = {
        {0.0f, 609.9994587998752},                                 // water range, lower bound
        {20.0f, 2334.5890029625884},  {-0.5f, 585.6070822638525},  // ice coefficients
        {-10.0f, 259.71303226625355}, {75.0f, 38323.6617553772},   // upper range
        {100.0f, 100655.796836797},                                // the boundary continues the upper range
        {100.5f, 102000.0},           {150.0f, 102000.0},         {-60.0f, 0.0}, {-80.0f, 0.0}, {kNaN, 0.0},
    };
    for (const Case& c : cases) {
        // The second argument must not affect the result; an odd value would show up if it did.
        const float unused = 12345.0f;
        ExpectRelative(c.expected, NLaw::GetSaturationPressure(&c.T, &unused), 1e-6,
                       "T=" + std::to_string(c.T));
    }
}

TEST(NLawPsychrometrics, HumidityRatioClampsAndSaturation) {
    struct Case {
        float phi, T, P;
        double expected;
    };
    // The first row can be followed by hand: half of 2334.59 is a vapour pressure of 1167.29, and
    // 0.622 x 1167.29 / (101325 - 1167.29) gives 0.007249. In the fifth row the vapour pressure of
    // about 50328 exceeds the total of 1000, so the result is 0 instead of a negative ratio.
    const Case cases[] = {
        {50.0f, 20.0f, kAtmosphere, 0.00724913950761485},
        {100.0f, 20.0f, kAtmosphere, 0.014669242659131793},
        {150.0f, 20.0f, kAtmosphere, 0.014669242659131793},  // as 100
        {-20.0f, 20.0f, kAtmosphere, 0.0},                   // as 0
        {50.0f, 100.0f, 1000.0f, 0.0},                       // vapour would exceed the total pressure
        {100.0f, 20.0f, 0.0f, 0.0},
    };
    for (const Case& c : cases)
        ExpectRelative(c.expected, NLaw::GetHumidityRatio(&c.phi, &c.T, &c.P), 1e-6,
                       "phi=" + std::to_string(c.phi) + " T=" + std::to_string(c.T));
}

// Going from relative humidity to the ratio and back must return the start value, both below
// freezing and above it.
TEST(NLawPsychrometrics, RelativeHumidityInvertsHumidityRatio) {
    const float temperatures[] = {-20.0f, 5.0f, 20.0f, 35.0f};
    const float humidities[] = {0.0f, 10.0f, 50.0f, 95.0f};
    for (float T : temperatures) {
        for (float phi : humidities) {
            const float w = static_cast<float>(NLaw::GetHumidityRatio(&phi, &T, &kAtmosphere));
            // The tolerance is absolute, in points of humidity, because a relative one would leave
            // almost no room at 0; it absorbs the narrowing of w to float.
            EXPECT_NEAR(phi, NLaw::GetRelativeHumidity(&w, &T, &kAtmosphere), 1e-3) << T << " " << phi;
        }
    }
}

TEST(NLawPsychrometrics, RelativeHumidityStaysWithinBounds) {
    struct Case {
        float w, T;
        double expected;
    };
    // The vapour share is w / (0.622 + w). For w = -0.01 it is negative and is raised to 0; for w
    // = -1 it is -1 / -0.378 = 2.65, positive again, and is limited to 100. At -60 and -80 the
    // saturation pressure is 0, so the function must return 0 and not divide by it.
    const Case cases[] = {
        {0.5f, 20.0f, 100.0f},                             // far beyond saturation
        {-0.01f, 20.0f, 0.0f},    {-1.0f, 20.0f, 100.0f},  // below -0.622 both factors are negative
        {0.0f, -80.0f, 0.0f},                              // no vapour capacity: no humidity
        {0.001f, -80.0f, 0.0f},    {0.001f, -60.0f, 0.0f},
        {kNaN, 20.0f, 0.0f},
    };
    // Exact equality is right here, as each row ends on one of the bounds, 0 or 100.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, NLaw::GetRelativeHumidity(&c.w, &c.T, &kAtmosphere)) << c.w << " " << c.T;
}

TEST(NLawPsychrometrics, VapourPressureIsTheSaturationShare) {
    const float T = 20.0f;
    const float phi = 50.0f;
    const float w = static_cast<float>(NLaw::GetHumidityRatio(&phi, &T, &kAtmosphere));
    // At 50 % the vapour pressure is half the saturation pressure at 20 degrees, about 1167.3 Pa.
    EXPECT_NEAR(2334.5890029625884 * 0.5, NLaw::GetVapourPressure(&T, &kAtmosphere, &w), 0.01);
}

// ---------------------------------------------------------------------------
// Comfort

TEST(NLawComfort, PmvMatchesPublishedReferenceConditions) {
    // ta, tr, va, relative humidity, met, clo and the reference vote of the comfort standard.
    struct Case {
        float ta, tr, va, phi, M, Icl;
        double expected;
    };
    // The last row differs from the first only in activity, 1.6 instead of 1.2 met, which moves
    // the vote from -0.75 to 0.05.
    const Case cases[] = {
        {22.0f, 22.0f, 0.1f, 60.0f, 1.2f, 0.5f, -0.75}, {27.0f, 27.0f, 0.1f, 60.0f, 1.2f, 0.5f, 0.77},
        {23.5f, 25.5f, 0.3f, 60.0f, 1.2f, 0.5f, -0.55}, {19.0f, 19.0f, 0.1f, 40.0f, 1.2f, 1.0f, -0.60},
        {22.0f, 22.0f, 0.1f, 60.0f, 1.6f, 0.5f, 0.05},
    };
    for (const Case& c : cases) {
        // GetPMV takes the humidity ratio, not the relative humidity of the table, so it is
        // converted at the same air temperature and pressure.
        const float w = static_cast<float>(NLaw::GetHumidityRatio(&c.phi, &c.ta, &kAtmosphere));
        // The reference votes are given to two decimals, so 0.03 allows for their rounding and
        // small differences between calculations.
        EXPECT_NEAR(c.expected, NLaw::GetPMV(&c.M, &c.ta, &c.va, &c.tr, &w, &c.Icl, &kAtmosphere), 0.03)
            << c.ta << " " << c.tr << " " << c.va << " " << c.M << " " << c.Icl;
    }
    // The same first point to the precision of the correlation's own constants.
    const Case& c = cases[0];
    const float w = static_cast<float>(NLaw::GetHumidityRatio(&c.phi, &c.ta, &kAtmosphere));
    EXPECT_NEAR(-0.7545404166885773, NLaw::GetPMV(&c.M, &c.ta, &c.va, &c.tr, &w, &c.Icl, &kAtmosphere), 1e-4);
}

// Checks the solver without stored results: the equation it solves must change sign close to the
// temperature it returns.
TEST(NLawComfort, ClothingTemperatureBracketsTheRoot) {
    struct Case {
        float M, ta, va, tr, Icl;
    };
    const Case cases[] = {
        {1.2f, 22.0f, 0.1f, 22.0f, 0.5f},
        {1.0f, 30.0f, 0.5f, 35.0f, 0.3f},
        {3.0f, -10.0f, 2.0f, -15.0f, 2.0f},
    };
    for (const Case& c : cases) {
        // The clothing area factor has two branches that meet at 0.5, where both give 1.1. The
        // rows use both: 0.3 gives 1.06 and 2.0 gives 1.25.
        const float fcl = c.Icl <= 0.5f ? 1.0f + 0.2f * c.Icl : 1.05f + 0.1f * c.Icl;
        float tcl = 0.0f;
        float hc = 0.0f;
        NLaw::GetClothingTemperature(&c.M, &c.ta, &c.va, &c.tr, &c.Icl, &fcl, &tcl, &hc);

        // The radiant term needs the absolute temperature to the fourth power, hence the shift
        // from Celsius to kelvin first.
        const float tr4 = std::pow(c.tr + 273.15f, 4.0f);
        // The difference between a trial temperature and the one the equation returns for it is
        // zero at the solution. The coefficient h is worked out again for each trial, as the
        // larger of the forced and the natural convection value.
        const auto residual = [&](float T) {
            const float h = std::fmax(12.1f * std::sqrt(c.va), 2.38f * std::pow(std::fabs(T - c.ta), 0.25f));
            return T - NLaw::EvaluateClothingTemperature(&c.M, &c.ta, &c.tr, &tr4, &c.Icl, &fcl, &T, &h);
        };
        // Negative just below and positive just above means that the root lies within 0.05 degrees
        // of tcl.
        EXPECT_LT(residual(tcl - 0.05f), 0.0) << c.ta;
        EXPECT_GT(residual(tcl + 0.05f), 0.0) << c.ta;
        // The forced convection part is the lower limit of hc: at 0.1 m/s it is 12.1 x 0.316 =
        // 3.83. The small margin covers float rounding.
        EXPECT_GE(hc, 12.1f * std::sqrt(c.va) - 1e-4f);
    }
}

TEST(NLawComfort, ClothingTemperatureEndsOnUnusableInput) {
    const float M = 1.2f, ta = 22.0f, tr = 22.0f, Icl = 0.5f, fcl = 1.1f;
    // NaN and the root of -1 both spoil the convection coefficient, and 1e30 makes it enormous.
    // The search must still end, with a finite result within 100 degrees of zero.
    const float speeds[] = {kNaN, -1.0f, 1e30f};
    for (float va : speeds) {
        float tcl = 0.0f;
        float hc = 0.0f;
        NLaw::GetClothingTemperature(&M, &ta, &va, &tr, &Icl, &fcl, &tcl, &hc);
        EXPECT_TRUE(std::isfinite(tcl)) << va;
        EXPECT_LE(std::fabs(tcl), 100.0f) << va;
    }
}

// ---------------------------------------------------------------------------
// Glazing

TEST(NLawGlazing, AngleFactorsInterpolateInTheCosine) {
    // These two angles serve to build a cosine midway between two table points.
    const float cos80 = std::cos(80.0f * DEG_TO_RAD);
    const float cos85 = std::cos(85.0f * DEG_TO_RAD);
    struct Case {
        float cosine;
        double transmittance, absorptance;
    };
    // The fifth row tells interpolation in the cosine from interpolation in the angle: halfway
    // between the two cosines, the transmittance factor must be the plain mean, (0.52355 +
    // 0.31612) / 2 = 0.41984. Any negative cosine means light from behind, and both factors are 0.
    const Case cases[] = {
        {1.0f, 1.0, 1.0},
        {0.0f, 0.0, 0.00001},
        {0.5f, 0.9295, 1.19794},
        {std::cos(45.0f * DEG_TO_RAD), 0.9814, 1.12377},
        {(cos80 + cos85) * 0.5f, (0.52355 + 0.31612) * 0.5, (1.22214 + 1.12318) * 0.5},
        {-1e-5f, 0.0, 0.0},
        {-1.0f, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.transmittance, NLaw::GetTransmittanceAngleFactor(&c.cosine), 2e-5) << c.cosine;
        EXPECT_NEAR(c.absorptance, NLaw::GetAbsorptanceAngleFactor(&c.cosine), 2e-5) << c.cosine;
    }
    // Above 1 the first interval goes on.
    const float beyond = 1.1f;
    // Towards a cosine of 1 the transmittance factor rises and the absorptance factor falls, both
    // to 1. Carried on to 1.1, the first must exceed 1 and the second drop below it.
    EXPECT_GT(NLaw::GetTransmittanceAngleFactor(&beyond), 1.0);
    EXPECT_LT(NLaw::GetAbsorptanceAngleFactor(&beyond), 1.0);
}

// ---------------------------------------------------------------------------
// Cavities

// Cavity widths of 2 cm and 5 cm, 40 times as high as wide.
constexpr float kNarrow = 8e-6f;
// X is the cavity width cubed, in cubic metres: 0.05 x 0.05 x 0.05 = 1.25e-4, just as 0.02 gives
// 8e-6.
constexpr float kWide = 1.25e-4f;
constexpr float kAspect = 40.0f;
// The inverse of kAspect, 1 / 40. The functions take both values, so the two constants must be
// changed together.
constexpr float kInverse = 0.025f;

// The number grows with the size of the temperature difference, whichever side is warmer; a
// negative one would break the fractional powers taken from it.
TEST(NLawCavity, RayleighNumberIgnoresTheSign) {
    const float up = 10.0f;
    const float down = -10.0f;
    ExpectRelative(7440.273337010869, NLaw::GetRayleighNumber(&up, &kNarrow), 1e-7, "up");
    ExpectRelative(7440.273337010869, NLaw::GetRayleighNumber(&down, &kNarrow), 1e-7, "down");
}

// The code selects the correlation. Codes 0, 4, 13 and -1 select none and give 1.0, which stands
// for pure conduction. Code 9 depends on the width alone, 50 x 0.05 = 2.5, so it gives the same
// value at a difference of 0.
TEST(NLawCavity, VerticalCorrelations) {
    struct Case {
        int code;
        float dT, X;
        double expected;
        // The default applies to rows that leave the last value out; only the square cavity rows
        // set it, to 1.
        float R = kInverse;
    };
    // Rayleigh numbers 7440, 23251 and 116254 reach each branch of codes 3 and 5.
    const Case cases[] = {
        {1, 10.0f, kNarrow, 1.0639604506688578},
        {1, 10.0f, kWide, 2.1153415339103687},
        {2, 10.0f, kWide, 2.646991469382281},
        {3, 10.0f, kNarrow, 1.1393743688105995},
        {3, 2.0f, kWide, 1.7973222344612052},
        {3, 10.0f, kWide, 3.288707261434538},
        {5, 10.0f, kNarrow, 1.1392900824226322},
        {5, 10.0f, kWide, 2.493142407115334},
        {6, 10.0f, kWide, 3.2596502743909417},
        {7, 10.0f, kNarrow, 1.1810955711497035},
        {7, 10.0f, kWide, 3.1458932597160936},
        {8, 10.0f, kWide, 2.553868884912305},
        {9, 10.0f, kWide, 2.4999998163817687},
        {9, 0.0f, kWide, 2.4999998163817687},  // no Rayleigh test
        {10, 10.0f, kWide, 2.3359909184194434},
        {11, 10.0f, kWide, 3.3122822623388486},
        {12, 10.0f, kWide, 2.360244135202587},
        {12, 10.0f, kNarrow, 1.0},  // 0.94 raised to 1
        {0, 10.0f, kWide, 1.0},
        {4, 10.0f, kWide, 1.0},
        {13, 10.0f, kWide, 1.0},
        {-1, 10.0f, kWide, 1.0},
        {3, 0.02f, kNarrow, 1.0},
        {9, 10.0f, 1e-6f, 1.0},  // Ra below 1708; 50 X^(1/3) = 0.5
        // A square cavity, where the terms in Ra x R lead.
        {1, 10.0f, kWide, 5.319802300053545, 1.0f},
        {3, 10.0f, kWide, 5.775727165196975, 1.0f},
        {7, 10.0f, kWide, 3.1458932597160936, 1.0f},
        {10, 10.0f, kWide, 3.946838260078423, 1.0f},
    };
    // The aspect stays at 40 in every row; the square cavity is expressed only through the inverse
    // R.
    for (const Case& c : cases)
        ExpectRelative(c.expected, NLaw::GetVerticalCavityNusselt(c.code, &c.dT, &c.X, &kAspect, &c.R), 1e-6,
                       "code " + std::to_string(c.code) + " dT " + std::to_string(c.dT));
}

TEST(NLawCavity, VerticalResultIsNeverBelowOne) {
    // A negative inverse aspect puts a negative base under fractional powers.
    const float dT = 10.0f;
    const float negative = -0.5f;
    // A fractional power of a negative base is NaN, and a comparison with NaN is false, so the
    // check fails for a NaN as well as for a value below 1.
    for (int code = 0; code <= 12; ++code)
        EXPECT_GE(NLaw::GetVerticalCavityNusselt(code, &dT, &kWide, &kAspect, &negative), 1.0) << code;
}

TEST(NLawCavity, TiltedCorrelations) {
    struct Case {
        int code;
        float tilt, dT, A;
        double expected;
    };
    // Tilt and sign of dT together decide which side is heated: 150 degrees with -10 is the same
    // cavity as 30 degrees with +10 and agrees to about seven digits. Heat from above at 0 or 180
    // degrees leaves conduction only, 1.0. At 88 and 92 degrees the result equals the vertical
    // value of code 1, 2.11534.
    const Case cases[] = {
        {1, 30.0f, 10.0f, kAspect, 2.551466443851685},  // scaled by correlation 3
        {2, 30.0f, 10.0f, kAspect, 3.19272788957432},
        {1, 10.0f, 10.0f, kAspect, 2.63471980201748},
        {3, 30.0f, 10.0f, kAspect, 3.9832428369016695},  // below the critical angle
        {3, 60.0f, 10.0f, kAspect, 3.512089595443245},
        {6, 150.0f, -10.0f, kAspect, 3.983242961177985},  // heated from above, seen as 30 degrees
        {3, 120.0f, 10.0f, kAspect, 2.9820784582358333},  // beyond 90 degrees
        {3, 45.0f, -10.0f, kAspect, 2.6183605334317788},
        {9, 30.0f, 10.0f, kAspect, 1.4311570774835407},
        {9, 120.0f, 10.0f, kAspect, 3.433332948355076},
        {3, 40.0f, 10.0f, 5.0f, 3.8686014321699393},  // critical angle 53 degrees
        {7, 40.0f, 10.0f, 5.0f, 3.8686014321699393},
        {2, 40.0f, 10.0f, 5.0f, 3.175061725749972},
        {3, 40.0f, 10.0f, 3.0f, 3.8357170541199905},     // critical angle 25 degrees
        {1, 88.0f, 10.0f, kAspect, 2.1153415339103687},  // taken as vertical
        {1, 92.0f, -10.0f, kAspect, 2.1153415339103687},
        {3, 0.0f, -10.0f, kAspect, 1.0},  // heated from above
        {3, 180.0f, 10.0f, kAspect, 1.0},
        {0, 30.0f, 10.0f, kAspect, 1.0},
        {9, 30.0f, 0.0f, kAspect, 1.0},  // Ra below 1708, also for code 9
    };
    for (const Case& c : cases) {
        // Sine and cosine are separate inputs besides the angle itself, so they must be derived
        // from the same tilt.
        const float cosine = std::cos(c.tilt * DEG_TO_RAD);
        const float sine = std::sin(c.tilt * DEG_TO_RAD);
        const float inverse = 1.0f / c.A;
        ExpectRelative(c.expected,
                       NLaw::GetCavityNusselt(c.code, &c.tilt, &cosine, &sine, &c.dT, &kWide, &c.A, &inverse),
                       1e-5, "code " + std::to_string(c.code) + " tilt " + std::to_string(c.tilt));
    }
}

TEST(NLawCavity, NegativeSineIsReportedAndTheCalculationGoesOn) {
    // The sine deliberately does not fit the tilt of 30 degrees, for which it would be 0.5.
    const float tilt = 30.0f, cosine = 0.866f, sine = -0.5f, dT = 10.0f, inverse = kInverse;
    testing::internal::CaptureStdout();
    const double nu = NLaw::GetCavityNusselt(3, &tilt, &cosine, &sine, &dT, &kWide, &kAspect, &inverse);
    // Fetching the output also ends the capture, which must happen before the second one starts,
    // as only one can be active at a time.
    EXPECT_EQ("pb NLaw::GetCavityNusselt -0.500000\n", testing::internal::GetCapturedStdout());
    EXPECT_GT(nu, 1.0);

    // A value this close to zero can come from rounding alone: the sine of pi held as a float is
    // about -8.7e-8. It must therefore pass without a message.
    const float barely = -1e-7f;
    testing::internal::CaptureStdout();
    NLaw::GetCavityNusselt(3, &tilt, &cosine, &barely, &dT, &kWide, &kAspect, &inverse);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

}  // namespace
