// Conversion code 3 of generated TRNSYS V15 building files of n zones: shared
// layers, wall and window types; per zone its own gain, heating, cooling and
// infiltration, two outer walls with a window and a partition with the next
// zone declared from both sides. 400 zones come near the row limit of the data
// file, so the zones hold no more. Each conversion runs in a folder holding the
// default data, as Tessiv does.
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
#include "trnsys/NLinkTRNSYS.h"

namespace {

namespace fs = std::filesystem;

// WriteZone refers to EXT_WALL, PARTITION, DOUBLE and the orientations by name, so a name changed
// here must change there too. Thicknesses pair with layers by position: AIRGAP is given by a
// resistance, and its place in PARTITION holds 0.000.
const char kTypes[] = R"(* BUILDING DESCRIPTIONS FILE TRNSYS
PROPERTIES
 DENSITY=1.204 : CAPACITY=1.012 : PRESSURE=101325.000 : HVAPOR=2454.0
* L a y e r s
LAYER  CONCRETE
 CONDUCTIVITY=   7.56 : CAPACITY=   1 : DENSITY=   2400
LAYER  INSULATION
 CONDUCTIVITY=  0.144 : CAPACITY= 0.84 : DENSITY=     30
LAYER  PLASTER
 CONDUCTIVITY=   2.52 : CAPACITY=   1 : DENSITY=   1200
LAYER  AIRGAP
 RESISTANCE=  0.0444
* W a l l s
WALL   EXT_WALL
 LAYERS   = PLASTER CONCRETE INSULATION
 THICKNESS=  0.015   0.200   0.100
 ABS-FRONT=  0.6 : ABS-BACK=  0.6
 HFRONT   = 11 : HBACK= 64
WALL   PARTITION
 LAYERS   = PLASTER AIRGAP PLASTER
 THICKNESS=  0.015   0.000   0.015
 ABS-FRONT=  0.6 : ABS-BACK=  0.6
 HFRONT   = 11 : HBACK= 11
WALL   FLOOR
 LAYERS   = CONCRETE INSULATION
 THICKNESS=  0.200   0.080
 ABS-FRONT=  0.6 : ABS-BACK=  0.6
 HFRONT   = 11 : HBACK= 11
WALL   ROOF
 LAYERS   = PLASTER CONCRETE INSULATION
 THICKNESS=  0.015   0.180   0.160
 ABS-FRONT=  0.6 : ABS-BACK=  0.9
 HFRONT   = 11 : HBACK= 64
* W i n d o w s
WINDOW DOUBLE
 WINID=2 : HINSIDE=11 : HOUTSIDE=64 : SLOPE=90 : SPACID=4 : WIDTH=1 : HEIGHT=1
 FFRAME=0.15 : UFRAME=8.17 : ABSFRAME=0.6 : RISHADE=0 : RESHADE=0
ORIENTATIONS S_0_90 W_90_90 N_180_90 E_270_90 H_0_0
)";

// Lines end with CR LF, as files written on the original platform do.
class NLineWriter {
public:
    // Binary mode keeps the runtime from expanding the LF of the written CR LF again on platforms
    // that translate text files.
    explicit NLineWriter(const fs::path& path) : m_out(path, std::ios::binary) {}
    void Line(const std::string& text) { m_out << text << "\r\n"; }
    // Expects bare LF, as in the raw string above, and puts a CR before each one; text that
    // already held CR LF would come out with a doubled CR.
    void Text(const char* text) {
        for (const char* c = text; *c; ++c) {
            if (*c == '\n') m_out << '\r';
            m_out << *c;
        }
    }

private:
    std::ofstream m_out;
};

void WriteZoneConstructs(NLineWriter& out, int zone) {
    const std::string n = std::to_string(zone);
    out.Line("GAIN   G_" + n);
    // The remainder is taken before the product, so the gain runs from 200 to 260 in steps of 10:
    // zone 9 gives 9 % 7 = 2 and thus 220.
    out.Line(" CONVECTIVE=" + std::to_string(200 + zone % 7 * 10) + " : RADIATIVE=150 : HUMIDITY=0.066");
    out.Line("HEATING H_" + n);
    out.Line(" ON=" + std::to_string(19 + zone % 3));
    out.Line(" POWER=18000");
    out.Line(" HUMIDITY=0");
    out.Line("COOLING C_" + n);
    out.Line(" ON=26");
    out.Line(" POWER=18000");
    out.Line(" HUMIDITY=100");
    out.Line("INFILTRATION I_" + n);
    // The digit stays within 1 to 9, which keeps the text to one decimal place, 0.1 to 0.9; zone 9
    // starts again at 0.1.
    out.Line(" AIRCHANGE=0." + std::to_string(1 + zone % 9));
}

