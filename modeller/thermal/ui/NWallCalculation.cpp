// The wall dynamic calculation: elements, boundary sines, the hour's explicit integration
// with its step control, and the hourly record of the series.
#include "modeller/thermal/ui/NWallCalculation.h"

#include "modeller/view/CMaterial.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One turn per day, in radians per second. 6.28 stands in for a full circle here and 3.14 for half
// of one, so the indoor sine runs opposite to the outdoor one.
constexpr double kPulsation = 6.28 / 86400;
constexpr double kIndoorPhase = 3.14;
constexpr double kHour = 3600;
constexpr float kLawValueAt = 15;
constexpr float kMinimumThickness = 0.01f;  // mm
constexpr double kSmallestStep = 0.001;     // s
// Largest estimated temperature error of a sub-step that is kept. Below kGrowthError the step also
// grows; between the two limits it keeps its length.
constexpr double kAcceptedError = 0.001;
constexpr double kGrowthError = 0.0001;
constexpr float kRangeStart = 1e7f;

bool IsTableLaw(const NString& text) {
    return std::strcmp(text.GetText(), kLawTable) == 0;
}

// Count n, capacity kSeriesCapacity: appending up to it does not reallocate.
void ReserveEmpty(NFloatVector& v) {
    v.GetValues().SetCount(kSeriesCapacity);
    v.GetValues().SetCountKeep(0);
}

// Grows the vector by one and keeps the values already there. ReserveEmpty must have run first for
// the append to stay within the reserved capacity.
void Append(NFloatVector& v, float value) {
    NFloatArray& values = v.GetValues();
    values.SetCountKeep(values.GetCount() + 1);
    values.GetAt(values.GetCount() - 1) = value;
}

void Resize(NFloatVector& v, int n, float value) {
    v.GetValues().SetCount(n);
    v.GetValues().Fill(value);
}

}  // namespace

// Six hours into the day (t = 21600) the sine is close to 1, so this gives about 30 while
// IndoorAir gives about 15.
double NWallCalculation::OutdoorAir(double t) {
    return 20 + 10 * std::sin(kPulsation * t);
}

double NWallCalculation::IndoorAir(double t) {
    return 20 + 5 * std::sin(kPulsation * t + kIndoorPhase);
}

int NWallCalculation::ElementCount(float thickness, float rho, float c, float lambda) {
    if (thickness < kMinimumThickness) return 0;
    // The count keeps dx² rho c / (3 lambda) under 100 s, dx in metres. For 200 mm, rho 2000, c
    // 1000 and lambda 1 the ratio is 16.3, giving 17 elements; a very thin layer still gets 2.
    // Lambda must be above 0, which Initialise checks before calling.
    const double ratio = 0.0001 * thickness * std::sqrt(rho * c / (3 * lambda));
    return static_cast<int>(std::max(1.0, ratio)) + 1;
}

float NWallCalculation::LayerConductivity(const CMaterial& material) {
    return IsTableLaw(material.GetConductivityText())
               ? material.GetConductivityFromLaw(kLawValueAt)
               : static_cast<float>(material.GetConductivityText().ToReal());
}

float NWallCalculation::LayerCapacity(const CMaterial& material) {
    return IsTableLaw(material.GetCapacityText()) ? material.GetCapacityFromLaw(kLawValueAt)
                                                  : static_cast<float>(material.GetCapacityText().ToReal());
}

NWallCalculation::NWallCalculation() {
    ResetRange();
}

