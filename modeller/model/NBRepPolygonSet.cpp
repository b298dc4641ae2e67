// The building's polygon set for the 3D view: the model's vertices as points, its
// polygons as faces over them, each face with the kind of the last object that uses it
// (walls by orientation and connection, windows, other objects).
#include "model/NBRepData.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/NArrays.h"
#include "base/NMessageList.h"
#include "geometry/NRL3D.h"
#include "model/NEntityCast.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

constexpr int kBuildFailed = 9999;

// Kinds of the faces, by the objects that use them.
constexpr int kKindConnectedSlab = 0;
constexpr int kKindSlab = 1;
constexpr int kKindConnectedWall = 2;
constexpr int kKindWall = 3;
constexpr int kKindOtherObject = 4;
constexpr int kKindWindow = 6;
constexpr int kKindUnused = 7;

// Objects whose child rings are walked side by side: while one member is fetched from
// memory the others are too, where one ring after the other would wait for each.
constexpr size_t kBatch = 8;
// How many members ahead of its use a member's cache lines are asked for.
constexpr size_t kAhead = 6;

// Asks for the cache lines of [address, address + size) ahead of their use; the hint
// never faults, wherever it points.
void Prefetch(const void* address, size_t size = 1) {
#if defined(__GNUC__)
    constexpr uintptr_t kLine = 64;
    const uintptr_t start = reinterpret_cast<uintptr_t>(address);
    for (uintptr_t line = start & ~(kLine - 1); line < start + size; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
#else
    (void)address;
    (void)size;
#endif
}

// The members of family T among the walked ones, in their order; the line of the type
// of each is asked for ahead, and beside() runs once a member.
template <class T, class Beside>
void KeepFamily(const std::vector<NEntityData*>& members, std::vector<NEntityData*>& typed, Beside beside) {
    typed.clear();
    for (size_t i = 0; i < members.size(); ++i) {
        beside();
        if (i + kAhead < members.size()) Prefetch(members[i + kAhead]);
        if (dynamic_cast<T*>(members[i])) typed.push_back(members[i]);
    }
}

// Working tables kept from one build to the next on a thread, so that a build of a
// large model neither allocates them nor clears them at full size: every entry by
// number is -1 between builds, and a build puts back only those it wrote.
struct NSetTables {
    std::vector<int32_t> pointOfVertex;      // by vertex number
    std::vector<int32_t> positionOfPolygon;  // by polygon number: the last polygon of it
    std::vector<int32_t> writtenVertices;    // numbers written in the two tables above
    std::vector<int32_t> writtenPolygons;
    std::vector<int32_t> faceOfPosition;  // by polygon position: its face, -1 when left out
    std::vector<int32_t> kindOfPosition;
    std::vector<NEntityData*> members[3];        // the vertex, polygon and object lists
    std::vector<NEntityData*> typed;             // its members of the family read
    std::vector<int32_t> named;                  // positions named by a batch of objects
    std::vector<NEntityData*> children[kBatch];  // the child rings of a batch of objects
    bool busy = false;
};

// The thread's tables for one build, given back clean however the build ends.
class NTablesInUse {
public:
    explicit NTablesInUse(size_t numberCount) {
        static thread_local NSetTables shared;
        // Only a build started from inside another one would find them busy.
        m_tables = shared.busy ? &m_own : &shared;
        m_tables->busy = true;
        if (m_tables->pointOfVertex.size() < numberCount) {
            m_tables->pointOfVertex.resize(numberCount, -1);
            m_tables->positionOfPolygon.resize(numberCount, -1);
        }
    }
    ~NTablesInUse() {
        for (int32_t number : m_tables->writtenVertices) m_tables->pointOfVertex[number] = -1;
        for (int32_t number : m_tables->writtenPolygons) m_tables->positionOfPolygon[number] = -1;
        m_tables->writtenVertices.clear();
        m_tables->writtenPolygons.clear();
        m_tables->busy = false;
    }
    NTablesInUse(const NTablesInUse&) = delete;
    NTablesInUse& operator=(const NTablesInUse&) = delete;

    NSetTables& Tables() { return *m_tables; }

private:
    NSetTables m_own;
    NSetTables* m_tables;
};

// A walk over the members of a ring from its head, each once, in ring order. A ring
// damaged into a loop that does not come back to its head ends before the first member
// met again; the loop is found by Brent's search, which needs no set of the members seen.
class NRingWalk {
public:
    NRingWalk(NEntityData* head, std::vector<NEntityData*>& out) : m_head(head), m_out(out) {
        out.clear();
        if (!head) return;
        out.push_back(head);
        m_entity = m_checkpoint = head;
    }
    bool IsDone() const { return !m_entity; }
    // One member further; nothing once done.
    void Step() {
        if (!m_entity) return;
        NEntityData* next = m_entity->GetNext();
        m_entity = nullptr;
        if (!next || next == m_head) return;
        ++m_steps;
        if (next == m_checkpoint) {
            // A loop of m_steps members: the first member that comes round again after
            // that many steps is where it closes.
            const size_t last = m_out.size() - 1;
            size_t start = 0;
            while (m_out[start] != (start + m_steps <= last ? m_out[start + m_steps] : next)) ++start;
            m_out.resize(start + m_steps);
            return;
        }
        m_out.push_back(next);
        if (m_steps == m_power) {
            m_checkpoint = next;
            m_power *= 2;
            m_steps = 0;
        }
        m_entity = next;
    }

private:
    NEntityData* m_head;
    std::vector<NEntityData*>& m_out;
    NEntityData* m_entity = nullptr;
    NEntityData* m_checkpoint = nullptr;
    size_t m_power = 1;
    size_t m_steps = 0;
};

// Steps a walk to its end.
void Finish(NRingWalk& walk) {
    while (!walk.IsDone()) walk.Step();
}

// A piece of a number list as the text array of the old split made it.
NString PieceText(const char* chars, int count) {
    return NString(std::string(chars, static_cast<size_t>(count)).c_str());
}

// A piece of a number list read as NString::GetInt reads it: a plain integer at once,
// anything else through a text of its own.
int ReadInt(const char* chars, int count, bool& ok) {
    const int first = count > 0 && chars[0] == '-' ? 1 : 0;
    if (count - first >= 1 && count - first <= 9) {
        int value = 0;
        int i = first;
        for (; i < count && chars[i] >= '0' && chars[i] <= '9'; ++i) value = value * 10 + (chars[i] - '0');
        if (i == count) {
            ok = true;
            return first ? -value : value;
        }
    }
    return PieceText(chars, count).GetInt(&ok);
}

// A coordinate text read as NString::GetReal reads it. A plain decimal (an optional
// minus, digits and at most one point) is what that reading hands unchanged to its
// number scan, so it is scanned here at once; anything else takes the full reading.
float ReadReal(const NString& text) {
    const char* chars = text.GetText();
    const int count = text.GetLength();
    const int first = count > 0 && chars[0] == '-' ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (int i = first; i < count; ++i) {
        if (chars[i] >= '0' && chars[i] <= '9')
            ++digits;
        else if (chars[i] == '.')
            ++points;
        else
            return text.GetReal();
    }
    if (digits == 0 || points > 1) return text.GetReal();
    double parsed = 0;
    const auto scan = std::from_chars(chars + first, chars + count, parsed, std::chars_format::general);
    // Up to this magnitude a double still rounds to the largest float.
    constexpr double kFloatLimit = 3.4028235677973366e38;
    if (scan.ec != std::errc() || !(std::fabs(parsed) < kFloatLimit)) return 0;
    if (parsed > FLT_MAX) parsed = FLT_MAX;
    return static_cast<float>(first ? -parsed : parsed);
}

// The child rings of a batch of objects, walked side by side; each child once, a
// damaged ring ending at the first member met again. A surface has a handful of
// children: a plain list is cheaper than a set.
void WalkChildRings(NEntityData* const* heads, size_t count, std::vector<NEntityData*>* children) {
    NEntityData* at[kBatch];
    size_t walking = 0;
    for (size_t k = 0; k < count; ++k) {
        children[k].clear();
        at[k] = heads[k];
        if (at[k]) ++walking;
    }
    while (walking > 0)
        for (size_t k = 0; k < count; ++k) {
            NEntityData* entity = at[k];
            if (!entity) continue;
            std::vector<NEntityData*>& ring = children[k];
            NEntityData* next = nullptr;
            if (std::find(ring.begin(), ring.end(), entity) == ring.end()) {
                ring.push_back(entity);
                Prefetch(&entity->GetKey());
                next = entity->GetNext();
                if (next == heads[k]) next = nullptr;
                // Fetched while the other rings take their step.
                if (next) Prefetch(next);
            }
            at[k] = next;
            if (!next) --walking;
        }
}

// IsConnectedSurface over a child ring already walked (empty when the object has
// none or is not a surface): the first surface node from each end of it says whether
// that side faces an outside volume.
bool IsConnected(const NBRepData& model, NOTypData* object, const std::vector<NEntityData*>& children) {
    if (model.GetConnectedNode(object)) return true;
    if (!object->IsClassSF()) return false;
    const auto isExterior = [&](const NEnetData* element) {
        const NEntityData* adjacent =
            model.GetEntityByNumber(kListObjects, element->GetRowValue14()).GetEntity();
        return adjacent && adjacent->IsVEX();
    };
    const auto isNode = [](const NEnetData* element) {
        // The kind first: it spares reading the class of most children.
        return element && element->GetKind() == NEnetData::kKindSurface && element->IsClassND();
    };
    const int n = static_cast<int>(children.size());
    for (int k = 0; k < n; ++k) {
        const NEnetData* element = AsEnet(children[k]);
        if (!isNode(element)) continue;
        if (isExterior(element)) return true;
        // The same search from the other end.
        for (int j = n - 1; j >= k; --j) {
            const NEnetData* last = AsEnet(children[j]);
            if (isNode(last)) return isExterior(last);
        }
    }
    return false;
}

// Whether the kind of an object reads its child ring.
bool KindNeedsChildren(const NBRepData& model, NOTypData* object) {
    return object->IsWAL() && !model.GetConnectedNode(object) && object->IsClassSF();
}

int KindOfObject(const NBRepData& model, NOTypData* object, const std::vector<NEntityData*>& children) {
    if (object->IsWAL()) {
        const bool connected = IsConnected(model, object, children);
        if (object->IsVerticalSurface()) return connected ? kKindConnectedWall : kKindWall;
        return connected ? kKindConnectedSlab : kKindSlab;
    }
    return object->IsWND() ? kKindWindow : kKindOtherObject;
}

void Report(NMessageList* report, const NString& text) {
    if (report) report->AddMessage(NMessageList::kError, kBuildFailed, text);
}

// Appends the points of a polygon's vertex numbers; false, reported, at the first one
// that names no vertex.
bool ReadFace(const NPolyData& polygon, const std::vector<int32_t>& pointOfVertex, int numberCount,
              std::vector<int32_t>& indexes, NMessageList* report) {
    const NString& text = polygon.GetValueText();
    if (text.IsEmpty()) return true;
    const char* chars = text.GetText();
    const int length = std::max(text.GetLength(), 0);
    indexes.reserve(static_cast<size_t>(std::count(chars, chars + length, ';')) + 1);
    for (int start = 0;;) {
        int end = start;
        while (end < length && chars[end] != ';') ++end;
        bool ok = false;
        const int number = ReadInt(chars + start, end - start, ok);
        const int32_t point = ok && number >= 0 && number < numberCount ? pointOfVertex[number] : -1;
        if (point < 0) {
            Report(report, NString("Le polygone ") + polygon.GetNumberText() +
                               " nomme un sommet absent : " + PieceText(chars + start, end - start));
            return false;
        }
        indexes.push_back(point);
        if (end == length) return true;
        start = end + 1;
    }
}

// Appends the positions of the polygons an object's list names; numbers naming no
// polygon are skipped. A list of more numbers than a text array holds is not read.
void ReadNamedPositions(const NString& list, const std::vector<int32_t>& positionOfPolygon, int numberCount,
                        std::vector<int32_t>& named) {
    if (list.IsEmpty()) return;
    const char* chars = list.GetText();
    const int length = std::max(list.GetLength(), 0);
    if (std::count(chars, chars + length, ';') + 1 > NStringArray::kMaxCount) return;
    for (int start = 0;;) {
        int end = start;
        while (end < length && chars[end] != ';') ++end;
        bool ok = false;
        const int number = ReadInt(chars + start, end - start, ok);
        if (ok && number >= 0 && number < numberCount && positionOfPolygon[number] >= 0)
            named.push_back(positionOfPolygon[number]);
        if (end == length) return;
        start = end + 1;
    }
}

}  // namespace

