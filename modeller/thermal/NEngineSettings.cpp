// The engine-wide settings and the reading of the model's option flags and
// calculation period.
#include "modeller/thermal/NEngineSettings.h"

#include <cmath>

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "modeller/thermal/NSolarGeometry.h"

// Loads one model's option flags and calculation period into program-wide variables.
// ReadModelOptions clears and reloads the option words, derives further words and bytes from them
// and converts the period texts to seconds. Each call replaces the results of the one before, even
// when the model is null. The time step, the current time, the weather and the study flags are
// defined here but not touched by that call.
const double kEngineDegToRad = std::acos(-1.0) / 180.0;
const double kEngineRadToDeg = 180.0 / std::acos(-1.0);

NThermalEngine* CurrentEngine = nullptr;
float BuildingAzimuth = 0.0f;
uint8_t StudyFlag1 = 0;
uint8_t StudyFlag2 = 0;
uint8_t StudyFlag3 = 0;
uint8_t StudyFlag6 = 0;

int32_t ModelOptions[kOptionWordCount] = {};
uint8_t CavityOptionFromFlag0 = 0;
uint8_t CavityOption7 = 0;
uint8_t CavityOption9 = 0;
uint8_t CavityOption10 = 0;
uint8_t CavityOption11 = 0;
uint8_t CavityOption12 = 0;
NBRepData* OptionModel = nullptr;

double PeriodStart = 0.0;
double PeriodEnd = 0.0;
double DurationA = 0.0;
double DurationB = 0.0;
double EngineTimeStep = 3600.0;
double EngineTime = 0.0;
NWeatherRecord EngineWeather;

namespace {

constexpr int kOptionTextA = 0;
constexpr int kSkippedCharacter = 14;
constexpr int kLastCharacter = 19;

uint8_t IsOne(int32_t word) {
    return word == 1 ? 1 : 0;
}

}  // namespace

const NVLibData& EngineVariables() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const NVLibData library(NVLibEdition::Modeller);
    return library;
}

int ModelOptionWordOfCharacter(int character) {
    if (character < 0 || character > kLastCharacter || character == kSkippedCharacter) return -1;
    // The skipped character leaves no gap: 13 stays word 13, 15 becomes word 14 and 19 becomes
    // word 18, the last of the 19 flags.
    return character < kSkippedCharacter ? character : character - 1;
}

int ReadModelOptions(NBRepData* model) {
    // Clearing first also keeps words 21 and 22 at 0, since nothing below writes them.
    for (int32_t& word : ModelOptions) word = 0;
    OptionModel = model;
    NString texts[8];
    if (model) {
        for (int c = 0; c <= kLastCharacter; ++c) {
            const int word = ModelOptionWordOfCharacter(c);
            if (word >= 0) ModelOptions[word] = model->GetOptionFlag(kOptionTextA, c) ? 1 : 0;
        }
        model->GetVersionRowTexts(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7]);
    }
    // The derived words need the flags above in place.
    ModelOptions[kOptionCopyOfFlag0] = ModelOptions[0];
    ModelOptions[kOptionFlag4Or5] = (ModelOptions[4] || ModelOptions[5]) ? 1 : 0;
    CavityOptionFromFlag0 = IsOne(ModelOptions[0]);
    CavityOption7 = IsOne(ModelOptions[7]);
    CavityOption9 = IsOne(ModelOptions[9]);
    CavityOption10 = IsOne(ModelOptions[10]);
    CavityOption11 = IsOne(ModelOptions[11]);
    CavityOption12 = IsOne(ModelOptions[12]);

    if (!model) {
        PeriodStart = PeriodEnd = DurationA = DurationB = 0.0;
        return 0;
    }
    // Texts 0 to 7 are cells 17 to 24: two durations in hours, then the start
    // and the end as hour, day of the week and week.
    PeriodStart = DateToSeconds(texts[4], texts[3], texts[2]);
    // As for the start, the week goes in first and the hour last, the reverse of the cell order.
    PeriodEnd = DateToSeconds(texts[7], texts[6], texts[5]);
    // A text of 24 gives 86400 seconds.
    DurationA = static_cast<double>(texts[0].GetInt()) * 3600.0;
    DurationB = static_cast<double>(texts[1].GetInt()) * 3600.0;
    return 0;
}
