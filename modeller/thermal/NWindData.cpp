// The window exchange: the solar fluxes of a window from the weather of the
// step, its shading profile and its glazing sandwich.
#include "modeller/thermal/NWindData.h"

#include <cstdio>

#include "model/NEntityData.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSolarGeometry.h"
#include "modeller/thermal/VoluData.h"

namespace {

constexpr int kClearedItemFlag = 0x01;
constexpr int kOpeningCode = 804;
constexpr int kOpeningOption = 1;
constexpr float kGrazing = 0.01f;
constexpr float kSmallestBeamThrough = 0.01f;
const char* const kMisplacedBefore = "pb 1\n";
const char* const kMisplacedAfter = "pb 2\n";
const char* const kFailureLine = "Erreur NWindData::FluxCalculation = %d\n";
const char* const kFailureText = "NWindData::FluxCalculation 1";

using T = NExchangeData::Term;

void Put(const NWindowLink& link, float value) {
    if (link.item) link.item->SetVariableValue(0, value);
}

}  // namespace

// The base holds the profile and m_record keeps a plain pointer to it. The pointer is therefore
// read back after the hand-over: a new profile replaces the old one, and the record must not go on
// pointing at that.
void NWindData::SetWindowProfile(std::unique_ptr<NSolarProfile> profile) {
    SetProfile(std::move(profile));
    m_record.profile = GetProfile();
}

// Clears all outputs, finds the direct and diffuse fluxes of the step, has the sandwich give its
// optical records for the sun's position, then writes the diffuse results and, if the window is
// sunlit, the beam results.
int NWindData::FluxCalculation() {
    // The clearing comes before every return below, so a step without valid weather, without beam
    // or with a failed calculation shows zeros and not the fluxes of an earlier step.
    for (int p = 0; p < GetVariableCount(); ++p) SetVariableValue(p, 0.0f);
    for (const NWindowLink& link : m_links) {
        if (!link.item) continue;
        link.item->SetVariableValue(0, 0.0f);
        // Only bit 0x01 goes and the other flags stay: 0x05 becomes 0x04.
        link.item->SetItemFlags(static_cast<uint8_t>(link.item->GetItemFlags() & ~kClearedItemFlag));
    }
    NEngineItem* results = m_links[kDiffuseNear].block;
    if (results)
        for (int code : {kBeamThroughCode, kDiffuseThroughCode, kAbsorbedBeamCode, kAbsorbedDiffuseCode})
            results->SetValueByCode(code, 0.0f);

    const bool isWindow = m_entity && m_entity->IsWND();
    if (ModelOption(kOpeningOption) && isWindow) {
        // The results are expected on the block of the first entry; a network
        // that differs is reported, and the run goes on.
        const bool misplaced = results != m_links[kBeamNear].block;
        if (misplaced) std::fputs(kMisplacedBefore, stdout);
        for (int entry : {kBeamNear, kBeamThrough})
            if (m_links[entry].block) m_links[entry].block->SetValueByCode(kOpeningCode, 0.0f);
        if (misplaced) std::fputs(kMisplacedAfter, stdout);
    }

    const NWeatherRecord& weather = EngineWeather;
    // Missing weather is not an error: the outputs stay at the zeros set above.
    if (!weather.valid) return 0;
    bool sunlit = false;
    float direct = 0.0f;
    if (weather.sunUp) {
        const NSunDirection sun{weather.sunAzimuth, weather.sunHeight};
        // Cosine and factor get usable values first, because SolarShadeFactor leaves both
        // untouched when the window has no profile; with a profile it replaces them.
        float cosine = SolarIncidenceCosine(m_sandwich.GetOrientation(), sun.azimuth, sun.height);
        float factor = 1.0f;
        m_record.SolarShadeFactor(sun, cosine, isWindow, factor);
        // The sunlit share of the window scales its direct flux: an obstacle
        // that hides the window keeps the beam out.
        sunlit = cosine >= kGrazing && factor > 0.0f;
        if (sunlit) direct = weather.e3 * cosine * factor;
    }
    const float diffuseFlux = (weather.e1 + weather.e2) * m_area;

    // The sky record goes with e1, the front diffuse record (sky and ground by
    // the element's view factors) with the window's whole diffuse flux.
    NSystemRecord beam;
    NSystemRecord sky;
    NSystemRecord diffuse;
    const int code =
        m_sandwich.ComputeProperties(EngineTime, weather.sunAzimuth, weather.sunHeight, sunlit, beam, sky, diffuse);
    // On failure the linked items and the result block keep their zeros, while m_derived still
    // holds the values of the last successful call.
    if (code != 0) {
        std::printf(kFailureLine, code);
        if (CurrentEngine) CurrentEngine->AddError(code, NString(kFailureText));
        return code;
    }
    std::copy(beam.derived[0], beam.derived[0] + NSystemRecord::kDerivedCount, m_derived);

    const float scale = m_links[kDiffuseNear].scale;
    // With whole 0.1, diffuseFlux 200, fromSky 0.02, e1 100 and scale 0.5 this gives (20 + 2) *
    // 0.5 = 11.
    auto diffuseShare = [&](float whole, float fromSky) { return (whole * diffuseFlux + fromSky * weather.e1) * scale; };
    const float diffuseNear = diffuseShare(diffuse.derived[0][NSystemRecord::D5], sky.derived[0][NSystemRecord::D5]);
    const float diffuseFar = diffuseShare(diffuse.derived[0][NSystemRecord::D6], sky.derived[0][NSystemRecord::D6]);
    const float diffuseThrough = diffuseShare(diffuse.data.GetTerm(0, T::T5), sky.data.GetTerm(0, T::T5));
    Put(m_links[kDiffuseNear], diffuseNear);
    Put(m_links[kDiffuseFar], diffuseFar);
    Put(m_links[kDiffuseThrough], diffuseThrough);
    if (results) {
        results->SetValueByCode(kAbsorbedDiffuseCode, diffuseNear + diffuseFar);
        results->SetValueByCode(kDiffuseThroughCode, diffuseThrough);
    }
    // The beam entries and beam codes were zeroed at the start, so nothing is left to write for a
    // window without beam.
    if (!sunlit) return 0;
    const float beamNear = beam.derived[0][NSystemRecord::D3] * scale * direct;
    const float beamFar = beam.derived[0][NSystemRecord::D4] * scale * direct;
    const float beamThrough = (beam.data.GetTerm(0, T::T0) + beam.data.GetTerm(0, T::T3)) * scale * direct;
    Put(m_links[kBeamNear], beamNear);
    Put(m_links[kBeamFar], beamFar);
    Put(m_links[kBeamThrough], beamThrough);
    if (results) {
        results->SetValueByCode(kAbsorbedBeamCode, beamNear + beamFar);
        // The result block shows 0 for a beam below 0.01, while the linked item above receives the
        // exact value: 0.004 stays 0.004 there.
        results->SetValueByCode(kBeamThroughCode, beamThrough >= kSmallestBeamThrough ? beamThrough : 0.0f);
    }
    return 0;
}
