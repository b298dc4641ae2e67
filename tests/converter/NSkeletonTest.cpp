// The SKELETON step: plan outlines into volumes, floors, walls, windows and
// doors read back from the lines it writes; its refusals of faulty outlines;
// and whole conversions through the pipeline and its pass file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "converter/NNFmtData.h"
#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Point = std::array<float, 3>;

// Concatenates the lists in the order given and keeps duplicates. Order matters to callers: the
// lines stand in the command table as joined, so a list that defines names goes before the one
// that uses them.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A construction for every element type, so that panels can be told apart.
const Lines kConstruction = {
    "LET ABS = ABSORPTION(0.6)",          "LET EMI = EMISSION(0.9)",
    "LET HEC = THERMAL_EXC_COEFF(8)",     "LET CT = COATING(ABS;EMI;HEC)",
    "LET CONC = MATERIAL(1.75;880;2300)", "LET T20 = LENGTH(0.2)",
    "LET LY = LAYER(CONC;T20)",           "LET SW = SANDWICH(CT;LY;CT)",
    "LET SI = SANDWICH(CT;LY)",
};

// Ten by five, counter-clockwise seen from above.
const Lines kRectangle = {
    "LET V = VECTOR(0;0;3)",   "LET P1 = VERTEX(0;0;0)", "LET P2 = VERTEX(10;0;0)",
    "LET P3 = VERTEX(10;5;0)", "LET P4 = VERTEX(0;5;0)", "LET L1 = LINE(P1;P2)",
    "LET L2 = LINE(P2;P3)",    "LET L3 = LINE(P3;P4)",   "LET L4 = LINE(P4;P1)",
};
// Kept apart from kRectangle so that a test can close the same outline with another skeleton line,
// such as one with a level count or without a vector.
const char kRectangleSkeleton[] = "LET S = SKELETON(V;L1;L2;L3;L4)";

// Ten by six, parted at x = 5.
const Lines kTwoRooms = {
    "LET V = VECTOR(0;0;3)",   "LET P1 = VERTEX(0;0;0)",
    "LET P2 = VERTEX(5;0;0)",  "LET P3 = VERTEX(10;0;0)",
    "LET P4 = VERTEX(10;6;0)", "LET P5 = VERTEX(5;6;0)",
    "LET P6 = VERTEX(0;6;0)",  "LET L1 = LINE(P1;P2;P3;P4;P5;P6;P1)",
};

// A face as the step wrote it.
struct Face {
    std::string word;  // the generated name without its number
    // Floors and roofs have type WALL too; only the word tells them from upright walls.
    std::string type;  // WALL, WINDOW or DOOR
    // Names taken from the element's arguments: the panel is the first, the volume the fourth and
    // the other side the fifth, which reads EXTERIOR where no second volume lies behind the face.
    std::string panel, volume, other;
    // The angles are in degrees. The area is filled for type WALL only and stays 0 for windows and
    // doors.
    float slope = 0, azimuth = 0, area = 0;
    std::vector<Point> points;
};

// Gives the text between the first '(' and the last character, which is taken to be the closing
// parenthesis. For "LENGTH(0.2)" the parenthesis is at 6 and the size is 11, so 11 - 6 - 2 = 3
// characters remain: "0.2". A text without a parenthesis comes back whole.
std::string Inside(const std::string& value) {
    const size_t open = value.find('(');
    return open == std::string::npos ? value : value.substr(open + 1, value.size() - open - 2);
}

// Cuts at each ';' without looking at parentheses, so it is meant for the inside of one call. An
// empty text gives an empty list, on which the callers' at() throws and fails the test instead of
// reading out of range.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ';');) parts.push_back(part);
    return parts;
}

// "## Error 18265 : text" -> "18265 text"; the list's own language word is left out.
Lines Messages(const NMessageList& list) {
    Lines texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        const std::string line = list.GetAt(i)->line.GetText();
        // Only the first " : " is the separator; a later one stays in the text. A message with
        // nothing behind it gives the code and a trailing blank, as in the expected "18258 ".
        const size_t colon = line.find(" : ");
        texts.push_back(std::to_string(list.GetAt(i)->code) + " " +
                        (colon == std::string::npos ? line : line.substr(colon + 3)));
    }
    return texts;
}

