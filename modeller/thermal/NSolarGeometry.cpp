// Solar geometry of the engine: incidence on a surface, integer rectangles, the
// shading profile of a window and the time functions.
#include "modeller/thermal/NSolarGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "base/NCalendar.h"
#include "modeller/thermal/NEngineSettings.h"

namespace {

// Plain counters without locking. Constructors raise them and destructors lower them, so the live
// counts hold only while objects are made and destroyed on one thread at a time.
int g_liveProfiles = 0;
int g_liveBoxes = 0;

// Bounds the coordinates ClampToInt gives. Two of them differ by at most 2e9, so the two products
// in Cross stay within 4e18 each and their difference still fits a long long.
constexpr double kClampLimit = 1e9;
// A box dimension smaller than this counts as zero, and the box is then projected as a flat plate
// with four corners.
constexpr double kFlatExtent = 1e-7;
constexpr double kSunUpHeight = 0.01;      // radians
constexpr double kSmallIncidence = 1e-5;   // below it the ratios are held at 1e7
constexpr double kLargeRatio = 1e7;
constexpr double kBehindWindow = 0.01;     // incidence cosine
constexpr int kMonthlyHalfWidth = 20;
constexpr int kMaxResolution = 1000;
// The order of the three codes matters: TimeToText compares with <=, so a smaller code adds finer
// fields.
constexpr int kUnitSeconds = 1000;
constexpr int kUnitMinutes = 1001;
constexpr int kUnitHours = 1002;

int32_t Saturate(long long v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Size of numerator / c with the sign of the numerator alone; the sign of c is dropped. For
// example 0.5 and 0.25 give 2, and -0.5 and 0.25 give -2. SunlitFraction uses the results only
// once it has found c to be at least 0.01, where dropping the sign changes nothing.
double Ratio(double numerator, double c) {
    const double ratio = std::fabs(c) <= kSmallIncidence ? kLargeRatio : std::fabs(numerator / c);
    return numerator <= 0.0 ? -ratio : ratio;
}

// Twice the signed area of the triangle o, a, b: positive for a left turn at a, negative for a
// right turn, 0 when the three are in line.
long long Cross(const NPoint& o, const NPoint& a, const NPoint& b) {
    return (static_cast<long long>(a.x) - o.x) * (static_cast<long long>(b.y) - o.y) -
           (static_cast<long long>(a.y) - o.y) * (static_cast<long long>(b.x) - o.x);
}

// Outline of a set of points: their convex hull, counter-clockwise.
std::vector<NPoint> Outline(std::vector<NPoint> points) {
    // The sweep below needs the points ordered by x, then y. The same order puts equal points side
    // by side, which std::unique relies on.
    std::sort(points.begin(), points.end(),
              [](const NPoint& a, const NPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const NPoint& a, const NPoint& b) { return a.x == b.x && a.y == b.y; }),
                 points.end());
    // One or two distinct points, as from a plate seen edge-on, have no hull to build and are
    // returned as they are.
    if (points.size() < 3) return points;
    std::vector<NPoint> hull(2 * points.size());
    size_t k = 0;
    // Lower chain, left to right. Points that make a right turn or lie on a straight line are
    // dropped, so only true corners remain.
    for (const NPoint& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // Upper chain, right to left, starting from the last point but one because the last already
    // ends the lower chain. The bound in lower stops the removal from eating into the finished
    // lower chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so that repeated last entry is cut off.
    hull.resize(k - 1);
    return hull;
}

// Even-odd test of a point against a polygon.
bool InPolygon(const std::vector<NPoint>& polygon, double px, double py) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = polygon[i].x, yi = polygon[i].y;
        const double xj = polygon[j].x, yj = polygon[j].y;
        // The first test passes only when the edge's ends lie on different sides of the height py.
        // Then yi and yj differ, so the division cannot be by zero, and horizontal edges are
        // skipped.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

NRectangle Bounds(const std::vector<NPoint>& polygon) {
    NRectangle bounds;
    if (polygon.empty()) return bounds;
    NPoint low = polygon[0];
    NPoint high = polygon[0];
    for (const NPoint& p : polygon) {
        low.x = std::min(low.x, p.x);
        low.y = std::min(low.y, p.y);
        high.x = std::max(high.x, p.x);
        high.y = std::max(high.y, p.y);
    }
    return NRectangle(low, high);
}

}  // namespace

// ---- Orientation and incidence --------------------------------------------------

void NSunPosition::Compute() {
    const double tiltRad = tilt * kEngineDegToRad;
    const double turned = (static_cast<double>(BuildingAzimuth) + azimuth) * kEngineDegToRad;
    cosTilt = static_cast<float>(std::cos(tiltRad));
    sinTilt = static_cast<float>(std::sin(tiltRad));
    sinAzimuth = static_cast<float>(std::sin(turned));
    cosAzimuth = static_cast<float>(std::cos(turned));
    // Share of the sky dome the surface sees: tilt 0 (facing up) gives 1, tilt 90 (vertical) gives
    // 0.5.
    skyViewFactor = (1.0f + cosTilt) / 2.0f;
}

// Takes over only the two angles; the rest is worked out anew with the present BuildingAzimuth.
void NSunPosition::SetAndCompute(const NSunPosition& other) {
    tilt = other.tilt;
    azimuth = other.azimuth;
    Compute();
}

// Uses the cached cosTilt and sinTilt, so Compute must have run for the current tilt. A vertical
// surface facing the sun's azimuth with the sun 30 degrees high gives cos 30, about 0.87; a
// negative result means the sun is behind the surface.
float SolarIncidenceCosine(const NSunPosition& position, float sunAzimuth, float sunHeight) {
    const double h = sunHeight * kEngineDegToRad;
    const double d = (static_cast<double>(BuildingAzimuth) + position.azimuth - sunAzimuth) * kEngineDegToRad;
    return static_cast<float>(std::sin(h) * position.cosTilt + std::cos(h) * std::cos(d) * position.sinTilt);
}

// ---- Rectangles ------------------------------------------------------------------

NRectangle::NRectangle(const NPoint& corner1, const NPoint& corner2)
    : x(std::min(corner1.x, corner2.x)),
      y(std::min(corner1.y, corner2.y)),
      width(Saturate(std::llabs(static_cast<long long>(corner2.x) - corner1.x))),
      height(Saturate(std::llabs(static_cast<long long>(corner2.y) - corner1.y))) {}

bool NRectangle::Contains(const NPoint& point) const {
    return Contains(static_cast<double>(point.x), static_cast<double>(point.y));
}

// All four edges belong to the rectangle: with x = 0 and width = 10, both 0 and 10 are inside.
bool NRectangle::Contains(double px, double py) const {
    return x <= px && px <= static_cast<double>(x) + width && y <= py && py <= static_cast<double>(y) + height;
}

// Cuts this rectangle down to the common part. Spans 0 to 10 and 6 to 16 leave x = 6, width = 4.
// The far edges are summed in 64 bits, as x + width may exceed the int range.
bool NRectangle::Intersect(const NRectangle& other) {
    const long long left = std::max(x, other.x);
    const long long top = std::max(y, other.y);
    const long long right = std::min(static_cast<long long>(x) + width, static_cast<long long>(other.x) + other.width);
    const long long bottom =
        std::min(static_cast<long long>(y) + height, static_cast<long long>(other.y) + other.height);
    // Rectangles that merely touch have no common area: this one is reset and the result is false,
    // so the old values are lost.
    if (right - left <= 0 || bottom - top <= 0) {
        *this = NRectangle();
        return false;
    }
    *this = NRectangle(Saturate(left), Saturate(top), Saturate(right - left), Saturate(bottom - top));
    return true;
}

bool NRectangle::Overlaps(const NRectangle& other) const {
    // Intersect overwrites its object, hence the copy.
    NRectangle copy = *this;
    return copy.Intersect(other);
}

// Smallest rectangle around both. An empty rectangle is not ignored: its corner still stretches
// the result.
void NRectangle::Union(const NRectangle& other) {
    const NPoint low{std::min(x, other.x), std::min(y, other.y)};
    const NPoint high{Saturate(std::max(static_cast<long long>(x) + width, static_cast<long long>(other.x) + other.width)),
                      Saturate(std::max(static_cast<long long>(y) + height,
                                        static_cast<long long>(other.y) + other.height))};
    *this = NRectangle(low, high);
}

// ---- Time functions --------------------------------------------------------------

int32_t ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (std::fabs(v) <= kClampLimit) return static_cast<int32_t>(v);
    return v > 0.0 ? 1000000000 : -1000000000;
}

