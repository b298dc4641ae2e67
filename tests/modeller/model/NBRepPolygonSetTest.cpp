// The building's polygon set: points from vertices, faces from polygons, kinds from the
// objects that use them, and polygons that name missing vertices.
#include "NModellerModelTest.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "base/NMessageList.h"
#include "geometry/NRL3D.h"
#include "model/NPolyData.h"
#include "model/NRing.h"
#include "modeller/model/NModelQueries.h"

namespace {

// The set as the plain walk builds it: every ring copied, every number list split
// into texts, every object asked for its connection. A build that walks the model
// more cleverly gives this same set, messages and result.
struct NPlainBuild {
    NPolyMesh3D set;
    // Fragments that the lines of the real report must contain, in the same order.
    std::vector<std::string> messages;
    // Stays 0 for a complete build and becomes 9999 once a vertex could not be stored or a polygon
    // was dropped.
    int result = 0;
};

// The loop runs one step past the last character so that the last piece is kept too. "4;;7" gives
// "4", "" and "7", and "4;" gives "4" and "". An empty text still gives one empty piece, so the
// callers test for emptiness first.
std::vector<NString> Pieces(const NString& text) {
    std::vector<NString> pieces;
    std::string piece;
    for (int i = 0; i <= text.GetLength(); ++i) {
        if (i == text.GetLength() || text.GetText()[i] == ';') {
            pieces.emplace_back(piece.c_str());
            piece.clear();
        } else {
            piece.push_back(text.GetText()[i]);
        }
    }
    return pieces;
}

NPlainBuild BuildPlainly(const NBRepData& model) {
    NPlainBuild out;
    // The table below is indexed by entity number, so a last number of 7 needs the slots 0 to 7.
    // The max keeps one slot even when the last number is negative.
    const int count = std::max(model.GetTable().GetLastNumber(), 0) + 1;
    // -1 marks a number without a point: unused, or held by an entity that is not a vertex.
    std::vector<int> pointOf(count, -1);
    for (NVxData* vertex : RingMembers<NVxData>(model.GetRing(kListVx))) {
        NVec3 point;
        point.SetFromTexts(vertex->GetText(1), vertex->GetText(2), vertex->GetText(3));
        // When the set takes no more points the walk stops. The vertices not reached keep -1, so
        // polygons that name them are dropped further down.
        if (!out.set.Points.Append(point)) {
            out.messages.push_back("Trop de sommets pour la vue 3D : " + Text(vertex->GetNumberText()));
            out.result = 9999;
            break;
        }
        // The point is added whatever its vertex number; the range test guards only the table. If
        // two vertices share a number, polygons reach the later one.
        if (vertex->GetNumber() >= 0 && vertex->GetNumber() < count)
            pointOf[vertex->GetNumber()] = out.set.Points.GetCount() - 1;
    }
    const std::vector<NPolyData*> polygons = RingMembers<NPolyData>(model.GetRing(kListPolygons));
    // One entry per polygon, by position in the ring. The starting value 7 remains when no object
    // names the polygon.
    std::vector<int> kinds(polygons.size(), 7);
    for (NOTypData* object : RingMembers<NOTypData>(model.GetRing(kListObjects))) {
        if (object->GetListText().IsEmpty()) continue;
        for (const NString& piece : Pieces(object->GetListText())) {
            bool ok = false;
            // Unreadable, negative and unknown polygon numbers are passed over without a message,
            // unlike bad vertex numbers below.
            const int number = piece.GetInt(&ok);
            if (!ok || number < 0) continue;
            int position = -1;
            // The search goes on after a match, so among polygons with equal numbers the last one
            // gets the kind.
            for (size_t i = 0; i < polygons.size(); ++i)
                if (polygons[i]->GetNumber() == number) position = static_cast<int>(i);
            if (position < 0) continue;
            const bool connected = IsConnectedSurface(model, object);
            // A vertical wall gives 2 when connected and 3 when not, another wall 0 or 1; WND
            // gives 6 and other types give 4. The plain assignment lets a later object overwrite
            // an earlier one.
            if (object->IsWAL())
                kinds[position] = object->IsVerticalSurface() ? (connected ? 2 : 3) : (connected ? 0 : 1);
            else
                kinds[position] = object->IsWND() ? 6 : 4;
        }
    }
    for (size_t i = 0; i < polygons.size(); ++i) {
        NIndexedListItem face;
        bool complete = true;
        // A polygon with an empty value text names nothing that could be missing, so it stays as a
        // face without indexes.
        if (!polygons[i]->GetValueText().IsEmpty())
            for (const NString& piece : Pieces(polygons[i]->GetValueText())) {
                bool ok = false;
                const int number = piece.GetInt(&ok);
                // The range tests must come before the table lookup they guard. The first bad
                // piece ends the polygon, so it yields one message however many bad pieces it
                // holds.
                if (!ok || number < 0 || number >= count || pointOf[number] < 0) {
                    out.messages.push_back("Le polygone " + Text(polygons[i]->GetNumberText()) +
                                           " nomme un sommet absent : " + Text(piece));
                    complete = false;
                    break;
                }
                face.Indexes.push_back(pointOf[number]);
            }
        if (!complete) {
            out.result = 9999;
            continue;
        }
        // The face has to be stored first, since SetLastFaceKind works on the last one. The kind
        // is read at i, the polygon's position, because a dropped polygon makes later faces sit at
        // lower positions than their polygons.
        out.set.Faces.push_back(face);
        out.set.SetLastFaceKind(kinds[i]);
    }
    return out;
}

// Points compared bit for bit (a minus zero is not a zero), faces field by field.
void ExpectBuildsAlike(const NBRepData& model, const NPlainBuild& expected) {
    NPolyMesh3D set;
    NMessageList report;
    EXPECT_EQ(model.BuildPolygonSet(set, &report), expected.result);
    // The sizes are asserted before the loops index both sides. A failed ASSERT leaves only this
    // function; the calling test goes on.
    ASSERT_EQ(set.Points.GetCount(), expected.set.Points.GetCount());
    // The comparison takes x, y and z as three floats lying one after the other from x.
    for (int i = 0; i < set.Points.GetCount(); ++i)
        EXPECT_EQ(std::memcmp(&set.Points[i].x, &expected.set.Points[i].x, 3 * sizeof(float)), 0)
            << "point " << i << ": " << set.Points[i].x << " " << set.Points[i].y << " " << set.Points[i].z;
    ASSERT_EQ(set.GetFaceCount(), expected.set.GetFaceCount());
    for (int i = 0; i < set.GetFaceCount(); ++i) {
        const NIndexedListItem& face = set.Faces[i];
        const NIndexedListItem& other = expected.set.Faces[i];
        EXPECT_EQ(face.Indexes, other.Indexes) << "face " << i;
        EXPECT_EQ(face.Kind, other.Kind) << "face " << i;
        EXPECT_EQ(face.TypeCode, other.TypeCode) << "face " << i;
        EXPECT_EQ(face.Value, other.Value) << "face " << i;
    }
    std::vector<std::string> messages;
    for (int i = 0; i < report.GetCount(); ++i) messages.push_back(Text(report.GetAt(i)->line));
    ASSERT_EQ(messages.size(), expected.messages.size());
    // A report line may hold more than the expected fragment, but the number and order of the
    // messages must agree.
    for (size_t i = 0; i < messages.size(); ++i)
        EXPECT_NE(messages[i].find(expected.messages[i]), std::string::npos) << messages[i];
}

class PolygonSetTest : public ModellerModelTest {
protected:
    int Vertex(const char* x, const char* y, const char* z) {
        // Returns the entity number, which is what polygon texts name, not the position of the
        // point in the set.
        return model->AddNewVx(NString("V"), NString(x), NString(y), NString(z)).GetNumber();
    }
    int Polygon(const std::string& vertices) { return model->AddNewPolygon(NString(vertices.c_str())).GetNumber(); }
    NOTypData* Object(const char* type, const char* slope, const std::string& polygons) {
        NOTypData* object = Add(type, 120, -1);
        EXPECT_NE(object, nullptr) << type;
        if (!object) return nullptr;
        // Text 8 carries the slope that decides whether a wall counts as vertical; the list text
        // names the polygons the object uses.
        object->SetText8(NString(slope));
        object->SetListText(NString(polygons.c_str()));
        return object;
    }
    // The face of a polygon: its position in the model's polygon list.
    int Position(int number) { return NEntityArray(model->GetRing(kListPolygons)).FindIndexOfNumber(number); }
    // A square of four new vertices.
    std::string Square() {
        // Each call adds four vertices of its own, even where the corners coincide with those of
        // an earlier square. The numbers are joined in order round the square, such as "5;6;7;8".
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
    // The comma is taken as a decimal sign: "5,5" has to become 5.5.
    const int b = Vertex("4", "5,5", "6");
    const int c = Vertex("7", "8", "9");
    // Vertex c is named first and last, so the face has 4 indexes over 3 points, and the repeated
    // number must give the same index again.
    Polygon(std::to_string(c) + ";" + std::to_string(a) + ";" + std::to_string(b) + ";" + std::to_string(c));
    ASSERT_EQ(model->BuildPolygonSet(set, &report), 0);
    ASSERT_EQ(set.Points.GetCount(), 3);
    ASSERT_EQ(set.GetFaceCount(), 1);
    const std::vector<int32_t>& indexes = set.Faces[0].Indexes;
    ASSERT_EQ(indexes.size(), 4u);
    EXPECT_EQ(indexes[0], indexes[3]);
    // The rows follow the order in which the polygon names its vertices, c, a, b, not the order of
    // creation.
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
    // Slopes 45 and 135 do not count as vertical but 46 does, so both limits lie outside the
    // vertical range: 46 gives kind 3 and 45 gives kind 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.slope);
        // A new model and an empty set for each case, so face 0 belongs to this case's polygon and
        // no earlier object affects its kind.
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
    // Alone, the wall would give kind 3; the window made after it turns the shared face into 6.
    Object("WND", "90", std::to_string(shared));
    ASSERT_EQ(model->BuildPolygonSet(set), 0);
    EXPECT_EQ(set.Faces[0].Kind, 6);
}

TEST_F(PolygonSetTest, NegativeAndUnknownPolygonNumbersAreSkipped) {
    const int first = Polygon(Square());
    const int untouched = Polygon(Square());
    const int second = Polygon(Square());
    ASSERT_NE(untouched, -1);
    // The second polygon stands after -1, so a skipped number must not end the reading of the
    // list. The build still returns 0.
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
    // Three ways to fail: an unknown number, a negative one and a text that is no number. Each
    // polygon also names a real vertex, so one bad piece is enough to drop it.
    const struct {
        std::string text;
    } broken[] = {{std::to_string(vertex) + ";12345"}, {std::to_string(vertex) + ";-4"}, {"a;" + std::to_string(vertex)}};
    for (const auto& b : broken) Polygon(b.text);
    // Made after the broken polygons, so its face does not sit at its polygon position once those
    // are dropped. Kind 6 must follow the polygon, not the shifted face position.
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
    // Moving the table's last number makes the next vertices get numbers above 32700 without
    // creating that many entities first.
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
    // Indexed by kind, so the two range asserts have to come before the increment.
    int count[8] = {};
    for (const NIndexedListItem& face : set.Faces) {
        ASSERT_GE(face.Kind, 0);
        ASSERT_LE(face.Kind, 7);
        ++count[face.Kind];
        for (int32_t index : face.Indexes) EXPECT_NE(set.Points.GetAt(index), nullptr);
    }
    // Kind 2 stands for connected vertical walls and 6 for windows. Kinds 0 and 1 are walls that
    // are not vertical, added together because either connection state will do.
    EXPECT_GT(count[2], 0);
    EXPECT_GT(count[6], 0);
    EXPECT_GT(count[0] + count[1], 0);
}

// A sheet of square faces over a grid of vertices, each face used by one object of
// a kind that changes from face to face, some faces by two.
void AddSheet(NBRepData& model, int size, int firstX) {
    std::vector<int> vertices;
    for (int j = 0; j <= size; ++j)
        for (int i = 0; i <= size; ++i)
            vertices.push_back(
                model.AddNewVx(NString("V"), NString(firstX + i), NString(j), NString("0")).GetNumber());
    const char* const types[][2] = {{"WAL", "90"}, {"WAL", "0"}, {"WND", "90"}, {"ZON", "0"}};
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            // With size 12 a row holds 13 vertices. The face at i = 1, j = 2 starts at 27 and
            // names 27, 28, 41 and 40, which goes round the square instead of crossing it.
            const int at = j * (size + 1) + i;
            std::ostringstream text;
            text << vertices[at] << ';' << vertices[at + 1] << ';' << vertices[at + size + 2] << ';'
                 << vertices[at + size + 1];
            const int polygon = model.AddNewPolygon(NString(text.str().c_str())).GetNumber();
            // (i + j) % 3 / 2 is 1 only when the remainder is 2, so those faces get two objects.
            // At i = 1, j = 1 the types are 3 and 0: a ZON, then a WAL of slope 90 that decides
            // the kind.
            for (int k = 0; k <= (i + j) % 3 / 2; ++k) {
                NEntityRef ref;
                const auto& type = types[(i + 2 * j + k) % 4];
                model.CreateNewOtyp(ref, NString(type[0]), 120, -1, NString());
                auto* object = dynamic_cast<NOTypData*>(ref.GetEntity());
                ASSERT_NE(object, nullptr);
                object->SetText8(NString(type[1]));
                object->SetListText(NString(polygon));
            }
        }
}

TEST_F(PolygonSetTest, TheShippedBuildingAndASheetBuildAsThePlainWalkDoes) {
    NString error;
    ASSERT_EQ(model->ReadDataFromFile(NString(TEST_DATA_DIR "/skeleton_two_levels.mrv"), error), 0)
        << Text(error);
    ExpectBuildsAlike(*model, BuildPlainly(*model));
    // The sheet joins the building in the same model, so the second comparison covers 144 more
    // faces beside those read from the file.
    AddSheet(*model, 12, 100);
    ExpectBuildsAlike(*model, BuildPlainly(*model));
}

// Coordinate texts and number lists of every shape the readers take or refuse.
TEST_F(PolygonSetTest, OddTextsReadAsTheTextsThemselvesReadThem) {
    // Signs, spaces, a comma, exponents, digits missing on one side of the point, texts that are
    // no number, and values beyond the range of a float. The 39-digit integer lies one below the
    // midpoint between the largest float and 2^128, so rounding to nearest still gives the largest
    // float.
    const char* const coordinates[] = {"1.5",
                                       "-0",
                                       "5,5",
                                       " 2",
                                       "1e3",
                                       "-.5",
                                       "5.",
                                       ".25",
                                       "abc",
                                       "",
                                       "-",
                                       "+4",
                                       " -3",
                                       "007",
                                       "1.2.3",
                                       "3.4e39",
                                       "-3.4e39",
                                       "340282356779733661637539395458142568447",
                                       "0.1000000000000000055511151231257827",
                                       "12345678901234567890",
                                       "-0.000001"};
    const int n = static_cast<int>(std::size(coordinates));
    std::vector<int> vertices;
    // The shifts by 1 and 7 wrap round, so each text serves once as x, once as y and once as z.
    // With 21 texts, vertex 20 takes texts 20, 0 and 6.
    for (int i = 0; i < n; ++i)
        vertices.push_back(Vertex(coordinates[i], coordinates[(i + 1) % n], coordinates[(i + 7) % n]));
    const std::string v0 = std::to_string(vertices[0]);
    const std::string v1 = std::to_string(vertices[1]);
    const int plain = Polygon(v0 + ";" + v1 + ";" + std::to_string(vertices[2]));
    // Spaces before and after a number, and a number that ends in a point.
    const int spaced = Polygon(" " + v0 + "; " + v1 + " ;" + v1 + ".");
    const int signed_ = Polygon("+" + v0 + ";" + v1);
    const int empty = Polygon("");
    // The closing semicolon leaves an empty last piece; the doubled one below leaves an empty
    // piece in the middle.
    const int trailing = Polygon(v0 + ";");
    const int doubled = Polygon(v0 + ";;" + v1);
    // The second number is beyond the range of a 32-bit int.
    const int huge = Polygon(v0 + ";99999999999");
    // The objects' lists get the same treatment as the polygons': spaces, a final point, a plus
    // sign, a leading zero, an empty piece and a negative number.
    Object("WAL", "90",
           std::to_string(plain) + "; " + std::to_string(spaced) + ";" + std::to_string(empty) + ".");
    Object("WND", "90",
           "+" + std::to_string(plain) + ";0" + std::to_string(trailing) + ";;-" + std::to_string(doubled));
    Object("ZON", "0", std::to_string(huge) + ";" + std::to_string(signed_) + ";");
    Object("WAL", "1e2", std::to_string(doubled));
    Object("WAL", "abc", std::to_string(trailing));
    // An empty list text names no polygon, so this wall must leave the kinds alone.
    Object("WAL", " 60", "");
    // The expected set comes from the same NString and NVec3 readers, so this demands agreement
    // with them and does not lay down which odd texts count as numbers.
    ExpectBuildsAlike(*model, BuildPlainly(*model));
}

// A ring damaged into a loop that does not come back to its head ends before the first
// member met again, in each of the three lists.
TEST_F(PolygonSetTest, DamagedRingsEndAtTheFirstMemberMetAgain) {
    AddSheet(*model, 3, 0);
    for (int list : {kListVx, kListPolygons, kListObjects}) {
        const std::vector<NEntityData*> members = RingMembers<NEntityData>(model->GetRing(list));
        // The damages below use positions up to 2 as well as the last one, which must be different
        // members.
        ASSERT_GE(members.size(), 6u);
        // The last member leads back into the middle, or the third one to itself.
        const struct {
            size_t from;
            size_t to;
        } damages[] = {{members.size() - 1, 2}, {members.size() - 1, members.size() - 1}, {2, 2}, {1, 0}};
        // The pair {1, 0} closes the ring after two members and {2, 2} ends it after three, while
        // the last member leading to itself or to position 2 still lets the walk meet every member
        // once.
        for (const auto& damage : damages) {
            SCOPED_TRACE(testing::Message()
                         << "list " << list << " from " << damage.from << " to " << damage.to);
            // The true successor is kept and put back after the comparison, so each damage starts
            // from a whole ring.
            NEntityData* next = members[damage.from]->GetNext();
            members[damage.from]->SetNext(members[damage.to]);
            // Built while the ring is damaged. A shortened vertex ring leaves polygons naming
            // vertices that are no longer reached, so messages and a result of 9999 are part of
            // what is compared.
            const NPlainBuild expected = BuildPlainly(*model);
            ExpectBuildsAlike(*model, expected);
            members[damage.from]->SetNext(next);
        }
    }
}

// The tables by number live on between builds: a second build, and the build of a
// smaller model after a larger one, find only their own vertices and polygons.
TEST_F(PolygonSetTest, EachBuildSeesOnlyItsOwnModel) {
    AddSheet(*model, 20, 0);
    const NPlainBuild large = BuildPlainly(*model);
    ExpectBuildsAlike(*model, large);
    // The same call again: entries left by the first build must not change the second.
    ExpectBuildsAlike(*model, large);
    std::unique_ptr<NBRepData> larger = std::move(model);
    const int oldVertex = larger->GetRing(kListVx)->GetNumber();
    const int oldPolygon = larger->GetRing(kListPolygons)->GetNumber();
    // Numbers of the same range, with every vertex and polygon of the larger one free.
    model = std::make_unique<NBRepData>();
    // New numbers start above those of the larger model. Its numbers therefore lie within this
    // model's range but belong to nothing here, so an entry left over from the earlier build would
    // show.
    model->GetTable().SetLastNumber(larger->GetTable().GetLastNumber());
    const int vertex = Vertex("0", "0", "0");
    Polygon(std::to_string(vertex));
    // Names a vertex of the larger model, so this polygon must be dropped; that accounts for the
    // 9999 and the single face.
    Polygon(std::to_string(vertex) + ";" + std::to_string(oldVertex));
    // This number belongs to a polygon of the larger model only, so the remaining face has to keep
    // kind 7 instead of turning into 6.
    Object("WND", "90", std::to_string(oldPolygon));
    EXPECT_EQ(model->BuildPolygonSet(set, &report), 9999);
    ASSERT_EQ(set.GetFaceCount(), 1);
    EXPECT_EQ(set.Faces[0].Kind, 7);
    ExpectBuildsAlike(*model, BuildPlainly(*model));
    // Back to the larger model after the smaller one, against the result computed at the start.
    ExpectBuildsAlike(*larger, large);
}

// A polygon may name more vertices than a text array holds; the face keeps them all
// rather than the numbers of the polygon before it.
TEST_F(PolygonSetTest, APolygonOfVeryManyVerticesKeepsThemAll) {
    const int before = Polygon(Square());
    const std::string vertex = std::to_string(Vertex("2", "2", "0"));
    std::string text = vertex;
    // One vertex number repeated: with the one already in the text, the polygon names 40000
    // entries.
    for (int k = 1; k < 40000; ++k) text += ";" + vertex;
    Polygon(text);
    ASSERT_NE(before, -1);
    ASSERT_EQ(model->BuildPolygonSet(set), 0);
    ASSERT_EQ(set.GetFaceCount(), 2);
    // There are two polygons, at positions 0 and 1, so 1 - Position(before) is the position of the
    // other one.
    const std::vector<int32_t>& indexes = set.Faces[1 - Position(before)].Indexes;
    ASSERT_EQ(indexes.size(), 40000u);
    for (int32_t index : {indexes.front(), indexes.back()}) {
        ASSERT_NE(set.Points.GetAt(index), nullptr);
        // The corners of the square have x of 0 or 1, so 2 shows that the first and last entries
        // are this polygon's own vertex.
        EXPECT_EQ(set.Points.GetAt(index)->x, 2.0f);
    }
}

}  // namespace
