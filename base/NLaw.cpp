// NLaw: psychrometrics, PMV comfort, glazing angle factors and cavity Nusselt numbers.
#include "base/NLaw.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "base/NConsole.h"
#include "base/NConstants.h"

namespace {

// The correlations were fitted with single-precision constants; keeping the float value
// inside double arithmetic reproduces their results.
constexpr double F(float value) {
    // Widening is exact, so the float's rounding survives: F(0.1f) is about 0.1000000015, not 0.1.
    // Writing a plain double constant instead would shift the results slightly.
    return static_cast<double>(value);
}

constexpr double kKelvin = 273.15;
// External work fraction of the comfort equations.
constexpr double kExternalWork = 0.0;
constexpr double kHalfPi = F(HALF_PI);
constexpr double kPi = F(PI);
constexpr double kDegToRad = F(DEG_TO_RAD);
constexpr double kRadToDeg = F(RAD_TO_DEG);
constexpr double kOneThird = F(1.0f / 3.0f);
constexpr double kPrandtl = F(0.71f);

// ---------------------------------------------------------------------------
// Glazing incidence tables, linear in the cosine of the angle.

constexpr int kAngleCount = 13;
// Degrees from the glass normal, rising and unevenly spaced. The two factor tables share this
// index and are relative to normal incidence, where both are 1, so an added angle needs a value in
// each.
constexpr float kIncidenceAngles[kAngleCount] = {0, 10, 20, 30, 40, 45, 50, 60, 70, 80, 85, 89, 90};
constexpr float kTransmittanceFactors[kAngleCount] = {1.0f,     0.99961f, 0.99812f, 0.99484f, 0.98777f,
                                                      0.9814f,  0.97148f, 0.9295f,  0.81238f, 0.52355f,
                                                      0.31612f, 0.08572f, 0.0f};
constexpr float kAbsorptanceFactors[kAngleCount] = {1.0f,     1.01283f, 1.0249f,  1.05537f, 1.09779f,
                                                    1.12377f, 1.1485f,  1.19794f, 1.2206f,  1.22214f,
                                                    1.12318f, 0.5963f,  0.00001f};

// The cosines fall from 1 to 0 as the index rises, so each inverse step is negative; the
// interpolation's numerator has the same sign, and the two cancel.
struct AngleTable {
    float cosine[kAngleCount];
    float inverseStep[kAngleCount - 1];
};

const AngleTable& GetAngleTable() {
    // Built once, on the first call; the language makes this initialisation of a local static safe
    // between threads.
    static const AngleTable table = [] {
        AngleTable t{};
        for (int k = 0; k < kAngleCount; ++k) t.cosine[k] = std::cos(kIncidenceAngles[k] * DEG_TO_RAD);
        // A computed cos(90) is not 0; the interval search needs the exact bound.
        t.cosine[0] = 1.0f;
        t.cosine[kAngleCount - 1] = 0.0f;
        for (int k = 0; k + 1 < kAngleCount; ++k) t.inverseStep[k] = 1.0f / (t.cosine[k + 1] - t.cosine[k]);
        return t;
    }();
    return table;
}

// Finds the first interval whose lower cosine is not above x and weights its two end values. For x
// = 0.5 (60 degrees) that is k = 6, between 50 and 60 degrees, and the transmittance factor comes
// out as about 0.9295.
double InterpolateAngleFactor(const float* values, float x) {
    const AngleTable& t = GetAngleTable();
    for (int k = 0; k + 1 < kAngleCount; ++k) {
        // The small tolerance lets a cosine just under a bound, even slightly below 0, still use
        // that interval. An x above 1 extrapolates from the first interval; one clearly below 0,
        // or NaN, matches none and gives 0.
        if (t.cosine[k + 1] - 5e-6f <= x) {
            return ((F(t.cosine[k + 1]) - x) * F(values[k]) + (x - F(t.cosine[k])) * F(values[k + 1])) *
                   F(t.inverseStep[k]);
        }
    }
    return 0.0;
}

// ---------------------------------------------------------------------------
// Critical tilt of a cavity by aspect ratio.

constexpr int kTiltCount = 6;
constexpr float kAspectBounds[kTiltCount] = {-0.001f, 1.0f, 3.0f, 6.0f, 12.0f, 15.0f};
constexpr float kCriticalTilts[kTiltCount] = {25.0f, 25.0f, 53.0f, 60.0f, 67.0f, 70.0f};

// Sine and cosine are kept as floats beside the angle because GetCavityNusselt passes their
// addresses when it calls itself at the critical tilt.
struct CriticalTilt {
    float radians;
    float cosine;
    float sine;
};

const CriticalTilt& GetCriticalTilt(double aspect) {
    static const std::array<CriticalTilt, kTiltCount> table = [] {
        std::array<CriticalTilt, kTiltCount> t{};
        for (int k = 0; k < kTiltCount; ++k) {
            const float r = kCriticalTilts[k] * DEG_TO_RAD;
            t[k] = {r, std::cos(r), std::sin(r)};
        }
        return t;
    }();
    // Scans from the largest aspect ratio down, so the first match is the highest row reached.
    // Small ratios and NaN fall through to row 0.
    for (int k = kTiltCount - 1; k > 0; --k) {
        if (F(kAspectBounds[k]) + 2.0 <= aspect) return table[k];
    }
    return table[0];
}

// The larger of forced convection by air speed and natural convection by temperature difference.
// At 0.1 m/s and 5 K these are about 3.83 and 3.56, so the forced one counts.
double ConvectiveCoefficient(double va, double T, double ta) {
    return std::fmax(F(12.1f) * std::sqrt(va), F(2.38f) * std::pow(std::fabs(T - ta), 0.25));
}

// Right-hand side of the clothing surface equation: the temperature that follows from a trial T. M
// is in met (1.6282 is 0.028 times 58.15), Icl in clo, and tr4 is the radiant temperature in
// kelvin already raised to the fourth power.
double ClothingBalance(double M, double ta, double tr4, double Icl, double fcl, double T, double hc) {
    const double m = M * (1.0 - kExternalWork);
    const double t4 = std::pow(T + kKelvin, 4.0);
    return 35.7 - 1.6282 * m - 0.155 * Icl * (3.961e-8 * fcl * (t4 - tr4) + fcl * hc * (T - ta));
}

}  // namespace

