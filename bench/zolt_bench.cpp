// Zolt conversion of generated buildings of n rooms in zones of four: every room
// is a 4 x 5 box with an outer south wall holding a window and a door, a
// partition described from both sides with its neighbour and a floor; the walls
// are of two U-value definitions. (A fourth wall per room would take 800 rooms
// past the row limit of the Dorvex data file.) Measured: code 6
// (Zolt to NBDM, which is also code 4's first step), code 4's second step (the
// converted NBDM file on to Dorvex data) and both steps of code 4, each in a
// folder holding the default data.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "bench/NBenchFolder.h"
#include "bench/NBenchInputs.h"
#include "bench/NSilentConsole.h"
#include "xml/NLinkXML.h"

namespace {

namespace fs = std::filesystem;

// Both the number of zones and each room's RefZone are derived from this, so that no room names an
// undeclared zone.
const int kRoomsPerZone = 4;

// Faces refer to U-OUTER and U-INNER through RefUvalue, so the two names must match those in
// WriteBuilding. The text holds bare LF; WriteBuilding adds the CR.
const char kDefinitions[] = R"(	<UValueGroups>
		<UValueDefinition UID="U-OUTER" Description="Brick wall">
			<Layers>
				<Layer UID="L-PLASTER" Description="Plaster" Lambda="0.35" Density="1000" Width="0.013"/>
				<Layer UID="L-BRICK" Description="Brick" Lambda="0.84" Density="1700" Width="0.2"/>
				<Layer UID="L-WOOL" Description="Mineral wool" Lambda="0.04" Density="30" Width="0.1"/>
			</Layers>
		</UValueDefinition>
		<UValueDefinition UID="U-INNER" Description="Partition">
			<Layers>
				<Layer UID="L-PLASTER" Description="Plaster" Lambda="0.35" Density="1000" Width="0.013"/>
				<Layer UID="L-BLOCK" Description="Block" Lambda="0.5" Density="1200" Width="0.1"/>
			</Layers>
		</UValueDefinition>
	</UValueGroups>
)";

struct NPoint {
    double x, y, z;
};

// The array reference ties the outline to four points; a longer list does not compile. Coordinates
// are written with the stream's default six significant digits, which is enough here: the last
// door of 800 rooms ends at 3199.4, five digits.
void Polygon(std::ofstream& out, const char* indent, const NPoint (&points)[4]) {
    out << indent << "<Polygon>\r\n";
    for (const NPoint& p : points)
        out << indent << "\t<Point X=\"" << p.x << "\" Y=\"" << p.y << "\" Z=\"" << p.z << "\"/>\r\n";
    out << indent << "</Polygon>\r\n";
}

struct NOpening {
    const char* type;
    NPoint outline[4];
};

// Writes the outline first and the openings after it as child elements. A face without openings,
// the default, gets no Elements tag at all.
void Face(std::ofstream& out, const std::string& attributes, const NPoint (&outline)[4],
          std::initializer_list<NOpening> openings = {}) {
    out << "\t\t<Face " << attributes << ">\r\n\t\t\t<Geometry>\r\n";
    Polygon(out, "\t\t\t\t", outline);
    out << "\t\t\t</Geometry>\r\n";
    if (openings.size() > 0) {
        out << "\t\t\t<Elements>\r\n";
        for (const NOpening& opening : openings) {
            out << "\t\t\t\t<Element Type=\"" << opening.type << "\">\r\n\t\t\t\t\t<Geometry>\r\n";
            Polygon(out, "\t\t\t\t\t\t", opening.outline);
            out << "\t\t\t\t\t</Geometry>\r\n\t\t\t\t</Element>\r\n";
        }
        out << "\t\t\t</Elements>\r\n";
    }
    out << "\t\t</Face>\r\n";
}

