// The building's polygon set for the 3D view: the model's vertices as points, its
// polygons as faces over them, each face with the kind of the last object that uses it
// (walls by orientation and connection, windows, other objects).
#include "model/NBRepData.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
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
    std::vector<NEntityData*> members;   // the ring being walked
    std::vector<NEntityData*> children;  // the child ring of one object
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

// The members of a ring from its head, each once, in ring order. A ring damaged into
// a loop that does not come back to its head ends before the first member met again;
// the loop is found by Brent's search, which needs no set of the members seen.
void CollectMembers(NEntityData* head, std::vector<NEntityData*>& out) {
    out.clear();
    if (!head) return;
    out.push_back(head);
    NEntityData* checkpoint = head;
    size_t power = 1;
    size_t steps = 0;
    for (NEntityData* entity = head;;) {
        NEntityData* next = entity->GetNext();
        if (!next || next == head) return;
        ++steps;
        if (next == checkpoint) {
            // A loop of `steps` members: the first member that comes round again
            // after that many steps is where it closes.
            const size_t last = out.size() - 1;
            size_t start = 0;
            while (out[start] != (start + steps <= last ? out[start + steps] : next)) ++start;
            out.resize(start + steps);
            return;
        }
        out.push_back(next);
        if (steps == power) {
            checkpoint = next;
            power *= 2;
            steps = 0;
        }
        entity = next;
    }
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

// The connection of IsConnectedSurface, with the child ring walked once for both sides.
bool IsConnected(const NBRepData& model, NOTypData* object, std::vector<NEntityData*>& children) {
    if (model.GetConnectedNode(object)) return true;
    NEntityData* head = object->GetChildren();
    if (!object->IsClassSF() || !head) return false;
    // A surface has a handful of children: each once, a damaged ring ending at the
    // first member met again.
    children.clear();
    for (NEntityData* entity = head; entity; entity = entity->GetNext()) {
        if (std::find(children.begin(), children.end(), entity) != children.end()) break;
        children.push_back(entity);
        if (entity->GetNext() == head) break;
    }
    // A surface node's side is outside when the object it names is an outside volume.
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

int KindOfObject(const NBRepData& model, NOTypData* object, std::vector<NEntityData*>& children) {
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

}  // namespace

int NBRepData::BuildPolygonSet(NPolyMesh3D& set, NMessageList* report) const {
    int result = 0;

    // The point of each vertex number and the polygon of each polygon number, by number:
    // numbers run from 0 to the table's last one, wide enough for any of them.
    const int numberCount = std::max(GetTable().GetLastNumber(), 0) + 1;
    const auto inRange = [numberCount](int number) { return number >= 0 && number < numberCount; };
    NTablesInUse inUse(static_cast<size_t>(numberCount));
    NSetTables& tables = inUse.Tables();

    CollectMembers(GetRing(kListVx), tables.members);
    set.Points.Reserve(set.Points.GetCount() +
                       static_cast<int>(std::min<size_t>(tables.members.size(), NPointList::kMaxCount)));
    for (NEntityData* member : tables.members) {
        auto* vertex = dynamic_cast<NVxData*>(member);
        if (!vertex) continue;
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
    CollectMembers(GetRing(kListPolygons), tables.members);
    set.Faces.reserve(set.Faces.size() + tables.members.size());
    tables.faceOfPosition.clear();
    for (NEntityData* member : tables.members) {
        auto* polygon = dynamic_cast<NPolyData*>(member);
        if (!polygon) continue;
        const int number = polygon->GetNumber();
        if (inRange(number)) {
            tables.positionOfPolygon[number] = static_cast<int32_t>(tables.faceOfPosition.size());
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
    tables.kindOfPosition.assign(tables.faceOfPosition.size(), kKindUnused);
    CollectMembers(GetRing(kListObjects), tables.members);
    for (NEntityData* member : tables.members) {
        auto* object = dynamic_cast<NOTypData*>(member);
        if (!object) continue;
        const NString& list = object->GetListText();
        if (list.IsEmpty()) continue;
        const char* chars = list.GetText();
        const int length = std::max(list.GetLength(), 0);
        // A list of more numbers than a text array holds is not read.
        if (std::count(chars, chars + length, ';') + 1 > NStringArray::kMaxCount) continue;
        int kind = -1;
        for (int start = 0;;) {
            int end = start;
            while (end < length && chars[end] != ';') ++end;
            bool ok = false;
            const int number = ReadInt(chars + start, end - start, ok);
            if (ok && inRange(number) && tables.positionOfPolygon[number] >= 0) {
                if (kind < 0) kind = KindOfObject(*this, object, tables.children);
                tables.kindOfPosition[tables.positionOfPolygon[number]] = kind;
            }
            if (end == length) break;
            start = end + 1;
        }
    }
    for (size_t position = 0; position < tables.faceOfPosition.size(); ++position)
        if (tables.faceOfPosition[position] >= 0)
            set.SetFaceKind(tables.faceOfPosition[position], tables.kindOfPosition[position]);
    return result;
}
