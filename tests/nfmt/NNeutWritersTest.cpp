// Entity writers: the exact command lines each writer adds, and the codes and
// messages of their checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nfmt/NNeutFrmt.h"
#include "geometry/NRL3D.h"

namespace {

using Lines = std::vector<std::string>;

// Reads back the whole command table in row order, so a missing, extra or misplaced line makes the
// comparison fail.
Lines CommandLines(const NNeutFrmt& converter) {
    Lines lines;
    const NNFmtData& data = converter.GetNFmtData();
    for (int row = 0; row < data.GetCommandCount(); ++row)
        lines.emplace_back(data.GetCommandText(row).GetText());
    return lines;
}

// Describes one writer call. The callback turns its result into text, so writers that return a
// name, a code or both through pointers fit in one table.
struct WriterCase {
    const char* what;
    std::function<std::string(NNeutFrmt&)> write;  // the writer's result as text
    std::string result;
    Lines lines;
};

TEST(NNeutWritersTest, WritersAddTheirLinesInOrder) {
    // The numbers in the expected names follow the order in which the writers ask for them, which
    // is not always the order of the lines. The layer takes 0 for itself before its length takes
    // 1, although the length is written first, since a line may refer only to names that are
    // already there. The volume's dimension does the same.
    const WriterCase cases[] = {
        {"material",
         [](NNeutFrmt& c) { return std::string(c.AddMaterial("Brick", "0.8", "900", "1800").GetText()); },
         "Brick",
         {"LET Brick = MATERIAL(0.8;900;1800)"}},
        {"unnamed material",
         [](NNeutFrmt& c) { return std::string(c.AddMaterial("", "1", "2", "3").GetText()); },
         "DVX_MATERIAL_",
         {"LET DVX_MATERIAL_ = MATERIAL(1;2;3)"}},
        {"coating defaults, then the same coating again",
         [](NNeutFrmt& c) {
             // Kept in its own statement so that the first call is finished before the second. The
             // first writes three values, numbered 0 to 2, and the coating as 3. The second finds
             // all four again and adds neither a line nor a number. Empty arguments become 99 for
             // the exchange coefficient and 0.6 for the absorption, while the emission stays
             // empty.
             const NString first = c.AddCoating("", "", "");
             return std::string(first.GetText()) + "," + c.AddCoating("", "", "").GetText();
         },
         "DVX_COATING_3,DVX_COATING_3",
         {"LET DVX_THERMAL_EXC_COEFF_0 = THERMAL_EXC_COEFF(99)", "LET DVX_EMISSION_1 = EMISSION()",
          "LET DVX_ABSORPTION_2 = ABSORPTION(0.6)",
          "LET DVX_COATING_3 = COATING(DVX_ABSORPTION_2;DVX_EMISSION_1;DVX_THERMAL_EXC_COEFF_0)"}},
        {"layer",
         [](NNeutFrmt& c) { return std::string(c.AddLayer("Brick", "0.2").GetText()); },
         "DVX_LAYER_X_0",
         {"LET DVX_LENGTH_1 = LENGTH(0.2)", "LET DVX_LAYER_X_0 = LAYER(Brick;DVX_LENGTH_1)"}},
        {"zone",
         [](NNeutFrmt& c) { return std::to_string(c.AddZone("Z1", nullptr, nullptr)); },
         "0",
         {"ADD Z1 = ZONE()"}},
        {"volume with its fixed set point",
         [](NNeutFrmt& c) { return std::to_string(c.AddVolume("Hall", "Z1", "20", nullptr, nullptr)); },
         "0",
         {"LET DVX_LENGTH_1 = LENGTH(9999)",
          "LET DVX_DIMENSION_0 = DIMENSION(DVX_LENGTH_1;DVX_UNIT_LENGTH;DVX_UNIT_LENGTH)",
          "ADD Hall = VOLUME(DVX_DIMENSION_0;Z1)", "LET Hall_MIRROR = MIRROR(Hall)",
          "LET DVX_POWER_Hall = POWER(1)", "LET DVX_Hall_TEMPERATURE_SetPoint = TEMPERATURE(20)",
          "ADD DVX_HEATER_2 = REGULATOR(Hall;FIXATION;DVX_Hall_TEMPERATURE_SetPoint)"}},
        {"volume of a given size without a zone",
         [](NNeutFrmt& c) {
             // The size becomes the length of a dimension whose other two sides are the unit
             // length, so 45.5 gives a volume of 45.5. With an empty zone the field is left out
             // together with its separator, and no set point means no regulator line.
             return std::to_string(c.AddVolumeDimension("Room", "", "45.5", nullptr, nullptr));
         },
         "0",
         {"LET DVX_LENGTH_1 = LENGTH(45.5)",
          "LET DVX_DIMENSION_0 = DIMENSION(DVX_LENGTH_1;DVX_UNIT_LENGTH;DVX_UNIT_LENGTH)",
          "ADD Room = VOLUME(DVX_DIMENSION_0)", "LET Room_MIRROR = MIRROR(Room)"}},
        {"heater regulation",
         [](NNeutFrmt& c) {
             // The power and the set point are named after the volume and take no number, so the
             // heater itself gets 0.
             return std::to_string(c.AddRegulation("Hall", "HEATER", "500", "19", nullptr, nullptr));
         },
         "0",
         {"LET DVX_POWER_Hall = POWER(500)", "LET DVX_Hall_TEMPERATURE_SetPoint = TEMPERATURE(19)",
          "ADD DVX_HEATER_0 = HEATER(Hall;500;DVX_Hall_TEMPERATURE_SetPoint)"}},
        {"regulation of another kind",
         [](NNeutFrmt& c) {
             // A kind other than HEATER gets its two named values but no ADD line, and the result
             // is still 0.
             return std::to_string(c.AddRegulation("Hall", "COOLER", "5", "26", nullptr, nullptr));
         },
         "0",
         {"LET DVX_POWER_Hall = POWER(5)", "LET DVX_Hall_TEMPERATURE_SetPoint = TEMPERATURE(26)"}},
        {"wall with polygon and reference, area too small",
         [](NNeutFrmt& c) {
             // Starts at -1 so that a 0 afterwards proves that the writer stored a result. On
             // success the message holds the name of the entity. The small area does not change
             // the code.
             int code = -1;
             NString message;
             // The reference is the second argument but the last field of the line, after the
             // polygon.
             c.AddWall("W1", "Ref", "C1;L1;C1", "Hall", "EXTERIOR", "P1", "0.0005", "90", "-90", &code,
                       &message);
             return std::to_string(code) + "|" + message.GetText();
         },
         "0|W1",
         {"LET DVX_SANDWICH_0 = SANDWICH(C1;L1;C1)", "LET DVX_AREA_1 = AREA(0.0005)",
          "LET DVX_PANEL_2 = PANEL(DVX_SANDWICH_0;DVX_AREA_1)", "LET DVX_SLOPE_90_DEG = SLOPE(90)",
          "LET DVX_AZIMUTH_3 = AZIMUTH(-90)",
          "ADD W1 = WALL(DVX_PANEL_2;DVX_AZIMUTH_3;DVX_SLOPE_90_DEG;Hall;EXTERIOR;P1;Ref)"}},
        {"wall with reference only and no volumes",
         [](NNeutFrmt& c) {
             // Empty volumes keep their places, which gives the run of separators before Ref,
             // while the empty polygon is left out altogether. Both volumes are missing and the
             // message names the second, so the later check replaces what the earlier one stored.
             int code = -1;
             // Filled in advance to show that the writer overwrites old text.
             NString message("stale");
             c.AddWall("W2", "Ref", "S", "", "", "", "12", "90", "0", &code, &message);
             return std::to_string(code) + "|" + message.GetText();
         },
         "18302|No second volume for W2",
         {"LET DVX_SANDWICH_0 = SANDWICH(S)", "LET DVX_AREA_1 = AREA(12)",
          "LET DVX_PANEL_2 = PANEL(DVX_SANDWICH_0;DVX_AREA_1)", "LET DVX_SLOPE_90_DEG = SLOPE(90)",
          "LET DVX_AZIMUTH_3 = AZIMUTH(0)",
          "ADD W2 = WALL(DVX_PANEL_2;DVX_AZIMUTH_3;DVX_SLOPE_90_DEG;;;Ref)"}},
        {"wall without area keeps the earlier message",
         [](NNeutFrmt& c) {
             // Two checks fail here, the first volume and the area. The code and the message come
             // from different ones: the message is still that of the volume. The wall line is
             // written all the same, with an empty AREA().
             int code = -1;
             NString message;
             c.AddWall("W3", "", "S", "", "B", "P", "", "90", "0", &code, &message);
             return std::to_string(code) + "|" + message.GetText();
         },
         "9998|No first volume for W3",
         {"LET DVX_SANDWICH_0 = SANDWICH(S)", "LET DVX_AREA_1 = AREA()",
          "LET DVX_PANEL_2 = PANEL(DVX_SANDWICH_0;DVX_AREA_1)", "LET DVX_SLOPE_90_DEG = SLOPE(90)",
          "LET DVX_AZIMUTH_3 = AZIMUTH(0)",
          "ADD W3 = WALL(DVX_PANEL_2;DVX_AZIMUTH_3;DVX_SLOPE_90_DEG;;B;P)"}},
        {"window: fixed azimuth 90, truncated glazed ratio",
         [](NNeutFrmt& c) {
             // 0.29 has no exact binary form, so its product with 100 lands just below 29 and is
             // cut to 28. The sandwich GL is used by name and takes no number, so the numbering
             // starts with the width as 0.
             int code = -1;
             NString message;
             c.AddWindow("Win1", "W1", "GL", "Hall", "EXTERIOR", "", "1.2", "1.5", "90", "9", "2.8", "0.29",
                         &code, &message);
             return std::to_string(code) + "|" + message.GetText();
         },
         "0|Win1",
         {"LET DVX_LENGTH_0 = LENGTH(1.2)", "LET DVX_LENGTH_1 = LENGTH(1.5)",
          "LET DVX_POURCENTAGE_2 = POURCENTAGE(28)", "LET DVX_PANEL_3 = PANEL(GL;DVX_LENGTH_0;DVX_LENGTH_1)",
          "LET DVX_UFACTOR_4 = UFACTOR(2.8)", "LET DVX_SLOPE_90_DEG = SLOPE(90)",
          "LET DVX_AZIMUTH_5 = AZIMUTH(90)",
          "ADD Win1 = "
          "WINDOW(DVX_PANEL_3;DVX_AZIMUTH_5;DVX_SLOPE_90_DEG;Hall;EXTERIOR;DVX_UFACTOR_4;DVX_POURCENTAGE_2;"
          "W1)"}},
        {"window without sandwich, second volume and width",
         [](NNeutFrmt& c) {
             // The empty sandwich still takes number 0, so the width starts at 1. The second
             // volume is missing as well as the width, and the message is that of the width. The
             // ratio 0.999 gives 99.9 and is cut to 99, not rounded to 100.
             int code = -1;
             NString message;
             c.AddWindow("Win2", "", "", "Hall", "", "P", "", "1", "90", "9", "3", "0.999", &code, &message);
             return std::to_string(code) + "|" + message.GetText();
         },
         "18302|No width Win2",
         {"LET DVX_LENGTH_1 = LENGTH()", "LET DVX_LENGTH_2 = LENGTH(1)",
          "LET DVX_POURCENTAGE_3 = POURCENTAGE(99)",
          "LET DVX_PANEL_4 = PANEL(DVX_SANDWICH_0;DVX_LENGTH_1;DVX_LENGTH_2)",
          "LET DVX_UFACTOR_5 = UFACTOR(3)", "LET DVX_SLOPE_90_DEG = SLOPE(90)",
          "LET DVX_AZIMUTH_6 = AZIMUTH(90)",
          "ADD Win2 = "
          "WINDOW(DVX_PANEL_4;DVX_AZIMUTH_6;DVX_SLOPE_90_DEG;Hall;;DVX_UFACTOR_5;DVX_POURCENTAGE_3;P)"}},
        {"door without height",
         [](NNeutFrmt& c) {
             // The panel lists the sandwich, the width and then the height, so the missing height
             // shows as an empty DVX_LENGTH_2. The door is written in spite of the error code.
             int code = -1;
             NString message;
             c.AddDoor("D1", "W1", "C;L;C", "Hall", "Room", "P", "0.9", "", "90", "180", "1.1", "2.2", &code,
                       &message);
             return std::to_string(code) + "|" + message.GetText();
         },
         "18302|No height D1",
         {"LET DVX_SANDWICH_0 = SANDWICH(C;L;C)", "LET DVX_LENGTH_1 = LENGTH(0.9)",
          "LET DVX_LENGTH_2 = LENGTH()", "LET DVX_PANEL_3 = PANEL(DVX_SANDWICH_0;DVX_LENGTH_1;DVX_LENGTH_2)",
          "LET DVX_SLOPE_90_DEG = SLOPE(90)", "LET DVX_AZIMUTH_4 = AZIMUTH(180)",
          "ADD D1 = DOOR(DVX_PANEL_3;DVX_AZIMUTH_4;DVX_SLOPE_90_DEG;Hall;Room;P;W1)"}},
    };
    for (const WriterCase& c : cases) {
        // Both steps are needed for each case: the counter is static and outlives a converter, and
        // a new converter has no named values that a case could pick up from the one before.
        NNeutFrmt::ResetNameCounter();
        NNeutFrmt converter;
        // Must come before the table is read, as this call is what runs the writer.
        EXPECT_EQ(c.write(converter), c.result) << c.what;
        EXPECT_EQ(CommandLines(converter), c.lines) << c.what;
    }
}

TEST(NNeutWritersTest, GlazedRatioIsTruncatedAfterTheFloatProduct) {
    // Truncation shows at 0.57, whose product falls just under 57 and gives 56. An empty text or
    // one that is not a number counts as 0, and 1e30 is held at 2147483647, the largest 32-bit
    // int.
    const std::pair<const char*, const char*> cases[] = {
        {"0.25", "25"}, {"0.999", "99"}, {"0.57", "56"},         {"1", "100"},
        {"", "0"},      {"abc", "0"},    {"1e30", "2147483647"},
    };
    for (const auto& c : cases) {
        NNeutFrmt converter;
        int code = 0;
        NString message;
        converter.AddWindow("W", "", "S", "A", "B", "", "1", "1", "90", "", "1", c.first, &code, &message);
        // Looks the percentage up by its text and not by its generated name, so the counter needs
        // no reset here.
        EXPECT_NE(std::string(converter.FindValueName("POURCENTAGE", c.second).GetText()), "?-!") << c.first;
    }
}

TEST(NNeutWritersTest, RefusedZoneAndVolumeWriteNothing) {
    struct Case {
        const char* what;
        // The two pointers are handed on as the writer's optional outputs for code and message.
        std::function<int(NNeutFrmt&, int*, NString*)> write;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"zone", [](NNeutFrmt& c, int* k, NString* m) { return c.AddZone("", k, m); }, 18300, "Empty name"},
        {"volume name", [](NNeutFrmt& c, int* k, NString* m) { return c.AddVolume("", "Z", "20", k, m); },
         18300, "xEmpty name"},
        {"set point", [](NNeutFrmt& c, int* k, NString* m) { return c.AddVolume("V", "Z", "", k, m); }, 18304,
         "xEmpty set point"},
        {"dimension name",
         [](NNeutFrmt& c, int* k, NString* m) { return c.AddVolumeDimension("", "Z", "3", k, m); }, 18300,
         "xEmpty name"},
        {"volume size",
         [](NNeutFrmt& c, int* k, NString* m) { return c.AddVolumeDimension("V", "Z", "", k, m); }, 9999,
         "xEmpty volume"},
        {"regulated volume",
         [](NNeutFrmt& c, int* k, NString* m) { return c.AddRegulation("", "HEATER", "1", "20", k, m); },
         18300, "xEmpty name"},
    };
    for (const Case& c : cases) {
        NNeutFrmt converter;
        int code = 0;
        NString message;
        // The code is given twice, as the return value and through the pointer, and the two must
        // agree.
        EXPECT_EQ(c.write(converter, &code, &message), c.code) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        // Compared in full, because the zone and the volume writers use slightly different texts
        // for an empty name.
        EXPECT_EQ(std::string(message.GetText()), c.message) << c.what;
        // Null outputs are allowed and do not change the result.
        EXPECT_EQ(c.write(converter, nullptr, nullptr), c.code) << c.what;
        // Checked after two refused calls: the arguments are tested before the first line is
        // added, so no half-written entity stays in the table.
        EXPECT_EQ(converter.GetNFmtData().GetCommandCount(), 0) << c.what;
    }
}