int NBRepData::BuildPolygonSet(NPolyMesh3D& set, NMessageList* report) const {
    int result = 0;

    // The point of each vertex number and the polygon of each polygon number, by number:
    // numbers run from 0 to the table's last one, wide enough for any of them.
    const int numberCount = std::max(GetTable().GetLastNumber(), 0) + 1;
    const auto inRange = [numberCount](int number) { return number >= 0 && number < numberCount; };
    NTablesInUse inUse(static_cast<size_t>(numberCount));
    NSetTables& tables = inUse.Tables();

    // A walk over a list waits on memory at every step. The polygon and object lists are
    // walked on while the vertices are read, and the object list while the polygons
    // are, so that their steps wait beside work rather than alone.
    NRingWalk vertexWalk(GetRing(kListVx), tables.members[0]);
    NRingWalk polygonWalk(GetRing(kListPolygons), tables.members[1]);
    NRingWalk objectWalk(GetRing(kListObjects), tables.members[2]);
    const auto walkOthers = [&] {
        polygonWalk.Step();
        objectWalk.Step();
    };
    while (!vertexWalk.IsDone()) {
        vertexWalk.Step();
        walkOthers();
    }
    KeepFamily<NVxData>(tables.members[0], tables.typed, walkOthers);
    const std::vector<NEntityData*>& vertices = tables.typed;
    set.Points.Reserve(set.Points.GetCount() +
                       static_cast<int>(std::min<size_t>(vertices.size(), NPointList::kMaxCount)));
    for (size_t i = 0; i < vertices.size(); ++i) {
        walkOthers();
        if (i + kAhead < vertices.size()) {
            const auto* ahead = static_cast<const NVxData*>(vertices[i + kAhead]);
            Prefetch(&ahead->GetText(1), 3 * sizeof(NString));
        }
        const auto* vertex = static_cast<const NVxData*>(vertices[i]);
        const NVec3 point(ReadReal(vertex->GetText(1)), ReadReal(vertex->GetText(2)),
                          ReadReal(vertex->GetText(3)));
        const int index = set.Points.GetCount();
        if (!set.Points.Append(point)) {
            Report(report, NString("Trop de sommets pour la vue 3D : ") + vertex->GetNumberText());
            result = kBuildFailed;
            break;
        }
        const int number = vertex->GetNumber();
        if (inRange(number)) {
            tables.pointOfVertex[number] = index;
            tables.writtenVertices.push_back(number);
        }
    }

    // Faces in polygon order, each polygon read once; a polygon that names a missing
    // vertex is left out whole. The last polygon of a number is the one objects name.
    Finish(polygonWalk);
    const auto walkObjects = [&] { objectWalk.Step(); };
    KeepFamily<NPolyData>(tables.members[1], tables.typed, walkObjects);
    const std::vector<NEntityData*>& polygons = tables.typed;
    set.Faces.reserve(set.Faces.size() + polygons.size());
    tables.faceOfPosition.clear();
    for (size_t i = 0; i < polygons.size(); ++i) {
        walkObjects();
        if (i + kAhead < polygons.size())
            Prefetch(&static_cast<const NPolyData*>(polygons[i + kAhead])->GetValueText(), sizeof(NString));
        const auto* polygon = static_cast<const NPolyData*>(polygons[i]);
        const int number = polygon->GetNumber();
        if (inRange(number)) {
            tables.positionOfPolygon[number] = static_cast<int32_t>(i);
            tables.writtenPolygons.push_back(number);
        }
        set.Faces.emplace_back();
        if (ReadFace(*polygon, tables.pointOfVertex, numberCount, set.Faces.back().Indexes, report)) {
            tables.faceOfPosition.push_back(set.GetFaceCount() - 1);
        } else {
            set.Faces.pop_back();
            tables.faceOfPosition.push_back(-1);
            result = kBuildFailed;
        }
    }

    // Kinds by polygon position, from the objects in ring order: the last one decides.
    // The objects go by batches whose child rings are walked side by side.
    tables.kindOfPosition.assign(tables.faceOfPosition.size(), kKindUnused);
    Finish(objectWalk);
    KeepFamily<NOTypData>(tables.members[2], tables.typed, [] {});
    const std::vector<NEntityData*>& objects = tables.typed;
    for (size_t first = 0; first < objects.size(); first += kBatch) {
        const size_t count = std::min(kBatch, objects.size() - first);
        for (size_t k = first + count; k < std::min(first + count + kBatch, objects.size()); ++k) {
            const auto* ahead = static_cast<const NOTypData*>(objects[k]);
            Prefetch(&ahead->GetKey(), sizeof(NString));
            Prefetch(&ahead->GetListText(), sizeof(NString));
            Prefetch(&ahead->GetText(8), sizeof(NString));
        }
        // The positions each object names, those of object k up to namedEnd[k].
        tables.named.clear();
        size_t namedEnd[kBatch];
        NEntityData* heads[kBatch];
        for (size_t k = 0; k < count; ++k) {
            auto* object = static_cast<NOTypData*>(objects[first + k]);
            ReadNamedPositions(object->GetListText(), tables.positionOfPolygon, numberCount, tables.named);
            namedEnd[k] = tables.named.size();
            const bool named = namedEnd[k] > (k ? namedEnd[k - 1] : 0);
            heads[k] = named && KindNeedsChildren(*this, object) ? object->GetChildren() : nullptr;
        }
        WalkChildRings(heads, count, tables.children);
        for (size_t k = 0; k < count; ++k) {
            const size_t from = k ? namedEnd[k - 1] : 0;
            if (from == namedEnd[k]) continue;
            auto* object = static_cast<NOTypData*>(objects[first + k]);
            const int kind = KindOfObject(*this, object, tables.children[k]);
            for (size_t n = from; n < namedEnd[k]; ++n) tables.kindOfPosition[tables.named[n]] = kind;
        }
    }
    for (size_t position = 0; position < tables.faceOfPosition.size(); ++position)
        if (tables.faceOfPosition[position] >= 0)
            set.SetFaceKind(tables.faceOfPosition[position], tables.kindOfPosition[position]);
    return result;
}
