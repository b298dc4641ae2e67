// Sandwich walls: phase-change and gas layers, merging and reduction of
// layers, and the node terms of a time step.
#include "modeller/thermal/NBRICDATA_SANDWICH_DATA.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/NLaw.h"
#include "modeller/thermal/NEngineSettings.h"

namespace {

// Turns a wall's layers into the conductances, capacities and diagonals of a chain of nodes, where
// n layers lie between n + 1 nodes. DefineLayerWorkData refreshes the layers from the node
// temperatures and may merge, drop or reduce them; AssembleNodes then spreads their values over
// the nodes, and PrepareStepCoefficients adds the time step and the surface coefficients. Code
// that changes the number of layers calls ResizeNodes at once, because the other methods index
// both vectors together.
int g_liveLaws = 0;

// Keeps denominators above zero when a thickness, conductance or emissivity is 0.
constexpr double kGuard = 1e-7;
constexpr double kSigma = 5.67e-8;
constexpr double kKelvin = 273.15;
constexpr double kOneEvaluation = 0.03;
constexpr double kStableCriterion = 9.0;
const char* const kMergeLine = "Pb NBRICDATA_SANDWICH_DATA::MergeLayers\n";
const char* const k1R2CLine = "****** Pb NBRICDATA_SANDWICH_DATA::Get1R2CCoefficient 1 *******\n";
const char* const kCountLine = "pb <> Capacity Resistance Count : %d %d\n";
const char* const kLabel1 = "NBRICDATA_SANDWICH_DATA::DefineLayerWorkData 1";
const char* const kLabel2 = "NBRICDATA_SANDWICH_DATA::DefineLayerWorkData 2";
const char* const kTotalLine = "NBRICDATA_SANDWICH_DATA::DefineLayerWorkData -> K %f %f\n";
const char* const kSeriesLine = "NBRICDATA_SANDWICH_DATA::DefineLayerWorkData 1\n";
const char* const kGasLine = " ************** pb contain gas *************\n";

// Only prints, changing nothing. Conductivity 1 over thickness 0.1 gives 9.99999 with the guard; a
// stored 10 passes, as the allowed difference is about 0.0005.
void TestKC(const char* label, const NSandwichLayer& layer) {
    const double expected = layer.conductivity / (layer.thickness + kGuard);
    if (std::fabs(layer.conductance - expected) > std::fabs(layer.conductance) * 5e-5 + 5e-6)
        std::printf("TestKC(%s) -> KC %f <> %f\n", label, layer.conductance, expected);
}

// A zero divisor gives 0, so a layer without thickness gets no conductance instead of an infinite
// one.
double Quotient(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

}  // namespace

// ---- Phase-change law --------------------------------------------------------------

NPhaseChangeLaw::NPhaseChangeLaw() {
    ++g_liveLaws;
}

// Written out so that copies are counted too, matching the destructor; a new field has to be added
// here by hand.
NPhaseChangeLaw::NPhaseChangeLaw(const NPhaseChangeLaw& other)
    : type(other.type), tm(other.tm), w1(other.w1), w2(other.w2), kb(other.kb), ka(other.ka), cb(other.cb),
      cp(other.cp), ca(other.ca) {
    ++g_liveLaws;
}

NPhaseChangeLaw::~NPhaseChangeLaw() {
    --g_liveLaws;
}

int NPhaseChangeLaw::GetLiveCount() {
    return g_liveLaws;
}

// Type 1 is a plateau of cp from tm - w1 to tm + w2, both ends included. Other types are a bell
// that peaks at cp and falls to cb below and ca above, each side with its own width. With tm 25,
// w1 2, cb 2000 and cp 10000, 23 degrees gives u = -1 and about 4943.
double NPhaseChangeLaw::Capacity(double T) const {
    if (type == 1) {
        if (T < tm - w1) return cb;
        if (T <= tm + w2) return cp;
        return ca;
    }
    const bool above = T > tm;
    const double w = above ? w2 : w1;
    const double side = above ? ca : cb;
    // Without a width the peak is a step at tm.
    if (!(w > 0.0)) return T == tm ? cp : side;
    const double u = (T - tm) / w;
    return (cp - side) * std::exp(-u * u) + side;
}

double NPhaseChangeLaw::Conductivity(double T) const {
    if (T > tm + w2) return ka;
    if (T < tm - w1) return kb;
    const double width = static_cast<double>(w2) + w1;
    // Reached with both widths 0 and T exactly at tm, where the ramp below would divide by zero.
    if (!(width > 0.0)) return 0.5 * (static_cast<double>(ka) + kb);
    // Linear ramp from kb to ka: with tm 25, w1 2, w2 3, kb 0.2 and ka 0.6, 24 degrees gives 0.2 +
    // 1 * 0.4 / 5 = 0.28.
    return kb + (T - (tm - w1)) * (ka - kb) / width;
}

// ---- Layers ------------------------------------------------------------------------

NSandwichLayer::NSandwichLayer(const NSandwichLayer& other) {
    *this = other;
}

NSandwichLayer& NSandwichLayer::operator=(const NSandwichLayer& other) {
    if (this == &other) return *this;
    type = other.type;
    ratio = other.ratio;
    tilt = other.tilt;
    thickness = other.thickness;
    extraConductance = other.extraConductance;
    conductance = other.conductance;
    totalConductance = other.totalConductance;
    emissivity1 = other.emissivity1;
    emissivity2 = other.emissivity2;
    conductivity = other.conductivity;
    specificHeat = other.specificHeat;
    density = other.density;
    capacity1 = other.capacity1;
    capacity2 = other.capacity2;
    // The law is cloned, so each layer owns its own and a copied layer can outlive its source.
    law = other.law ? std::make_unique<NPhaseChangeLaw>(*other.law) : nullptr;
    return *this;
}

// ---- Sandwich ----------------------------------------------------------------------

NBRICDATA_SANDWICH_DATA::NBRICDATA_SANDWICH_DATA() = default;

NBRICDATA_SANDWICH_DATA::~NBRICDATA_SANDWICH_DATA() = default;

void NBRICDATA_SANDWICH_DATA::AddLayer(NSandwichLayer layer, float temperature) {
    m_layers.push_back(std::move(layer));
    // Must be read before ResizeNodes fills the vector.
    const bool first = m_nodes.empty();
    ResizeNodes();
    if (first) m_nodes.front().temperature = m_nodes.front().previous = temperature;
    // Only the new far surface takes the temperature: layers added with 20 and then 15 give nodes
    // of 20, 20 and 15.
    m_nodes.back().temperature = m_nodes.back().previous = temperature;
}

void NBRICDATA_SANDWICH_DATA::ResizeNodes() {
    const size_t wanted = m_layers.size() + 1;
    if (m_nodes.size() == wanted) return;
    // The surfaces keep their temperatures; the inner nodes keep theirs in order.
    const NSandwichNode last = m_nodes.empty() ? NSandwichNode() : m_nodes.back();
    // Shrinking cuts from the end, so the old last node is put back afterwards: 20, 18, 15, 10 cut
    // to three nodes becomes 20, 18, 10. Growing repeats the last node.
    m_nodes.resize(wanted, last);
    m_nodes.back() = last;
}

void NBRICDATA_SANDWICH_DATA::SetCavityArguments(int code, float cosTilt, float sinTilt) {
    m_cavityCode = code;
    m_cavityCos = cosTilt;
    m_cavitySin = sinTilt;
}

void NBRICDATA_SANDWICH_DATA::SetSeries(const NCodedString& series, float percentage) {
    m_series = std::make_unique<NCodedString>(series);
    m_percentage = percentage;
}

// Averages the law over a linear temperature profile by the trapezoidal rule and returns the
// number of points used. The layer must have a law. The capacities come out without density and
// area, which the caller multiplies in.
int NBRICDATA_SANDWICH_DATA::IntegratePhaseChange(NSandwichLayer& layer, double T1, double T2) const {
    const NPhaseChangeLaw& law = *layer.law;
    int points = 1;
    // Nearly equal faces need one evaluation; at 20 degrees the limit is about 0.03.
    if (std::fabs(T1 - T2) <= std::fabs(T1) * 1e-6 + kOneEvaluation) {
        layer.conductivity = static_cast<float>(law.Conductivity(T1));
        layer.capacity1 = layer.capacity2 = static_cast<float>(0.5 * layer.thickness * law.Capacity(T1));
    } else {
        const bool inside = (T1 < law.tm && law.tm < T2) || (T2 < law.tm && law.tm < T1);
        // A transition between the faces is a narrow peak that five intervals could step over, so
        // it gets twenty.
        const int n = inside ? 20 : 5;
        const double h = 1.0 / n;
        double a = 0.0;
        double b = 0.0;
        double k = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double x = i * h;
            const double w = (i == 0 || i == n) ? 0.5 : 1.0;
            const double T = (1.0 - x) * T1 + x * T2;
            const double c = law.Capacity(T);
            // The weights 1 - x and x share the heat between the two faces. For a constant
            // capacity each sum times h is 0.5, so both faces get half, as in the single-point
            // case.
            a += w * (1.0 - x) * c;
            b += w * x * c;
            k += w * law.Conductivity(T);
        }
        points = n + 1;
        layer.capacity1 = static_cast<float>(layer.thickness * h * a);
        layer.capacity2 = static_cast<float>(layer.thickness * h * b);
        layer.conductivity = static_cast<float>(h * k);
    }
    layer.conductance = static_cast<float>(layer.conductivity / (layer.thickness + kGuard));
    return points;
}