// Leaves out RefOppositeRoom for an empty opposite and RefUvalue for a null uvalue; an empty
// uvalue text would still write the attribute. Values go in unescaped, so they must hold no
// quotation marks, ampersands or opening angle brackets.
std::string Attributes(const std::string& uid, const char* type, const std::string& room, const char* area,
                       const char* orientation, const char* uvalue,
                       const std::string& opposite = std::string()) {
    std::string text = "UID=\"" + uid + "\" Type=\"" + type + "\" RefRoom=\"" + room + "\"";
    if (!opposite.empty()) text += " RefOppositeRoom=\"" + opposite + "\"";
    text += std::string(" Area=\"") + area + "\" Orientation=\"" + orientation + "\"";
    if (uvalue) text += std::string(" RefUvalue=\"") + uvalue + "\"";
    return text;
}

// Rooms stand in a row along x; even rooms share a partition with the next one.
fs::path WriteBuilding(const fs::path& dir, int rooms) {
    const fs::path path = dir / ("building_" + std::to_string(rooms) + ".xml");
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<Project>\r\n";
    for (const char* c = kDefinitions; *c; ++c) {
        if (*c == '\n') out << '\r';
        out << *c;
    }
    out << "\t<Zones>\r\n";
    // Rounds up, so a partly filled last zone is declared too: 50 rooms give zones 0 to 12,
    // because 12 * 4 = 48 is still below 50. Rooms 48 and 49 then refer to zone 49 / 4 = 12.
    for (int zone = 0; zone * kRoomsPerZone < rooms; ++zone)
        out << "\t\t<Zone UID=\"Z" << zone << "\" Description=\"Zone " << zone << "\"></Zone>\r\n";
    out << "\t</Zones>\r\n\t<Rooms>\r\n";
    for (int room = 0; room < rooms; ++room) {
        const double x = 4.0 * room;
        out << "\t\t<Room UID=\"R" << room << "\" Description=\"Room " << room << "\" RefZone=\"Z"
            << room / kRoomsPerZone << "\">\r\n";
        Polygon(out, "\t\t\t", {{x, 0, 0}, {x + 4, 0, 0}, {x + 4, 5, 0}, {x, 5, 0}});
        out << "\t\t</Room>\r\n";
    }
    out << "\t</Rooms>\r\n\t<Faces>\r\n";
    for (int room = 0; room < rooms; ++room) {
        const double x = 4.0 * room;
        const std::string r = std::to_string(room);
        const std::string uid = "R" + r;
        // The area is that of the whole wall, 4 x 2.5 = 10, with the openings not deducted: 1.5 x
        // 1.2 = 1.8 for the window and 0.9 x 2.1 = 1.89 for the door.
        Face(out, Attributes("S" + r, "Wall", uid, "10", "S", "U-OUTER"),
             {{x, 0, 0}, {x + 4, 0, 0}, {x + 4, 0, 2.5}, {x, 0, 2.5}},
             {{"Window", {{x + 0.5, 0, 1}, {x + 2, 0, 1}, {x + 2, 0, 2.2}, {x + 0.5, 0, 2.2}}},
              {"Door", {{x + 2.5, 0, 0}, {x + 3.4, 0, 0}, {x + 3.4, 0, 2.1}, {x + 2.5, 0, 2.1}}}});
        // Pairs rooms 0 and 1, 2 and 3, and so on. With an odd number of rooms the last index is
        // even and its partner lies past the end, so the test below leaves that partition out.
        const int partner = room % 2 == 0 ? room + 1 : room - 1;
        if (partner < rooms) {
            // Both sides give the same plane: room 2 runs from 8 to 12, and room 3 starts at 12.
            // The sides differ in orientation, E against W, and in which room is the opposite one.
            const double wall = room % 2 == 0 ? x + 4 : x;
            Face(out,
                 Attributes("P" + r, "Wall", uid, "12.5", room % 2 == 0 ? "E" : "W", "U-INNER",
                            "R" + std::to_string(partner)),
                 {{wall, 0, 0}, {wall, 5, 0}, {wall, 5, 2.5}, {wall, 0, 2.5}});
        }
        Face(out, Attributes("F" + r, "Floor", uid, "20", "H", nullptr),
             {{x, 0, 0}, {x + 4, 0, 0}, {x + 4, 5, 0}, {x, 5, 0}});
    }
    out << "\t</Faces>\r\n</Project>\r\n";
    return path;
}

