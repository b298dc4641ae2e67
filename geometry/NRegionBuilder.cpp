// Region building on a plane: the lines of a set are split where they meet, the
// pieces form branches at the split points, and every face of that graph is
// traced as a closed region into a destination set; islands are bridged to the
// region around them and the regions' neighbour indexes are filled in.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "base/NConsole.h"
#include "geometry/NRS3D.h"

namespace {

// Turns a clockwise angle into its counter-clockwise equivalent: a direction pi/2 clockwise from
// the reference becomes 3 pi/2.
constexpr float kTwoPi = 2.0f * 3.1415927f;
// Compared with the length of Normal x up axis. That product vanishes for a normal along +z and
// along -z alike, so both facings count as horizontal.
constexpr float kParallelBound = 5e-5f;
// Squared distance under which an island already touches its container.
constexpr double kBridgeTouch = 0.001;
// A region code that Define may give and that counts as success.
constexpr int kAcceptedDefineCode = 9991;

// Branch angles take their sign from z, so the lines must lie in a plane across this axis before a
// branch table is built.
const NVec3 kUpAxis(0.0f, 0.0f, 1.0f);

// A way out of a split point along one line.
struct NBranch {
    // Index in the working set. It holds only while no line is removed, which is why rows are
    // filled after the dangling lines are gone.
    int32_t line;
    // Position of the split point on that line; for a closed loop it can be the first or the last
    // index, which are the same place.
    int32_t point;
    // Adjacent index on the same line. Whether it lies above or below point gives the direction in
    // which a trace follows the line.
    int32_t neighbour;
    // Measured from the first branch of the row, whose own angle stays 0; it gives the row its
    // counter-clockwise order.
    float angle;
    // Set once a trace has left the split point this way. Each unused branch starts a new region,
    // so this flag keeps a face from being traced twice.
    uint8_t used;
};
using NBranchRow = std::vector<NBranch>;

// Stays invalid until bounds have been read from a line with points. Overlap and BoxHolds both
// fail on an invalid box, so empty lines drop out of the pair tests.
struct NBox {
    NVec3 low;
    NVec3 high;
    bool valid = false;
};

// Widened by what the fuzzy point equality accepts at these magnitudes, so that
// the box test never rejects a pair the point tests would accept.
NBox EqualityBox(const NRL3D& line) {
    NBox box;
    box.valid = line.Points.GetBounds(box.low, box.high);
    if (!box.valid) return box;
    float largest = 0.0f;
    for (float c : {box.low.x, box.low.y, box.low.z, box.high.x, box.high.y, box.high.z})
        largest = std::max(largest, std::fabs(c));
    // Ten times the tolerance of NVec3::IsEqual at the same magnitude. With a largest coordinate
    // of 99 the margin is 0.001, while IsEqual accepts 0.0001.
    const float margin = (largest + 1.0f) * 1e-5f;
    box.low = box.low - NVec3(margin, margin, margin);
    box.high = box.high + NVec3(margin, margin, margin);
    return box;
}

// Widened by the distance at which a segment of the line still takes a point
// (0.001 over the segment's length, NPointList::FindPointOnSegment).
NBox SplitBox(const NRL3D& line) {
    NBox box = EqualityBox(line);
    if (!box.valid) return box;
    // Starts at 0.001 and grows only for segments shorter than 1: one of length 0.1 widens the box
    // by 0.01. This comes on top of the margin EqualityBox already added.
    float margin = 1e-3f;
    for (int k = 0; k + 1 < line.GetPointCount(); ++k) {
        const float length = (line.Points[k + 1] - line.Points[k]).Length();
        // A null segment is skipped here, as it would divide by zero.
        if (length > 0.0f) margin = std::max(margin, 0.001f / length);
    }
    box.low = box.low - NVec3(margin, margin, margin);
    box.high = box.high + NVec3(margin, margin, margin);
    return box;
}

// Only a filter to avoid the costly point tests; a true result does not mean that the lines touch.
bool Overlap(const NBox& a, const NBox& b) {
    return a.valid && b.valid && BoundsOverlap(a.low, a.high, b.low, b.high);
}

bool BoxHolds(const NBox& box, const NVec3& p) {
    return box.valid && p.x >= box.low.x && p.x <= box.high.x && p.y >= box.low.y && p.y <= box.high.y &&
           p.z >= box.low.z && p.z <= box.high.z;
}

// Testing two opposite corners is enough for axis-aligned boxes. Equal boxes hold each other, so
// callers need a further test to order them.
bool BoxInside(const NBox& inner, const NBox& outer) {
    return inner.valid && BoxHolds(outer, inner.low) && BoxHolds(outer, inner.high);
}

// A line without points counts as open, and one with a single point as closed because that point
// equals itself. Callers that need a real loop check the point count too.
bool IsOpenLine(const NRL3D& line) {
    const int n = line.GetPointCount();
    return n == 0 || !line.Points[0].IsEqual(line.Points[n - 1]);
}

NString InternalError(const char* where, const char* what) {
    return NString("Internal Error in NRS3D::") + where + " -> " + what;
}

NString PointText(const NVec3& p) {
    NString x, y, z;
    x.SetFromReal(p.x);
    y.SetFromReal(p.y);
    z.SetFromReal(p.z);
    return x + ":" + y + ":" + z;
}

NString MissingIntersectionText(const NVec3& p) {
    return NString("An intersection point is missing in a line near point (") + PointText(p) + ")";
}

// Counter-clockwise angle from the reference direction, 0 to 2 pi.
float BranchAngle(const NVec3& reference, const NVec3& direction) {
    const float angle = reference.AngleWith(direction);
    // AngleWith cannot tell left from right, so the sign of the cross product picks the half turn.
    // A direction just clockwise of the reference whose angle snaps to 0 becomes 2 pi and sorts
    // last, where it belongs.
    return reference.Cross(direction).z < 0.0f ? kTwoPi - angle : angle;
}

// Points away from the split point and is not normalised, since AngleWith divides by both lengths.
NVec3 BranchDirection(const NRS3D& set, const NBranch& branch) {
    const NRL3D& line = *set.GetLine(branch.line);
    return line.Points[branch.neighbour] - line.Points[branch.point];
}

// Branch table of the working set (its dangling open lines are removed first):
// one row per split point, then one per isolated closed loop.
void BuildBranchTable(NRS3D& work, NPointList& splits, std::vector<NBranchRow>& rows) {
    // Removing a dangling line may leave another one dangling; each round removes
    // at least one line, so the count bounds the rounds.
    for (int round = 0; round <= work.GetLineCount(); ++round) {
        splits.RemoveAll();
        // Rebuilt in each round because removing a line shifts the indexes of those behind it.
        std::vector<NBox> boxes;
        for (int i = 0; i < work.GetLineCount(); ++i) boxes.push_back(EqualityBox(*work.GetLine(i)));
        for (int a = 0; a < work.GetLineCount(); ++a)
            for (int b = a + 1; b < work.GetLineCount(); ++b)
                if (Overlap(boxes[a], boxes[b]))
                    work.GetLine(a)->Points.CollectCommonPoints(work.GetLine(b)->Points, splits);
        bool removed = false;
        // Walks downwards so that a removal leaves the indexes still to be visited unchanged.
        for (int i = work.GetLineCount() - 1; i >= 0; --i) {
            const NRL3D& line = *work.GetLine(i);
            if (!IsOpenLine(line) || line.Points.IsEmpty()) continue;
            // An open line can bound a region only when both of its ends meet other lines. With
            // one free end a trace would run into nothing, so the whole line goes.
            if (splits.FindPointIndex(line.Points[0]) != kPointNotFound &&
                splits.FindPointIndex(*line.Points.GetLastPoint()) != kPointNotFound)
                continue;
            work.RemoveLineAt(i);
            removed = true;
        }
        if (!removed) break;
    }

    const int lineCount = work.GetLineCount();
    // Marks lines that carry at least one split point; a closed loop left unmarked touches no
    // other line and gets a row of its own below.
    std::vector<uint8_t> marked(static_cast<size_t>(lineCount), 0);
    std::vector<NBox> boxes;
    for (int i = 0; i < lineCount; ++i) boxes.push_back(EqualityBox(*work.GetLine(i)));
    // Row s belongs to split point s. BuildRegions relies on this when it uses an index into
    // splits as a row number, so the loop rows may only be appended after these.
    rows.assign(static_cast<size_t>(splits.GetCount()), NBranchRow());
    for (int s = 0; s < splits.GetCount(); ++s) {
        NBranchRow& row = rows[s];
        auto add = [&row](int line, int point, int neighbour) {
            row.push_back({line, point, neighbour, 0.0f, 0});
        };
        for (int j = 0; j < lineCount; ++j) {
            if (!BoxHolds(boxes[j], splits[s])) continue;
            const NRL3D& line = *work.GetLine(j);
            const int a = line.FindPoint(splits[s], 0);
            if (a < 0) continue;
            marked[j] = 1;
            const int m = line.GetPointCount() - 1;
            const bool closed = !IsOpenLine(line);
            // A point inside the line leads out both ways. The end of an open line gives one
            // branch, while on a closed square of five points the corner at index 0 gives 0 to 1
            // and 4 to 3.
            if (a > 0 && a < m) {
                add(j, a, a + 1);
                add(j, a, a - 1);
            } else if (a == 0 && m >= 1) {
                add(j, 0, 1);
                // The start of a loop is also its end: both ways lead out of it.
                if (closed) add(j, m, m - 1);
            } else if (a == m && m >= 1) {
                add(j, m, m - 1);
                if (closed) add(j, 0, 1);
            }
        }
    }
    for (NBranchRow& row : rows) {
        if (row.empty()) continue;
        // Any branch would do as reference, because only the cyclic order of the row matters to a
        // trace.
        const NVec3 reference = BranchDirection(work, row[0]);
        for (size_t k = 1; k < row.size(); ++k)
            row[k].angle = BranchAngle(reference, BranchDirection(work, row[k]));
        // The first branch is left out of the sort so that it keeps its place as the reference.
        std::stable_sort(row.begin() + 1, row.end(),
                         [](const NBranch& a, const NBranch& b) { return a.angle < b.angle; });
    }
    for (int j = 0; j < lineCount; ++j) {
        const NRL3D& line = *work.GetLine(j);
        // The row built here names points 0, 1 and 2, hence the minimum of three.
        if (marked[j] || IsOpenLine(line) || line.GetPointCount() < 3) continue;
        // Traced once each way, from its point 1.
        NBranchRow row{{j, 1, 2, 0.0f, 0}, {j, 1, 0, 0.0f, 0}};
        row[1].angle = BranchAngle(BranchDirection(work, row[0]), BranchDirection(work, row[1]));
        rows.push_back(row);
    }
    for (int j = 0; j < lineCount; ++j) {
        // Console output only, with no effect on the table. It covers every line without a split
        // point, including the isolated loops that just received rows.
        if (marked[j]) continue;
        char text[64];
        std::snprintf(text, sizeof text, "********** Ligne orpheline ********* : %d\n", j);
        PrintConsoleRaw(text);
    }
}

// Breaks a line into two-point lines appended to the set; null segments give none.
void AppendPieces(NRS3D& set, int index) {
    // A copy, because AddLine changes the set while the points are still being read.
    const NPointList points = set.GetLine(index)->Points;
    if (points.GetCount() < 2) return;
    // Points A, B, B, C give the two lines A-B and B-C.
    for (int k = 0; k + 1 < points.GetCount(); ++k)
        if (!points[k].IsEqual(points[k + 1])) set.AddLine(points[k], points[k + 1]);
}

}  // namespace