TEST(NNeutWritersTest, TooSmallAreaIsAWarningAndStillWritten) {
    NNeutFrmt converter;
    // 0.0009 lies under the limit and 0.001 does not, so the limit itself is accepted and exactly
    // one warning is expected from the two calls.
    const NString name = converter.SetArea("0.0009");
    converter.SetArea("0.001");
    EXPECT_EQ(converter.GetErrorCount(), 0);
    // An ASSERT, because the next check reads the first warning.
    ASSERT_EQ(converter.GetWarnings().GetCount(), 1);
    EXPECT_NE(
        std::string(converter.GetWarnings().GetAt(0)->line.GetText()).find("Too small surface for 0.0009"),
        std::string::npos);
    // The area that caused the warning is the first line of the table, under the name that was
    // returned.
    EXPECT_EQ(CommandLines(converter).front(), std::string("LET ") + name.GetText() + " = AREA(0.0009)");
}

TEST(NNeutWritersTest, PolygonIsWrittenAsItsVertices) {
    NPolyMesh3D mesh;
    mesh.Points.Append(NVec3(0, 0, 0));
    mesh.Points.Append(NVec3(1.5f, 0, 0));
    mesh.Points.Append(NVec3(1.5f, 2.25f, -3));
    NIndexedListItem face;
    // Deliberately not in the order of the point list, to show that the vertices follow the face:
    // point 2 becomes the first vertex, then points 0 and 1.
    face.Indexes = {2, 0, 1};
    mesh.Faces.push_back(face);

    NNeutFrmt::ResetNameCounter();
    NNeutFrmt converter;
    NString name("old");
    // A negative index means that there is no polygon. This counts as success, leaves the name
    // alone and takes no number, so the vertices below still start at 0.
    const int negative = -1;
    EXPECT_EQ(converter.AddPolygon("P", &negative, mesh, name), 0);
    EXPECT_EQ(std::string(name.GetText()), "old");
    EXPECT_EQ(converter.GetNFmtData().GetCommandCount(), 0);

    const int first = 0;
    EXPECT_EQ(converter.AddPolygon("P", &first, mesh, name), 0);
    // Three vertices take 0 to 2 and the polygon 3. The text "P" passed in does not appear in the
    // name.
    EXPECT_EQ(std::string(name.GetText()), "DVX_POLYGON_3");
    EXPECT_EQ(CommandLines(converter),
              (Lines{"ADD DVX_VERTEX_0 = VERTEX(1.5;2.25;-3)", "ADD DVX_VERTEX_1 = VERTEX(0;0;0)",
                     "ADD DVX_VERTEX_2 = VERTEX(1.5;0;0)",
                     "ADD DVX_POLYGON_3 = POLYGON(DVX_VERTEX_0;DVX_VERTEX_1;DVX_VERTEX_2)"}));

    // A face or point beyond the store is refused, not read.
    mesh.Faces[0].Indexes.push_back(3);
    // The mesh has one face and three points, so the index 3 just added to face 0 is one past the
    // last point, and face 1 does not exist.
    const int missing = 1;
    for (const int* index : {&first, &missing}) {
        NNeutFrmt other;
        NString out("kept");
        EXPECT_EQ(other.AddPolygon("P", index, mesh, out), 9999);
        EXPECT_EQ(std::string(out.GetText()), "kept");
        // The bad index is the last of the four, yet no vertex is written, so the indexes must be
        // checked before the first line is added.
        EXPECT_EQ(other.GetNFmtData().GetCommandCount(), 0);
        EXPECT_EQ(other.GetErrorCount(), 1);
    }
}

TEST(NNeutWritersTest, AppendListItemSkipsEmptyTexts) {
    NString list("A");
    // An empty item adds no separator either, so the list stays "A" and the next item gives "A;B"
    // and not "A;;B".
    NNeutFrmt::AppendListItem("", list);
    NNeutFrmt::AppendListItem("B", list);
    EXPECT_EQ(std::string(list.GetText()), "A;B");
}

}  // namespace
