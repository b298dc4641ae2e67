// The glazing layer sandwich: layer searches, the beam solve by the
// net-radiation method over a compacted working copy, the split of the
// absorbed radiation between the two sides of the stack and the diffuse tables.
#include "modeller/thermal/NSWchData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/NLaw.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NMatrix.h"

namespace {

// Computes how a stack of layers passes, reflects and absorbs solar radiation from either side.
// ComputeProperties serves a time step: it lets ComputeDiffuse rebuild the diffuse tables when
// something has changed, lets SolveBeam treat the sun's direction and mixes the results by the
// controller's setting. Both go through SolveAtIncidence, which solves a linear system on a
// working copy, writes the absorbed shares back into the sandwich's own layers and hands them to
// SplitAbsorbed. The system matrix and the counters are shared program-wide, so solves must not
// run in parallel.
int g_liveSandwiches = 0;
int g_diffuseIntegrations = 0;

constexpr float kClear = 5e-7f;
constexpr float kFullReflection = 0.9999995f;
// From this weight on Blend leaves a record unmixed, and ComputeProperties saves the second beam
// solve.
constexpr float kBlendLimit = 0.995f;
// Keeps a conductance finite where the resistance is 0; it is then 1 / 5e-7 = 2e6.
constexpr double kConductanceGuard = 5e-7;
const char* const kFrontPivotLine = "NSWchData::pivot nul 1\n";
const char* const kBackPivotLine = "NSWchData::pivot nul 2\n";

using T = NExchangeData::Term;

bool IsFullyTransparent(const NExchangeData& layer) {
    // Both sides must pass the beam whole; a layer that is clear from one side only stays in the
    // system.
    return std::fabs(layer.GetTerm(0, T::T0) - 1.0f) < kClear && std::fabs(layer.GetTerm(1, T::T0) - 1.0f) < kClear;
}

bool IsScattering(const NExchangeData& layer) {
    for (int side = 0; side < 2; ++side)
        if (layer.GetTerm(side, T::T3) > kClear || layer.GetTerm(side, T::T4) > kClear) return true;
    return false;
}

bool IsActive(const NExchangeData& layer) {
    return !IsFullyTransparent(layer) || IsScattering(layer);
}

bool IsMassive(const NExchangeData& layer) {
    return std::fabs(layer.GetSecond()) >= kClear;
}

template <class Test>
int FirstOf(const std::vector<NExchangeData>& layers, Test test) {
    for (size_t i = 0; i < layers.size(); ++i)
        if (test(layers[i])) return static_cast<int>(i);
    return NSWchData::kNone;
}

template <class Test>
int LastOf(const std::vector<NExchangeData>& layers, Test test) {
    // The index is unsigned: it is tested before it is lowered, so the loop ends after layer 0
    // instead of wrapping round.
    for (size_t i = layers.size(); i-- > 0;)
        if (test(layers[i])) return static_cast<int>(i);
    return NSWchData::kNone;
}

// Incidence grids of the diffuse integration (degrees from the normal, in the
// vertical plane of the normal): the sky every 12 degrees, the ground, from the
// horizon down to the edge of the element's hemisphere, every 4.5 degrees.
constexpr float kSkyFirstAngle = -84.0f;
// Gives 15 angles from -84 to 84.
constexpr float kSkyStep = 12.0f;
constexpr float kGroundFirstElevation = 92.25f;  // from the zenith
// A vertical element gets 20 ground angles, from 92.25 to 177.75. A tilt of 0 gets none, because
// the first angle already lies beyond 90 + 0.
constexpr float kGroundStep = 4.5f;
constexpr float kHorizon = 90.0f;
// The key of the computed tables.
constexpr int kTablesKey = 0;

// Tilts near horizontal and vertical are taken as such, so that the grids do
// not put directions of the horizon just inside or outside the visible part.
float IntegrationTilt(float tilt) {
    if (tilt < 1.0f) return 0.0f;
    if (tilt > 179.0f) return 180.0f;
    if (std::fabs(tilt - kHorizon) < 1.0f) return kHorizon;
    return tilt;
}

// Weighted sums of what the stack lets through, reflects and absorbs on each
// side over a set of incidence angles.
struct DiffuseSum {
    double weight = 0.0;
    double through[2] = {0.0, 0.0};
    double back[2] = {0.0, 0.0};
    double nearSide[2] = {0.0, 0.0};
    double farSide[2] = {0.0, 0.0};