// ---------------------------------------------------------------------------

void NRS3D::DefineRegionsWithSplitOperations(NRS3D& destination, int& code, NString& message) const {
    // The source set is const, so the frame change and the bridges are applied to this copy.
    NRS3D work;
    work.Assign(*this);
    work.DefineData(code, message);
    if (code != 0) return;
    // The regions stay in the working frame, so a horizontal set, facing up or
    // down, keeps its own coordinates.
    const NRL3D* first = work.GetLine(0);
    if (first && !first->Points.IsEmpty() && work.Normal.Cross(kUpAxis).Length() >= kParallelBound)
        work.TransformToPlane(1, NVec3(first->Points[0]), NVec3(work.Normal), kUpAxis);

    // BuildRegions splits a copy of its own, so work keeps its whole lines and gains only the
    // bridges. Each later build starts again from that input.
    work.BuildRegions(destination, code, message);
    for (int pass = 1; code == 0; ++pass) {
        NVec3 p, q;
        // Also depends on the Inclusion values and containers that the last BuildRegions left in
        // destination; no bridge left to find is the normal end.
        if (!destination.FindBridge(p, q)) break;
        // Checked after the search, so the full number of bridges is allowed and only the need for
        // one more is an error.
        if (pass > kMaxBridgePasses) {
            code = kRegionError;
            message = InternalError("DefineRegionsWithSplitOperations", "more than 1000 bridges");
            return;
        }
        NPointList bridge;
        bridge.Append(p);
        bridge.Append(q);
        for (int i = 0; i < work.GetLineCount(); ++i) {
            if (!work.GetLine(i)->IsSameLoop(bridge)) continue;
            // The same bridge again: the last one changed nothing.
            code = kRegionError;
            message = InternalError("DefineRegionsWithSplitOperations", "a bridge does not join its island");
            return;
        }
        // With the bridge in the input, the next build traces the container's border, the bridge,
        // the island and the bridge back as one face. The island then no longer lies loose inside
        // its container.
        work.AddLine(p, q);
        destination.RemoveExternalLines();
        destination.ClearSegments();
        work.BuildRegions(destination, code, message);
    }
}