// Expand runs the step once and indexes the command table it leaves; the other helpers resolve
// names through that index. Expand appends without clearing, so a test calls it a single time.
class NSkeletonStep : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters belong to the class, not to m_data, and the tests expect names such as
        // VOLU_Skel_0_Level_0_Line_0 and NFM_ABSO0. Without both resets the numbers would depend
        // on which tests ran before in the same process.
        NNFmtData::ResetCounters();
        NNFmtData::ResetSkeletonCounters();
        // The expected messages are in English, so French has to be off before any of them is
        // made.
        m_data.SetFrenchFlag(0);
    }

    // Feeds the lines in, builds the entities, runs the step and then reads the whole table back.
    // The entity list must exist before ProcessSkeletons is called.
    void Expand(const Lines& input) {
        for (const std::string& line : input) m_data.AddRawCommandLine(NString(line.c_str()));
        // A failed ASSERT leaves this helper only, not the test that called it. The test still
        // notices, because m_code then keeps its starting value of -1.
        ASSERT_EQ(m_data.CreateEntityList(), 0) << Messages(m_data.GetErrors()).front();
        NString text;
        // Keeps what the step prints out of the test log. Capture and release must stay paired,
        // since GoogleTest allows one stdout capture at a time.
        testing::internal::CaptureStdout();
        m_data.ProcessSkeletons(m_expanded, m_code, text);
        testing::internal::GetCapturedStdout();
        m_message = text.GetText();
        // The table is read after the step, so it holds the input lines that were left in place as
        // well as the generated ones.
        for (int row = 0; row < m_data.GetCommandCount(); ++row) {
            const std::string line = m_data.GetCommandText(row).GetText();
            m_lines.push_back(line);
            const size_t equal = line.find(" = ");
            // Rows without " = " still count in m_lines but have no name to be indexed by.
            if (equal == std::string::npos) continue;
            const std::string word = line.substr(0, line.find(' '));
            // Takes what stands between the first blank and " = ". In "LET P1 = VERTEX(0;0;0)" the
            // word has 3 characters and " = " starts at 6, so 6 - 3 - 1 = 2 characters from
            // position 4 give "P1".
            const std::string name = line.substr(word.size() + 1, equal - word.size() - 1);
            const std::string value = line.substr(equal + 3);
            // LET values are looked up by name, so a map serves them, and a repeated name keeps
            // its last value. ADD rows go into a list instead, which keeps their order and shows
            // an element written twice.
            if (word == "LET") m_values[name] = value;
            if (word == "ADD") m_adds.emplace_back(name, value);
        }
    }

    // Gives the arguments of a LET line without their keyword. An unknown name gives "?", which
    // matches no expected text and makes std::stof throw, so a dangling reference fails the test.
    std::string Value(const std::string& name) const {
        const auto found = m_values.find(name);
        return found == m_values.end() ? "?" : Inside(found->second);
    }

    // Rebuilds each face by following names through the LET lines: the element names its panel,
    // angles and polygon, the polygon names its vertices, and each vertex holds three numbers. A
    // missing argument or name throws on the way.
    std::vector<Face> Faces() const {
        std::vector<Face> faces;
        for (const auto& [name, value] : m_adds) {
            const std::string type = value.substr(0, value.find('('));
            // Leaves out the other added elements, such as volumes, whose arguments have another
            // layout.
            if (type != "WALL" && type != "WINDOW" && type != "DOOR") continue;
            const std::vector<std::string> args = Split(Inside(value));
            Face face;
            // Strips the trailing digits, so "LOWER_FLOOR_12" becomes "LOWER_FLOOR_" and a test
            // can group faces without knowing their numbers.
            face.word = name.substr(0, name.find_last_not_of("0123456789") + 1);
            face.type = type;
            face.panel = args.at(0);
            // The azimuth comes before the slope in the argument list, the reverse of their order
            // in Face.
            face.azimuth = std::stof(Value(args.at(1)));
            face.slope = std::stof(Value(args.at(2)));
            face.volume = args.at(3);
            face.other = args.at(4);
            // Two lookups are nested here: the sixth argument names the polygon, whose value is a
            // list of vertex names, and each of those yields "x;y;z".
            for (const std::string& point : Split(Value(args.at(5)))) {
                const std::vector<std::string> c = Split(Value(point));
                face.points.push_back({std::stof(c.at(0)), std::stof(c.at(1)), std::stof(c.at(2))});
            }
            // The panel of a wall carries the face's own area.
            if (type == "WALL") face.area = std::stof(Value(Split(Value(face.panel)).at(1)));
            faces.push_back(face);
        }
        return faces;
    }

    // name -> storey volume (the LENGTH its DIMENSION starts with).
    std::map<std::string, float> Volumes() const {
        // The chain runs from VOLUME(D) to the dimension D, to the first name in D and to that
        // length's number. Names are unique keys here, so two volumes with one name would show as
        // a single entry.
        std::map<std::string, float> volumes;
        for (const auto& [name, value] : m_adds)
            if (value.rfind("VOLUME(", 0) == 0)
                volumes[name] = std::stof(Value(Split(Value(Inside(value))).at(0)));
        return volumes;
    }

    // Counts the lines that hold the text anywhere, not only at their start, and counts a line
    // once however often the text occurs in it. "SKELETON(" therefore also finds "3*SKELETON(".
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& line) {
            return line.find(prefix) != std::string::npos;
        }));
    }

    NNFmtData m_data;
    // Set by the step: true once a skeleton has been expanded, false when the input held none.
    bool m_expanded = false;
    // Starts at -1, which no test expects, so a step that never ran cannot pass for one that
    // returned 0.
    int m_code = -1;
    // The text handed back beside the code. Some refusals are told only here and add nothing to
    // the error list.
    std::string m_message;
    Lines m_lines;
    std::map<std::string, std::string> m_values;
    // Name and value of the ADD rows, in the order of the table.
    std::vector<std::pair<std::string, std::string>> m_adds;
};

// The coordinate every point of the face shares (0 x, 1 y, 2 z), -1 when none.
int ConstantAxis(const Face& face) {
    // The comparison is exact, which holds for faces in a coordinate plane because their shared
    // coordinate is read from the same written number. The lowest matching axis wins, and a
    // slanted wall such as one of the diamond's gives -1.
    for (int axis = 0; axis < 3; ++axis)
        if (std::all_of(face.points.begin(), face.points.end(),
                        [&](const Point& p) { return p[axis] == face.points.front()[axis]; }))
            return axis;
    return -1;
}