// Multiplied by the temperature difference this gives the exact fourth-power exchange between two
// parallel surfaces, since a^4 - b^4 = (a*a + b*b)(a + b)(a - b). Temperatures come in Celsius.
// Two faces at 20 degrees with emissivity 0.9 give about 4.7.
double NBRICDATA_SANDWICH_DATA::RadiativeConductance(double Ta, double Tb, double e1, double e2) {
    const double a = Ta + kKelvin;
    const double b = Tb + kKelvin;
    return kSigma * (a * a + b * b) * (a + b) / (1.0 / (e1 + kGuard) + 1.0 / (e2 + kGuard) - 1.0);
}

// Folds layer i into layer j and removes i, so a j above i moves down by one. Layers that aren't
// neighbours are reported but still merged; equal or invalid indexes do nothing.
void NBRICDATA_SANDWICH_DATA::MergeLayers(int i, int j) {
    if (j != i - 1 && j != i + 1) std::fputs(kMergeLine, stdout);
    if (i < 0 || j < 0 || i >= GetLayerCount() || j >= GetLayerCount() || i == j) return;
    const NSandwichLayer& a = m_layers[static_cast<size_t>(i)];
    NSandwichLayer& b = m_layers[static_cast<size_t>(j)];
    const double e = static_cast<double>(a.thickness) + b.thickness;
    const double mass = static_cast<double>(a.thickness) * a.density + static_cast<double>(b.thickness) * b.density;
    // Resistances in series: 0.1 thick at conductivity 1 plus 0.1 at 0.5 is 0.1 + 0.2 = 0.3, so k
    // is 0.2 / 0.3, about 0.67.
    const double k = Quotient(e, Quotient(a.thickness, a.conductivity) + Quotient(b.thickness, b.conductivity));
    // The heat is weighted by mass and needs b's old density and thickness, so it is set before
    // both.
    b.specificHeat = static_cast<float>(
        Quotient(static_cast<double>(a.specificHeat) * a.density * a.thickness +
                     static_cast<double>(b.specificHeat) * b.density * b.thickness,
                 mass));
    b.density = static_cast<float>(Quotient(mass, e));
    b.thickness = static_cast<float>(e);
    b.conductivity = static_cast<float>(k);
    b.conductance = b.totalConductance = static_cast<float>(Quotient(k, e));
    b.type = 0;
    b.ratio = 1.0f;
    b.tilt = 0.0f;
    b.extraConductance = 0.0f;
    b.capacity1 = b.capacity2 = 0.0f;
    b.law.reset();
    // Both references become invalid here, so nothing may use a or b afterwards.
    m_layers.erase(m_layers.begin() + i);
    ResizeNodes();
}