    void Add(const NSystemRecord& r, double w) {
        weight += w;
        for (int side = 0; side < 2; ++side) {
            // The direct and the scattered part leave on the same side, so they are averaged as
            // one quantity.
            through[side] += w * (r.data.GetTerm(side, T::T0) + r.data.GetTerm(side, T::T3));
            back[side] += w * (r.data.GetTerm(side, T::T1) + r.data.GetTerm(side, T::T4));
            nearSide[side] += w * r.derived[side][NSystemRecord::D3];
            farSide[side] += w * r.derived[side][NSystemRecord::D4];
        }
    }

    // The normal-incidence record with the means as its diffuse terms.
    void Finish(const NSystemRecord& normal, NSystemRecord& out) const {
        // Copying first keeps the direct terms of normal incidence; only the entries set below
        // change. The weight must be above 0, since every mean is divided by it.
        out = normal;
        for (int side = 0; side < 2; ++side) {
            const float t = static_cast<float>(through[side] / weight);
            const float r = static_cast<float>(back[side] / weight);
            // The remainder, so that the three terms add up to 1: t = 0.7 and r = 0.1 leave a =
            // 0.2, and D2 becomes 0.7 + 0.1 = 0.8.
            const float a = 1.0f - t - r;
            out.data.SetTerm(side, T::T5, t);
            out.data.SetTerm(side, T::T6, a);
            out.data.SetTerm(side, T::T7, r);
            float* D = out.derived[side];
            D[NSystemRecord::D2] = t + 0.5f * a;
            D[NSystemRecord::D5] = static_cast<float>(nearSide[side] / weight);
            D[NSystemRecord::D6] = static_cast<float>(farSide[side] / weight);
        }
    }
};

// t5, t6, t7, D2, D5 and D6 of the front.
void StoreFrontTerms(const NSystemRecord& r, float* terms) {
    const float values[6] = {r.data.GetTerm(0, T::T5),       r.data.GetTerm(0, T::T6),
                             r.data.GetTerm(0, T::T7),       r.derived[0][NSystemRecord::D2],
                             r.derived[0][NSystemRecord::D5], r.derived[0][NSystemRecord::D6]};
    // The target must have room for six floats.
    std::copy(std::begin(values), std::end(values), terms);
}

// The one program-wide system matrix of the beam solve.
NMatrix& BeamMatrix() {
    // The matrix keeps its rows and their old values from one solve to the next, so each user has
    // to refill it completely.
    static NMatrix matrix;
    return matrix;
}

// Conductances of layer i towards the front over the layers from..i-1 and
// towards the back over i+1..to.
struct Conductances {
    const std::vector<double>& r;

    double Front(int i, int from) const {
        // Heat is taken to start in the middle of the layer, so half its own resistance counts in
        // either direction.
        double sum = 0.5 * r[i];
        for (int j = from; j < i; ++j) sum += r[j];
        return 1.0 / (sum + kConductanceGuard);
    }
    double Back(int i, int to) const {
        double sum = 0.5 * r[i];
        for (int j = i + 1; j <= to; ++j) sum += r[j];
        return 1.0 / (sum + kConductanceGuard);
    }
};

}  // namespace

NSWchData::NSWchData() {
    ++g_liveSandwiches;
}

NSWchData::~NSWchData() {
    --g_liveSandwiches;
}

int NSWchData::GetLiveCount() {
    return g_liveSandwiches;
}

int NSWchData::GetDiffuseCount() {
    return g_diffuseIntegrations;
}

void NSWchData::AddLayer(const NExchangeData& layer) {
    m_layers.push_back(layer);
}

void NSWchData::SetProfile(std::unique_ptr<NSolarProfile> profile) {
    // The sandwich takes ownership. With a null profile SolveBeam works with a sunlit fraction of
    // 1.
    m_profile = std::move(profile);
}