TEST_F(NSkeletonStep, RectangleGivesOneVolumeWithOutwardFaces) {
    // No construction is given here, so the step has to supply the panels itself.
    Expand(Join({kRectangle, {kRectangleSkeleton}}));
    ASSERT_EQ(m_code, 0) << m_message;
    EXPECT_TRUE(m_expanded);
    // The storey volume is the floor area times the storey height.
    EXPECT_EQ(Volumes(), (std::map<std::string, float>{{"VOLU_Skel_0_Level_0_Line_0", 150.0f}}));

    struct Expected {
        const char* word;
        float slope, azimuth, area;
        int axis;
        float at;  // the face's constant coordinate
    };
    // The rows stand in the order the sort below produces: by word, then by rising azimuth. The
    // areas are 10 x 5 = 50 for the floors, and 10 x 3 = 30 and 5 x 3 = 15 for the walls.
    const Expected expected[] = {
        {"LOWER_FLOOR_", 180, 0, 50, 2, 0}, {"UPPER_FLOOR_", 0, 0, 50, 2, 3}, {"WALL_", 90, -180, 30, 1, 0},
        {"WALL_", 90, -90, 15, 0, 10},      {"WALL_", 90, 0, 30, 1, 5},       {"WALL_", 90, 90, 15, 0, 0},
    };
    std::vector<Face> faces = Faces();
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(faces.size(), std::size(expected));
    // The order of writing is not part of what is tested. Word and azimuth together are unique
    // among these six faces, so the sort leaves no ties.
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
        return std::tie(a.word, a.azimuth) < std::tie(b.word, b.azimuth);
    });
    for (size_t k = 0; k < faces.size(); ++k) {
        SCOPED_TRACE(expected[k].word + std::to_string(expected[k].azimuth));
        EXPECT_EQ(faces[k].word, expected[k].word);
        EXPECT_FLOAT_EQ(faces[k].slope, expected[k].slope);
        EXPECT_FLOAT_EQ(faces[k].azimuth, expected[k].azimuth);
        EXPECT_FLOAT_EQ(faces[k].area, expected[k].area);
        EXPECT_EQ(faces[k].other, "EXTERIOR");
        // An ASSERT, since an axis of -1 would otherwise be followed by an index taken from a face
        // that is not flat where expected.
        ASSERT_EQ(ConstantAxis(faces[k]), expected[k].axis);
        EXPECT_FLOAT_EQ(faces[k].points.front()[expected[k].axis], expected[k].at);
    }
    // Corners shared by three faces are written once each.
    EXPECT_EQ(Count("= VERTEX(") - 4, 8);
    // The outline's own lines leave the table, its vertices stay.
    EXPECT_EQ(Count("SKELETON(") + Count("= LINE(") + Count("= VECTOR("), 0);
    // The input vertex keeps its name and its text, so other lines of the file can go on referring
    // to it.
    EXPECT_EQ(m_values.at("P1"), "VERTEX(0;0;0)");
}

// Azimuth 0 looks along +y, -90 along +x and 90 along -x: a face between two
// of them lies between them too, on either side of +y.
TEST_F(NSkeletonStep, DiagonalWallsFaceTheirOwnWay) {
    // A diamond around the origin, counter-clockwise from its southern tip, so each wall lies
    // wholly in one quadrant.
    Expand({"LET V = VECTOR(0;0;3)", "LET P1 = VERTEX(0;-5;0)", "LET P2 = VERTEX(5;0;0)",
            "LET P3 = VERTEX(0;5;0)", "LET P4 = VERTEX(-5;0;0)", "LET L1 = LINE(P1;P2;P3;P4;P1)",
            "LET S = SKELETON(V;L1)"});
    ASSERT_EQ(m_code, 0) << m_message;
    std::map<std::pair<bool, bool>, float> azimuths;  // (east of the centre, north of it) -> azimuth
    for (const Face& face : Faces()) {
        if (face.word != "WALL_") continue;
        // The sums of the coordinates have the signs of the wall's centre. For the wall from
        // (0;-5) to (5;0) they are x = 10 and y = -10, which makes it the south-eastern one.
        float x = 0, y = 0;
        for (const Point& p : face.points) x += p[0], y += p[1];
        azimuths[{x > 0, y > 0}] = face.azimuth;
    }
    // Each value lies halfway between those of the neighbouring axis directions: south-east is
    // between -180 and -90, hence -135. Comparing whole maps also shows a missing wall.
    const std::map<std::pair<bool, bool>, float> expected = {
        {{true, false}, -135.0f}, {{true, true}, -45.0f}, {{false, true}, 45.0f}, {{false, false}, 135.0f}};
    EXPECT_EQ(azimuths, expected);
}

