// Import of generated NBDM buildings of n rooms: every room has an outer wall
// with a window, an outer wall with a door (both of the first wall type), a
// partition of the second wall type shared with a neighbour room, and a floor;
// zones group a few rooms. The files are laid out one tag per line, as written
// documents are, so that the reader stays in line mode. Each conversion runs in
// a folder holding the default data, as Tessiv does, for a ".dvx" and a ".mrv"
// output.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/NBenchFolder.h"
#include "bench/NBenchInputs.h"
#include "bench/NSilentConsole.h"
#include "xml/NLinkXML.h"

namespace {

namespace fs = std::filesystem;

// Times the import of a generated NBDM document for two output extensions and four building sizes.
// WriteBuilding lays the document down from the outside in and calls WriteRoom for each room. Ids
// are computed from the room index alone, so a wall can name its neighbour's wall before that room
// is written. Import makes the document once, then in each iteration removes the old output,
// converts, and passes the result to ReportConversion with the clock stopped.
const int kRoomsPerZone = 4;

// Layers, wall, window and door types, shared by every room; written with
// CR LF line ends as the other lines.
const char kTypes[] = R"(			<Layers>
				<Layer>
					<ID>1</ID>
					<Name>Concrete</Name>
					<Conductivity>1.75</Conductivity>
					<Capacity>880</Capacity>
					<Density>2300</Density>
				</Layer>
				<Layer>
					<ID>2</ID>
					<Name>Mineral wool</Name>
					<Conductivity>0.04</Conductivity>
					<Capacity>840</Capacity>
					<Density>30</Density>
				</Layer>
				<Layer>
					<ID>3</ID>
					<Name>Plaster</Name>
					<Conductivity>0.35</Conductivity>
					<Capacity>840</Capacity>
					<Density>1000</Density>
				</Layer>
				<Layer>
					<ID>4</ID>
					<Name>Oak</Name>
					<Conductivity>0.15</Conductivity>
					<Capacity>2400</Capacity>
					<Density>700</Density>
				</Layer>
			</Layers>
			<Wall_Types>
				<Wall_Type>
					<ID>1</ID>
					<Name>External Wall</Name>
					<ABSFront>0.6</ABSFront>
					<ABSBack>0.3</ABSBack>
					<Layers>3 1 2 3</Layers>
					<Thicknesses>0.01 0.2 0.1 0.01</Thicknesses>
				</Wall_Type>
				<Wall_Type>
					<ID>2</ID>
					<Name>Partition</Name>
					<ABSFront>0.3</ABSFront>
					<ABSBack>0.3</ABSBack>
					<Layers>3 1 3</Layers>
					<Thicknesses>0.01 0.1 0.01</Thicknesses>
				</Wall_Type>
			</Wall_Types>
			<Window_Types>
				<Window_Type>
					<ID>2002</ID>
					<Name>Double glazing</Name>
					<Neutral_ID>2002</Neutral_ID>
					<N_glazings>2</N_glazings>
					<U_glazings>2.9</U_glazings>
					<U_frame>3</U_frame>
					<Solar_absorptance_glazing>0.1</Solar_absorptance_glazing>
					<Glazing_fraction>0.8</Glazing_fraction>
				</Window_Type>
				<Window_Type>
					<ID>2001</ID>
					<Name>Single glazing</Name>
					<Neutral_ID>2001</Neutral_ID>
					<N_glazings>1</N_glazings>
					<U_glazings>5.8</U_glazings>
					<U_frame>3</U_frame>
					<Solar_absorptance_glazing>0.1</Solar_absorptance_glazing>
					<Glazing_fraction>0.8</Glazing_fraction>
				</Window_Type>
			</Window_Types>
			<Door_Types>
				<Door_Type>
					<ID>1</ID>
					<Name>Wooden door</Name>
					<ABSFront>0.5</ABSFront>
					<ABSBack>0.5</ABSBack>
					<Layers>4</Layers>
					<Thicknesses>0.05</Thicknesses>
				</Door_Type>
			</Door_Types>
)";

// The value goes out without escaping, so it must not hold characters such as < or &. Depth counts
// tabs, and the CR is written explicitly because the stream is binary.
void Tag(std::ofstream& out, int depth, const char* tag, const std::string& value) {
    out << std::string(depth, '\t') << '<' << tag << '>' << value << "</" << tag << ">\r\n";
}