// ---------------------------------------------------------------------------
// Psychrometrics

double NLaw::GetSaturationPressure(const float* T, const float* P) {
    const double t = *T;
    double a, b, c;
    // The formula reaches about 100 700 Pa at 100 degrees, so the fixed value above it is a small
    // step up.
    if (t > 100.0) return 102000.0;
    if (t > 50.0) {
        // 100 itself continues the upper range.
        a = 23.42, b = 63.84, c = 233.1;
    } else if (t >= 0.0) {
        a = 23.68, b = 64.27, c = 237.3;
    } else if (t > -60.0) {
        a = 28.24, b = 60.3, c = 265.5;  // over ice
    } else {
        return 0.0;  // also a NaN temperature
    }
    // All ranges share this form and differ only in constants. It gives about 610 Pa at 0 degrees
    // from either side, and about 2335 Pa at 20 degrees.
    return std::exp(a * (t + b) / (t + c));
}

// The humidity is a percentage already held to 0..100, so the result never exceeds the saturation
// pressure.
double NLaw::GetVapourPressure(const float* T, const float* P, const float* w) {
    return GetSaturationPressure(T, P) * GetRelativeHumidity(w, T, P) * 0.01;
}

double NLaw::GetHumidityRatio(const float* phi, const float* T, const float* P) {
    double p = *phi;
    // Written as a negation so that NaN also becomes 0.
    if (!(p >= 0.0)) p = 0.0;
    if (p > 100.0) p = 100.0;
    const double ps = GetSaturationPressure(T, P);
    const double rest = 100.0 * *P - p * ps;
    // When the vapour pressure would reach the total pressure, as near boiling, the ratio has no
    // finite value and 0 is returned. In the normal case, 50 % at 20 degrees and 101325 Pa gives
    // about 0.00725 kg per kg of dry air.
    if (!(rest > 0.0)) return 0.0;
    return 0.622 * p * ps / rest;
}