TEST_F(NSkeletonStep, WithoutSkeletonOnlyDefaultsAndPanelsAreWritten) {
    // The element type alone is enough for a panel: EW names the construction SW, and PANEL0 below
    // is built on SW with a zero area.
    Expand(Join({kConstruction, {"LET EW = EWALL_TYPE(SW)"}}));
    EXPECT_EQ(m_code, 0);
    EXPECT_FALSE(m_expanded);
    // Compared as literal text, order and numbering included, which works only because SetUp put
    // the counters back. The NFM_ numbers come from one running count over all kinds of name and
    // go from 10 to 14 at the end.
    const Lines expected = {
        "LET NFM_ABSO0 = ABSORPTION(0.6)",
        "LET NFM_THEC1 = THERMAL_EXC_COEFF(4)",
        "LET NFM_EMIS2 = EMISSION(0.9)",
        "LET NFM_REVT3 = TYPREVT(NFM_ABSO0;NFM_EMIS2;NFM_THEC1)",
        "LET NFM_WOOD4 = MATERIAL(0.12;1000;700)",
        "LET NFM_GLAS5 = MATERIAL(0.12;1000;700;0.24;0,06)",
        "LET NFM_WOOD6 = MATERIAL(0.12;1000;700)",
        "LET NFM_WIDT7 = LENGTH(0.1)",
        "LET NFM_LAYR8 = LAYER(NFM_WOOD6;NFM_WIDT7)",
        "LET NFM_LAYR9 = LAYER(NFM_GLAS5;NFM_WIDT7)",
        "LET NFM_LAYR10 = LAYER(NFM_WOOD6;NFM_WIDT7)",
        "LET NFM_SAND14 = SANDWICH(NFM_REVT3;NFM_LAYR8;NFM_REVT3)",
        "LET AREA0 = AREA(0)",
        "LET PANEL0 = PANEL(SW;AREA0)",
        "LET LENGTH_0 = LENGTH(1)",
    };
    // The element type's own line is gone; the construction stays.
    EXPECT_EQ(Lines(m_lines.begin() + static_cast<long>(kConstruction.size()), m_lines.end()), expected);
}

TEST_F(NSkeletonStep, SharedWallIsWrittenOnceBetweenTheTwoRooms) {
    // L1 runs round both rooms and passes through P2 and P5; L2 joins these two points and so
    // splits the outline into two closed rooms of 5 by 6.
    Expand(Join({kConstruction,
                 {"LET EW = EWALL_TYPE(SW)", "LET IW = IWALL_TYPE(SI)"},
                 kTwoRooms,
                 {"LET L2 = LINE(P2;P5)", "LET S = SKELETON(V;EW;IW;L1;L2)"}}));
    ASSERT_EQ(m_code, 0) << m_message;
    ASSERT_EQ(Volumes().size(), 2u);
    std::vector<Face> inner;
    int outer = 0;
    for (const Face& face : Faces()) {
        if (face.word != "WALL_") continue;
        if (face.other == "EXTERIOR") {
            ++outer;
            EXPECT_EQ(Split(Value(face.panel)).at(0), "SW");
        } else {
            inner.push_back(face);
        }
    }
    // The long sides are each parted at x = 5, which makes four walls, and the two ends add two
    // more.
    EXPECT_EQ(outer, 6);
    // Stops the test before inner[0] is read when the shared wall is missing, and catches one
    // written once from each side.
    ASSERT_EQ(inner.size(), 1u);
    // From the higher-numbered volume towards the other, with the interior construction.
    EXPECT_EQ(inner[0].volume, "VOLU_Skel_1_Level_0_Line_1");
    EXPECT_EQ(inner[0].other, "VOLU_Skel_0_Level_0_Line_0");
    // Proves that the interior type was chosen by position: the outer walls above carry SW from
    // EWALL_TYPE, this one SI from IWALL_TYPE.
    EXPECT_EQ(Split(Value(inner[0].panel)).at(0), "SI");
    // Six long and three high: 6 x 3 = 18, the full wall, as nothing is cut out of it.
    EXPECT_FLOAT_EQ(inner[0].area, 18.0f);
    EXPECT_EQ(ConstantAxis(inner[0]), 0);
    EXPECT_FLOAT_EQ(inner[0].points.front()[0], 5.0f);
}

TEST_F(NSkeletonStep, LevelsStackWithIntermediateFloorsBetweenThem) {
    // The factor before SKELETON is the number of storeys; V gives the height of each, so the
    // floors lie at 0, 3, 6 and 9.
    Expand(Join({kRectangle, {"LET S = 3*SKELETON(V;L1;L2;L3;L4)"}}));
    ASSERT_EQ(m_code, 0) << m_message;
    EXPECT_EQ(Volumes(), (std::map<std::string, float>{{"VOLU_Skel_0_Level_0_Line_0", 150.0f},
                                                       {"VOLU_Skel_0_Level_1_Line_0", 150.0f},
                                                       {"VOLU_Skel_0_Level_2_Line_0", 150.0f}}));
    using Row = std::tuple<std::string, std::string, std::string, float, float>;
    std::vector<Row> floors;
    int walls = 0;
    for (const Face& face : Faces()) {
        if (face.word == "WALL_") {
            ++walls;
            continue;
        }
        // Whatever is not a wall must be horizontal; the check also makes the z of the first point
        // stand for the whole face.
        ASSERT_EQ(ConstantAxis(face), 2);
        floors.emplace_back(face.word, face.volume, face.other, face.slope, face.points.front()[2]);
    }
    // Sorting by height alone is enough because the four floors all have different heights. A
    // floor written twice would make the lists differ in length.
    std::sort(floors.begin(), floors.end(),
              [](const Row& a, const Row& b) { return std::get<4>(a) < std::get<4>(b); });
    // Between two storeys the floor belongs to the upper volume, names the lower one as its other
    // side and looks down with slope 180. No separate ceiling is expected for the lower storey.
    const std::vector<Row> expected = {
        {"LOWER_FLOOR_", "VOLU_Skel_0_Level_0_Line_0", "EXTERIOR", 180.0f, 0.0f},
        {"INTERMEDIATE_FLOOR_", "VOLU_Skel_0_Level_1_Line_0", "VOLU_Skel_0_Level_0_Line_0", 180.0f, 3.0f},
        {"INTERMEDIATE_FLOOR_", "VOLU_Skel_0_Level_2_Line_0", "VOLU_Skel_0_Level_1_Line_0", 180.0f, 6.0f},
        {"UPPER_FLOOR_", "VOLU_Skel_0_Level_2_Line_0", "EXTERIOR", 0.0f, 9.0f},
    };
    EXPECT_EQ(floors, expected);
    // Four walls on each of the three storeys; they are not joined over the height.
    EXPECT_EQ(walls, 12);
}