// Layers run from the indoor side to the outdoor side, since node 0 meets the indoor air.
// Elements, resistance and thickness are gathered in locals, so a refusal returns before any
// member is touched.
int NWallCalculation::Initialise(const std::array<NWallLayer, 3>& layers, bool linearProfile) {
    std::vector<NWallElement> elements;
    // Starts from the two surface resistances, 0.04 outdoors and 0.08 indoors, the same figures
    // the surface coefficients below are made from. With 200 mm at lambda 1 the total is 0.32 and
    // the transmittance about 3.1.
    double resistance = 0.12;
    float thickness = 0;
    for (const NWallLayer& layer : layers) {
        if (!layer.material) continue;
        const CMaterial& m = *layer.material;
        const float lambda = LayerConductivity(m);
        const float capacity = LayerCapacity(m);
        const float rho = static_cast<float>(m.GetDensityText().ToReal());
        if (layer.thickness < kMinimumThickness) {
            // Only its resistance counts; a conductivity of 0 would make it infinite.
            if (lambda > 0) resistance += layer.thickness / (1000.0 * lambda);
            continue;
        }
        // Written as negated comparisons so that a NaN is refused as well as zero and negative
        // values.
        if (!(lambda > 0) || !(rho > 0) || !(capacity > 0)) return kWallLayerInvalid;
        resistance += layer.thickness / (1000.0 * lambda);
        thickness += layer.thickness / 1000;
        const int n = ElementCount(layer.thickness, rho, capacity, lambda);
        NWallElement e;
        // The element keeps a pointer, not a copy, and NodeFlows reads through it at every
        // sub-step, so the materials must outlive the calculation or be followed by a new
        // Initialise.
        e.material = &m;
        e.lambda = lambda;
        e.conductivityByTable = IsTableLaw(m.GetConductivityText());
        e.capacityByTable = IsTableLaw(m.GetCapacityText());
        e.c = capacity;
        e.rho = rho;
        e.dx = layer.thickness / (1000.0f * static_cast<float>(n));
        e.conductance = lambda / e.dx;
        e.massPerArea = rho * e.dx;
        e.massTwelfth = e.massPerArea / 12;
        e.ce = e.dx * rho * capacity;
        e.a = e.ce / 3;
        // One third on the diagonal and one sixth beside it is the capacity matrix of a two-node
        // element whose temperature varies linearly.
        e.b = e.ce / 6;
        elements.insert(elements.end(), static_cast<size_t>(n), e);
    }
    if (elements.empty()) return kWallWithoutElements;

    // Read before the new mesh replaces the count: a wall cut into the same number of nodes can
    // carry on from its present profile.
    const int previousCount = m_nodeCount;
    m_elements = std::move(elements);
    m_nodeCount = static_cast<int>(m_elements.size()) + 1;
    m_thickness = thickness;
    m_transmittance = static_cast<float>(1 / (resistance + 5e-12));
    m_outdoorCoefficient = static_cast<float>(1 / (0.04 + 1e-7));
    m_indoorCoefficient = static_cast<float>(1 / (0.08 + 1e-7));

    m_abscissas.assign(static_cast<size_t>(m_nodeCount), 0.0f);
    for (int i = 1; i < m_nodeCount; ++i) m_abscissas[i] = m_abscissas[i - 1] + m_elements[i - 1].dx;

    for (NFloatVector* v : {&m_series.outdoorAir, &m_series.indoorAir, &m_series.outdoorSurface,
                            &m_series.indoorSurface, &m_series.outdoorFlux, &m_series.indoorFlux})
        ReserveEmpty(*v);
    m_series.pointCount = 0;
    m_hour = 0;
    m_snapshotHour = -1;

    if (linearProfile || m_nodeCount != previousCount || m_temperatures.GetCount() != m_nodeCount) {
        Resize(m_temperatures, m_nodeCount, 0);
        // Falls from 20 at the indoor face to about 10 at the outdoor face; the small term guards
        // the division.
        for (int i = 0; i < m_nodeCount; ++i)
            m_temperatures[i] = 20 - 10 * m_abscissas[i] / (m_thickness + 1e-7f);
    }
    Resize(m_flowProfile, m_nodeCount, 0);

    m_time = 0;
    m_outdoorEnergy = m_indoorEnergy = 0;
    // The initial hour holds the outdoor air at its value for t = 0 and records the first point of
    // the series. Its energies are cleared afterwards, so the totals start with the hour that
    // follows.
    const int result = AdvanceHour(false, true);
    m_outdoorEnergy = m_indoorEnergy = 0;
    m_daySnapshots[0] = m_temperatures;
    m_daySnapshots[1] = m_temperatures;
    // Drops the extremes of an earlier run, then starts again from the present profile.
    ResetRange();
    UpdateRange();
    return result;
}

void NWallCalculation::Assemble() {
    // Node 0 has no element before it to overwrite its diagonal, so the value left by the previous
    // sub-step is cleared before the first addition.
    m_matrix.SetAt(0, 0, 0);
    for (int i = 0; i + 1 < m_nodeCount; ++i) {
        const NWallElement& e = m_elements[static_cast<size_t>(i)];
        // An element whose capacity is given by a table law adds no capacity.
        if (e.capacityByTable) continue;
        m_matrix.AddDiagonal(i, e.a);
        m_matrix.SetUpper(i, e.b);
        m_matrix.SetLower(i + 1, e.b);
        // Set here, then added to by the next element: two equal elements with known capacity give
        // diagonals a, 2a, a. Swapping the set and the add would lose a neighbour's share.
        m_matrix.SetDiagonal(i + 1, e.a);
    }
}

