// The wall block: its variables, the rebuild of its layers before a step and
// the relaxation of its node temperatures.
#include "modeller/thermal/BricData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/NBRepData.h"
#include "model/NEntityData.h"
#include "model/NOTypData.h"
#include "modeller/thermal/NEngineSettings.h"

namespace {

// Steps a wall's node temperatures through time by repeated relaxation against the fluxes at its
// two surfaces. PrepareStep turns the layers into node terms, ResetTemporaryData clears the
// fluxes, AddNodeFlow collects them, and MakeOneConvergenceStep then moves the temperatures and
// reports the largest relative change. ShiftTime makes the result the starting point of the next
// time step. Variable 0 stands for the sandwich as a whole, and its record takes the temperature
// of node 0.
constexpr int kNodeCode = 310;
constexpr int kRelaxedClass = 2;
constexpr float kInitialTemperature = 1000.0f;
const char* const kNoNodeLine = "BricData::MakeOneConvergenceStep == 0";
const char* const kResetLine = "BricData::ResetTemporaryData\n";

}  // namespace

BricData::BricData() : m_sandwich(std::make_unique<NBRICDATA_SANDWICH_DATA>()) {
    SetKindCode(kWallBlockCode);
}

BricData::~BricData() = default;

void BricData::SetValueAndNodes(int code, float value) {
    const int p = FindRecord(code);
    SetVariableValue(p, value);
    if (p == 0) m_firstSurfaceValue = value;
}

// After a relaxation step the exchanges between nodes cancel and only the surface fluxes remain:
// fluxes of 10 and -4 leaving the wall give a sum of -6.
double BricData::GetNodeSum(int position) const {
    if (position != 0) return 0.0;
    double sum = 0.0;
    for (int i = 0; i < m_sandwich->GetNodeCount(); ++i) sum += m_sandwich->GetNode(i).flow;
    return sum;
}

void BricData::AddNodeFlow(int position, int node, double amount) {
    if (position != 0) return;
    // Amounts add up until ResetTemporaryData, so several links can feed one side.
    m_surfaceFlux[node == 0 ? 0 : 1] += static_cast<float>(amount);
}

double BricData::GetNodeValue(int position, int node) const {
    // The node is tried first; the record's own value serves only for a node outside the sandwich.
    if (node >= 0 && node < m_sandwich->GetNodeCount()) return m_sandwich->GetNode(node).temperature;
    return IsValidPosition(position) ? GetRecord(position).value : 0.0;
}

void BricData::ResetTemporaryData(int variableClass) {
    ResetStepData(variableClass);
    if (variableClass >= 0 && GetEquationCount() > 1) std::fputs(kResetLine, stdout);
    for (int p = 0; p < GetVariableCount(); ++p) {
        // A negative class selects every variable; the sandwich's flows belong to variable 0
        // alone.
        if (variableClass >= 0 && GetRecordClass(p) != variableClass) continue;
        if (p != 0) continue;
        for (int i = 0; i < m_sandwich->GetNodeCount(); ++i) m_sandwich->GetNode(i).flow = 0.0f;
        m_surfaceFlux[0] = m_surfaceFlux[1] = 0.0f;
    }
}

void BricData::PrepareStep() {
    // Layers come before nodes, since AssembleNodes reads their capacities and total conductances;
    // the step coefficients below in turn read the assembled nodes.
    if (m_rebuild) {
        const NEntityData* entity = GetEntity();
        m_sandwich->DefineLayerWorkData(entity && entity->IsBOD(), m_full, m_recompute,
                                        static_cast<float>(EngineTimeStep));
        m_sandwich->AssembleNodes();
        m_rebuild = false;
    }
    const NNodeData* data = GetNodeData(0);
    // The two accumulators enter the diagonals of the first and last node. With fewer than two,
    // the earlier coefficients stay in force.
    if (data && data->accumulators.size() >= 2)
        m_sandwich->PrepareStepCoefficients(data->accumulators[0], data->accumulators[1],
                                            static_cast<float>(EngineTimeStep));
}

void BricData::ShiftTime() {
    for (int i = 0; i < m_sandwich->GetNodeCount(); ++i) {
        NSandwichNode& node = m_sandwich->GetNode(i);
        // MakeOneConvergenceStep pulls each node towards this value, so it may change only between
        // time steps, not between relaxation passes.
        node.previous = node.temperature;
    }
    for (int p = 0; p < GetVariableCount(); ++p)
        if (NNodeData* data = GetNodeData(p)) data->previous = data->values;
    ShiftValues();
}