double NLaw::GetRelativeHumidity(const float* w, const float* T, const float* P) {
    const double x = *w;
    const double ps = GetSaturationPressure(T, P);
    // Without any vapour capacity (ps = 0, very cold air) there is no humidity to give.
    if (!(ps > 0.0)) return 0.0;
    // Inverse of GetHumidityRatio: 0.00725 at 20 degrees and 101325 Pa leads back to about 50 %.
    // Oversaturated air is reported as 100, a negative or NaN result as 0.
    const double phi = 100.0 * x * *P / ((x + 0.622) * ps);
    if (!(phi > 0.0)) return 0.0;
    return phi > 100.0 ? 100.0 : phi;
}

// ---------------------------------------------------------------------------
// Comfort

double NLaw::GetComfortHeatBalance(const float* M, const float* ta, const float* tr, const float* w,
                                   const float* Icl, const float* va, const float* P) {
    const double met = *M;
    const double m = met * (1.0 - kExternalWork);
    const double airT = *ta;
    const double pa = GetVapourPressure(ta, P, w);
    // Ratio of clothed to bare body surface; both branches give 1.1 at 0.5 clo, so there is no
    // jump.
    const float fcl = *Icl <= 0.5f ? 1.0f + 0.2f * *Icl : 1.05f + 0.1f * *Icl;
    float tcl = 0.0f;
    float hc = 0.0f;
    // Must run before the losses are summed: radiation needs the solved tcl, and convection needs
    // both tcl and hc.
    GetClothingTemperature(M, ta, va, tr, Icl, &fcl, &tcl, &hc);

    const double radiant = std::pow(F(tcl) + kKelvin, 4.0) - std::pow(F(*tr) + kKelvin, 4.0);
    // Heat produced less the losses by skin diffusion, sweating, moist breath, dry breath,
    // radiation and convection, in W/m2. The fmax keeps sweating from turning into a gain below 1
    // met.
    return 58.15 * m - 0.00305 * (5733.0 - 406.7 * m - pa) - std::fmax(0.0, 24.42 * (m - 1.0)) -
           0.001 * met * (5867.0 - pa) - 0.0814 * met * (34.0 - airT) - 3.96e-8 * F(fcl) * radiant -
           F(fcl) * F(hc) * (F(tcl) - airT);
}

// Solves T = ClothingBalance(T) by bisection, since the radiation term and hc both depend on the
// unknown temperature.
void NLaw::GetClothingTemperature(const float* M, const float* ta, const float* va, const float* tr,
                                  const float* Icl, const float* fcl, float* tcl, float* hc) {
    const double airT = *ta;
    const double tr4 = std::pow(F(*tr) + kKelvin, 4.0);
    // Recomputes hc for every trial temperature and hands it back through h, so the last probe
    // leaves the value that the caller receives.
    const auto residual = [&](double T, double& h) {
        h = ConvectiveCoefficient(*va, T, airT);
        return T - ClothingBalance(*M, airT, tr4, *Icl, *fcl, T, h);
    };

    double high = 100.0;
    double low = -100.0;
    double h = 0.0;
    double gHigh = residual(high, h);
    double t = airT;
    // The first probe is the air temperature, later ones are midpoints. With air at 20 degrees at
    // most 120 K remain after it, and 12 halvings bring that under 0.05. A NaN input never meets
    // the width test, so the probe limit is what ends the loop.
    for (int probe = 0; probe < 300 && !(std::fabs(high - low) <= 0.05); ++probe) {
        const double g = residual(t, h);
        // A residual with the same sign as at the upper end means the root lies below t, so the
        // upper bound moves down; otherwise the lower one moves up.
        if ((g > 0.0 && gHigh > 0.0) || (g <= 0.0 && gHigh <= 0.0)) {
            high = t;
            gHigh = g;
        } else {
            low = t;
        }
        // After the last probe t still moves to the middle of the final bracket, so the returned
        // hc belongs to a temperature up to 0.025 K away from the returned one.
        t = (low + high) * 0.5;
    }
    *tcl = static_cast<float>(t);
    *hc = static_cast<float>(h);
}