void NWallCalculation::NodeFlows(const NWallBoundary& boundary, NFloatVector& flows, float& indoorFlow,
                                 float& outdoorFlow) const {
    const NFloatVector& t = m_temperatures;
    const int last = m_nodeCount - 1;
    flows.GetValues().Fill(0);
    // Both surface flows are positive into the wall: exchange with the air plus the absorbed part
    // of the irradiance, 0.6 x 100 = 60 W/m2.
    indoorFlow =
        m_indoorCoefficient * (boundary.indoorAir - t[0]) + kIndoorAbsorptance * boundary.indoorIrradiance;
    outdoorFlow = m_outdoorCoefficient * (boundary.outdoorAir - t[last]) +
                  kOutdoorAbsorptance * boundary.outdoorIrradiance;
    flows[0] += indoorFlow;
    flows[last] += outdoorFlow;
    for (int i = 0; i < last; ++i) {
        const NWallElement& e = m_elements[static_cast<size_t>(i)];
        if (e.material->GetKind() == 1) continue;
        float q = 0;
        if (e.conductivityByTable)
            e.material->GetMeanConductivity(t[i], t[i + 1], e.dx, q);
        else
            q = (t[i + 1] - t[i]) * e.lambda / e.dx;
        // What one node gains the other loses, so conduction cancels over the wall and the node
        // flows add up to the two surface flows. With 20 and 19 degrees, lambda 1 and dx 0.01, q
        // is -100: node i loses 100 and node i + 1 gains it.
        flows[i] += q;
        flows[i + 1] -= q;
    }
}

// Each pass solves capacity matrix x rate = node flows at the trial profile, judges the sub-step
// that led there, then moves on from the last accepted state at its rate. With recordFlag clear
// the profile still advances, but time, energies and series stay.
int NWallCalculation::AdvanceHour(bool firstFlag, bool recordFlag) {
    const int n = m_nodeCount;
    if (n < 2) return kWallStepAborted;
    const double t0 = m_time;
    const double t1 = t0 + kHour;
    const double outdoorStart = OutdoorAir(t0);
    const double outdoorEnd = firstFlag ? OutdoorAir(t1) : outdoorStart;
    // The indoor air keeps its value of the start of the hour at both ends.
    const double indoorStart = IndoorAir(t0);
    const double indoorEnd = indoorStart;

    NFloatVector flows(n);
    NFloatVector previous(m_temperatures);
    const NFloatVector hourStart(m_temperatures);
    NFloatVector rate(n);
    NFloatVector newRate(n);

    m_matrix.SetSize(n);
    m_matrix.SetColumnCount(n);
    // The assembly writes the three diagonals only.
    m_matrix.SetAll(0);

    double dt = kInitialStep;
    double tc = t0;
    bool first = true;
    bool finished = false;
    double savedTime = tc;
    float indoorFlow = 0;
    float outdoorFlow = 0;
    float savedIndoorFlow = 0;
    float savedOutdoorFlow = 0;
    double indoorSum = 0;
    double outdoorSum = 0;
    double savedIndoorSum = 0;
    double savedOutdoorSum = 0;

    // The extra second allows one more pass when a sub-step lands exactly on the end of the hour;
    // that pass then finishes with a step of length 0.
    while (!finished && tc < t0 + kHour + 1) {
        Assemble();
        NWallBoundary b;
        // Linear between the two ends of the hour; the irradiance weights add up to the whole
        // hour, so it stays at 100.
        b.outdoorAir = static_cast<float>(((t1 - tc) * outdoorStart + (tc - t0) * outdoorEnd) / kHour);
        b.indoorAir = static_cast<float>(((t1 - tc) * indoorStart + (tc - t0) * indoorEnd) / kHour);
        b.outdoorIrradiance = b.indoorIrradiance = static_cast<float>(100 * ((t1 - tc) + (tc - t0)) / kHour);
        m_boundary = b;
        NodeFlows(b, flows, indoorFlow, outdoorFlow);
        if (m_matrix.Solve(flows, newRate, 1) != 0) {
            // The hour is abandoned and the profile is as it was at its start.
            m_temperatures = hourStart;
            return kWallStepAborted;
        }

        // An accepted evaluation: the state a rejected sub-step returns to.
        const auto accept = [&] {
            previous = m_temperatures;
            rate = newRate;
            savedTime = tc;
            savedIndoorFlow = indoorFlow;
            savedOutdoorFlow = outdoorFlow;
            savedIndoorSum = indoorSum;
            savedOutdoorSum = outdoorSum;
        };
        if (first) {
            first = false;
            accept();
        } else {
            // The floor keeps the error above 0, as the growth factor divides by it.
            float largest = 1e-7f;
            for (int i = 0; i < n; ++i) largest = std::max(largest, std::fabs(newRate[i] - rate[i]));
            // dt is still the length of the sub-step just taken. Half of it times the largest
            // change of rate estimates the error of using the starting rate throughout.
            const double error = 0.5 * dt * largest;
            if (error < kAcceptedError) {
                accept();
                // A fourth root keeps growth gentle: an error of 0.00001 lengthens the step about
                // 1.8 times.
                if (error < kGrowthError) dt *= std::pow(kGrowthError / error, 0.25);
            } else {
                // Profile, time and energy sums go back together, otherwise the rejected stretch
                // would be counted twice.
                m_temperatures = previous;
                tc = savedTime;
                indoorSum = savedIndoorSum;
                outdoorSum = savedOutdoorSum;
                // At least halves the step: an error of 0.001 divides it by 2, one of 0.004 by 4.
                dt /= 2 * std::sqrt(1000 * error);
            }
        }
        // Tested before the last sub-step is cut to fit, so a short remainder does not count as a
        // failure. This exit leaves the last accepted profile, part way through the hour.
        if (dt < kSmallestStep) return kWallStepAborted;
        if (tc + dt > t0 + kHour) {
            dt = t0 + kHour - tc;
            finished = true;
        }
        tc += dt;
        for (int i = 0; i < n; ++i) m_temperatures[i] += static_cast<float>(rate[i] * dt);
        // Uses the flows of the accepted state, like the rate. Indoor energy counts heat leaving
        // the wall for the room, outdoor energy heat entering from outside, hence the one minus
        // sign.
        indoorSum += -savedIndoorFlow * dt;
        outdoorSum += savedOutdoorFlow * dt;
    }

    if (recordFlag) {
        NWallBoundary end;
        end.outdoorAir = static_cast<float>(outdoorEnd);
        end.indoorAir = static_cast<float>(indoorEnd);
        m_boundary = end;
        Record(end);
        m_outdoorEnergy += outdoorSum;
        m_indoorEnergy += indoorSum;
        m_time += kHour;
    }
    return 0;
}