int NSWchData::FirstActiveLayer() const {
    return FirstOf(m_layers, IsActive);
}

int NSWchData::LastActiveLayer() const {
    return LastOf(m_layers, IsActive);
}

int NSWchData::FirstMassiveLayer() const {
    return FirstOf(m_layers, IsMassive);
}

int NSWchData::LastMassiveLayer() const {
    return LastOf(m_layers, IsMassive);
}

int NSWchData::FirstScatteringLayer() const {
    return FirstOf(m_layers, IsScattering);
}

int NSWchData::FirstShadingLayer() const {
    return FirstOf(m_layers, [](const NExchangeData& l) { return (l.GetFlags() & NExchangeData::kFlag0) != 0; });
}

int NSWchData::FirstBlindLayer() const {
    return FirstOf(m_layers, [](const NExchangeData& l) { return (l.GetFlags() & NExchangeData::kFlag1) != 0; });
}

double NSWchData::TotalResistance() const {
    double sum = 0.0;
    for (const NExchangeData& layer : m_layers) sum += layer.GetResistance();
    return sum;
}

void NSWchData::DropClearLayers() {
    m_layers.erase(std::remove_if(m_layers.begin(), m_layers.end(), IsFullyTransparent), m_layers.end());
}

void NSWchData::ApplyIncidence(float cosine) {
    const float ft = static_cast<float>(NLaw::GetTransmittanceAngleFactor(&cosine));
    const float fa = static_cast<float>(NLaw::GetAbsorptanceAngleFactor(&cosine));
    // Changes the layers in place, so a second call would attenuate them twice. SolveAtIncidence
    // calls it once on each fresh copy.
    for (NExchangeData& layer : m_layers) layer.Attenuate(ft, fa);
}

bool NSWchData::HasScatteringLayers() const {
    // The profile counts when it casts any shadow.
    if (m_profile && m_profile->GetObstacleCount() > 0) return true;
    return FirstScatteringLayer() != kNone || FirstShadingLayer() != kNone;
}

bool NSWchData::IsUpToDate(int day, int hour) const {
    // Any one cause is enough: another key, a forced update or, below, a single layer marked as
    // changed.
    if (day != m_keyDay || hour != m_keyHour || m_forceUpdate) return false;
    for (const NExchangeData& layer : m_layers)
        if (layer.GetFlags() & NExchangeData::kChanged) return false;
    return true;
}

void NSWchData::SetKey(int day, int hour) {
    m_keyDay = day;
    m_keyHour = hour;
    // Drops every reason for an update, so it may run only after the tables have been rebuilt
    // successfully.
    m_forceUpdate = false;
    for (NExchangeData& layer : m_layers) layer.ClearChanged();
}

bool NSWchData::NeedsUpdate(int day, int hour) {
    if (!IsUpToDate(day, hour)) return true;
    // A controller change counts even when the key and the layers are unchanged.
    return m_controller && m_controller->HasChanged();
}

void NSWchData::CopyFrom(const NSWchData& other) {
    m_layers = other.m_layers;
    m_system = other.m_system;
    std::copy(std::begin(other.m_skyTerms), std::end(other.m_skyTerms), m_skyTerms);
    std::copy(std::begin(other.m_groundTerms), std::end(other.m_groundTerms), m_groundTerms);
    m_orientation.SetAndCompute(other.m_orientation);
    // The tables, the key and the profile are not taken over, so the receiver has to integrate
    // again before its tables can be used. Both sandwiches refer to the same controller from here
    // on.
    m_forceUpdate = true;
    m_controller = other.m_controller;
}

void NSWchData::DeriveTotals(NSystemRecord& record) {
    for (int side = 0; side < 2; ++side) {
        const NExchangeData& d = record.data;
        float* D = record.derived[side];
        // Without a known split, half of the absorbed part counts as passed on: 0.6 direct, 0.2
        // absorbed and 0.1 scattered give 0.6 + 0.1 + 0.1 = 0.8.
        D[NSystemRecord::D1] = d.GetTerm(side, T::T0) + 0.5f * d.GetTerm(side, T::T2) + d.GetTerm(side, T::T3);
        D[NSystemRecord::D2] = d.GetTerm(side, T::T5) + 0.5f * d.GetTerm(side, T::T6);
        std::fill(D + NSystemRecord::D3, D + NSystemRecord::kDerivedCount, 0.0f);
    }
}

