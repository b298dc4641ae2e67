// The building's polygon set: points from vertices, faces from polygons, kinds from the
// objects that use them, and polygons that name missing vertices.
#include "NModellerModelTest.h"

#include "base/NMessageList.h"
#include "geometry/NRL3D.h"
#include "model/NPolyData.h"

namespace {

class PolygonSetTest : public ModellerModelTest {
protected:
    int Vertex(const char* x, const char* y, const char* z) {
        return model->AddNewVx(NString("V"), NString(x), NString(y), NString(z)).GetNumber();
    }
    int Polygon(const std::string& vertices) { return model->AddNewPolygon(NString(vertices.c_str())).GetNumber(); }
    NOTypData* Object(const char* type, const char* slope, const std::string& polygons) {
        NOTypData* object = Add(type, 120, -1);
        EXPECT_NE(object, nullptr) << type;
        if (!object) return nullptr;
        object->SetText8(NString(slope));
        object->SetListText(NString(polygons.c_str()));
        return object;
    }
    // The face of a polygon: its position in the model's polygon list.
    int Position(int number) { return NEntityArray(model->GetRing(kListPolygons)).FindIndexOfNumber(number); }
    // A square of four new vertices.
    std::string Square() {
        std::string text;
        const char* corners[4][2] = {{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}};
        for (const auto& c : corners) {
            if (!text.empty()) text += ";";
            text += std::to_string(Vertex(c[0], c[1], "0"));
        }
        return text;
    }
    NPolyMesh3D set;
    NMessageList report;
};

TEST_F(PolygonSetTest, PointsFollowTheVerticesAndFacesNameThemByPosition) {
    const int a = Vertex("1.5", "2", "-3");
    const int b = Vertex("4", "5,5", "6");
    const int c = Vertex("7", "8", "9");
    Polygon(std::to_string(c) + ";" + std::to_string(a) + ";" + std::to_string(b) + ";" + std::to_string(c));
    ASSERT_EQ(model->BuildPolygonSet(set, &report), 0);
    ASSERT_EQ(set.Points.GetCount(), 3);
    ASSERT_EQ(set.GetFaceCount(), 1);
    const std::vector<int32_t>& indexes = set.Faces[0].Indexes;
    ASSERT_EQ(indexes.size(), 4u);
    EXPECT_EQ(indexes[0], indexes[3]);
    const float expected[3][3] = {{7, 8, 9}, {1.5f, 2, -3}, {4, 5.5f, 6}};
    for (int k = 0; k < 3; ++k) {
        const NVec3* point = set.Points.GetAt(indexes[k]);
        ASSERT_NE(point, nullptr);
        EXPECT_FLOAT_EQ(point->x, expected[k][0]);
        EXPECT_FLOAT_EQ(point->y, expected[k][1]);
        EXPECT_FLOAT_EQ(point->z, expected[k][2]);
    }
    EXPECT_EQ(report.GetCount(), 0);
}

TEST_F(PolygonSetTest, WithoutObjectsEveryFaceHasTheStartingKind) {
    Polygon(Square());
    Polygon(Square());
    ASSERT_EQ(model->BuildPolygonSet(set), 0);
    ASSERT_EQ(set.GetFaceCount(), 2);
    for (const NIndexedListItem& face : set.Faces) {
        EXPECT_EQ(face.Kind, 7);
        EXPECT_EQ(face.TypeCode, 16);
        EXPECT_EQ(face.Value, 1);
    }
}

TEST_F(PolygonSetTest, KindsComeFromTheObjectsThatUseThePolygons) {
    struct Case {
        const char* type;
        const char* slope;
        int kind;
        int typeCode;
    };
    // Objects made here have no network and border nothing: none is connected.
    const Case cases[] = {
        {"WAL", "90", 3, 6},   {"WAL", "45", 1, 10}, {"WAL", "135", 1, 10}, {"WAL", "46", 3, 6},
        {"WND", "90", 6, 12},  {"ZON", "90", 4, 16}, {"VIN", "0", 4, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.slope);
        model = std::make_unique<NBRepData>();
        set = NPolyMesh3D();
        const int polygon = Polygon(Square());
        Object(c.type, c.slope, std::to_string(polygon));
        ASSERT_EQ(model->BuildPolygonSet(set), 0);
        ASSERT_EQ(set.GetFaceCount(), 1);
        EXPECT_EQ(set.Faces[0].Kind, c.kind);
        EXPECT_EQ(set.Faces[0].TypeCode, c.typeCode);
    }
}

TEST_F(PolygonSetTest, TheLastObjectUsingAPolygonDecides) {
    const int shared = Polygon(Square());
    Object("WAL", "90", std::to_string(shared));
    Object("WND", "90", std::to_string(shared));
    ASSERT_EQ(model->BuildPolygonSet(set), 0);
    EXPECT_EQ(set.Faces[0].Kind, 6);
}

TEST_F(PolygonSetTest, NegativeAndUnknownPolygonNumbersAreSkipped) {
    const int first = Polygon(Square());
    const int untouched = Polygon(Square());
    const int second = Polygon(Square());
    ASSERT_NE(untouched, -1);
    Object("WND", "90", std::to_string(first) + ";-1;" + std::to_string(second) + ";99999;x");
    ASSERT_EQ(model->BuildPolygonSet(set), 0);
    ASSERT_EQ(set.GetFaceCount(), 3);
    EXPECT_EQ(set.Faces[Position(first)].Kind, 6);
    EXPECT_EQ(set.Faces[Position(untouched)].Kind, 7);
    EXPECT_EQ(set.Faces[Position(second)].Kind, 6);
}

// A polygon that names a missing vertex is left out whole and reported; the others stay,
// with the kinds their objects give them.
TEST_F(PolygonSetTest, APolygonNamingAMissingVertexIsDroppedAndReported) {
    const std::string good = Square();
    const int before = Polygon(good);
    const int vertex = Vertex("0", "0", "1");
    const struct {
        std::string text;
    } broken[] = {{std::to_string(vertex) + ";12345"}, {std::to_string(vertex) + ";-4"}, {"a;" + std::to_string(vertex)}};
    for (const auto& b : broken) Polygon(b.text);
    const int after = Polygon(good);
    Object("WND", "90", std::to_string(before) + ";" + std::to_string(after));
    EXPECT_EQ(model->BuildPolygonSet(set, &report), 9999);
    ASSERT_EQ(set.GetFaceCount(), 2);
    for (const NIndexedListItem& face : set.Faces) {
        EXPECT_EQ(face.Indexes.size(), 4u);
        EXPECT_EQ(face.Kind, 6);
    }
    EXPECT_EQ(report.GetCount(), 3);
    EXPECT_TRUE(report.HasCode(9999));
}

// The highest entity numbers the model gives still name their vertices.
TEST_F(PolygonSetTest, VertexNumbersAtTheTopOfTheRangeAreFound) {
    model->GetTable().SetLastNumber(32700);
    const int a = Vertex("0", "0", "0");
    const int b = Vertex("1", "0", "0");
    ASSERT_GT(a, 32700);
    Polygon(std::to_string(a) + ";" + std::to_string(b));
    ASSERT_EQ(model->BuildPolygonSet(set), 0);
    EXPECT_EQ(set.Faces[0].Indexes.size(), 2u);
    EXPECT_NE(set.Faces[0].Indexes[0], set.Faces[0].Indexes[1]);
}

// Tessiv's conversion of examples/skeleton_two_levels written for the modeller: exterior
// walls are connected, the windows and floors keep their own kinds.
TEST_F(PolygonSetTest, TheShippedSkeletonBuildingBuildsWhole) {
    NString error;
    ASSERT_EQ(model->ReadDataFromFile(NString(TEST_DATA_DIR "/skeleton_two_levels.mrv"), error), 0) << Text(error);
    ASSERT_EQ(model->BuildPolygonSet(set, &report), 0);
    EXPECT_EQ(set.GetFaceCount(), 28);
    int count[8] = {};
    for (const NIndexedListItem& face : set.Faces) {
        ASSERT_GE(face.Kind, 0);
        ASSERT_LE(face.Kind, 7);
        ++count[face.Kind];
        for (int32_t index : face.Indexes) EXPECT_NE(set.Points.GetAt(index), nullptr);
    }
    EXPECT_GT(count[2], 0);
    EXPECT_GT(count[6], 0);
    EXPECT_GT(count[0] + count[1], 0);
}

}  // namespace
