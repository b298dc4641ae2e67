// NLaw: the physical laws shared by the variable library and the thermal engine:
// moist-air psychrometrics, the PMV comfort index with its clothing heat balance,
// incidence-angle factors of glazing and the Nusselt number of enclosed air cavities.
//
// Every input is read through a pointer to a single-precision real (the engine keeps
// its values so); the arithmetic is done in double and the result returned as double.
// Temperatures in degrees Celsius, pressures in Pa, humidity ratios in kg/kg of dry
// air, relative humidities in per cent.
#pragma once

class NLaw {
public:
    NLaw() = delete;

    // Saturation vapour pressure over water (ice below 0 degrees); the pressure argument
    // does not enter the result. 0 at or below -60 degrees, 102000 above 100 degrees.
    static double GetSaturationPressure(const float* T, const float* P);
    static double GetVapourPressure(const float* T, const float* P, const float* w);
    // phi is clamped to 0..100; 0 when the vapour would reach the total pressure.
    static double GetHumidityRatio(const float* phi, const float* T, const float* P);
    // Always within 0..100.
    static double GetRelativeHumidity(const float* w, const float* T, const float* P);

    // Thermal load of the body (W/m2), M in met, Icl in clo, va in m/s.
    static double GetComfortHeatBalance(const float* M, const float* ta, const float* tr, const float* w,
                                        const float* Icl, const float* va, const float* P);
    // Solves the clothing surface temperature by bisection; writes tcl and the
    // convective coefficient of the last probe.
    static void GetClothingTemperature(const float* M, const float* ta, const float* va, const float* tr,
                                       const float* Icl, const float* fcl, float* tcl, float* hc);
    // Right-hand side f(T) of the clothing temperature equation T = f(T);
    // tr4 is (tr + 273.15)^4.
    static double EvaluateClothingTemperature(const float* M, const float* ta, const float* tr,
                                              const float* tr4, const float* Icl, const float* fcl,
                                              const float* T, const float* hc);
    static double GetPMV(const float* M, const float* ta, const float* va, const float* tr, const float* w,
                         const float* Icl, const float* P);

    // Factors of the incidence angle, given by its cosine; 0 below a cosine of -5e-6.
    static double GetTransmittanceAngleFactor(const float* cosine);
    static double GetAbsorptanceAngleFactor(const float* cosine);

    // X is the cube of the cavity width (m3).
    static double GetRayleighNumber(const float* dT, const float* X);
    // Correlation codes 0 to 12; tilt in degrees with its cosine and sine; the sign of
    // dT tells which side is warmer (positive: heated from below); A = height / width,
    // R = width / height.
    static double GetCavityNusselt(int code, const float* tilt, const float* cosTilt, const float* sinTilt,
                                   const float* dT, const float* X, const float* A, const float* R);
    // Never below 1; an unknown code gives 1.
    static double GetVerticalCavityNusselt(int code, const float* dT, const float* X, const float* A,
                                           const float* R);
};