TEST_F(NSkeletonStep, OpeningsSitAlongTheirSegmentAndAreCutFromTheWall) {
    // The type WT stands twice between P1 and P2, which asks for two windows on that one segment.
    // Its width and height, 1 and 1.5, give the area 1.5 expected below.
    Expand(Join({kConstruction,
                 {"LET WW = WIDTH(1)", "LET WH = HEIGHT(1.5)", "LET WT = WINDOW_TYPE(SW;WW;WH)",
                  "LET V = VECTOR(0;0;3)", "LET P1 = VERTEX(0;0;0)", "LET P2 = VERTEX(9;0;0)",
                  "LET P3 = VERTEX(9;4;0)", "LET P4 = VERTEX(0;4;0)", "LET L1 = LINE(P1;WT;WT;P2;P3;P4;P1)",
                  "LET S = SKELETON(V;L1)"}}));
    ASSERT_EQ(m_code, 0) << m_message;
    std::vector<std::pair<float, float>> spans;
    for (const Face& face : Faces()) {
        if (face.type == "WINDOW") {
            EXPECT_EQ(face.other, "EXTERIOR");
            EXPECT_FLOAT_EQ(face.azimuth, -180.0f);
            EXPECT_FLOAT_EQ(face.slope, 90.0f);
            // The window type's panel, of the type's area.
            EXPECT_EQ(Value(Split(Value(face.panel)).at(1)), "1.5");
            // The bounds start far outside the plan, so the first point replaces them and the
            // corners may come in any order.
            float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
            for (const Point& p : face.points) {
                // The segment from P1 to P2 lies on y = 0, so a window in its wall must stay in
                // that plane.
                EXPECT_FLOAT_EQ(p[1], 0.0f);
                x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]), z0 = std::min(z0, p[2]),
                z1 = std::max(z1, p[2]);
            }
            // Sill at a fifth of the storey, top one window height above it.
            EXPECT_FLOAT_EQ(z0, 0.6f);
            EXPECT_FLOAT_EQ(z1, 2.1f);
            spans.emplace_back(x0, x1);
        } else if (face.word == "WALL_" && face.azimuth == -180.0f) {
            // Azimuth -180 picks the wall that holds the windows: 9 x 3 = 27 less two openings of
            // 1.5 leaves 24.
            EXPECT_FLOAT_EQ(face.area, 27.0f - 2 * 1.5f);
        }
    }
    std::sort(spans.begin(), spans.end());
    // Centred at one and two thirds of the nine-metre segment.
    EXPECT_EQ(spans, (std::vector<std::pair<float, float>>{{2.5f, 3.5f}, {5.5f, 6.5f}}));
}

TEST_F(NSkeletonStep, DoorBetweenRoomsJoinsBothVolumes) {
    // No wall types are declared here, only the door type; the door stands on L2, the line that
    // separates the rooms.
    Expand(Join({kConstruction,
                 {"LET DW = WIDTH(0.9)", "LET DH = HEIGHT(2.1)", "LET DT = DOOR_TYPE(SW;DW;DH)"},
                 kTwoRooms,
                 {"LET L2 = LINE(P2;DT;P5)", "LET S = SKELETON(V;L1;L2)"}}));
    ASSERT_EQ(m_code, 0) << m_message;
    int doors = 0;
    for (const Face& face : Faces()) {
        if (face.type == "DOOR") {
            ++doors;
            EXPECT_EQ(face.volume, "VOLU_Skel_1_Level_0_Line_1");
            EXPECT_EQ(face.other, "VOLU_Skel_0_Level_0_Line_0");
            // Keeps the door in the plane of the shared wall, whose two ends P2 and P5 are both at
            // x = 5.
            for (const Point& p : face.points) EXPECT_FLOAT_EQ(p[0], 5.0f);
        } else if (face.other != "EXTERIOR" && face.word == "WALL_") {
            // 0.9 x 2.1 = 1.89 is cut from 18, leaving 16.11. The tolerance absorbs the float
            // rounding of the product and of the number written to the line.
            EXPECT_NEAR(face.area, 18.0f - 0.9f * 2.1f, 1e-5f);
        }
    }
    // A door written from each of the two rooms would count as two.
    EXPECT_EQ(doors, 1);
}