// Each call needs a Close with the same depth and tag; nothing checks the pairing.
void Open(std::ofstream& out, int depth, const char* tag) {
    out << std::string(depth, '\t') << '<' << tag << ">\r\n";
}

void Close(std::ofstream& out, int depth, const char* tag) {
    out << std::string(depth, '\t') << "</" << tag << ">\r\n";
}

// A row of WriteRoom's wall table. Area and orientation are text so that they reach the file
// exactly as typed, while id and category are also tested to choose which tags a wall gets.
struct NWallRecord {
    int id;
    const char* name;
    int type;
    int category;
    const char* orientation;  // outer walls only
    const char* area;
};

// Rooms pair up through their partitions; an odd last room keeps a floor only.
void WriteRoom(std::ofstream& out, int room, int rooms) {
    // Matches the nesting in WriteBuilding, where Rooms is opened at depth 5; the two have to
    // change together.
    const int d = 6;
    const std::string n = std::to_string(room);
    Open(out, d, "Room");
    Tag(out, d + 1, "Name", "Room " + n);
    Tag(out, d + 1, "ID", std::to_string(room + 1));
    Tag(out, d + 1, "Area", "20");
    Tag(out, d + 1, "Volume", "50");
    Open(out, d + 1, "Walls");
    // Four ids are reserved per room, which keeps them unique across the building: room 0 has
    // walls 1 to 4, room 1 has 5 to 8.
    const int base = room * 4 + 1;
    // Even rooms pair with the next one and odd rooms with the one before: 0 with 1, 2 with 3.
    const int partner = room % 2 == 0 ? room + 1 : room - 1;
    const NWallRecord walls[] = {
        {base, "south", 1, 1, "0", "15"},
        {base + 1, "west", 1, 1, "-90", "12.5"},
        {base + 2, "partition", 2, 3, nullptr, "12.5"},
        {base + 3, "floor", 1, 4, nullptr, "20"},
    };
    for (const NWallRecord& wall : walls) {
        // Only an even last room can lack a partner: with 5 rooms, room 4 would pair with room 5.
        // Its partition alone is dropped, and id 19 stays unused while the floor keeps id 20.
        if (wall.category == 3 && partner >= rooms) continue;
        const int w = d + 2;
        Open(out, w, "Wall");
        Tag(out, w + 1, "ID", std::to_string(wall.id));
        Tag(out, w + 1, "Name", "Room " + n + " " + wall.name);
        Tag(out, w + 1, "Wall_Type", std::to_string(wall.type));
        Tag(out, w + 1, "Category", std::to_string(wall.category));
        Tag(out, w + 1, "Hb", "8");
        Tag(out, w + 1, "Hf", wall.category == 1 ? "25" : "8");
        // A null orientation leaves the tag out altogether, as for partitions and floors.
        if (wall.orientation) Tag(out, w + 1, "Orientation", wall.orientation);
        // The two sides of a pair must differ here: the even room writes 1 and the odd room 0.
        if (wall.category == 3) Tag(out, w + 1, "Front", room % 2 == 0 ? "1" : "0");
        Tag(out, w + 1, "Area", wall.area);
        if (wall.category == 4) Tag(out, w + 1, "Boundary_Temperature", "12");
        Tag(out, w + 1, "Slope", wall.category == 4 ? "180" : "90");
        // The partition is the third wall of its room, hence + 3. Room 0 writes 7 and room 1
        // writes 3, so each names the other; reordering the wall table would break this link.
        if (wall.category == 3) Tag(out, w + 1, "Adjacent_Wall", std::to_string(partner * 4 + 3));
        // The first record, the south wall, carries the window and the second, the west wall, the
        // door. With one of each per room, room + 1 is a unique id for both.
        if (wall.id == base) {
            Open(out, w + 1, "Windows");
            Open(out, w + 2, "Window");
            Tag(out, w + 3, "ID", std::to_string(room + 1));
            Tag(out, w + 3, "Name", "Room " + n + " window");
            Tag(out, w + 3, "Window_Type", "2002");
            Tag(out, w + 3, "Solar_Protection", "0");
            Tag(out, w + 3, "Left", "1");
            Tag(out, w + 3, "Bottom", "1");
            Tag(out, w + 3, "Height", "1.2");
            Tag(out, w + 3, "Width", "1.5");
            Close(out, w + 2, "Window");
            Close(out, w + 1, "Windows");
        } else if (wall.id == base + 1) {
            Open(out, w + 1, "Doors");
            Open(out, w + 2, "Door");
            Tag(out, w + 3, "ID", std::to_string(room + 1));
            Tag(out, w + 3, "Name", "Room " + n + " door");
            Tag(out, w + 3, "Door_Type", "1");
            Tag(out, w + 3, "Left", "0.5");
            Tag(out, w + 3, "Bottom", "0");
            Tag(out, w + 3, "Height", "2.1");
            Tag(out, w + 3, "Width", "0.9");
            Close(out, w + 2, "Door");
            Close(out, w + 1, "Doors");
        }
        Close(out, w, "Wall");
    }
    Close(out, d + 1, "Walls");
    Close(out, d, "Room");
}