// Changes this set in place. First lines gain points where they meet, then lines with a common
// stretch are broken up, and finally no two lines may be the same loop. The branch table needs
// this state, because it finds junctions only through points that both lines hold.
void NRS3D::RealizeSplitOperations(int& code, NString& message) {
    code = 0;
    const int count = GetLineCount();
    std::vector<NBox> boxes;
    for (int i = 0; i < count; ++i) boxes.push_back(SplitBox(*GetLine(i)));
    for (int n = 0; n < count; ++n) {
        for (int i = 0; i < count; ++i) {
            // Both n with i and i with n are visited, so each pair is tried again after other
            // pairs may have added points.
            if (i == n || !Overlap(boxes[n], boxes[i])) continue;
            NPointList& own = GetLine(n)->Points;
            NPointList& other = GetLine(i)->Points;
            const int before = own.GetCount() + other.GetCount();
            own.SplitAtMutualPoints(other);
            // Equal totals mean that the pair gained no point, so there is nothing to refresh and
            // no search for further crossings.
            if (own.GetCount() + other.GetCount() == before) continue;
            // Two lines may cross more than twice: take every crossing, not the first alone.
            const int bound = own.GetCount() * other.GetCount();
            int a = 0, b = 0;
            float t = 0.0f, s = 0.0f;
            for (int found = 0; own.FindSegmentIntersection(other, a, b, t, s); ++found) {
                // Computed once from this line's segment and inserted into both, so the two lines
                // hold the same coordinates and the later equality tests match them.
                const NVec3 crossing = own[a] + (own[a + 1] - own[a]) * t;
                if (found >= bound || !own.InsertAfter(a, crossing) || !other.InsertAfter(b, crossing)) {
                    code = kRegionError;
                    message = InternalError("RealizeSplitOperations", "crossings do not settle");
                    return;
                }
            }
            // Splitting shortens segments and so widens the margin: a segment of length 1 cut in
            // half raises it from 0.001 to 0.002.
            boxes[n] = SplitBox(*GetLine(n));
            boxes[i] = SplitBox(*GetLine(i));
        }
    }
    if (GetLineCount() < 2) return;

    // Lines along a common stretch become two-point lines, each stretch once.
    // Each break removes two lines whose pieces cannot share with each other
    // again, so a pass limit tied to the lines only catches a fault.
    const int passLimit = 4 + 2 * GetLineCount();
    bool broke = true;
    // A pass that broke something is followed by another; the loop ends normally only after a full
    // pass without a shared segment.
    for (int pass = 0; broke; ++pass) {
        if (pass == passLimit) {
            code = kRegionError;
            message = InternalError("RealizeSplitOperations", "common segments do not settle");
            return;
        }
        broke = false;
        for (int n = 0; n < GetLineCount(); ++n) {
            const NBox own = EqualityBox(*GetLine(n));
            for (int j = n + 1; j < GetLineCount(); ++j) {
                if (!Overlap(own, EqualityBox(*GetLine(j))) ||
                    !GetLine(n)->Points.SharesSegmentWith(GetLine(j)->Points))
                    continue;
                // Pieces are appended behind the existing lines, so everything from this index on
                // comes from lines n and j and can be compared alone.
                const int firstNew = GetLineCount();
                AppendPieces(*this, n);
                AppendPieces(*this, j);
                // Leaves one copy of each shared stretch. Going down from the end keeps the
                // indexes of the pieces still to be compared valid.
                for (int a = firstNew; a < GetLineCount(); ++a)
                    for (int b = GetLineCount() - 1; b > a; --b)
                        if (GetLine(a)->IsSameLoop(GetLine(b)->Points)) RemoveLineAt(b);
                // Once equal pieces are gone, two pieces that still share a segment could not be
                // told apart by a trace, so this is reported as an error.
                for (int a = firstNew; a < GetLineCount(); ++a) {
                    for (int b = a + 1; b < GetLineCount(); ++b) {
                        const NRL3D& first = *GetLine(a);
                        const NRL3D& second = *GetLine(b);
                        if (first.GetPointCount() == 2 && second.GetPointCount() == 2 &&
                            first.Points.SharesSegmentWith(second.Points)) {
                            code = kRegionError;
                            message = InternalError("RealizeSplitOperations", "Identical lines");
                            return;
                        }
                    }
                }
                // The higher index goes first, as removing n first would move line j down by one.
                RemoveLineAt(j);
                RemoveLineAt(n);
                broke = true;
                // Line n is now another one: look at it again.
                --n;
                break;
            }
        }
    }

    // Two equal loops would give every junction doubled branches in the same direction, leaving
    // their order without meaning, so the operation fails here.
    std::vector<NBox> loops;
    for (int i = 0; i < GetLineCount(); ++i) loops.push_back(EqualityBox(*GetLine(i)));
    for (int i = 0; i < GetLineCount(); ++i) {
        for (int j = i + 1; j < GetLineCount(); ++j) {
            if (!Overlap(loops[i], loops[j]) || !GetLine(i)->IsSameLoop(GetLine(j)->Points)) continue;
            code = kRegionError;
            message = NString("Internal Error in NRS3D::RealizeSplitOperations -> ").PlusInt(i) + " and " +
                      NString(j);
            return;
        }
    }
}