TEST_F(NSkeletonStep, RoofOfOneSkeletonMeetsTheFloorOfAnother) {
    // The second outline lies at z = 3, exactly the height of the first one's roof, and covers its
    // western half from x = 0 to 5.
    Expand({"LET V = VECTOR(0;0;3)", "LET P1 = VERTEX(0;0;0)", "LET P2 = VERTEX(10;0;0)",
            "LET P3 = VERTEX(10;10;0)", "LET P4 = VERTEX(0;10;0)", "LET L1 = LINE(P1;P2;P3;P4;P1)",
            "LET S1 = SKELETON(V;L1)", "LET Q1 = VERTEX(0;0;3)", "LET Q2 = VERTEX(5;0;3)",
            "LET Q3 = VERTEX(5;10;3)", "LET Q4 = VERTEX(0;10;3)", "LET M1 = LINE(Q1;Q2;Q3;Q4;Q1)",
            "LET S2 = SKELETON(V;M1)"});
    ASSERT_EQ(m_code, 0) << m_message;
    std::vector<std::tuple<std::string, std::string, std::string, float>> horizontal;
    // Height 3 selects the lower roof and the upper floor. The upper storey's own roof lies at 6
    // and the lowest floor at 0, so both stay out.
    for (const Face& face : Faces())
        if (face.word != "WALL_" && face.points.front()[2] == 3.0f)
            horizontal.emplace_back(face.word, face.volume, face.other, face.area);
    std::sort(horizontal.begin(), horizontal.end());
    // The lower roof keeps its open half; the half under the upper storey is written once, as its floor.
    const decltype(horizontal) expected = {
        {"INTERMEDIATE_FLOOR_", "VOLU_Skel_1_Level_0_Line_0", "VOLU_Skel_0_Level_0_Line_0", 50.0f},
        {"UPPER_FLOOR_", "VOLU_Skel_0_Level_0_Line_0", "EXTERIOR", 50.0f},
    };
    EXPECT_EQ(horizontal, expected);
}

// One faulty outline per row: the step's code, then the errors and warnings it
// added, or the text it hands to the pipeline.
struct FaultCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores, as GoogleTest demands.
    const char* what;
    Lines input;
    // 0 for rows that only warn: there the step goes on and finishes.
    int code;
    Lines errors;
    Lines warnings;
    // Empty when the fault is told through the error list; filled when the step hands its text
    // back instead, in which case errors is empty.
    std::string message;
};

// Takes over the fixture with its Expand, so each row runs as a test of its own with fresh data
// and counters.
class NSkeletonFaults : public NSkeletonStep, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(NSkeletonFaults, AreReported) {
    const FaultCase& c = GetParam();
    Expand(c.input);
    EXPECT_EQ(m_code, c.code);
    // The whole lists are compared, so one message too many, a missing one or a changed order
    // fails the row as well.
    EXPECT_EQ(Messages(m_data.GetErrors()), c.errors);
    EXPECT_EQ(Messages(m_data.GetWarnings()), c.warnings);
    EXPECT_EQ(m_message, c.message);
}

// The rectangle with lines replaced by name; new lines go before the first
// replaced one, which may use them, or at the end.
Lines RectangleWith(const Lines& changes, const char* skeleton = kRectangleSkeleton) {
    Lines lines = kRectangle;
    Lines added;
    // Starts at the end, so when no line is replaced the new ones are simply appended.
    size_t firstReplaced = lines.size();
    for (const std::string& change : changes) {
        // The name includes its leading word, for example "LET P3". The search adds " = " to it,
        // so that "LET P1" cannot match a line for P10.
        const std::string name = change.substr(0, change.find(" = "));
        auto found = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& line) { return line.rfind(name + " = ", 0) == 0; });
        if (found == lines.end()) {
            added.push_back(change);
            continue;
        }
        *found = change;
        firstReplaced = std::min(firstReplaced, static_cast<size_t>(found - lines.begin()));
    }
    // With a new P5 and a changed L1, L1 is at index 5, behind V and P1 to P4, and P5 is inserted
    // there: the vertex is defined before the line that names it. All new lines go to this one
    // place, in the order given.
    lines.insert(lines.begin() + static_cast<long>(firstReplaced), added.begin(), added.end());
    // Comes last because it names the vector and the lines above it.
    lines.push_back(skeleton);
    return lines;
}