// Returns only after the stream has been destroyed, so the file is complete when the path is used.
// The directory must already exist.
fs::path WriteBuilding(const fs::path& dir, int rooms) {
    const fs::path path = dir / ("building_" + std::to_string(rooms) + ".xml");
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
    Open(out, 0, "Building_Project");
    Tag(out, 1, "Name", "Generated building");
    Tag(out, 1, "Written_By", "Benchmark");
    Open(out, 1, "Buildings");
    Open(out, 2, "Building");
    Tag(out, 3, "ID", "1");
    Tag(out, 3, "Name", "Block");
    // The raw string holds bare line feeds, so a CR is put before each one to give this block the
    // same line ends as the tags around it.
    for (const char* c = kTypes; *c; ++c) {
        if (*c == '\n') out << '\r';
        out << *c;
    }
    Open(out, 3, "Zones");
    for (int first = 0; first < rooms; first += kRoomsPerZone) {
        // The last zone takes what is left: 50 rooms make 12 zones of 4 and one of 2. As
        // kRoomsPerZone is even, both rooms of a pair fall in the same zone.
        const int count = std::min(kRoomsPerZone, rooms - first);
        const int zone = first / kRoomsPerZone;
        Open(out, 4, "Zone");
        Tag(out, 5, "ID", std::to_string(zone + 1));
        Tag(out, 5, "Name", "Zone " + std::to_string(zone));
        // Follows from the area of 20 written for each room, so a full zone has 80; change both
        // together.
        Tag(out, 5, "Area", std::to_string(count * 20));
        Open(out, 5, "Rooms");
        for (int room = first; room < first + count; ++room) WriteRoom(out, room, rooms);
        Close(out, 5, "Rooms");
        Close(out, 4, "Zone");
    }
    Close(out, 3, "Zones");
    Close(out, 2, "Building");
    Close(out, 1, "Buildings");
    Close(out, 0, "Building_Project");
    return path;
}

// The extension is all that differs between the two benchmarks. The folder object is declared
// first and so outlives the loop and everything that uses its paths.
void Import(benchmark::State& state, const char* extension) {
    const int rooms = static_cast<int>(state.range(0));
    NBenchFolder folder("nbdm_bench");
    const fs::path input = WriteBuilding(folder.Dir(), rooms);
    const fs::path output = folder.Dir() / (std::string("building") + extension);
    for (auto _ : state) {
        fs::remove(output);  // a failed run must not leave the file of an earlier one
        NLinkXML link;
        NSilentConsole silent;
        const int code =
            link.ConvertNBDMToDorvex(folder.Directory(), NString(input.c_str()), NString(output.c_str()));
        // Reporting is kept out of the time, but it needs link alive and the output still in
        // place, so it runs inside the iteration. The destructors of silent and link run after the
        // clock resumes and are timed.
        state.PauseTiming();
        ReportConversion(state, code, link, input, output, "rooms", rooms);
        state.ResumeTiming();
    }
}

void BM_ImportToDvx(benchmark::State& state) {
    Import(state, ".dvx");
}
void BM_ImportToMrv(benchmark::State& state) {
    Import(state, ".mrv");
}

BENCHMARK(BM_ImportToDvx)->Arg(50)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportToMrv)->Arg(50)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

// Stands in place of BENCHMARK_MAIN so that the same WriteBuilding can also serve to write inputs;
// its parameters, a directory and a size, have to suit that helper.
int main(int argc, char** argv) {
    return RunBenchOrWriteInputs(argc, argv, WriteBuilding);
}
