// NRS3D: the lines of one plane and, once the regions are built, the regions
// they enclose; the plane's tilt and azimuth, the moves into and out of its own
// horizontal frame, the intersection of two polygons and the plane-list passes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/NConstants.h"
#include "base/NString.h"
#include "geometry/NRL3D.h"
#include "geometry/NVec3.h"

// Codes of the region building. kRegionError also ends every build that would
// pass one of the limits below or stops making progress.
constexpr int kRegionError = 10001;
constexpr int kMissingIntersection = kStepWrapped;
constexpr int kPointsNotCoplanar = 12499;
constexpr int kLinesNotCoplanar = 12500;

// Limits of one region build.
constexpr int kMaxRegionsPerBuild = 100;
constexpr int kMaxBridgePasses = 1000;

// Classes of GetRegionsTopologyClassification; 1 to 4 mean the two polygons interact.
constexpr int kClassNoRegion = 0;
constexpr int kClassSameRegion = 1;
constexpr int kClassOverlapping = 2;
constexpr int kClassNested = 3;
constexpr int kClassContained = 4;
constexpr int kClassSideBySide = 5;
constexpr int kClassApart = 6;

// Records the set only carries along (copied with it).
struct NRS3DRecord {
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
};

class NRS3D {
public:
    // An empty set: zero normal, empty name, tilt and azimuth 9999.
    NRS3D();
    NRS3D(const NRS3D& other);
    NRS3D& operator=(const NRS3D& other);
    ~NRS3D();

    // Sets alive in the process (diagnostics only).
    static int GetLiveCount();

    // ---- Lines and their names (kept parallel) ------------------------------
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // Null outside the list.
    NRL3D* GetLine(int i);
    const NRL3D* GetLine(int i) const;
    // The empty text outside the list.
    const NString& GetLineName(int i) const;
    void SetLineName(int i, const NString& name);
    // A new empty line with that name; the reference stays valid while the line lives.
    NRL3D& AppendLine(const NString& name);
    // A defined two-point line p-q with an empty name; its index.
    int AddLine(const NVec3& p, const NVec3& q);
    // A copy with its attributes and an empty name; its index.
    int AddLineCopy(const NRL3D& polygon);
    // When lines a and b share an end, appends one line made of both with the
    // common point once; false for the same loop or no common end.
    bool JoinLines(int a, int b);
    void RemoveLineAt(int i);
    void RemoveAllLines();
    void RemoveExternalLines();
    // Empties every line's segment records.
    void ClearSegments();
    bool HasOpenLines() const;
    bool HasExternalLines() const;

    // ---- Plane --------------------------------------------------------------
    // Defines every line; normal, tilt and azimuth from the first closed line with
    // a normal; Defined = 1. 10001 when ContainAbnormalUndefinedLines.
    void DefineData(int& code, NString& message);
    // Name, lines, names, tilt, azimuth, the last flag, points and records.
    void Assign(const NRS3D& other);
    // For a horizontal set only: a closed line of inclusion Undefined.
    bool ContainAbnormalUndefinedLines() const;
    // Normal of the first line, the zero vector when there is none. Returns out.
    NVec3& GetNormal(NVec3& out) const;
    bool IsCoplanarWith(const NRS3D& other) const;
    // |normal . (point - first point)| < 5e-5.
    bool ContainsPlanePoint(const NVec3& point) const;
    // Mode 1: every point into its coordinates along u, v, n from origin, where
    // u = unit(axis x n) and v = unit(n x u); mode 0: back. A normal along the
    // axis changes nothing; one against it uses the flipped frame (x, -y, -z),
    // so that a downward face keeps its orientation through a round trip.
    // DefineData runs again afterwards.
    void TransformToPlane(int mode, const NVec3& origin, const NVec3& normal, const NVec3& axis);
    void Print(const NString& title) const;
    // 12499 with the index of the first line that is not planar; -1 and code 0 otherwise.
    int CheckPlanarity(int& code) const;
    // 12500 with the index of the first line with a point off the horizontal plane
    // of the first point (plan lines must lie on one such plane); -1 and code 0 otherwise.
    int CheckHorizontalLines(int& code) const;
    // Regions of this set into destination, External ones removed, in this set's
    // own coordinates; every region takes the inside volume number of the first line.
    void BuildRegionsInPlane(NRS3D& destination, int& code, NString& message) const;