// Lines of the construction and of a window type, then the rectangle with changes.
Lines WithWindow(const char* width, const char* height, const char* line) {
    // The width, height and type are new names, so they are inserted just before the replaced
    // line, which may then use WT. The construction precedes everything because WT refers to SW.
    return Join({kConstruction, RectangleWith({std::string("LET WW = WIDTH(") + width + ")",
                                               std::string("LET WH = HEIGHT(") + height + ")",
                                               "LET WT = WINDOW_TYPE(SW;WW;WH)", line})});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NSkeletonStep, NSkeletonFaults,
    ::testing::Values(
        FaultCase{"NoVector", Join({kRectangle, {"LET S = SKELETON(L1;L2;L3;L4)"}}),
                  18265, {"18265 missing vector for S"}, {}, ""},
        FaultCase{"TwoValueVector", RectangleWith({"LET V = VECTOR(1;2)"}),
                  18226, {"18226 bad number of arguments for entity V"}, {}, ""},
        FaultCase{"WordInVector", RectangleWith({"LET V = VECTOR(a;0;3)"}),
                  18264, {"18264 Not a numerical value for V"}, {}, ""},
        FaultCase{"ZeroVector", RectangleWith({"LET V = VECTOR(0;0;0)"}),
                  18264, {"18264 Not a numerical value for V"}, {}, ""},
        FaultCase{"VectorInThePlan", RectangleWith({"LET V = VECTOR(3;0;0)"}),
                  18264, {"18264 Not a numerical value for V"}, {}, ""},
        FaultCase{"NoLevel", RectangleWith({}, "LET S = 0*SKELETON(V;L1;L2;L3;L4)"),
                  18264, {"18264 Not a numerical value for S"}, {}, ""},
        FaultCase{"NoLine", RectangleWith({}, "LET S = SKELETON(V)"),
                  18226, {"18226 bad number of arguments for entity S"}, {}, ""},
        FaultCase{"RepeatedVertex", RectangleWith({"LET P5 = VERTEX(0;0;0)", "LET L1 = LINE(P1;P5;P2)"}),
                  18226, {"18226 bad number of arguments for entity L1"}, {}, ""},
        FaultCase{"PlanOffTheHorizontal", RectangleWith({"LET P3 = VERTEX(10;5;1)"}),
                  12500, {}, {}, "Lines don't share the same plan for S"},
        FaultCase{"ModeWordInSkeleton", RectangleWith({}, "LET S = SKELETON(V;L1;L2;L3;L4;RESULT_OUTPUT)"),
                  18258, {"18258 "}, {}, ""},
        FaultCase{"UnknownLineArgument", RectangleWith({"LET T = LENGTH(2)", "LET L1 = LINE(P1;T;P2)"}),
                  18225, {}, {}, "argument LENGTH is unknowwn for entity L1"},
        FaultCase{"OpeningBeforeAnyVertex", WithWindow("1.2", "1.5", "LET L1 = LINE(WT;P1;P2)"),
                  18226, {"18226 bad number of arguments for entity L1"}, {}, ""},
        FaultCase{"OpeningAfterTheLastVertex", WithWindow("1.2", "1.5", "LET L1 = LINE(P1;P2;WT)"),
                  18226, {"18226 bad number of arguments for entity L1"}, {}, ""},
        FaultCase{"WindowTypeWithoutWidth",
                  Join({kConstruction, RectangleWith({"LET WH = HEIGHT(1.5)", "LET WT = WINDOW_TYPE(SW;WH)"})}),
                  18264, {"18471 Missing argument for WT(WIDTH)", "18264 Not a numerical value for WT"}, {}, ""},
        FaultCase{"SecondExteriorWallType",
                  Join({kConstruction, RectangleWith({"LET E1 = EWALL_TYPE(SW)", "LET E2 = EWALL_TYPE(SI)"})}),
                  0, {}, {"18262 Two identical element types (only one is allowed) ->  EWALL_TYPE"}, ""},
        FaultCase{"OpeningWiderThanItsSegment", WithWindow("11", "1.5", "LET L1 = LINE(P1;WT;P2)"),
                  18260, {}, {}, "An element-type is located outside a segment for S"},
        FaultCase{"WindowTallerThanItsStorey", WithWindow("1", "2.5", "LET L1 = LINE(P1;WT;P2)"),
                  18260, {}, {}, "An element-type is located outside a segment for S"},
        FaultCase{"OverlappingOpenings", WithWindow("4", "1", "LET L1 = LINE(P1;WT;WT;P2)"),
                  18260, {}, {}, "The element-types WT and WT overlap on a segment for S"},
        FaultCase{"WindowBetweenRooms",
                  Join({kConstruction, {"LET WW = WIDTH(1)", "LET WH = HEIGHT(1)", "LET WT = WINDOW_TYPE(SW;WW;WH)"},
                        kTwoRooms, {"LET L2 = LINE(P2;WT;P5)", "LET S = SKELETON(V;L1;L2)"}}),
                  18261, {}, {}, "An internal window is not allowed"},
        FaultCase{"OpenLineWithAFreeEnd",
                  RectangleWith({"LET P5 = VERTEX(5;2;0)", "LET L5 = LINE(P1;P5)"}, "LET S = SKELETON(V;L1;L2;L3;L4;L5)"),
                  0, {}, {"3456 Open line(s) with 'free' end point has been removed for S"}, ""},
        FaultCase{"CrossingSkeletons",
                  Join({kRectangle, {kRectangleSkeleton, "LET Q1 = VERTEX(5;2;1)", "LET Q2 = VERTEX(15;2;1)",
                                     "LET Q3 = VERTEX(15;8;1)", "LET M1 = LINE(Q1;Q2;Q3;Q1)", "LET S2 = SKELETON(V;M1)"}}),
                  12498, {}, {}, "Intersection of two SKELETONs"},
        FaultCase{"TranslationWithoutVector", Join({kRectangle, {"MOV P1 = TRANSLATION(P2)"}}),
                  18265, {"18265 missing vector for P1"}, {}, ""}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.what); });
// clang-format on

// ---- Whole conversions ---------------------------------------------------------