void NSWchData::Blend(NSystemRecord& record, const NSystemRecord& other, float w) {
    if (w >= kBlendLimit) return;
    // The weight belongs to the record being changed: w = 0.25 turns 0.8 against 0.4 into 0.2 +
    // 0.3 = 0.5, and w = 0 takes the other record's values. The resistance is not mixed here.
    const float rest = 1.0f - w;
    for (int side = 0; side < 2; ++side) {
        for (int term = T::T0; term < NExchangeData::kTermCount; ++term)
            record.data.SetTerm(side, term, w * record.data.GetTerm(side, term) + rest * other.data.GetTerm(side, term));
        for (int k = 0; k < NSystemRecord::kDerivedCount; ++k)
            record.derived[side][k] = w * record.derived[side][k] + rest * other.derived[side][k];
    }
}

void NSWchData::SplitAbsorbed(NSystemRecord& system) const {
    const NExchangeData& d = system.data;
    // A stack that reflects everything from both sides has nothing to distribute. This test comes
    // first, as such a stack also has active layers.
    if (d.GetTerm(0, T::T1) > kFullReflection && d.GetTerm(1, T::T1) > kFullReflection) {
        for (float* D : system.derived) std::fill(D, D + NSystemRecord::kDerivedCount, 0.0f);
        return;
    }
    const int firstActive = FirstActiveLayer();
    if (firstActive == kNone) {
        // The fill stops before D5, so the diffuse value there survives.
        for (float* D : system.derived) std::fill(D, D + NSystemRecord::D5, 0.0f);
        return;
    }
    const int n = GetLayerCount();
    // One active layer, alone or with a single clear neighbour, needs no conductances: the whole
    // absorbed part goes to the side it came from and D1 follows the half rule of DeriveTotals.
    if (firstActive == LastActiveLayer() && n < 3) {
        for (int side = 0; side < 2; ++side) {
            float* D = system.derived[side];
            D[NSystemRecord::D1] = d.GetTerm(side, T::T0) + 0.5f * d.GetTerm(side, T::T2) + d.GetTerm(side, T::T3);
            D[NSystemRecord::D3] = d.GetTerm(side, T::T2);
            D[NSystemRecord::D4] = 0.0f;
        }
        return;
    }
    // A result equal to a default record leaves the derived values as the caller passed them.
    if (d.IsSame(NExchangeData())) return;

    std::vector<double> r;
    for (const NExchangeData& layer : m_layers) r.push_back(layer.GetResistance());
    const Conductances c{r};
    const int m1 = FirstMassiveLayer();
    const int m2 = LastMassiveLayer();
    for (int side = 0; side < 2; ++side) {
        // Reads the absorbed shares that SolveAtIncidence has just stored in the layers, so it
        // depends on that solve for both sides.
        auto t8 = [&](int i) { return static_cast<double>(m_layers[i].GetTerm(side, T::T8)); };
        double front = 0.0;
        double back = 0.0;
        if (m1 == kNone) {
            for (int i = 0; i < n; ++i) {
                // Each share divides in proportion to the conductances. With resistances 0.1 and
                // 0.3, layer 0 has about 1 / 0.05 = 20 to the front and 1 / 0.35 = 2.86 to the
                // back, so 0.875 of its heat goes to the front.
                const double cf = c.Front(i, 0);
                const double cb = c.Back(i, n - 1);
                front += t8(i) * cf / (cf + cb);
                back += t8(i) * cb / (cf + cb);
            }
        } else {
            if (m1 == m2) {
                // A single massive layer gives half of its heat to each side.
                front = back = 0.5 * t8(m1);
            } else {
                // With several massive layers the first one's heat counts wholly for the front and
                // the last one's wholly for the back; only layers between them are split.
                front = t8(m1);
                back = t8(m2);
                for (int i = m1 + 1; i < m2; ++i) {
                    const double cf = c.Front(i, 0);
                    const double cb = c.Back(i, m2 - 1);
                    front += t8(i) * cf / (cf + cb);
                    back += t8(i) * cb / (cf + cb);
                }
            }
            // What the layers outside the massive ones send towards them.
            for (int i = 0; i < m1; ++i) {
                const double cf = c.Front(i, 0);
                const double cb = c.Back(i, m1 - 1);
                // Takes the inward part, hence the back conductance for a front result; the part
                // going outwards is not counted here.
                front += t8(i) * cb / (cf + cb);
            }
            for (int i = m2 + 1; i < n; ++i) {
                // Starts at m2 + 1, so the resistance of the massive layer itself is left out.
                const double cf = c.Front(i, m2 + 1);
                const double cb = c.Back(i, n - 1);
                back += t8(i) * cf / (cf + cb);
            }
        }
        // Up to here the two values mean the geometric front and back. After the exchange D3 is
        // the side the radiation comes from and D4 the opposite one, for both directions.
        if (side == 1) std::swap(front, back);
        double passing = static_cast<double>(d.GetTerm(side, T::T0)) + d.GetTerm(side, T::T3);
        for (int i = 0; i < n; ++i) {
            const double cf = c.Front(i, 0);
            const double cb = c.Back(i, n - 1);
            // Adds the heat that leaves on the side opposite to the source. The conductances run
            // over the whole stack here, whether or not layers are massive.
            passing += t8(i) * (side == 0 ? cb : cf) / (cf + cb);
        }
        float* D = system.derived[side];
        D[NSystemRecord::D1] = static_cast<float>(passing);
        D[NSystemRecord::D3] = static_cast<float>(front);
        D[NSystemRecord::D4] = static_cast<float>(back);
    }
}