void NRS3D::BuildRegions(NRS3D& destination, int& code, NString& message) {
    // Splitting happens on this copy, leaving the caller's lines whole for the next round of
    // bridges.
    NRS3D work(*this);
    work.RealizeSplitOperations(code, message);
    if (code != 0) return;
    NPointList splits;
    std::vector<NBranchRow> rows;
    BuildBranchTable(work, splits, rows);

    // Cleared only after the split succeeded; on an earlier failure destination keeps its former
    // content.
    destination.RemoveAllLines();
    destination.m_containers.clear();
    destination.Name = work.Name;

    // Split row of every point a trace can stand on.
    std::vector<std::vector<int>> rowOf(static_cast<size_t>(work.GetLineCount()));
    int pointCount = 0;
    for (int j = 0; j < work.GetLineCount(); ++j) {
        const NRL3D& line = *work.GetLine(j);
        pointCount += line.GetPointCount();
        for (int k = 0; k < line.GetPointCount(); ++k) {
            const int row = splits.FindPointIndex(line.Points[k]);
            rowOf[j].push_back(row == kPointNotFound ? -1 : row);
        }
    }
    int branchCount = 0;
    for (const NBranchRow& row : rows) branchCount += static_cast<int>(row.size());
    // A face runs along each segment at most once each way.
    const int stepLimit = 2 * pointCount + branchCount + 2;

    int regionCount = 0;
    for (NBranchRow& startRow : rows) {
        for (size_t b = 0; b < startRow.size(); ++b) {
            if (startRow[b].used) continue;
            // Tested before a region is opened, so exactly the limit is still accepted.
            if (regionCount == kMaxRegionsPerBuild) {
                code = kRegionError;
                message = InternalError("BuildRegions", "more than 100 regions");
                return;
            }
            startRow[b].used = 1;
            int line = startRow[b].line;
            int k = startRow[b].point;
            // On a closed line of five points the branch 4 to 3 runs backwards and 0 to 1
            // forwards, although both leave the same place.
            bool forward = startRow[b].point < startRow[b].neighbour;
            NRL3D& region = destination.AppendLine(NString());
            const NVec3 start = work.GetLine(line)->Points[k];
            region.AddPoint(start);
            NVec3 previous = start;
            for (int steps = 1;; ++steps) {
                if (steps > stepLimit) {
                    code = kRegionError;
                    message = InternalError("BuildRegions", "a region does not close");
                    return;
                }
                NVec3 point;
                int wrap = 0;
                work.GetLine(line)->Step(forward, k, point, wrap);
                // The line ran out without reaching a split point where the trace could turn off,
                // so a junction is missing; previous is the last point known to be good.
                if (wrap == kStepWrapped) {
                    code = kMissingIntersection;
                    message = MissingIntersectionText(previous);
                    return;
                }
                region.AddPoint(point);
                bool fresh = false;
                const int at = rowOf[line][k];
                if (at >= 0) {
                    NBranchRow& row = rows[at];
                    int arrival = -1;
                    // Looks for the branch that leads back to where the trace came from. Comparing
                    // points instead of indexes works for both ends of a closed line.
                    for (size_t r = 0; r < row.size() && arrival < 0; ++r)
                        if (work.GetLine(row[r].line)->Points[row[r].neighbour].IsEqual(previous))
                            arrival = static_cast<int>(r);
                    if (arrival < 0) {
                        // Reached along a way the table does not hold (a line that meets
                        // itself there): the split is missing as much as at an open end.
                        code = kMissingIntersection;
                        message = MissingIntersectionText(point);
                        return;
                    }
                    // The first branch clockwise from the arrival.
                    NBranch& next = row[(arrival + row.size() - 1) % row.size()];
                    // A face may pass its start point more than once, as when a bridge begins
                    // there. Leaving by an unused branch then means that the face goes on; coming
                    // back to the used starting branch ends it.
                    fresh = !next.used && row.size() >= 3;
                    next.used = 1;
                    line = next.line;
                    k = next.point;
                    forward = next.point < next.neighbour;
                }
                // Updated only after the turn, because the search for the arrival branch needs the
                // point before this one.
                previous = point;
                // The start has just been added again as the last point, so the region is stored
                // as a closed line: a square has five points.
                if (point.IsEqual(start) && !fresh) break;
            }
            int defined = 0;
            region.Define(defined, message);
            if (defined != 0 && defined != kAcceptedDefineCode) {
                code = defined;
                return;
            }
            ++regionCount;
        }
    }

    // Internal regions first, each swap taking the last Internal one forward.
    for (;;) {
        // For External, Internal, Internal, External the first swap exchanges 0 and 2, giving both
        // Internal ones first; then free is 2 and last is 1, which ends the loop.
        int free = 0, last = destination.GetLineCount() - 1;
        while (free <= last && destination.GetLine(free)->Inclusion == kInclusionInternal) ++free;
        while (last >= 0 && destination.GetLine(last)->Inclusion != kInclusionInternal) --last;
        if (free >= last) break;
        std::swap(destination.m_lines[free], destination.m_lines[last]);
        // Names sit in a parallel list and must move with their lines.
        std::swap(destination.m_lineNames[free], destination.m_lineNames[last]);
    }
    destination.Points = work.Points;
    destination.Records = work.Records;
    destination.DefineData(code, message);
    if (code != 0) return;
    int topology = 0;
    // Runs after the swaps because neighbours and containers are stored as region numbers, which a
    // later reordering would make wrong.
    destination.DefineRegionsTopology(topology, message);
}