// Reduces the layers to one conductance U and two surface capacities per unit area. Lumped splits
// the total capacity evenly between the two.
void NBRICDATA_SANDWICH_DATA::Get1R2CCoefficient(bool lumped, float& C1, float& C2, float& U) const {
    if (!lumped)
        for (const NSandwichLayer& layer : m_layers)
            if (!layer.IsSolid()) {
                std::fputs(k1R2CLine, stdout);
                break;
            }
    std::vector<double> r;
    double sum = 0.0;
    for (const NSandwichLayer& layer : m_layers) {
        r.push_back(1.0 / (static_cast<double>(layer.conductance) + layer.extraConductance + kGuard));
        sum += r.back();
    }
    const double u = 1.0 / (sum + kGuard);
    double c1 = 0.0;
    double c2 = 0.0;
    double before = 0.0;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const NSandwichLayer& layer = m_layers[i];
        const double c = static_cast<double>(layer.density) * layer.specificHeat * layer.thickness;
        // The share of a layer depends on where its middle lies in the total resistance.
        // Resistances 1 and 3 with capacities of 100 each give x = 0.125 and 0.625, so C1 = 125
        // and C2 = 75, and the total of 200 is kept.
        const double x = (before + 0.5 * r[i]) * u;
        c1 += (1.0 - x) * c;
        c2 += x * c;
        before += r[i];
    }
    if (lumped) c1 = c2 = 0.5 * (c1 + c2);
    C1 = static_cast<float>(c1);
    C2 = static_cast<float>(c2);
    U = static_cast<float>(u);
}