// Writes the day less one in three places, then hours, minutes and seconds as far as the unit
// asks. The fields are padded with blanks that become zeros at the end: day 5, hour 7 with the
// hours unit gives "004:07".
NString TimeToText(double seconds, int unit) {
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
    SplitSeconds(seconds, month, day, hour, minute, second);
    char text[64];
    int length = std::snprintf(text, sizeof text, "%3d", day - 1);
    if (unit <= kUnitHours) length += std::snprintf(text + length, sizeof text - length, ":%2d", hour);
    if (unit <= kUnitMinutes) length += std::snprintf(text + length, sizeof text - length, ":%2d", minute);
    if (unit == kUnitSeconds) std::snprintf(text + length, sizeof text - length, ":%2d", second);
    NString result(text);
    result.ReplaceChar(' ', '0');
    return result;
}

double DateToSeconds(const NString& week, const NString& day, const NString& hour) {
    // WeekIndex is taken as counting from 1, so index 3 with hour 5 gives 2 * 86400 + 5 * 3600 =
    // 190800 seconds.
    const double days = static_cast<double>(WeekIndex(week, day)) - 1.0;
    return days * 86400.0 + static_cast<double>(hour.GetInt()) * 3600.0;
}

float MonthlyMeanValue(double time, const NArray<float>& table) {
    int month = 0;
    int day = 0;
    MonthAndDayOfSeconds(time, month, day);
    return MeanOfMonthlyValues(month, day, kMonthlyHalfWidth, table);
}