int NSWchData::SolveBeam(float sunAzimuth, float sunHeight, NSystemRecord& result, int configuration) {
    const float cosine = SolarIncidenceCosine(m_orientation, sunAzimuth, sunHeight);
    // Written as a negation so that a cosine that is not a number also ends here. A sun behind the
    // element is no error: the caller gets a reset record with the resistance and the return code
    // 0.
    if (!(cosine > 0.0f) || FirstActiveLayer() == kNone) {
        result.data.Reset();
        result.data.SetResistance(static_cast<float>(TotalResistance()));
        DeriveTotals(result);
        return 0;
    }
    const float openness = m_profile ? m_profile->SunlitFraction(sunAzimuth, sunHeight) : 1.0f;
    return SolveAtIncidence(cosine, openness, result, configuration);
}

int NSWchData::SolveAtIncidence(float cosine, float blindOpenness, NSystemRecord& result, int configuration) {
    // The element's own layers are never attenuated: each solve starts again
    // from them on a working copy.
    NSWchData copy;
    // The profile stays behind, so questions about it have to go to this object and not to the
    // copy.
    copy.CopyFrom(*this);
    if (configuration & kDevicesOut)
        for (NExchangeData& layer : copy.m_layers)
            if (layer.GetFlags() & NExchangeData::kFlag0) layer.Reset();
    // A weight of 0 makes the blend below replace the blind layer's terms with those of a reset
    // record; a weight of 1 keeps the layer as it is.
    if (configuration & kBlindOut) blindOpenness = 0.0f;
    const int blind = copy.FirstBlindLayer();
    if (blind != kNone) {
        NSystemRecord layer;
        layer.data = copy.m_layers[blind];
        NSystemRecord open;
        open.data.Reset();
        Blend(layer, open, blindOpenness);
        copy.m_layers[blind] = layer.data;
    }
    // Which of the element's layers each layer of the copy stands for.
    std::vector<int> origin;
    // Has to be built before the clear layers go and with the same test, so that entry j names the
    // original of layer j in the compacted copy.
    for (int i = 0; i < copy.GetLayerCount(); ++i)
        if (!IsFullyTransparent(copy.m_layers[i])) origin.push_back(i);
    copy.DropClearLayers();
    copy.ApplyIncidence(cosine);

    const int n = copy.GetLayerCount();
    if (n == 0) {
        result.data.Reset();
    } else {
        // Four unknowns for each of the n + 1 planes before, between and behind the layers: at
        // plane k, 4k is the direct flux towards the back, 4k + 1 the direct flux towards the
        // front, and 4k + 2 and 4k + 3 are the same for scattered flux. One layer gives 8
        // unknowns.
        const int size = 4 * n + 4;
        NMatrix& m = BeamMatrix();
        m.SetSize(size);
        m.SetColumnCount(size);
        // Needed on every solve: resizing does not clear cells, and the last stack's coefficients
        // would remain.
        m.SetAll(0.0f);
        for (int i = 0; i < size; ++i) m.SetAt(i, i, 1.0f);
        // Asks this object, because its profile is not in the copy and can require the scattered
        // rows by itself.
        const bool scattering = HasScatteringLayers();
        auto f = [&](int k, int term) { return copy.m_layers[k].GetTerm(0, term); };
        auto b = [&](int k, int term) { return copy.m_layers[k].GetTerm(1, term); };
        for (int k = 0; k <= n; ++k) {
            if (k >= 1) {
                // Flux leaving layer k - 1 towards the back is what it transmits from the plane
                // before plus what it reflects of the flux coming back. Coefficients are negative
                // because all unknowns stand on the left. Two equal layers with T0 = 0.8 and T1 =
                // 0.1 give 0.64 / (1 - 0.01), about 0.646, through the pair.
                m.SetAt(4 * k, 4 * k - 4, -f(k - 1, T::T0));
                m.SetAt(4 * k, 4 * k + 1, -b(k - 1, T::T1));
            }
            if (k <= n - 1) {
                m.SetAt(4 * k + 1, 4 * k, -f(k, T::T1));
                m.SetAt(4 * k + 1, 4 * k + 5, -b(k, T::T0));
            }
            // The scattered rows then keep only their 1 on the diagonal, so their unknowns come
            // out as 0.
            if (!scattering) continue;
            if (k >= 1) {
                m.SetAt(4 * k + 2, 4 * k - 2, -f(k - 1, T::T5));
                m.SetAt(4 * k + 2, 4 * k + 3, -b(k - 1, T::T7));
                // These two coefficients feed direct flux into the scattered balance; the direct
                // rows take nothing back from scattered flux.
                m.SetAt(4 * k + 2, 4 * k - 4, -f(k - 1, T::T3));
                m.SetAt(4 * k + 2, 4 * k + 1, -b(k - 1, T::T4));
            }
            if (k <= n - 1) {
                m.SetAt(4 * k + 3, 4 * k + 2, -f(k, T::T7));
                m.SetAt(4 * k + 3, 4 * k + 7, -b(k, T::T5));
                m.SetAt(4 * k + 3, 4 * k, -f(k, T::T4));
                m.SetAt(4 * k + 3, 4 * k + 5, -b(k, T::T3));
            }
        }
        struct Solve {
            int source;
            const char* failure;
        };
        // A unit flux enters at plane 0 towards the back, or at plane n towards the front. No
        // layer feeds these two rows, so the unknown equals the source.
        const Solve solves[2] = {{0, kFrontPivotLine}, {4 * n + 1, kBackPivotLine}};
        for (int side = 0; side < 2; ++side) {
            NFloatVector rhs(size);
            NFloatVector x(size);
            for (int i = 0; i < size; ++i) rhs[i] = 0.0f;
            rhs[solves[side].source] = 1.0f;
            // Solve works on its own copy, which lets both directions use the same matrix. On a
            // pivot failure the result is incomplete and must not be used.
            if (m.Solve(rhs, x, 0) == kMatrixSmallPivot) {
                std::fputs(solves[side].failure, stdout);
                return kPivotFailure;
            }
            std::vector<float> u(static_cast<size_t>(size));
            for (int i = 0; i < size; ++i) u[i] = x[i];
            // What passes from the front arrives at plane n, what passes from the back at plane 0;
            // the reflected flux is read at the opposite end.
            const int through = side == 0 ? 4 * n : 1;
            const int back = side == 0 ? 1 : 4 * n;
            const int scatteredThrough = side == 0 ? 4 * n + 2 : 3;
            const int scatteredBack = side == 0 ? 3 : 4 * n + 2;
            NExchangeData& d = result.data;
            d.SetTerm(side, T::T0, u[through]);
            d.SetTerm(side, T::T1, u[back]);
            d.SetTerm(side, T::T3, u[scatteredThrough]);
            d.SetTerm(side, T::T4, u[scatteredBack]);
            // Absorption is the remainder, so the five terms of a side add up to 1. T5 to T7 are
            // not written here; DiffuseSum::Finish supplies them for the tables.
            d.SetTerm(side, T::T2, 1.0f - u[back] - u[through] - u[scatteredBack] - u[scatteredThrough]);
            for (size_t i = 0; i < m_layers.size(); ++i) {
                const auto at = std::find(origin.begin(), origin.end(), static_cast<int>(i));
                float absorbed = 0.0f;
                // Layers left out of the system as clear get a share of 0, which also wipes the
                // value of an earlier solve.
                if (at != origin.end()) {
                    const int j = static_cast<int>(at - origin.begin());
                    // Collects all four fluxes that strike layer j: direct and scattered on its
                    // front at plane j, and the same on its back at plane j + 1.
                    absorbed = u[4 * j] * f(j, T::T2) + u[4 * j + 2] * f(j, T::T6) + u[4 * j + 5] * b(j, T::T2) +
                               u[4 * j + 7] * b(j, T::T6);
                }
                // The share is a result, not a change of the layer's data.
                const bool wasChanged = (m_layers[i].GetFlags() & NExchangeData::kChanged) != 0;
                // A change mark left behind by this store would make IsUpToDate demand a new
                // integration after every solve, while a mark that was already there must survive.
                m_layers[i].SetTerm(side, T::T8, absorbed);
                if (!wasChanged) m_layers[i].ClearChanged();
            }
        }
    }
    // Has to follow the loop that stores the shares. It works on the full stack, so clear layers
    // still count with their resistance.
    SplitAbsorbed(result);
    result.data.SetResistance(static_cast<float>(TotalResistance()));
    return 0;
}