double NLaw::EvaluateClothingTemperature(const float* M, const float* ta, const float* tr, const float* tr4,
                                         const float* Icl, const float* fcl, const float* T,
                                         const float* hc) {
    return ClothingBalance(*M, *ta, *tr4, *Icl, *fcl, *T, *hc);
}

double NLaw::GetPMV(const float* M, const float* ta, const float* va, const float* tr, const float* w,
                    const float* Icl, const float* P) {
    // GetComfortHeatBalance takes its arguments in another order, with va after Icl. All are float
    // pointers, so the compiler would not notice a swap.
    const double load = GetComfortHeatBalance(M, ta, tr, w, Icl, va, P);
    // Turns the heat surplus into a vote; the factor shrinks with activity. At 1 met it is about
    // 0.065, so a surplus of 10 W/m2 gives about +0.65.
    return (0.303 * std::exp(-2.1 * F(*M)) + 0.028) * load;
}

// ---------------------------------------------------------------------------
// Glazing

double NLaw::GetTransmittanceAngleFactor(const float* cosine) {
    return InterpolateAngleFactor(kTransmittanceFactors, *cosine);
}

double NLaw::GetAbsorptanceAngleFactor(const float* cosine) {
    return InterpolateAngleFactor(kAbsorptanceFactors, *cosine);
}

// ---------------------------------------------------------------------------
// Cavities

double NLaw::GetRayleighNumber(const float* dT, const float* X) {
    // The Rayleigh number grows with the cube of the gap width, and X enters linearly because it
    // already is that cube. A 16 mm gap (X = 4.096e-6) at 10 K gives about 3810; a 10 mm gap gives
    // about 930.
    return std::fabs(F(*dT)) * F(*X) * F(9.81f) * 9480470.231323475;
}