// ---- Obstacles --------------------------------------------------------------------

NObstacleBox::NObstacleBox() {
    ++g_liveBoxes;
}

NObstacleBox::NObstacleBox(float x, float y, float z, float width, float depth, float height)
    : x(x), y(y), z(z), width(width), depth(depth), height(height) {
    ++g_liveBoxes;
}

NObstacleBox::NObstacleBox(const NObstacleBox& other)
    : x(other.x), y(other.y), z(other.z), width(other.width), depth(other.depth), height(other.height) {
    // A copy counts as well, because its destructor will lower the count too.
    ++g_liveBoxes;
}

NObstacleBox::~NObstacleBox() {
    --g_liveBoxes;
}

int NObstacleBox::GetLiveCount() {
    return g_liveBoxes;
}

// ---- Shading profile --------------------------------------------------------------

NSolarProfile::NSolarProfile() {
    ++g_liveProfiles;
    m_orientation.Compute();
}

NSolarProfile::~NSolarProfile() {
    --g_liveProfiles;
}

int NSolarProfile::GetLiveCount() {
    return g_liveProfiles;
}

void NSolarProfile::SetOrientation(float tilt, float azimuth) {
    m_orientation.tilt = tilt;
    m_orientation.azimuth = azimuth;
    m_orientation.Compute();
}

void NSolarProfile::SetWindow(const NRectangle& window) {
    m_window = window;
    // A factor of 0 marks a window without area; SunlitFraction then returns 0 instead of dividing
    // by zero.
    m_areaFactor = window.Area() > 0.0 ? 1.0 / window.Area() : 0.0;
}

bool NSolarProfile::AddObstacle(const NObstacleBox& box) {
    return m_boxes.Add(box);
}

void NSolarProfile::SetResolution(int cells) {
    // The resolution is the number of cells along each full side of the window, so the upper limit
    // keeps one shadow group to at most a million samples.
    m_resolution = std::clamp(cells, 1, kMaxResolution);
}

float NSolarProfile::IncidenceCosine(float sunAzimuth, float sunHeight) const {
    const double h = sunHeight * kEngineDegToRad;
    const double d = (static_cast<double>(m_orientation.azimuth) - sunAzimuth) * kEngineDegToRad;
    return static_cast<float>(std::sin(h) * m_orientation.cosTilt +
                              std::cos(h) * std::cos(d) * m_orientation.sinTilt);
}

