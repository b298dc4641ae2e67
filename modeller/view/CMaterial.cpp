// Materials: law tables, their evaluation and mean, law names and copies.

#include "modeller/view/CMaterial.h"

#include "modeller/shell/NDrawPalette.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Holds a material's properties as texts and as tables of points, and reads those tables by linear
// interpolation. Changing a point leaves the slopes as they were, and both the single value and
// the mean over a range use the slopes, so the order is count, points, UpdateSlopes, then queries.
// A material copy carries points and slopes over together, and passes the law name through the
// same title lookup as any other text.
const char* const kLawTable = "TABLE";
const char* const kLaw1 = "Law1";
const char* const kLaw2 = "Law2";
const char* const kLaw3 = "Law3";
const char* const kLaw4 = "Law4";

NDRAW_CREATABLE_CLASS(CMaterial)
NDRAW_CREATABLE_CLASS(CMaterialList)

namespace {

struct NCorrelationName {
    const char* title;
    const char* law;
};

const NCorrelationName kCorrelations[] = {
    {"Air immobile (Nu=1)", kLaw1},
    {"Correlation de McGregor", kLaw2},
    {"Correlation Yin & al.", kLaw3},
    {"Correlation Zhao & al.", kLaw4},
};

}  // namespace

// Points and slopes have the same length. Growing keeps the old entries and adds zeros; a negative
// count empties both.
void NLawTable::SetCount(int n) {
    m_points.resize(n > 0 ? n : 0);
    m_slopes.resize(m_points.size());
}

// With n points there are n - 1 segments, so the last slope stays 0. Neighbouring points need
// different x, because their difference is the divisor.
void NLawTable::UpdateSlopes() {
    const int n = GetCount();
    m_slopes.assign(n, 0.0f);
    for (int i = 0; i + 1 < n; ++i) {
        m_slopes[i] = (m_points[i + 1].y - m_points[i].y) / (m_points[i + 1].x - m_points[i].x);
    }
}

float NLawTable::ValueAt(float x) const {
    const int n = GetCount();
    if (n == 0) return 0.0f;
    if (x < m_points[0].x) return m_points[0].y;
    if (x > m_points[n - 1].x) return m_points[n - 1].y;
    for (int i = 0; i + 1 < n; ++i) {
        // The first point beyond x ends the segment. With points (0, 10) and (2, 14) the slope is
        // 2, and x = 0.5 gives 11.
        if (x < m_points[i + 1].x) return (x - m_points[i].x) * m_slopes[i] + m_points[i].y;
    }
    // Reached when x equals the last point's x.
    return m_points[n - 1].y;
}

// Points (0, 10) and (2, 14) with a = 1, b = 3 and length 2 give pieces 13 and 14, so 13.5;
// swapping a and b gives -13.5. The length is the caller's and need not equal the distance between
// a and b.
float NLawTable::MeanOver(float a, float b, float length) const {
    if (std::fabs(a - b) < 1e-4f) return 0.0f;
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    std::vector<float> xs;
    std::vector<float> vs;
    xs.reserve(GetCount() + 3);
    vs.reserve(GetCount() + 3);
    xs.push_back(lo);
    vs.push_back(ValueAt(lo));
    for (int i = 1; i < GetCount(); ++i) {
        // Strict bounds, since lo and hi are added separately and a repeat would only add a piece
        // of zero width.
        if (m_points[i].x > lo && m_points[i].x < hi) {
            xs.push_back(m_points[i].x);
            vs.push_back(m_points[i].y);
        }
    }
    xs.push_back(hi);
    vs.push_back(ValueAt(hi));
    float result = 0.0f;
    for (size_t j = 0; j + 1 < xs.size(); ++j) {
        result += (xs[j + 1] - xs[j]) * (vs[j] + vs[j + 1]) * 0.5f / length;
    }
    return b < a ? -result : result;
}

void NLawTable::CopyFrom(const NLawTable& source) {
    SetCount(source.GetCount());
    for (int i = 0; i < source.GetCount(); ++i) m_points[i] = source.m_points[i];
    m_slopes.assign(source.m_slopes.begin(), source.m_slopes.end());
}

CMaterial::CMaterial()
    : m_lawName("4"), m_conductivity("1.75"), m_density("2000"), m_capacity("1000"), m_extra{"0.9", "0.9"} {
    // Creates the first brush and pen; GElement's constructor leaves both null.
    SetColour(kDrawPalette[0]);
}

void CMaterial::SetLawName(const NString& text) {
    for (const NCorrelationName& c : kCorrelations) {
        if (std::strcmp(text.GetText(), c.title) == 0) {
            m_lawName = c.law;
            return;
        }
    }
    m_lawName = text;
}

void CMaterial::UpdateLawSlopes() {
    m_capacityTable.UpdateSlopes();
    m_conductivityTable.UpdateSlopes();
    m_thirdTable.UpdateSlopes();
}

void CMaterial::Copy(const CMaterial& source) {
    // Also keeps CopyFrom from assigning a vector from its own range, which the standard library
    // does not allow.
    if (&source == this) return;
    m_kind = source.m_kind;
    SetName(source.GetName());
    m_conductivity = source.m_conductivity;
    m_density = source.m_density;
    m_capacity = source.m_capacity;
    m_extra[0] = source.m_extra[0];
    m_extra[1] = source.m_extra[1];
    SetLawName(source.m_lawName);
    m_capacityTable.CopyFrom(source.m_capacityTable);
    m_conductivityTable.CopyFrom(source.m_conductivityTable);
    m_thirdTable.CopyFrom(source.m_thirdTable);
    // Brush and pen are made anew from the colour, so a pen colour set separately on the source is
    // not carried over.
    SetColour(source.GetColour());
}

CMaterial* CMaterialList::Add(std::unique_ptr<CMaterial> material) {
    m_materials.push_back(std::move(material));
    // The vector holds pointers, so this address survives later growth; removing the entry deletes
    // the material.
    return m_materials.back().get();
}