// A full build refreshes each layer from the current temperatures, while a build that isn't full
// ends in a single layer. The reduce flag matters only in that second case, where it asks for an
// even capacity split.
void NBRICDATA_SANDWICH_DATA::DefineLayerWorkData(bool reduce, bool full, bool recompute, float timeStep) {
    if (GetNodeCount() != GetLayerCount() + 1) std::printf(kCountLine, GetNodeCount(), GetLayerCount());
    if (full) {
        // Each layer reads the nodes on both its faces, hence the bound on the nodes as well.
        for (size_t i = 0; i < m_layers.size() && i + 1 < m_nodes.size(); ++i) {
            NSandwichLayer& layer = m_layers[i];
            const double Ta = m_nodes[i].temperature;
            const double Tb = m_nodes[i + 1].temperature;
            if (layer.law) {
                IntegratePhaseChange(layer, Ta, Tb);
                layer.capacity1 *= layer.density * m_area;
                layer.capacity2 *= layer.density * m_area;
                TestKC(kLabel1, layer);
                // TestKC expects the guarded quotient, so the plain one is stored only after the
                // check.
                layer.conductance = static_cast<float>(Quotient(layer.conductivity, layer.thickness));
                layer.totalConductance = layer.conductance + layer.extraConductance;
                continue;
            }
            // A plain layer doesn't depend on temperature and keeps its values; law layers and
            // cavities are refreshed in every full build.
            if (layer.type == 0 && !recompute) continue;
            layer.capacity1 = layer.capacity2 =
                static_cast<float>(static_cast<double>(layer.density) * layer.specificHeat * layer.thickness * m_area * 0.5);
            if (layer.type == 0) {
                const double sum = static_cast<double>(layer.conductance) + layer.extraConductance;
                if (std::fabs(layer.totalConductance - sum) > std::fabs(layer.totalConductance) * 1e-6 + 5e-7)
                    std::printf(kTotalLine, layer.totalConductance, sum);
            }
            TestKC(kLabel2, layer);
            layer.conductance = static_cast<float>(Quotient(layer.conductivity, layer.thickness));
            if (layer.type == 0) {
                layer.totalConductance = layer.conductance + layer.extraConductance;
                continue;
            }
            const float tilt = layer.tilt;
            // Signed: negative when the temperature falls from the first face to the second.
            const float dT = static_cast<float>(Tb - Ta);
            const float X = layer.thickness * layer.thickness * layer.thickness;
            const float A = static_cast<float>(Quotient(layer.ratio, layer.thickness));
            const float R = static_cast<float>(Quotient(layer.thickness, layer.ratio));
            const double nu = NLaw::GetCavityNusselt(m_cavityCode, &tilt, &m_cavityCos, &m_cavitySin, &dT, &X, &A, &R);
            const double hr = RadiativeConductance(Ta, Tb, layer.emissivity1, layer.emissivity2);
            layer.extraConductance = static_cast<float>(hr);
            // The Nusselt number scales only conduction, and radiation acts in parallel:
            // conductance 0.5, nu 2 and hr 4.7 give 5.7.
            layer.totalConductance = static_cast<float>(nu * layer.conductance + hr);
        }
    }
    // The criterion reads conductances, so the refresh above has to come first.
    if (recompute) SimplifyLayers(timeStep);
    if (m_series && !m_layers.empty()) {
        if (m_layers.size() > 1) std::fputs(kSeriesLine, stdout);
        m_lastSeriesValue = m_series->GetValueAt(EngineTime);
        NSandwichLayer& first = m_layers.front();
        // The series value, scaled by the percentage, is a resistance added to the first layer:
        // 0.4 at 50 percent is 0.2, which turns a conductance of 10 into about 3.33. Starting from
        // conductance, not the total, keeps repeated calls from adding it twice.
        first.totalConductance = static_cast<float>(
            1.0 / (m_lastSeriesValue * m_percentage * 0.01 + 1.0 / (kGuard + first.conductance) + kGuard));
    }
    if (!full && !m_layers.empty()) {
        if (!reduce)
            for (const NSandwichLayer& layer : m_layers)
                if (!layer.IsSolid()) {
                    std::fputs(kGasLine, stdout);
                    break;
                }
        float U = 0.0f;
        ReduceTo1R2C(reduce, U);
        if (m_addedResistance > 0.001f && !m_series) {
            NSandwichLayer& first = m_layers.front();
            first.conductance = first.totalConductance =
                static_cast<float>(1.0 / (1.0 / (U + kGuard) + m_addedResistance + kGuard));
        }
    }
}