int NSWchData::ComputeDiffuse() {
    m_system.data.Reset();
    DeriveTotals(m_system);
    // Counts integrations started, including one that ends in a failure.
    ++g_diffuseIntegrations;
    const float tilt = IntegrationTilt(m_orientation.tilt);
    struct Sample {
        float cosine;
        double weight;
        bool sky;      // else ground
        bool visible;  // from the front: a sky direction above the horizon
    };
    std::vector<Sample> samples;
    for (float angle = kSkyFirstAngle; angle < kHorizon; angle += kSkyStep) {
        const double a = angle * kEngineDegToRad;
        // The cosine stands for the projected area and the sine for the ring of sky at that angle.
        // The weight is 0 at the normal, about 0.5 at 48 degrees and about 0.1 at 84.
        samples.push_back({static_cast<float>(std::cos(a)), std::cos(a) * std::fabs(std::sin(a)), true,
                           tilt + angle < kHorizon});
    }
    for (float elevation = kGroundFirstElevation; elevation < kHorizon + tilt; elevation += kGroundStep) {
        // Subtracting the tilt turns the angle from the zenith into the angle from the element's
        // normal: 92.25 on a vertical element becomes 2.25.
        const double a = (elevation - tilt) * kEngineDegToRad;
        samples.push_back({static_cast<float>(std::cos(a)), std::cos(a) * std::fabs(std::sin(a)), false, true});
    }
    // The part of the sky the element sees: 1 for tilt 0, 0.75 for 60 degrees and 0.5 for a
    // vertical element.
    const double skyView = 0.5 * (1.0 + std::cos(tilt * kEngineDegToRad));

    // The stack as it stands goes last, so that the layers keep its absorbed
    // shares at normal incidence.
    for (int configuration = kConfigurationCount - 1; configuration >= 0; --configuration) {
        DiffuseSum sky;
        DiffuseSum ground;
        DiffuseSum room;
        NSystemRecord r;
        for (const Sample& sample : samples) {
            // Each call solves both directions. A vertical element takes 15 sky and 20 ground
            // samples and one normal solve, so 36 calls per configuration.
            const int code = SolveAtIncidence(sample.cosine, 1.0f, r, configuration);
            if (code != 0) return code;
            // The back faces a full hemisphere, so it uses every sky angle, while the front's sky
            // record takes just those above the horizon.
            if (sample.sky) room.Add(r, sample.weight);
            if (sample.sky && sample.visible) sky.Add(r, sample.weight);
            if (!sample.sky) ground.Add(r, sample.weight);
        }
        NSystemRecord normal;
        const int code = SolveAtIncidence(1.0f, 1.0f, normal, configuration);
        if (code != 0) return code;
        NSystemRecord* table = m_tables[configuration];
        // A part the element does not see (the ground of a roof light) has a
        // view factor of 0; it takes the whole hemisphere so as to stay a sound record.
        (sky.weight > 0.0 ? sky : room).Finish(normal, table[kSky]);
        (ground.weight > 0.0 ? ground : room).Finish(normal, table[kGround]);
        room.Finish(normal, table[kBack]);
        table[kFront] = table[kSky];
        // Blend ignores the ground once the view factor reaches 0.995, which is the case up to a
        // tilt of about 8 degrees.
        Blend(table[kFront], table[kGround], static_cast<float>(skyView));
        if (configuration == 0) {
            m_system = table[kFront];
            // The back side of the front record was averaged over sky and ground angles seen from
            // outside, so its diffuse values are replaced by those of the full hemisphere.
            for (int term : {T::T5, T::T6, T::T7}) m_system.data.SetTerm(1, term, table[kBack].data.GetTerm(1, term));
            for (int k : {NSystemRecord::D2, NSystemRecord::D5, NSystemRecord::D6})
                m_system.derived[1][k] = table[kBack].derived[1][k];
            StoreFrontTerms(table[kSky], m_skyTerms);
            StoreFrontTerms(table[kGround], m_groundTerms);
        }
    }
    return 0;
}