// Handles the first island that still needs a bridge and returns. The caller has to rebuild the
// regions before asking again, since a bridge changes both the island and its container.
bool NRS3D::FindBridge(NVec3& p, NVec3& q) {
    for (int r = 0; r < GetLineCount(); ++r) {
        const NRL3D& island = *GetLine(r);
        const int container = GetContainer(r);
        if (island.Inclusion != kInclusionInternal || container < 0 || island.GetPointCount() < 2) continue;
        const NRL3D& around = *GetLine(container);
        double best = std::numeric_limits<double>::infinity();
        int here = -1, there = -1;
        // The last point is left out on both lines because it repeats the first. Only corners are
        // paired, so the bridge is the shortest between corners, not between edges.
        for (int i = 0; i + 1 < island.GetPointCount(); ++i) {
            for (int j = 0; j + 1 < around.GetPointCount(); ++j) {
                const NVec3 d = island.Points[i] - around.Points[j];
                const double squared = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                                       static_cast<double>(d.z) * d.z;
                // Strictly smaller, so the first of several equally near pairs wins and the result
                // is repeatable.
                if (squared < best) {
                    best = squared;
                    here = i;
                    there = j;
                }
            }
        }
        // The bound is on the square, so corners closer than about 0.032 count as joined and the
        // search moves on to the next region.
        if (here < 0 || best < kBridgeTouch) continue;
        p = island.Points[here];
        q = around.Points[there];
        // Comes last, since adding a line may move the ones that island and around refer to; p and
        // q are already copied.
        AddLine(p, q);
        return true;
    }
    return false;
}