void NBRICDATA_SANDWICH_DATA::ReduceTo1R2C(bool lumped, float& U) {
    if (m_layers.empty()) return;
    float C1 = 0.0f;
    float C2 = 0.0f;
    Get1R2CCoefficient(lumped, C1, C2, U);
    // The total has to be summed before the first layer's own thickness is overwritten.
    double E = 0.0;
    for (const NSandwichLayer& layer : m_layers) E += layer.thickness;
    NSandwichLayer& first = m_layers.front();
    first.thickness = static_cast<float>(E);
    // Chosen so that dividing by the thickness gives U back: U = 2 over 0.3 is 0.6, and 0.6 / 0.3
    // is 2 again.
    first.conductivity = static_cast<float>(U * E);
    first.conductance = static_cast<float>(U * E / (E + kGuard));
    first.specificHeat = first.density = 1.0f;
    first.capacity1 = C1 * m_area;
    first.capacity2 = C2 * m_area;
    first.extraConductance = 0.0f;
    first.totalConductance = U;
    // The reduced layer is plain matter: a law of its former material would
    // integrate over the whole wall at the next full rebuild.
    first.type = 0;
    first.law.reset();
    m_layers.resize(1);
    // Leaves two nodes, which keep the temperatures of the wall's surfaces.
    ResizeNodes();
}