void BM_ZoltToNBDM(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    NBenchFolder folder("zolt_bench");
    const fs::path input = WriteBuilding(folder.Dir(), rooms);
    // Has to differ from the input's name, building_50.xml for 50 rooms, because both lie in one
    // folder and the output is deleted before each run.
    const fs::path output = folder.Dir() / "building.xml";
    for (auto _ : state) {
        fs::remove(output);
        NLinkXML link;
        link.WithGeometry = 0;
        link.WithDoors = 0;
        NSilentConsole silent;
        const int code = link.ConvertZoltFileToNBDM(folder.Directory(), NString(input.c_str()),
                                                    NString(output.c_str()), 0);
        state.PauseTiming();
        ReportConversion(state, code, link, input, output, "rooms", rooms);
        state.ResumeTiming();
    }
}

// Code 4: the NBDM import of the converted file alone, then both steps.
void BM_Code4ImportStep(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    NBenchFolder folder("zolt_bench");
    const fs::path input = WriteBuilding(folder.Dir(), rooms);
    const fs::path converted = folder.Dir() / ("converted_" + input.filename().string());
    const fs::path output = folder.Dir() / "building.dvx";
    {
        // The first step runs once ahead of the loop and is not timed. The block ends the link and
        // the console object before the measured runs begin.
        NLinkXML link;
        link.WithGeometry = 0;
        link.WithDoors = 0;
        NSilentConsole silent;
        link.ConvertZoltFileToNBDM(folder.Directory(), NString(input.c_str()), NString(converted.c_str()), 0);
    }
    for (auto _ : state) {
        fs::remove(output);
        NLinkXML link;
        link.WithGeometry = 0;
        link.WithDoors = 0;
        NSilentConsole silent;
        const int code =
            link.ConvertNBDMToDorvex(folder.Directory(), NString(converted.c_str()), NString(output.c_str()));
        state.PauseTiming();
        // Reports the converted file as the input, since that is what this step reads;
        // BM_Code4BothSteps names the Zolt file.
        ReportConversion(state, code, link, converted, output, "rooms", rooms);
        state.ResumeTiming();
    }
}

void BM_Code4BothSteps(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    NBenchFolder folder("zolt_bench");
    const fs::path input = WriteBuilding(folder.Dir(), rooms);
    const fs::path converted = folder.Dir() / ("converted_" + input.filename().string());
    const fs::path output = folder.Dir() / "building.dvx";
    for (auto _ : state) {
        fs::remove(converted);
        fs::remove(output);
        // One link carries out both steps here, whereas BM_Code4ImportStep gives the second step a
        // link of its own.
        NLinkXML link;
        link.WithGeometry = 0;
        link.WithDoors = 0;
        NSilentConsole silent;
        int code = link.ConvertZoltFileToNBDM(folder.Directory(), NString(input.c_str()),
                                              NString(converted.c_str()), 0);
        // The second step runs on success alone, so when the first one fails it is the first one's
        // code that gets reported.
        if (code == 0)
            code = link.ConvertNBDMToDorvex(folder.Directory(), NString(converted.c_str()),
                                            NString(output.c_str()));
        state.PauseTiming();
        ReportConversion(state, code, link, input, output, "rooms", rooms);
        state.ResumeTiming();
    }
}

// The three benchmarks share their sizes, so the time of both steps can be set against the two
// single ones.
BENCHMARK(BM_ZoltToNBDM)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Code4ImportStep)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Code4BothSteps)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchOrWriteInputs(argc, argv, WriteBuilding);
}