void NRS3D::DefineRegionsTopology(int& code, NString& message) {
    code = 0;
    const int count = GetLineCount();
    std::vector<int> internal;
    for (int n = 0; n < count; ++n) {
        NRL3D& region = *GetLine(n);
        // Reported on the console only; the region is then passed over like any other that is not
        // Internal.
        if (region.Inclusion == kInclusionUndefined) {
            region.Print(NString("HasUndefinedInclusion"));
            PrintConsoleRaw("Internal Error NRS3D::DefineRegionsTopology : Undefined Inclusion\n");
        }
        if (region.Inclusion != kInclusionInternal) continue;
        NSegment free;
        free.I = n;
        free.E = kNoRegion;
        // One entry per segment, thus one fewer than the points, each starting without a
        // neighbour. The lower bound of 0 covers a region without points.
        region.Segments.assign(static_cast<size_t>(std::max(region.GetPointCount() - 1, 0)), free);
        if (!IsOpenLine(region)) internal.push_back(n);
    }

    // Indexed by region number; the entries of regions that take no part stay invalid.
    std::vector<NBox> boxes(static_cast<size_t>(count));
    for (int n : internal) boxes[n] = EqualityBox(*GetLine(n));
    for (size_t a = 0; a < internal.size(); ++a)
        for (size_t b = a + 1; b < internal.size(); ++b)
            if (Overlap(boxes[internal[a]], boxes[internal[b]]))
                GetLine(internal[a])->LinkSharedSegments(internal[a], internal[b], *GetLine(internal[b]));
    // Compares a region with itself, for segments that it runs along both ways, as it does on a
    // bridge.
    for (int n : internal) GetLine(n)->LinkSharedSegments(n, n, *GetLine(n));

    // The smallest region around each one; links the shared segments set stay.
    m_containers.assign(static_cast<size_t>(count), -1);
    for (int g : internal) {
        float best = std::numeric_limits<float>::max();
        for (int h : internal) {
            // The cheap tests come first and the enclosure test last. If areas are equal, the
            // first container found stays.
            if (h == g || !BoxInside(boxes[g], boxes[h]) || !(GetLine(h)->Area < best)) continue;
            if (!EnclosesInteriorOf(*GetLine(h), *GetLine(g))) continue;
            best = GetLine(h)->Area;
            m_containers[g] = h;
        }
        if (m_containers[g] >= 0) GetLine(g)->SetFreeNeighbours(m_containers[g]);
    }
}

