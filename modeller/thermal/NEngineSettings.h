// Engine-wide settings of the nodal thermal engine: the angle factors, the
// building's orientation, the model option flags and the calculation period that
// the last initialised container read, and the engine's variable library. The
// blocks read them directly; one set per program, GUI thread only.
#pragma once

#include <cstdint>

class NBRepData;
class NThermalEngine;
class NVLibData;

extern const double kEngineDegToRad;  // pi / 180
extern const double kEngineRadToDeg;  // 180 / pi

// The container that blocks report errors into; null until one is initialised
// and again once it is destroyed.
extern NThermalEngine* CurrentEngine;
// Degrees, added to every surface azimuth.
extern float BuildingAzimuth;
// Study flags 1, 2, 3 and 6 of option text B.
extern uint8_t StudyFlag1;
extern uint8_t StudyFlag2;
extern uint8_t StudyFlag3;
extern uint8_t StudyFlag6;

// Positions in the option block: the 19 flags of option text A (characters 0
// to 13 and 15 to 19) and the words derived from them.
enum NModelOptionWord {
    kOptionFlagCount = 19,
    kOptionCopyOfFlag0 = 19,
    kOptionFlag4Or5 = 20,
    kOptionWordCount = 23
};
extern int32_t ModelOptions[kOptionWordCount];
// Word of the option block that holds character `character` of option text A;
// -1 for character 14, which is not read, and outside 0..19.
int ModelOptionWordOfCharacter(int character);
// Bytes equal to (flag == 1) of flags 0, 7, 9, 10, 11 and 12.
extern uint8_t CavityOptionFromFlag0;
extern uint8_t CavityOption7;
extern uint8_t CavityOption9;
extern uint8_t CavityOption10;
extern uint8_t CavityOption11;
extern uint8_t CavityOption12;
// The model the flags were read from; not owned.
extern NBRepData* OptionModel;

// Seconds from 1 January 0 h.
extern double PeriodStart;
extern double PeriodEnd;
// Seconds, given in whole hours.
extern double DurationA;
extern double DurationB;

// The time step of the calculation and the time it has reached, seconds.
extern double EngineTimeStep;
extern double EngineTime;

// The weather of the engine's current step.
struct NWeatherRecord {
    bool valid = false;
    float sunAzimuth = 0.0f;  // degrees
    float sunHeight = 0.0f;   // degrees
    // Two diffuse irradiance terms and the direct normal irradiance, W/m2.
    float e1 = 0.0f;
    float e2 = 0.0f;
    float e3 = 0.0f;
    bool sunUp = false;
};
extern NWeatherRecord EngineWeather;

// The engine's variable library (the modeller's edition): codes, labels and
// unit conversions of block variables.
const NVLibData& EngineVariables();

// Reads the option flags and the period of the model into the settings above;
// returns 0. A null model leaves every flag 0 and the period empty.
int ReadModelOptions(NBRepData* model);
