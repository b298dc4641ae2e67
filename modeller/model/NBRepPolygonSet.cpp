// The building's polygon set for the 3D view: the model's vertices as points, its
// polygons as faces over them, each face with the kind of the last object that uses it
// (walls by orientation and connection, windows, other objects).
#include "model/NBRepData.h"

#include <algorithm>
#include <vector>

#include "base/NArrays.h"
#include "base/NMessageList.h"
#include "base/NUtilities.h"
#include "geometry/NRL3D.h"
#include "model/NEntityCast.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"
#include "model/NRing.h"
#include "modeller/model/NModelQueries.h"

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

int KindOfObject(const NBRepData& model, NOTypData* object) {
    if (object->IsWAL()) {
        const bool connected = IsConnectedSurface(model, object);
        if (object->IsVerticalSurface()) return connected ? kKindConnectedWall : kKindWall;
        return connected ? kKindConnectedSlab : kKindSlab;
    }
    return object->IsWND() ? kKindWindow : kKindOtherObject;
}

void Report(NMessageList* report, const NString& text) {
    if (report) report->AddMessage(NMessageList::kError, kBuildFailed, text);
}

}  // namespace

int NBRepData::BuildPolygonSet(NPolyMesh3D& set, NMessageList* report) const {
    int result = 0;

    // The point of each vertex number and the polygon of each polygon number, by number:
    // numbers run from 0 to the table's last one, wide enough for any of them.
    const int numberCount = std::max(GetTable().GetLastNumber(), 0) + 1;
    const auto inRange = [numberCount](int number) { return number >= 0 && number < numberCount; };
    std::vector<int32_t> pointOfVertex(static_cast<size_t>(numberCount), -1);
    for (NVxData* vertex : RingMembers<NVxData>(GetRing(kListVx))) {
        NVec3 point;
        point.SetFromTexts(vertex->GetText(1), vertex->GetText(2), vertex->GetText(3));
        const int index = set.Points.GetCount();
        if (!set.Points.Append(point)) {
            Report(report, NString("Trop de sommets pour la vue 3D : ") + vertex->GetNumberText());
            result = kBuildFailed;
            break;
        }
        if (inRange(vertex->GetNumber())) pointOfVertex[vertex->GetNumber()] = index;
    }

    // Kinds by polygon position; the last polygon of a number is the one objects name.
    const std::vector<NPolyData*> polygons = RingMembers<NPolyData>(GetRing(kListPolygons));
    std::vector<int32_t> positionOfNumber(static_cast<size_t>(numberCount), -1);
    for (size_t i = 0; i < polygons.size(); ++i)
        if (inRange(polygons[i]->GetNumber())) positionOfNumber[polygons[i]->GetNumber()] = static_cast<int32_t>(i);
    std::vector<int> kinds(polygons.size(), kKindUnused);
    NStringArray numbers;
    for (NOTypData* object : RingMembers<NOTypData>(GetRing(kListObjects))) {
        if (SplitString(object->GetListText(), ';', numbers) != 0) continue;
        int kind = -1;
        for (int k = 0; k < numbers.GetCount(); ++k) {
            bool ok = false;
            const int number = numbers[k].GetInt(&ok);
            if (!ok || !inRange(number) || positionOfNumber[number] < 0) continue;
            if (kind < 0) kind = KindOfObject(*this, object);
            kinds[positionOfNumber[number]] = kind;
        }
    }

    // Faces: a polygon that names a missing vertex is left out whole.
    for (size_t i = 0; i < polygons.size(); ++i) {
        NIndexedListItem face;
        const NString& text = polygons[i]->GetValueText();
        bool complete = true;
        if (!text.IsEmpty()) {
            SplitString(text, ';', numbers);
            face.Indexes.reserve(numbers.GetCount());
            for (int k = 0; k < numbers.GetCount() && complete; ++k) {
                bool ok = false;
                const int number = numbers[k].GetInt(&ok);
                const int32_t point = ok && inRange(number) ? pointOfVertex[number] : -1;
                if (point < 0) {
                    Report(report, NString("Le polygone ") + polygons[i]->GetNumberText() +
                                       " nomme un sommet absent : " + numbers[k]);
                    complete = false;
                } else {
                    face.Indexes.push_back(point);
                }
            }
        }
        if (!complete) {
            result = kBuildFailed;
            continue;
        }
        set.Faces.push_back(std::move(face));
        set.SetLastFaceKind(kinds[i]);
    }
    return result;
}