void NWallCalculation::Record(const NWallBoundary& end) {
    const NFloatVector& t = m_temperatures;
    const int last = m_nodeCount - 1;
    // Each element's conductance flow, from the indoor side outward, averaged at the nodes.
    m_flowProfile.GetValues().Fill(0);
    for (int i = 0; i < last; ++i) {
        const NWallElement& e = m_elements[static_cast<size_t>(i)];
        const float q = (t[i] - t[i + 1]) * e.conductance;
        // End nodes touch a single element and take its whole flow; inner nodes take half from
        // each side. Element flows of 10 and 12 give 10, 11, 12 at the nodes.
        m_flowProfile[i] += i == 0 ? q : q / 2;
        m_flowProfile[i + 1] += i + 1 == last ? q : q / 2;
    }
    // Tested before the hour is incremented, so the initial hour counts as 0 and snapshots fall at
    // 0, 24 and so on up to 144.
    if (m_hour != kWeekHours && m_hour % 24 == 0) {
        m_daySnapshots[0] = t;
        m_daySnapshots[1] = t;
        m_snapshotHour = m_hour;
    }
    ++m_hour;
    ++m_series.pointCount;
    // Same signs as the energies: positive indoors when the wall heats the room, positive outdoors
    // when heat enters. A face at the air temperature gives -60 indoors and 60 outdoors.
    m_indoorFlux = m_indoorCoefficient * (t[0] - end.indoorAir) - kIndoorAbsorptance * end.indoorIrradiance;
    m_outdoorFlux =
        kOutdoorAbsorptance * end.outdoorIrradiance - m_outdoorCoefficient * (t[last] - end.outdoorAir);
    // The six series grow together, so their lengths stay equal to pointCount.
    Append(m_series.outdoorAir, end.outdoorAir);
    Append(m_series.indoorAir, end.indoorAir);
    Append(m_series.outdoorSurface, t[last]);
    Append(m_series.indoorSurface, t[0]);
    Append(m_series.outdoorFlux, m_outdoorFlux);
    Append(m_series.indoorFlux, m_indoorFlux);
    UpdateRange();
}

void NWallCalculation::ResetRange() {
    // Inverted bounds, so the first temperature compared replaces both. The range then widens hour
    // after hour until the next Initialise.
    m_minimum = kRangeStart;
    m_maximum = -kRangeStart;
}

void NWallCalculation::UpdateRange() {
    for (int i = 0; i < m_temperatures.GetCount(); ++i) {
        m_minimum = std::min(m_minimum, m_temperatures[i]);
        m_maximum = std::max(m_maximum, m_temperatures[i]);
    }
}