    // ---- Region building ----------------------------------------------------
    // The whole procedure: a working copy split and traced into destination,
    // islands bridged, neighbour indexes set. The regions stay in the frame the
    // work was done in (the set's own coordinates for a horizontal set).
    void DefineRegionsWithSplitOperations(NRS3D& destination, int& code, NString& message) const;
    // Splits the lines at their common points and crossings and breaks lines that
    // share segments into two-point lines without duplicates.
    void RealizeSplitOperations(int& code, NString& message);
    // Splits, builds the branch table and traces every face into destination,
    // Internal regions first, then sets the topology.
    void BuildRegions(NRS3D& destination, int& code, NString& message);
    // On a region set: an island region and a point of the region enclosing it,
    // for a bridge line p-q (also added to this set); false when there is none.
    bool FindBridge(NVec3& p, NVec3& q);
    // Neighbour indexes of the regions: shared segments link both ways; a region
    // inside another takes the smallest container where its links are still free.
    void DefineRegionsTopology(int& code, NString& message);
    // How two polygons of areas a1 and a2 relate, from the regions they gave.
    int GetRegionsTopologyClassification(float a1, float a2) const;
    // Smallest Internal region enclosing region i (set by DefineRegionsTopology), -1 when none.
    int GetContainer(int i) const;

    NVec3 Normal;
    uint8_t Flag = 1;
    NString Name;
    NPointList Points;
    std::vector<NRS3DRecord> Records;
    uint8_t Defined = 0;
    float Tilt = 9999.0f;
    float Azimuth = 9999.0f;
    uint8_t LastFlag = 1;

private:
    std::vector<std::unique_ptr<NRL3D>> m_lines;
    std::vector<NString> m_lineNames;
    std::vector<int32_t> m_containers;
};

// Copies of a and b are moved into their plane frame and their regions built into
// out; classCode from GetRegionsTopologyClassification with their areas. The out
// set keeps its Internal regions, moved back, oriented as a. Each region carries
// the volumes on its two sides: VolumeInt behind it, VolumeExt in front (a's
// numbers where it lies in a, b's, turned to a's orientation, where it lies in b;
// -7 where none). True for classes 1 to 4.
bool IntersectPolygons(const NRL3D& a, const NRL3D& b, int& code, NString& message, NRS3D& out,
                       int& classCode);

// Containment that adjacency cannot fake: a point well inside region (seen from
// above) lies inside container. A region that only touches container from
// outside, or fills one of its notches, is not enclosed.
bool EnclosesInteriorOf(const NRL3D& container, const NRL3D& region);

// Tilt and azimuth of an outward normal, in degrees: tilt 0 facing up; azimuth 0
// for a face looking along +y, -90 along +x, 90 along -x and -180 along -y,
// continuous between the cardinal points (0 for a horizontal face).
void GetTiltAndAzimuth(const NVec3& normal, float& tilt, float& azimuth);

// A list of planes, the same as the converter's region list.
using NRS3DList = std::vector<std::shared_ptr<NRS3D>>;

// Appends n default sets.
void AppendDefaultPlanes(NRS3DList& planes, int n);
// Appends default sets or removes from the tail.
void SetPlaneCount(NRS3DList& planes, int n);
// Appends a set holding a copy of the polygon, defined; its index.
int AddPlaneForPolygon(NRS3DList& planes, const NRL3D& polygon);
// Pairs of coplanar one-polygon planes (areas of 0.0001 or more) whose polygons
// interact are replaced by planes of the regions of their intersection, until no
// pair interacts. True when some pair was replaced; a pass limit ends with 10001.
bool IntersectCoplanarPlanes(NRS3DList& planes, int& code, NString& message);