const NSystemRecord& NSWchData::GetDiffuseRecord(int configuration, int record) const {
    // Masking folds an index into 0..3 instead of reporting an error: 4 reads entry 0. The next
    // integration overwrites the record behind the reference.
    return m_tables[configuration & 3][record & 3];
}

int NSWchData::ComputeProperties(double time, float sunAzimuth, float sunHeight, bool sunUp, NSystemRecord& beam,
                                 NSystemRecord& sky, NSystemRecord& diffuse) {
    // The key is constant, so the date never starts an integration; forced updates, changed layers
    // and the controller do.
    if (NeedsUpdate(kTablesKey, kTablesKey)) {
        const int code = ComputeDiffuse();
        if (code != 0) return code;
        // Reached only on success, so after a failure the reasons for the update remain and the
        // next call tries again.
        SetKey(kTablesKey, kTablesKey);
    }
    // The setting is the weight of the stack with its devices in place; without a controller it is
    // 1.
    const float setting = m_controller ? std::clamp(m_controller->ComputeSetting(time), 0.0f, 1.0f) : 1.0f;
    if (sunUp) {
        const int code = SolveBeam(sunAzimuth, sunHeight, beam);
        if (code != 0) return code;
        if (setting < kBlendLimit) {
            NSystemRecord withdrawn;
            // Solves the same sun position with the devices taken out. A setting of 0.3 then
            // yields 0.3 of the first record and 0.7 of this one.
            const int other = SolveBeam(sunAzimuth, sunHeight, withdrawn, kDevicesOut);
            if (other != 0) return other;
            Blend(beam, withdrawn, setting);
        }
    } else {
        beam.data.Reset();
        beam.data.SetResistance(static_cast<float>(TotalResistance()));
        // With the sun down the beam record still carries the resistance and matching totals.
        DeriveTotals(beam);
    }
    sky = m_tables[0][kSky];
    // The diffuse records are mixed from stored tables with the same weight as the beam, without a
    // new solve. After a failure above, sky and diffuse keep what the caller had in them.
    Blend(sky, m_tables[kDevicesOut][kSky], setting);
    diffuse = m_tables[0][kFront];
    Blend(diffuse, m_tables[kDevicesOut][kFront], setting);
    return 0;
}