class NSkeletonConversion : public ::testing::Test {
protected:
    void SetUp() override {
        // As in the step's own fixture, the counters outlive each NNFmtData and have to start from
        // zero for every test.
        NNFmtData::ResetCounters();
        NNFmtData::ResetSkeletonCounters();
        m_dir = MakeTempFolder("nfmt_skeleton");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Each call works on a new NNFmtData, so nothing carries over but the class counters. The
    // output name is taken relative to the temporary folder, and the console text stays in
    // m_console for the caller's messages.
    int Convert(const fs::path& input, const std::string& output) {
        NNFmtData data;
        testing::internal::CaptureStdout();
        const int code =
            data.ConvertNeutralToDORVEXFormat(NString(input.c_str()), NString((m_dir / output).c_str()));
        m_console = testing::internal::GetCapturedStdout();
        return code;
    }

    // Takes the input's file name and reads the "tmp_" file of that name in the temporary folder.
    // A missing file gives an empty list, so an expected count of 0 means something only beside
    // one that is not 0.
    Lines PassFile(const std::string& name) const {
        std::ifstream in(m_dir / ("tmp_" + name), std::ios::binary);
        Lines lines;
        for (std::string line; std::getline(in, line);) {
            // The file is opened in binary mode, so a carriage return stays in the line and is
            // removed here; otherwise it would count in the line lengths.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // Lines holding both texts.
    static int Count(const Lines& lines, const std::string& text, const std::string& also = "") {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // The default second text is empty and is found in every line, which turns this into a
            // search for the first text alone.
            return line.find(text) != std::string::npos && line.find(also) != std::string::npos;
        }));
    }

    fs::path m_dir;
    std::string m_console;
};

TEST_F(NSkeletonConversion, RectangleConvertsInTwoPasses) {
    const fs::path input = m_dir / "rectangle.txt";
    // Works on a copy, because the test looks for the pass file beside its input and the data
    // folder should stay as it is.
    fs::copy_file(fs::path(TEST_DATA_DIR) / "skeleton" / "rectangle_one_level.txt", input);
    ASSERT_EQ(Convert(input, "rectangle.mrv"), 0) << m_console;
    // The "(2)" marks step 4 of the second pass, the one over the expanded lines.
    EXPECT_NE(m_console.find("Step 4/7 (2)"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_dir / "rectangle.mrv"));
    const Lines pass = PassFile("rectangle.txt");
    EXPECT_EQ(Count(pass, "SKELETON("), 0);
    EXPECT_EQ(Count(pass, "= VOLUME("), 1);
    // Four upright walls and the two floors, which are written as WALL elements too.
    EXPECT_EQ(Count(pass, "= WALL("), 6);
}

TEST_F(NSkeletonConversion, ShippedExampleConvertsToDvx) {
    const fs::path input = m_dir / "two_rooms.txt";
    fs::copy_file(fs::path(TEST_DATA_DIR) / ".." / ".." / "examples" / "skeleton_two_levels" / "house.txt",
                  input);
    ASSERT_EQ(Convert(input, "two_rooms.dvx"), 0) << m_console;
    EXPECT_TRUE(fs::exists(m_dir / "two_rooms.dvx"));
    const Lines pass = PassFile("two_rooms.txt");
    // Two rooms on each of two levels.
    EXPECT_EQ(Count(pass, "= VOLUME("), 4);
    // One door between the rooms on each level, windows only outside.
    EXPECT_EQ(Count(pass, "= DOOR("), 2);
    // Without this the comparison that follows would hold for 0 windows as well.
    EXPECT_GT(Count(pass, "= WINDOW("), 0);
    EXPECT_EQ(Count(pass, "= WINDOW("), Count(pass, "= WINDOW(", ";EXTERIOR;"));
}

// A round outline of many vertices gives POLYGON lines far beyond the 1249
// characters an input line may hold; the pass file must carry them whole.
TEST_F(NSkeletonConversion, LongGeneratedLinesSurviveThePassFile) {
    std::ofstream out(m_dir / "round.txt", std::ios::binary);
    out << "LET V = VECTOR(0;0;3)\n";
    // Large enough for the polygons but not for the input: the LINE row has 14 + 30 + 360 + 300 +
    // 3 = 707 characters, below the limit, so only the generated lines exceed it.
    const int n = 160;
    std::string line = "LET L1 = LINE(";
    for (int k = 0; k < n; ++k) {
        const double angle = 2.0 * 3.141592653589793 * k / n;
        out << "LET P" << k << " = VERTEX(" << 20.0 * std::cos(angle) << ";" << 20.0 * std::sin(angle)
            << ";0)\n";
        // The last vertex is followed by P0 again below, which closes the ring.
        line += "P" + std::to_string(k) + ";";
    }
    out << line << "P0)\nLET S = SKELETON(V;L1)\n";
    // Flushes the buffered text; without it the conversion could read a file that is cut short.
    out.close();
    ASSERT_EQ(Convert(m_dir / "round.txt", "round.mrv"), 0) << m_console;
    const Lines pass = PassFile("round.txt");
    const auto longest =
        std::max_element(pass.begin(), pass.end(),
                         [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    // An empty pass file gives end(), which must not be dereferenced below.
    ASSERT_NE(longest, pass.end());
    EXPECT_GT(longest->size(), 1249u);
    // The longest line has to be a polygon, the kind that lists every corner of a floor.
    EXPECT_EQ(longest->rfind("LET POLYGON", 0), 0u);
}

}  // namespace