double NLaw::GetVerticalCavityNusselt(int code, const float* dT, const float* X, const float* A,
                                      const float* R) {
    if (code == 0) return 1.0;
    const double x = *X;
    // This correlation depends on the gap width alone, the cube root of X, so it is handled before
    // the Rayleigh test could cut it off.
    if (code == 9) {
        const double nu = F(50.0f) * std::pow(x, kOneThird);
        return nu >= 1.0 ? nu : 1.0;
    }
    const float absDT = std::fabs(*dT);
    const double ra = GetRayleighNumber(&absDT, X);
    // Below the critical Rayleigh number the gas stays at rest and heat passes by conduction
    // alone, which is a Nusselt number of 1.
    if (ra < 1708.0) return 1.0;
    const double a = *A;
    const double r = *R;
    const double raR = ra * r;

    double nu = 1.0;
    switch (code) {
        case 1:
            nu = std::fmax(0.2881 * std::pow(raR, F(0.25f)), F(0.0395f) * std::pow(ra, kOneThird));
            break;
        case 2:
            nu = 0.109082 * std::pow(ra, F(0.30167f)) * std::pow(r, F(0.0893116f));
            break;
        case 3: {
            // The three ranges nearly meet at their limits: at 10000 the first two give about 1.28
            // and 1.27. The result then competes with a second correlation that also depends on R.
            double n;
            if (ra <= 10000.0)
                n = 1.0 + 1.7596678e-10 * std::pow(ra, F(2.2984755f));
            else if (ra <= 50000.0)
                n = F(0.028154f) * std::pow(ra, F(0.4134f));
            else
                n = F(0.0673838f) * std::pow(ra, kOneThird);
            nu = std::fmax(n, F(0.242f) * std::pow(raR, F(0.272f)));
            break;
        }
        case 5:
            if (ra < 10000.0)
                nu = std::pow(1.0 + 0.00723291 * std::pow(raR, F(1.08597f)) - 0.00813277 * raR, F(0.279072f));
            else
                nu = F(0.0999542f) * (1.0 + F(0.997983f) * std::exp(-F(0.0997981f) * a)) *
                     std::pow(ra, F(0.274216f));
            break;
        case 6:
            // The factor 1.40845 is 1 / 0.71, so the Rayleigh number divided by the Prandtl number
            // gives the Grashof number.
            nu = F(0.21f) * std::pow(ra * 1.408450746791654, F(0.269f)) * std::pow(r, F(0.131f)) *
                 std::pow(kPrandtl, F(0.012f));
            break;
        case 7: {
            const double n1 = F(0.0605f) * std::pow(ra, kOneThird);
            const double inner =
                F(0.104f) * std::pow(ra, F(0.293f)) / (1.0 + std::pow(F(6310.0f) / ra, F(1.36f)));
            const double n2 = std::pow(1.0 + inner * inner * inner, kOneThird);
            const double n3 = F(0.0242f) * std::pow(raR, F(0.272f));
            nu = std::fmax(n1, std::fmax(n2, n3));
            break;
        }
        case 8:
            nu = F(0.42f) * std::pow(r, F(0.3f)) * std::pow(ra, F(0.25f)) * std::pow(kPrandtl, F(0.012f));
            break;
        case 10: {
            // For R above about 1.22 the bracket is negative, the fractional powers give NaN, and
            // the final check turns that into 1.
            const double z = raR * (F(0.89f) - 0.73 * r);
            const double inner = 0.334 * std::pow(z, F(0.25f)) / (1.0 + F(112.0f) / std::pow(z, F(0.87f)));
            nu = std::sqrt(1.0 + inner * inner);
            break;
        }
        case 11: {
            const double inner =
                F(0.0665f) * std::pow(ra, kOneThird) / (1.0 + std::pow(F(9000.0f) / ra, F(1.4f)));
            nu = std::sqrt(1.0 + inner * inner);
            break;
        }
        case 12:
            nu = F(0.065f) * std::pow(ra * 1.408450746791654, kOneThird) * std::pow(r, F(1.0f / 9.0f));
            break;
        // A code without a correlation keeps nu = 1, pure conduction.
        default:
            break;
    }
    // Geometries outside a correlation's range (a negative base of a fractional power)
    // give NaN, which must not reach the engine's matrices.
    return nu >= 1.0 ? nu : 1.0;
}

