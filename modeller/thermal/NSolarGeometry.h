// The engine's solar geometry: a surface's orientation terms and the cosine of
// the sun's incidence on it, the integer rectangles and the shading profile of a
// window (obstacles projected on the window plane, the sunlit part found by
// sampling), and the engine's time functions.
#pragma once

#include <cstdint>
#include <vector>

#include "base/NArrays.h"
#include "base/NString.h"

// Orientation terms of a surface; angles in degrees, the azimuth relative to the
// building (BuildingAzimuth is added).
struct NSunPosition {
    float tilt = 0.0f;  // 0 horizontal facing up, 90 vertical
    float cosTilt = 1.0f;
    float sinTilt = 0.0f;
    float azimuth = 0.0f;
    float sinAzimuth = 0.0f;  // sin(BuildingAzimuth + azimuth)
    float cosAzimuth = 1.0f;  // cos(BuildingAzimuth + azimuth)
    float skyViewFactor = 1.0f;  // (1 + cos tilt) / 2

    // The derived terms from tilt, azimuth and BuildingAzimuth.
    void Compute();
    // Tilt and azimuth from the other position, then Compute.
    void SetAndCompute(const NSunPosition& other);
};

// sin(h) cos(tilt) + cos(h) cos(BuildingAzimuth + azimuth - A) sin(tilt), the sun
// at azimuth A and height h, all in degrees.
float SolarIncidenceCosine(const NSunPosition& position, float sunAzimuth, float sunHeight);

struct NPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct NRectangle {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    NRectangle() = default;
    NRectangle(int32_t x, int32_t y, int32_t width, int32_t height) : x(x), y(y), width(width), height(height) {}
    // From two corners in either order; a size beyond the integer range is held
    // at its largest value.
    NRectangle(const NPoint& corner1, const NPoint& corner2);

    // Bounds included.
    bool Contains(const NPoint& point) const;
    bool Contains(double px, double py) const;
    // The common part; an empty one (width or height <= 0) leaves {0, 0, 0, 0}
    // and gives false.
    bool Intersect(const NRectangle& other);
    bool Overlaps(const NRectangle& other) const;
    // The smallest rectangle holding both.
    void Union(const NRectangle& other);
    double Area() const { return static_cast<double>(width) * height; }
    bool operator==(const NRectangle& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// The integer part of v when |v| <= 1e9, else +-1000000000; 0 for a NaN.
int32_t ClampToInt(double v);
// Days "%3d", then ":%2d" hours when unit <= 1002, minutes when <= 1001 and
// seconds when 1000; blanks written as '0'. Negative times count as 0.
NString TimeToText(double seconds, int unit);
// (7 week + day - 8) x 86400 + hour x 3600, each text read as an integer.
double DateToSeconds(const NString& week, const NString& day, const NString& hour);
// Mean of the 12 monthly values over the 20 days before to the 20 days after the
// date of the time, each month weighted by its days in the window.
float MonthlyMeanValue(double time, const NArray<float>& table);

// An obstacle in the window's space: x out from the window plane, y across the
// window, z up it; the window lies in the plane x = 0.
struct NObstacleBox {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float width = 0.0f;   // along y
    float depth = 0.0f;   // along x
    float height = 0.0f;  // along z

    NObstacleBox();
    NObstacleBox(float x, float y, float z, float width, float depth, float height);
    NObstacleBox(const NObstacleBox& other);
    NObstacleBox& operator=(const NObstacleBox& other) = default;
    ~NObstacleBox();

    // Boxes alive in the program.
    static int GetLiveCount();
};

// A sampled cell of the last sunlit fraction asked to keep them.
struct NSampleCell {
    double x = 0.0;
    double y = 0.0;
    bool shaded = false;
};

class NObstacleArray : public NArray<NObstacleBox> {
public:
    bool Add(const NObstacleBox& box) { return AddItem(box); }
};

class NSolarProfile {
public:
    NSolarProfile();
    ~NSolarProfile();
    NSolarProfile(const NSolarProfile&) = delete;
    NSolarProfile& operator=(const NSolarProfile&) = delete;

    // Profiles alive in the program.
    static int GetLiveCount();

    // Tilt and azimuth of the window plane, degrees; the profile's azimuth is not
    // turned by BuildingAzimuth.
    void SetOrientation(float tilt, float azimuth);
    const NSunPosition& GetOrientation() const { return m_orientation; }
    // The window in its own plane (y across, z up); its area must be above 0 for
    // any sun to reach it.
    void SetWindow(const NRectangle& window);
    // False when the box array is full.
    bool AddObstacle(const NObstacleBox& box);
    int GetObstacleCount() const { return m_boxes.GetCount(); }
    // Cells across the window, 1 to 1000.
    void SetResolution(int cells);
    int GetResolution() const { return m_resolution; }

    // The incidence formula with (azimuth - A) instead of (BuildingAzimuth + azimuth - A).
    float IncidenceCosine(float sunAzimuth, float sunHeight) const;
    // Share of the window in the sun, 0 to 1; 0 when the incidence cosine is below
    // 0.01. With keepCells the sampled cells are kept for drawing.
    float SunlitFraction(float sunAzimuth, float sunHeight, bool keepCells = false);

    // State of the last projection.
    bool IsSunUp() const { return m_sunUp; }
    double GetRatioX() const { return m_rx; }
    double GetRatioY() const { return m_ry; }
    double GetIncidence() const { return m_incidence; }
    const NRectangle& GetProjectedWindow() const { return m_projectedWindow; }
    const std::vector<NSampleCell>& GetCells() const { return m_cells; }

private:
    struct Shadow {
        std::vector<NPoint> polygon;
        NRectangle bounds;
        int group = 0;
    };

    void Project(float sunAzimuth, float sunHeight);
    NPoint ProjectPoint(double x, double y, double z) const;
    void BuildShadows();
    void GroupShadows();

    NSunPosition m_orientation;
    NRectangle m_window;
    NRectangle m_projectedWindow;
    double m_rx = 0.0;
    double m_ry = 0.0;
    double m_incidence = 0.0;
    bool m_sunUp = false;
    double m_areaFactor = 0.0;
    NObstacleArray m_boxes;
    std::vector<Shadow> m_shadows;
    int m_resolution = 20;
    std::vector<NSampleCell> m_cells;
};