int NRS3D::GetRegionsTopologyClassification(float a1, float a2) const {
    int internal = 0, external = 0;
    double outline = 0.0;
    std::vector<const NRL3D*> inner;
    for (int i = 0; i < GetLineCount(); ++i) {
        const NRL3D& region = *GetLine(i);
        if (region.Inclusion == kInclusionInternal) {
            ++internal;
            inner.push_back(&region);
        } else if (region.Inclusion == kInclusionExternal) {
            ++external;
            outline += region.Area;
        }
    }
    // The slack of 0.001 makes shapes that only touch, whose outline equals the sum of both areas,
    // fall on the larger side of the comparisons below.
    const double sum = static_cast<double>(a1) + a2 - 0.001;
    if (external == 1) {
        if (internal == 0) return kClassNoRegion;
        if (internal == 1) return kClassSameRegion;
        // With areas 4 and 1, an outline of 4 is below 4.999 and means contained; an outline of 5
        // means side by side.
        if (internal == 2) return outline <= sum ? kClassContained : kClassSideBySide;
        // Two squares of area 4 that overlap by 1 have an outline of 7, below 7.999, and three
        // inner regions, so they count as overlapping.
        return outline <= sum ? kClassOverlapping : kClassApart;
    }
    // Two separate outlines mean that the borders do not meet; which region holds the other is not
    // known from the order, so both ways are tested.
    if (external == 2 && internal == 2)
        return EnclosesInteriorOf(*inner[0], *inner[1]) || EnclosesInteriorOf(*inner[1], *inner[0])
                   ? kClassNested
                   : kClassApart;
    return kClassApart;
}