// Removes solid layers that react too fast for the time step, the fastest first. Each pass takes
// away one layer, so the loop ends, and one layer always stays. Returns kLayerDropped if any layer
// was discarded instead of merged, else 0.
int NBRICDATA_SANDWICH_DATA::SimplifyLayers(float timeStep) {
    int result = 0;
    bool changed = true;
    auto criterion = [&](int i) {
        const NSandwichLayer& l = m_layers[static_cast<size_t>(i)];
        // Rate at which a layer evens out: conductance 100 over a capacity of 10000 is 0.01. A
        // step of 3600 gives 36, above the limit of 9, while 600 gives 6 and the layer stays.
        return Quotient(l.conductance, static_cast<double>(l.density) * l.specificHeat * l.thickness);
    };
    while (m_layers.size() >= 2 && changed) {
        changed = false;
        const int n = GetLayerCount();
        int m = -1;
        for (int i = 0; i < n; ++i)
            if (m_layers[static_cast<size_t>(i)].IsSolid() && (m < 0 || criterion(i) > criterion(m))) m = i;
        if (m < 0 || criterion(m) * timeStep <= kStableCriterion) break;
        const bool previousSolid = m > 0 && m_layers[static_cast<size_t>(m - 1)].IsSolid();
        const bool nextSolid = m < n - 1 && m_layers[static_cast<size_t>(m + 1)].IsSolid();
        int into = -1;
        // Between two solid neighbours the faster one absorbs the layer, which helps it too; a tie
        // goes to the previous one.
        if (previousSolid && nextSolid)
            into = criterion(m + 1) > criterion(m - 1) ? m + 1 : m - 1;
        else if (previousSolid)
            into = m - 1;
        else if (nextSolid)
            into = m + 1;
        if (into >= 0) {
            MergeLayers(m, into);
        } else {
            // Without a solid neighbour there is nothing to merge into, so the layer's resistance
            // and mass are dropped with it.
            m_layers.erase(m_layers.begin() + m);
            ResizeNodes();
            result = kLayerDropped;
        }
        changed = true;
    }
    return result;
}

void NBRICDATA_SANDWICH_DATA::AssembleNodes() {
    ResizeNodes();
    const size_t n = m_layers.size();
    for (size_t i = 0; i <= n; ++i) {
        NSandwichNode& node = m_nodes[i];
        node.conductance = i < n ? m_layers[i].totalConductance * m_linkFactor : 0.0f;
        // An inner node collects the facing halves of both layers: halves of 50 and 50, then 20
        // and 20, give nodes of 50, 70 and 20. The last node has no layer after it and so no
        // conductance.
        node.capacity = (i < n ? m_layers[i].capacity1 : 0.0f) + (i > 0 ? m_layers[i - 1].capacity2 : 0.0f);
    }
}

// Builds the diagonal of each node's heat balance and must follow AssembleNodes. Capacity 3600 at
// a step of 360 gives 10; with conductances 2 and 3 to the neighbours the diagonal is 15.
void NBRICDATA_SANDWICH_DATA::PrepareStepCoefficients(float hExt, float hInt, float dt) {
    m_hExt = hExt;
    m_hInt = hInt;
    m_timeStep = dt;
    const size_t n = m_nodes.size();
    for (size_t i = 0; i < n; ++i) {
        NSandwichNode& node = m_nodes[i];
        double d = dt > 0.0f ? node.capacity / dt : 0.0;
        if (i == 0) d += hExt;
        // Not an else branch: a lone node is both surfaces and takes both coefficients.
        if (i + 1 == n) d += hInt;
        d += node.conductance;
        if (i > 0) d += m_nodes[i - 1].conductance;
        // A node with nothing attached gets 0, so relaxation leaves its temperature unchanged.
        node.inverseDiagonal = d > 0.0 ? static_cast<float>(1.0 / d) : 0.0f;
        node.tolerance = node.inverseDiagonal * dt * 0.2f;
        node.tolerance2 = 0.2f * dt;
    }
}