// Sets the sun's direction for ProjectPoint: m_rx and m_ry are the shifts across and up the window
// plane per unit of distance in front of it. It must run before BuildShadows.
void NSolarProfile::Project(float sunAzimuth, float sunHeight) {
    const double h = sunHeight * kEngineDegToRad;
    m_sunUp = h > kSunUpHeight;
    const double d = (static_cast<double>(m_orientation.azimuth) - sunAzimuth) * kEngineDegToRad;
    const double sinTilt = m_orientation.sinTilt;
    const double cosTilt = m_orientation.cosTilt;
    const double c = sinTilt * std::cos(d) * std::cos(h) + cosTilt * std::sin(h);
    // Component of the sun's direction up the slope of the window. For a vertical window faced
    // squarely by a sun 45 degrees high, s and c are both about 0.71 and m_ry is about 1.
    const double s = sinTilt * std::sin(h) - cosTilt * std::cos(d) * std::cos(h);
    m_incidence = c;
    m_rx = Ratio(std::sin(d) * std::cos(h), c);
    m_ry = Ratio(s, c);
}

// Follows the sun's ray from a point to the window plane. Here x is the distance from the plane, y
// runs across and z up, so y and z become the x and y of the result. With m_ry = 1, a point at x =
// 100, z = 500 lands at 400.
NPoint NSolarProfile::ProjectPoint(double x, double y, double z) const {
    return NPoint{ClampToInt(y - m_rx * x), ClampToInt(z - m_ry * x)};
}

void NSolarProfile::BuildShadows() {
    m_shadows.clear();
    for (int b = 0; b < m_boxes.GetCount(); ++b) {
        const NObstacleBox& box = m_boxes.GetAt(b);
        // Box depth runs along x, away from the window, width along y and height along z.
        const double x0 = box.x, x1 = box.x + static_cast<double>(box.depth);
        const double y0 = box.y, y1 = box.y + static_cast<double>(box.width);
        const double z0 = box.z, z1 = box.z + static_cast<double>(box.height);
        std::vector<NPoint> corners;
        if (std::fabs(box.height) < kFlatExtent) {
            corners = {ProjectPoint(x0, y0, z0), ProjectPoint(x1, y0, z0), ProjectPoint(x1, y1, z0),
                       ProjectPoint(x0, y1, z0)};
        } else if (std::fabs(box.depth) < kFlatExtent) {
            corners = {ProjectPoint(x0, y0, z0), ProjectPoint(x0, y1, z0), ProjectPoint(x0, y1, z1),
                       ProjectPoint(x0, y0, z1)};
        } else if (std::fabs(box.width) < kFlatExtent) {
            corners = {ProjectPoint(x0, y0, z0), ProjectPoint(x1, y0, z0), ProjectPoint(x1, y0, z1),
                       ProjectPoint(x0, y0, z1)};
        } else {
            // A box is convex, so the hull of its eight projected corners is exactly its shadow,
            // up to whole-number rounding.
            for (double x : {x0, x1})
                for (double y : {y0, y1})
                    for (double z : {z0, z1}) corners.push_back(ProjectPoint(x, y, z));
        }
        Shadow shadow;
        shadow.polygon = Outline(corners);
        shadow.bounds = Bounds(shadow.polygon);
        // Each shadow starts in a group of its own; GroupShadows merges them.
        shadow.group = static_cast<int>(m_shadows.size());
        m_shadows.push_back(shadow);
    }
}

// Overlapping rectangles share the smaller group number, until no pair changes.
void NSolarProfile::GroupShadows() {
    // Repeated passes carry a number along chains: if A overlaps B and B overlaps C, all three end
    // up in one group even where A and C are apart. Each change lowers a number that cannot go
    // below 0, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < m_shadows.size(); ++i) {
            for (size_t j = i + 1; j < m_shadows.size(); ++j) {
                Shadow& a = m_shadows[i];
                Shadow& b = m_shadows[j];
                if (a.group == b.group || !a.bounds.Overlaps(b.bounds)) continue;
                a.group = b.group = std::min(a.group, b.group);
                changed = true;
            }
        }
    }
}