// Near-vertical cavities go straight to the vertical correlation; others are split by the angle
// theta, measured so that below 90 degrees the cavity is heated from below. The tilt is in
// degrees, and its cosine and sine are passed apart, so the three must agree.
double NLaw::GetCavityNusselt(int code, const float* tilt, const float* cosTilt, const float* sinTilt,
                              const float* dT, const float* X, const float* A, const float* R) {
    // Only reports a negative sine beyond rounding error; the calculation goes on with it.
    if (*sinTilt < -5e-7f) {
        char line[64];
        std::snprintf(line, sizeof line, "pb NLaw::GetCavityNusselt %f\n", F(*sinTilt));
        PrintConsoleRaw(line);
    }
    if (code == 0) return 1.0;
    const float absDT = std::fabs(*dT);
    const double ra = GetRayleighNumber(&absDT, X);
    if (ra < 1708.0) return 1.0;
    if (std::fabs(F(*tilt) - 90.0) < 3.0) return GetVerticalCavityNusselt(code, &absDT, X, A, R);

    // A reversed temperature difference is the same cavity turned over: tilt 30 with dT = -5
    // becomes theta = 150 degrees with the cosine negated. The sine needs no change, being equal
    // for both angles. A dT of 0 has already returned above.
    const bool fromBelow = *dT > 0.0f;
    const double theta = (fromBelow ? F(*tilt) : 180.0 - F(*tilt)) * kDegToRad;
    const double c = fromBelow ? F(*cosTilt) : -F(*cosTilt);

    if (code == 9) {
        const double nv = GetVerticalCavityNusselt(9, &absDT, X, A, R);
        double nu;
        // Up to 90 degrees the value is weighted by angle between a term for the flat cavity and
        // the vertical value, half of each at 45 degrees.
        if (theta < kHalfPi)
            nu = (F(4.8f) * std::pow(F(*X), 0.18666667302449547) * (kHalfPi - theta) + nv * theta) / kHalfPi;
        else
            nu = (F(78.0f) * std::pow(F(*X), kOneThird) * (kPi - theta) + nv * (theta - kHalfPi)) / kHalfPi;
        return nu >= 1.0 ? nu : 1.0;
    }

    const CriticalTilt& critical = GetCriticalTilt(*A);
    const double phi = critical.radians;
    // The margin of 0.005 rad absorbs float rounding, so the call made below at the critical angle
    // itself does not enter this branch again and the recursion ends.
    if (theta < phi - 0.005) {
        if (code == 1 || code == 2) {
            // Scaled from the critical angle along the tilt dependence of correlation 3.
            const float phiDeg = static_cast<float>(phi * kRadToDeg);
            // Lies 0.01 rad under the critical angle, twice the margin, so this reference point of
            // correlation 3 still falls in the branch for small tilts.
            const double below = phi - 0.01;
            const float belowDeg = static_cast<float>(below * kRadToDeg);
            const float belowCos = static_cast<float>(std::cos(below));
            const float belowSin = static_cast<float>(std::sin(below));
            const double atCritical =
                GetCavityNusselt(code, &phiDeg, &critical.cosine, &critical.sine, &absDT, X, A, R);
            const double shape = GetCavityNusselt(3, tilt, cosTilt, sinTilt, &absDT, X, A, R);
            const double shapeBelow = GetCavityNusselt(3, &belowDeg, &belowCos, &belowSin, &absDT, X, A, R);
            return atCritical * shape / shapeBelow;
        }
        const double rc = ra * c;
        const double y = 1708.0 / rc;
        double nu = 1.0;
        // Convection adds something only once the Rayleigh number times the cosine exceeds 1708.
        // With Ra = 3810 at 30 degrees, rc is about 3300, y about 0.518 and nu about 1.44.
        if (1.0 - y > 0.0)
            nu += F(1.44f) * (1.0 - y) * (1.0 - y * std::pow(std::sin(F(1.8f) * theta), F(1.6f)));
        // A second term starts at rc = 5830; below that the cube root is under 1 and would
        // subtract. The outer test keeps a negative base out of the fractional power.
        if (rc > 0.0) {
            const double extra = std::pow(rc / F(5830.0f), kOneThird) - 1.0;
            if (extra > 0.0) nu += extra;
        }
        return nu;
    }

    const double nv = GetVerticalCavityNusselt(code, &absDT, X, A, R);
    // From the critical angle up to vertical the vertical value is only reduced by the fourth root
    // of the sine, about 0.965 at 60 degrees.
    if (theta < kHalfPi) return nv * std::pow(F(*sinTilt), 0.25);
    // Heated from above, convection fades with the sine: a vertical value of 2 gives 1.5 at theta
    // = 150 degrees, and in the last 0.005 rad before 180 only conduction is left.
    if (theta < kPi - 0.005) return 1.0 + (nv - 1.0) * F(*sinTilt);
    return 1.0;
}