void WriteZone(NLineWriter& out, int zone, int zones) {
    const std::string n = std::to_string(zone);
    const std::string surface = " : SURF= " + n;
    out.Line("ZONE Z" + n);
    out.Line("AIRNODE Z" + n);
    out.Line("WALL =EXT_WALL  " + surface + " : AREA= 12 : EXTERNAL : ORI=S_0_90   : FSKY=0.5");
    out.Line("WALL =EXT_WALL  " + surface + " : AREA= 12 : EXTERNAL : ORI=N_180_90 : FSKY=0.5");
    // With three zones, Z0 writes just BACK towards Z1, Z1 writes FRONT towards Z0 and BACK
    // towards Z2, and Z2 just FRONT towards Z1. A single zone gets no partition.
    if (zone > 0)
        out.Line("WALL =PARTITION " + surface + " : AREA= 15 : ADJACENT=Z" + std::to_string(zone - 1) +
                 " : FRONT");
    if (zone + 1 < zones)
        out.Line("WALL =PARTITION " + surface + " : AREA= 15 : ADJACENT=Z" + std::to_string(zone + 1) +
                 " : BACK");
    out.Line("WINDOW=DOUBLE   " + surface + " : AREA= 3 : EXTERNAL : ORI=S_0_90 : FSKY=0.5");
    out.Line("REGIME");
    // The names in this and the next three lines must match those WriteZoneConstructs gives for
    // the same number.
    out.Line(" GAIN        = G_" + n + " : SCALE= 1");
    out.Line(" INFILTRATION= I_" + n);
    out.Line(" HEATING     = H_" + n);
    out.Line(" COOLING     = C_" + n);
    out.Line(" CAPACITANCE = 60 : VOLUME= 50 : TINITIAL= 20 : PHINITIAL= 50 : WFACTOR= 1");
}

// An inner zone takes 12 construct lines and 13 zone lines, so the file grows by 25 lines per
// zone. The stream closes when the function returns, hence the file is complete before a
// conversion opens it.
fs::path WriteBuilding(const fs::path& dir, int zones) {
    const fs::path path = dir / ("building_" + std::to_string(zones) + ".bui");
    NLineWriter out(path);
    out.Text(kTypes);
    out.Line("* G a i n s ,  h e a t i n g ,  c o o l i n g ,  a i r   c h a n g e");
    for (int zone = 0; zone < zones; ++zone) WriteZoneConstructs(out, zone);
    out.Line("* BUILDINGS");
    for (int zone = 0; zone < zones; ++zone) WriteZone(out, zone, zones);
    out.Line("OUTPUTS");
    out.Line("TRANSFER : TIMEBASE=1.000");
    out.Line("END");
    return path;
}

void BM_ConvertTrnsys(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    NBenchFolder folder("trnsys_bench");
    const fs::path input = WriteBuilding(folder.Dir(), zones);
    const fs::path output = folder.Dir() / "building.dvx";
    for (auto _ : state) {
        fs::remove(output);  // a failed run must not leave the file of an earlier one
        // A new link per iteration keeps one run's state out of the next. Its construction is
        // timed, and so is its destruction, which comes at the end of the loop body after timing
        // has resumed.
        NLinkTRNSYS link;
        NSilentConsole silent;
        const int code = link.ConvertTRNSYSToDorvex(NString(input.c_str()), NString(output.c_str()));
        state.PauseTiming();
        ReportConversion(state, code, link, input, output, "zones", zones);
        state.ResumeTiming();
    }
}

// Each size is four times the one before, so a time that grows by much more than four shows a cost
// above linear.
BENCHMARK(BM_ConvertTrnsys)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchOrWriteInputs(argc, argv, WriteBuilding);
}