double BricData::MakeOneConvergenceStep(int variableClass) {
    if (variableClass != kRelaxedClass) return 0.0;
    NBRICDATA_SANDWICH_DATA& s = *m_sandwich;
    const int n = s.GetNodeCount();
    if (n == 0) {
        std::puts(kNoNodeLine);
        return 0.0;
    }
    // The first variable of the relaxed class receives the surface value and the convergence
    // peaks.
    int first = -1;
    for (int p = 0; p < GetVariableCount() && first < 0; ++p)
        if (GetRecordClass(p) == kRelaxedClass) first = p;
    if (first < 0) return 0.0;

    // The fluxes count heat leaving the wall, hence the minus sign. This assignment also discards
    // the flow of the previous pass.
    s.GetNode(0).flow = -m_surfaceFlux[0];
    for (int i = 0; i + 1 < n; ++i) {
        const double f = (static_cast<double>(s.GetNode(i).temperature) - s.GetNode(i + 1).temperature) *
                         s.GetNode(i).conductance;
        // Node i + 1 is assigned, not added to, so the loop must run upwards. With 20 and 10
        // degrees and a conductance of 2, f is 20: node i loses 20 and node i + 1 gains it.
        s.GetNode(i + 1).flow = static_cast<float>(f);
        s.GetNode(i).flow = static_cast<float>(s.GetNode(i).flow - f);
    }
    s.GetNode(n - 1).flow -= m_surfaceFlux[1];

    // The capacity enters per time step, as in the diagonal.
    const double dt = s.GetTimeStep();
    double largest = 0.0;
    for (int i = 0; i < n; ++i) {
        NSandwichNode& node = s.GetNode(i);
        const double perStep = dt > 0.0 ? node.capacity / dt : 0.0;
        // All flows were taken from the old temperatures, so the order of nodes doesn't matter
        // here. With previous and current both 20, a flow of 10 and an inverse diagonal of 0.1,
        // the step is 1 degree; it becomes 0 once storage and flow balance.
        node.step = static_cast<float>(((static_cast<double>(node.previous) - node.temperature) * perStep + node.flow) *
                                       node.inverseDiagonal);
        node.temperature += node.step;
        const double measure = std::fabs(node.step) / (std::fabs(node.temperature) + node.tolerance);
        RaisePeakA(first, static_cast<float>(measure));
        largest = std::max(largest, measure);
    }
    m_surfaceTemperature[0] = s.GetNode(0).temperature;
    m_surfaceTemperature[1] = s.GetNode(n - 1).temperature;
    SetVariableValue(first, m_surfaceTemperature[0]);

    // The neighbour at n - 2 exists only from two nodes on.
    if (n > 1) {
        const NSandwichNode& n0 = s.GetNode(0);
        const NSandwichNode& nl = s.GetNode(n - 1);
        const NSandwichNode& nb = s.GetNode(n - 2);
        const double r0 = std::fabs(((n0.temperature - s.GetNode(1).temperature) * n0.conductance - m_surfaceFlux[0] -
                                     n0.flow) / (std::fabs(n0.flow) + n0.tolerance2));
        const double r1 = std::fabs(((nl.temperature - nb.temperature) * nb.conductance - m_surfaceFlux[1] - nl.flow) /
                                    (std::fabs(nl.flow) + nl.tolerance2));
        RaisePeakB(first, static_cast<float>(std::max(r0, r1)));
    }
    return largest;
}

int BricData::DefineVariables(int expectBOD) {
    const NEntityData* entity = GetEntity();
    const bool bod = entity && entity->IsBOD();
    // A missing entity counts as a wall, and so does any expectBOD other than 1.
    if (bod != (expectBOD == 1)) return kWrongEntityType;
    // An empty sandwich still gets node data for one node.
    const int nodes = std::max(m_sandwich->GetNodeCount(), 1);
    SetMapEntry(0, AddNodeData(kNodeCode, false, 0.0f, kInitialTemperature, nodes, 2));
    const int option = expectBOD == 1 ? 4 : 5;
    if (OwnerHasFlag1() && ModelOption(option)) {
        // Entry 0 is the wall itself. A body's extra codes 513, 523, 512, 522 take entries 1 to 4,
        // a wall's 512 and 522 take entries 1 and 2.
        int entry = 1;
        if (expectBOD == 1)
            for (int code : {513, 523}) SetMapEntry(entry++, AddVariable(code, false, 0.0f, 0.0f));
        for (int code : {512, 522}) SetMapEntry(entry++, AddVariable(code, false, 0.0f, 0.0f));
    }
    // Everything is switched off first, so only the codes picked below can end up enabled.
    SetAllEnabled(false);
    UpdateEquationCount();
    if (bod) {
        for (int code : {513, 523, 512, 522}) SetEnabledByCode(code, ModelOption(4));
    } else if (entity && entity->IsWAL() && GetModel()) {
        auto* object = dynamic_cast<NOTypData*>(const_cast<NEntityData*>(entity));
        if (object && GetModel()->CanHaveCavity(object))
            for (int code : {512, 522}) SetEnabledByCode(code, ModelOption(5));
    }
    for (int p = 0; p < GetVariableCount(); ++p)
        GetEquation(p).flags &= static_cast<uint8_t>(~NEquationRecord::kActive);
    UpdateActiveFlag();
    return CheckVariableCodes();
}