// Starts from the full window area and takes off the sampled shadow of each group. Groups keep
// overlapping shadows from being subtracted twice, since shadows in different groups have no
// overlapping bounds.
float NSolarProfile::SunlitFraction(float sunAzimuth, float sunHeight, bool keepCells) {
    m_cells.clear();
    Project(sunAzimuth, sunHeight);
    // Below a cosine of 0.01 the sun is behind the window or within about 0.6 degrees of grazing
    // it; nothing is sunlit. The cells are already cleared, so none remain from an earlier call.
    if (m_incidence < kBehindWindow || m_areaFactor <= 0.0) return 0.0f;

    // The window lies in the plane of projection, so its corners stay where they are.
    m_projectedWindow = NRectangle(ProjectPoint(0.0, m_window.x, m_window.y),
                                   ProjectPoint(0.0, static_cast<double>(m_window.x) + m_window.width,
                                                static_cast<double>(m_window.y) + m_window.height));
    NRectangle lit = m_window;
    lit.Intersect(m_projectedWindow);
    double sunlitArea = lit.Area();

    BuildShadows();
    GroupShadows();
    std::vector<bool> done(m_shadows.size(), false);
    for (size_t first = 0; first < m_shadows.size(); ++first) {
        if (done[first]) continue;
        const int group = m_shadows[first].group;
        std::vector<const Shadow*> members;
        NRectangle area = m_shadows[first].bounds;
        // Starting at first is enough: an earlier member would have marked the whole group as
        // done.
        for (size_t i = first; i < m_shadows.size(); ++i) {
            if (m_shadows[i].group != group) continue;
            done[i] = true;
            members.push_back(&m_shadows[i]);
            area.Union(m_shadows[i].bounds);
        }
        // Only the part over the window matters. Parts at most one unit wide or high are left out
        // and so count as sunlit.
        if (!area.Intersect(m_window) || area.width <= 1 || area.height <= 1) continue;
        // Keeps the cell size about the same for every group: with resolution 100 and a window
        // 1000 wide, an area 250 wide gets 25 cells.
        const int across = std::max(1, static_cast<int>(std::ceil(static_cast<double>(m_resolution) * area.width /
                                                                   m_window.width)));
        const int down = std::max(1, static_cast<int>(std::ceil(static_cast<double>(m_resolution) * area.height /
                                                                 m_window.height)));
        const double cellWidth = static_cast<double>(area.width) / across;
        const double cellHeight = static_cast<double>(area.height) / down;
        // Neighbouring cells tend to lie in the same shadow, so the one hit last is tried first.
        // This affects speed, not the result.
        const Shadow* last = members.front();
        long long shaded = 0;
        for (int i = 0; i < across; ++i) {
            for (int j = 0; j < down; ++j) {
                const double px = area.x + (i + 0.5) * cellWidth;
                const double py = area.y + (j + 0.5) * cellHeight;
                auto hits = [px, py](const Shadow* s) {
                    // The cheap bounds test spares most of the polygon walks.
                    return s->bounds.Contains(px, py) && InPolygon(s->polygon, px, py);
                };
                bool inShadow = hits(last);
                for (size_t m = 0; !inShadow && m < members.size(); ++m) {
                    if (members[m] == last || !hits(members[m])) continue;
                    last = members[m];
                    inShadow = true;
                }
                // A cell counts once however many shadows cover it.
                if (inShadow) ++shaded;
                if (keepCells) m_cells.push_back(NSampleCell{px, py, inShadow});
            }
        }
        // With an area of 250 by 400 and 30 of 100 cells shaded, 100000 * 30 / 100 = 30000 is
        // taken off.
        sunlitArea -= area.Area() * static_cast<double>(shaded) / (static_cast<double>(across) * down);
    }
    // Sampling may overshoot the shaded area a little; the share stays a share.
    return static_cast<float>(std::clamp(sunlitArea * m_areaFactor, 0.0, 1.0));
}
