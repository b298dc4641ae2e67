// Object creation from command lines: the orders each element gets after its ADD
// order (dimensions, sides, layers, variables, shares, containers), the errors
// that stop it, and the look-ups that must not leave the entity list.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "converter/NNFmtData.h"
#include "platform/NPlatform.h"
#include "tests/NTempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// An order as the executor receives it: a linked argument shows "<-" and the name
// of the entity whose object the linked order makes, or "[verb designator]" of an
// order that makes none; trailing arguments that stay empty are left out.
std::string Render(const NNFmtData& data, const NNFmtOrder& order) {
    std::vector<std::string> words;
    for (int k = 0; k < order.Args.GetCount(); ++k) {
        // Links can be shorter than Args; a position past its end, like a negative link, means the
        // argument is plain text.
        const int link = k < order.Links.GetCount() ? order.Links[k] : -1;
        std::string word = order.Args[k].GetText();
        if (link >= 0) {
            const NNFmtOrder& linked = *data.GetOrder(link);
            word = std::string("<-[") + linked.Verb.GetText() + " " + linked.Args[0].GetText();
            // The orders that open the list both begin with GET CLS, so the second argument is
            // needed to tell [GET CLS EVL] from [GET CLS IVL].
            if (linked.Verb.IsEqualText("GET")) word += std::string(" ") + linked.Args[1].GetText();
            word += "]";
            // An entity whose iComm is the linked order replaces the bracketed label by its name.
            // The bracketed form remains for orders such as ADD RND, which belong to no entity.
            for (int i = 0; i < data.GetEntityCount(); ++i)
                if (data.GetEntity(i)->iComm == link)
                    word = std::string("<-") + data.GetEntity(i)->Name.GetText();
        }
        // Trailing words are dropped only after all are collected: an empty one in the middle
        // keeps its place, and "A0" at the end counts as empty. A linked argument starts with "<-"
        // and is never dropped.
        words.push_back(word);
    }
    while (!words.empty() && (words.back().empty() || words.back() == "A0")) words.pop_back();
    std::string text = order.Verb.GetText();
    for (const std::string& word : words) text += " " + word;
    return text;
}

// Keeps the order in which the messages were added, so comparing with a list also catches one too
// many.
Lines Messages(const NMessageList& list) {
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetAt(i)->line.GetText());
    return lines;
}

// Takes the first list by value, so the shared constants are not changed. The order matters to the
// callers: the house comes first, then the parts that use its names, then the line under test.
Lines Concat(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// One zone, one volume and the parts of a wall, as a file would define them.
const Lines kHouse = {
    "LET ABS1 = ABSORPTION(0.6)",
    "LET EMI1 = EMISSION(0.9)",
    "LET HEX1 = THERMAL_EXC_COEFF(4)",
    "LET COAT1 = COATING(ABS1;EMI1;HEX1)",
    "LET MAT1 = MATERIAL(1.75;1000;800)",
    "LET THK1 = LENGTH(0.2)",
    "LET LAY1 = LAYER(MAT1;THK1)",
    "LET SAND1 = SANDWICH(COAT1;LAY1;COAT1)",
    "LET AR1 = AREA(12.5)",
    "LET PAN1 = PANEL(SAND1;AR1)",
    "LET AZ1 = AZIMUTH(SOUTH)",
    "LET SL1 = SLOPE(VERTICAL)",
    "LET DIM1 = DIMENSION(75)",
    "ADD Z1 = ZONE()",
    "SET CURRENT_ZONE = Z1",
    "ADD V1 = VOLUME(DIM1)",
};

// More parts the cases below draw on.
const Lines kParts = {
    "ADD V2 = VOLUME(DIM1)",
    "LET MAT2 = MATERIAL(0.04;1400;30)",
    "LET THK2 = LENGTH(0.1)",
    "LET LAY2 = LAYER(MAT2;THK2)",
    "LET SAND2 = SANDWICH(COAT1;LAY1;LAY2;COAT1)",
    "LET LEN1 = LENGTH(3)",
    "LET LEN2 = LENGTH(2.5)",
    "LET PAN2 = 2*PANEL(SAND2;LEN1;LEN2)",
    "LET PAN3 = PANEL(SAND1;LEN1;LEN1)",
    "LET PAN4 = PANEL(SAND1;LEN1)",
    "LET SAND3 = SANDWICH(LAY2;LAY1;LAY2)",
    "LET PAN5 = PANEL(SAND3;AR1)",
    "LET MIR1 = MIRROR(V1)",
    "LET MIR2 = MIRROR(V2)",
    "LET U1 = UFACTOR(1.4)",
    "LET G1 = POURCENTAGE(80)",
    "LET T0 = TEMPERATURE(5)",
    "LET T1 = TEMPERATURE(20)",
    "LET HU1 = HUMIDITY(50)",
    "LET F1 = FLOWRATE(0.5)",
    "LET AC1 = AIRCHANGE(1)",
    "LET ACT1 = ACTIVITY(1)",
    "LET P1 = POWER(100)",
    "LET R1 = REPARTITION([LAT]:0;[SWR]:0.5;[LWR]:0.5;[CNV]:1)",
    "LET R0 = REPARTITION([LAT]:0;[SWR]:0;[LWR]:0;[CNV]:0)",
    "LET RK = REPARTITION([LAT]:1;[XYZ]:1)",
    "LET RE = REPARTITION([LAT]:;[SWR]:1)",
    "LET L3 = LENGTH(3)",
    "LET D3 = DIMENSION(L3;LEN1;LEN2)",
    "LET X1 = VERTEX(0;0;0)",
    "LET X2 = VERTEX(4;0;0)",
    "LET X3 = VERTEX(4;3;0)",
    "LET X4 = VERTEX(0;3;0)",
    "ADD Z2 = ZONE()",
};

// Runs command lines through the two creation steps and gives access to the resulting orders. A
// test calls Create once per object; one that loops over cases calls Reset before each, because
// the cases reuse names such as W1 and RG1.
class NNFmtObjects : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }

    // A new conversion for the next case.
    void Reset() {
        // The counters belong to the class, not to an object, so a new object alone would go on
        // from the numbers of the case before.
        NNFmtData::ResetCounters();
        // Destroys the former object; references and pointers taken through Data() must not be
        // used after this.
        m_object = std::make_unique<NNFmtData>();
    }

    // Takes the lines apart and creates every object; 0 or the first failing code.
    int Create(const Lines& lines) {
        // Each line goes into the row past the last, as a file read in order would fill the table.
        for (const std::string& line : lines)
            Data().EditCommandTable().SetCell(Data().GetCommandCount(), 0, NString(line.c_str()));
        // Only one capture of stdout can be active in googletest, so a test must not start its own
        // around Create.
        testing::internal::CaptureStdout();
        // The objects are made from the entity list, so the second step runs only when the first
        // returned 0; the code returned is that of the step that failed.
        int code = Data().CreateEntityList();
        if (code == 0) code = Data().CreateObjects();
        m_printed = testing::internal::GetCapturedStdout();
        return code;
    }

    // The orders of the entity's object: from its ADD order up to the next object's,
    // or to the closing DEL.
    Lines OrdersOf(const char* name) {
        // An unknown name is left to the null check below, so a misspelt name in a test gives an
        // empty list and not a crash.
        const NNFmtEntity* entity = Data().GetEntity(Data().FindEntityByName(NString(name)));
        Lines lines;
        // A negative iComm marks an entity that has no order of its own; it has nothing to list.
        if (!entity || entity->iComm < 0) return lines;
        // The orders of an object follow its ADD order without a gap, so the walk starts there and
        // needs only an end.
        for (int i = entity->iComm; i < Data().GetOrderCount(); ++i) {
            const NNFmtOrder& order = *Data().GetOrder(i);
            // The last object has no other behind it; the closing DEL ends its list.
            if (i > entity->iComm && order.Verb.IsEqualText("DEL")) break;
            // Set when some entity's object begins at this order. The test on i keeps the entity's
            // own first order from ending the walk at once. ADD RND is no entity's order, so added
            // layers stay with their wall.
            bool another = false;
            for (int e = 0; e < Data().GetEntityCount() && i > entity->iComm; ++e)
                another |= Data().GetEntity(e)->iComm == i;
            if (another) break;
            lines.push_back(Render(Data(), order));
        }
        return lines;
    }

    // The whole list, with the GET orders at its start and the DEL at its end, which OrdersOf
    // leaves out.
    Lines AllOrders() {
        Lines lines;
        for (int i = 0; i < Data().GetOrderCount(); ++i) lines.push_back(Render(Data(), *Data().GetOrder(i)));
        return lines;
    }

    NNFmtData& Data() { return *m_object; }

    // Held by pointer so that Reset can replace it with a new conversion.
    std::unique_ptr<NNFmtData> m_object;
    // What the last Create printed; Reset does not clear it.
    std::string m_printed;
};

TEST_F(NNFmtObjects, OneZoneOneVolumeOneWall) {
    ASSERT_EQ(Create(Concat(kHouse, {"ADD W1 = WALL(PAN1;AZ1;SL1;V1;EXTERIOR)"})), 0);
    // Compares the complete order list, so the sequence counts too. COAT1 is used on both faces
    // but gets one ADD PNT, placed before the wall that links to it. Plain values have no order
    // and appear as numbers: AR1 as DMY 12.5, DIM1 as DMZ 75, SOUTH as AZM 0, VERTICAL as SLP 90.
    // The sandwich COAT1;LAY1;COAT1 becomes layers 1, 2 and 3.
    EXPECT_EQ(AllOrders(), (Lines{
                               "GET CLS EVL",
                               "GET CLS IVL",
                               "ADD PNT COAT1 0 0 0 0 0.6 0.9 4",
                               "ADD BMT MAT1 1.75 1000 800",
                               "ADD ZON Z1",
                               "SET ZON <-Z1",
                               "ADD IVL V1",
                               "SET IDX <-V1 DMZ 75",
                               "ADD WAL W1",
                               "SET IDX <-W1 DMY 12.5",
                               "SET IDX <-W1 AZM 0",
                               "SET IDX <-W1 SLP 90",
                               "SET IDX <-W1 OIN <-V1",
                               "SET IDX <-W1 OEX <-EXTERIOR",
                               "SET IDX <-W1 RND 2 WIT 0.2",
                               "SET IDX <-W1 RND 2 LYM <-MAT1",
                               "SET IDX <-W1 RND 1 LYM <-COAT1",
                               "SET IDX <-W1 RND 3 LYM <-COAT1",
                               "DEL IDX <-[GET CLS IVL]",
                           }));
}

TEST_F(NNFmtObjects, ObjectOrders) {
    // Each row adds one line to the house and the parts and lists the orders of that one object.
    // Rows for the same type differ in one respect, such as the kind of side, the mode word or the
    // variable, so that a failing row points at the branch concerned.
    const struct {
        // With PAN2 = 2*PANEL(SAND2;LEN1;LEN2) the wall gets NBI 2, DMX 3 and DMY 2.5, while a
        // panel with an area gets DMY alone. SAND2 has two layers: the first fills RND 2, the
        // second needs an ADD RND, and so the far coating moves from RND 3 to RND 4.
        const char* line;
        // Name of the entity whose orders are compared, which must be the one the line defines.
        const char* name;
        // For a gain the shares are divided by their sum: R1 holds 0, 0.5, 0.5 and 1, which add up
        // to 2, giving 0, 0.25, 0.25 and 0.5. For a regulator the variable picks the object, TRG
        // for a temperature and HRG for a humidity, and the mode sets RPWM: 4 for EXTRACTION, 5
        // for FIXATION, 7 for CONSTANT, none for ADDITION.
        Lines orders;
    } cases[] = {
        {"ADD W1 = WALL(PAN2;AZ1;SL1;V1;EXTERIOR;Z2;RESULT_OUTPUT)",
         "W1",
         {"ADD WAL W1", "SET IDX <-W1 RS1", "SET IDX <-W1 NBI 2", "SET IDX <-W1 DMX 3",
          "SET IDX <-W1 DMY 2.5", "SET IDX <-W1 AZM 0", "SET IDX <-W1 SLP 90", "SET IDX <-W1 OIN <-V1",
          "SET IDX <-W1 OEX <-EXTERIOR", "SET IDX <-W1 RND 2 WIT 0.2", "SET IDX <-W1 RND 2 LYM <-MAT1",
          "ADD RND <-W1", "SET IDX <-[ADD RND] WIT 0.1", "SET IDX <-[ADD RND] LYM <-MAT2",
          "SET IDX <-W1 RND 1 LYM <-COAT1", "SET IDX <-W1 RND 4 LYM <-COAT1", "SET IDX <-W1 ZON <-Z2"}},
        {"ADD W1 = WALL(PAN1;AZ1;SL1;V1;V1;NO_RESULT_OUTPUT)",
         "W1",
         {"ADD WAL W1", "SET IDX <-W1 RS0", "SET IDX <-W1 DMY 12.5", "SET IDX <-W1 AZM 0",
          "SET IDX <-W1 SLP 90", "SET IDX <-W1 OIN <-V1", "SET IDX <-W1 OEX <-V1", "MOV IDX <-W1 IDX <-V1",
          "SET IDX <-W1 RND 2 WIT 0.2", "SET IDX <-W1 RND 2 LYM <-MAT1", "SET IDX <-W1 RND 1 LYM <-COAT1",
          "SET IDX <-W1 RND 3 LYM <-COAT1"}},
        {"ADD W1 = WALL(PAN1;AZ1;SL1;V1;EXTERIOR_WITH_NO_FLUX)",
         "W1",
         {"ADD WAL W1", "SET IDX <-W1 DMY 12.5", "SET IDX <-W1 AZM 0", "SET IDX <-W1 SLP 90",
          "SET IDX <-W1 OIN <-V1", "SET IDX <-W1 OEX <-EXTERIOR",
          "SET IDX <-W1 BOUNDARY BOUNDARY_EXTERIOR_WITH_NO_FLUX", "SET IDX <-W1 RND 2 WIT 0.2",
          "SET IDX <-W1 RND 2 LYM <-MAT1", "SET IDX <-W1 RND 1 LYM <-COAT1",
          "SET IDX <-W1 RND 3 LYM <-COAT1"}},
        // The no-flux side may come first; the other one is still the inside.
        {"ADD D1 = DOOR(PAN3;AZ1;SL1;EXTERIOR_WITH_NO_SOLAR_FLUX;V2)",
         "D1",
         {"ADD WAL D1", "SET IDX <-D1 DMX 3", "SET IDX <-D1 DMY 3", "SET IDX <-D1 AZM 0",
          "SET IDX <-D1 SLP 90", "SET IDX <-D1 OIN <-V2", "SET IDX <-D1 OEX <-EXTERIOR",
          "SET IDX <-D1 BOUNDARY BOUNDARY_EXTERIOR_WITH_NO_SOLAR_FLUX", "SET IDX <-D1 RND 2 WIT 0.2",
          "SET IDX <-D1 RND 2 LYM <-MAT1", "SET IDX <-D1 RND 1 LYM <-COAT1",
          "SET IDX <-D1 RND 3 LYM <-COAT1"}},
        // A mirror makes no object of its own: MEX names the mirrored volume.
        {"ADD W1 = WALL(PAN1;AZ1;SL1;MIR1;V1)",
         "W1",
         {"ADD WAL W1", "SET IDX <-W1 DMY 12.5", "SET IDX <-W1 AZM 0", "SET IDX <-W1 SLP 90",
          "SET IDX <-W1 OIN <-V1", "SET IDX <-W1 MEX <-V1", "SET IDX <-W1 RND 2 WIT 0.2",
          "SET IDX <-W1 RND 2 LYM <-MAT1", "SET IDX <-W1 RND 1 LYM <-COAT1",
          "SET IDX <-W1 RND 3 LYM <-COAT1"}},
        {"ADD N1 = WINDOW(PAN1;AZ1;SL1;V1;EXTERIOR;U1;G1)",
         "N1",
         {"ADD WND N1", "SET IDX <-N1 DMY 12.5", "SET IDX <-N1 OIN <-V1", "SET IDX <-N1 OEX <-EXTERIOR",
          "SET IDX <-N1 DMZ 0", "SET IDX <-N1 AZM 0", "SET IDX <-N1 SLP 90", "SET IDX <-N1 WCK 9999",
          "SET IDX <-N1 WUF 1.4", "SET IDX <-N1 WGR 80", "SET IDX <-N1 RND 2 WIT 0.2",
          "SET IDX <-N1 RND 2 LYM <-MAT1", "SET IDX <-N1 RND 1 LYM <-COAT1",
          "SET IDX <-N1 RND 3 LYM <-COAT1"}},
        // Layers without an object of their own on the sandwich's faces: a surface
        // links them only when they have one, a window always.
        {"ADD W1 = WALL(PAN5;AZ1;SL1;V1;EXTERIOR)",
         "W1",
         {"ADD WAL W1", "SET IDX <-W1 DMY 12.5", "SET IDX <-W1 AZM 0", "SET IDX <-W1 SLP 90",
          "SET IDX <-W1 OIN <-V1", "SET IDX <-W1 OEX <-EXTERIOR", "SET IDX <-W1 RND 2 WIT 0.2",
          "SET IDX <-W1 RND 2 LYM <-MAT1"}},
        {"ADD N1 = WINDOW(PAN5;AZ1;SL1;V1)",
         "N1",
         {"ADD WND N1", "SET IDX <-N1 DMY 12.5", "SET IDX <-N1 OIN <-V1", "SET IDX <-N1 OEX <-EXTERIOR",
          "SET IDX <-N1 DMZ 0", "SET IDX <-N1 AZM 0", "SET IDX <-N1 SLP 90", "SET IDX <-N1 WCK 9999",
          "SET IDX <-N1 RND 2 WIT 0.2", "SET IDX <-N1 RND 2 LYM <-MAT1", "SET IDX <-N1 RND 1 LYM"}},
        // Temperature and humidity count from the third argument on, zones from
        // the second (the XML import writes VOLUME(dimension;zone)).
        {"ADD V3 = VOLUME(D3;Z1;T1;HU1;Z2)",
         "V3",
         {"ADD IVL V3", "SET IDX <-V3 DMX 3", "SET IDX <-V3 DMY 3", "SET IDX <-V3 DMZ 2.5",
          "SET IDX <-V3 TIN 20", "SET IDX <-V3 HIN 50", "SET IDX <-V3 ZON <-Z1", "SET IDX <-V3 ZON <-Z2"}},
        {"ADD V3 = VOLUME(DIM1;T0;HU1)", "V3", {"ADD IVL V3", "SET IDX <-V3 DMZ 75", "SET IDX <-V3 HIN 50"}},
        {"LET PG1 = POLYGON(X1;X2;X3;X4)",
         "PG1",
         {"ADD PLG PG1", "SET IDX <-PG1 VTX 9999 VTX <-X1", "SET IDX <-PG1 VTX 9999 VTX <-X2",
          "SET IDX <-PG1 VTX 9999 VTX <-X3", "SET IDX <-PG1 VTX 9999 VTX <-X4"}},
        {"ADD GN1 = GAIN(V1;P1;R1;ACT1)",
         "GN1",
         {"ADD EQUIPMENT GN1 <-V1", "SET IDX <-GN1 NBI 1", "SET IDX <-GN1 ACT <-ACT1",
          "SET IDX <-GN1 POW <-P1", "SET IDX <-GN1 PLT 0.00000", "SET IDX <-GN1 PSW 0.25000",
          "SET IDX <-GN1 PLW 0.25000", "SET IDX <-GN1 PCV 0.50000"}},
        {"ADD H1 = HEATER(V1;Z1;T1)",
         "H1",
         {"ADD TRG H1 <-V1", "SET IDX <-H1 NBI 1", "SET IDX <-H1 SPT <-T1"}},
        {"ADD C1 = COOLER(V1;ACT1;T1)",
         "C1",
         {"ADD TRG C1 <-V1", "SET IDX <-C1 NBI 1", "SET IDX <-C1 RPWM 4", "SET IDX <-C1 ACT <-ACT1",
          "SET IDX <-C1 SPT <-T1"}},
        {"ADD WT1 = WETTER(V1;HU1)",
         "WT1",
         {"ADD HRG WT1 <-V1", "SET IDX <-WT1 NBI 1", "SET IDX <-WT1 RPWM 4", "SET IDX <-WT1 SPT <-HU1"}},
        {"ADD RG1 = REGULATOR(V1;ADDITION;T1)",
         "RG1",
         {"ADD TRG RG1 <-V1", "SET IDX <-RG1 NBI 1", "SET IDX <-RG1 SPT <-T1"}},
        {"ADD RG1 = REGULATOR(V1;EXTRACTION;T1)",
         "RG1",
         {"ADD TRG RG1 <-V1", "SET IDX <-RG1 NBI 1", "SET IDX <-RG1 RPWM 4", "SET IDX <-RG1 SPT <-T1"}},
        {"ADD RG1 = REGULATOR(V1;FIXATION;HU1)",
         "RG1",
         {"ADD HRG RG1 <-V1", "SET IDX <-RG1 NBI 1", "SET IDX <-RG1 RPWM 5", "SET IDX <-RG1 SPT <-HU1"}},
        {"ADD RG1 = REGULATOR(V1;CONSTANT;AC1)",
         "RG1",
         {"ADD VRG RG1 <-V1", "SET IDX <-RG1 NBI 1", "SET IDX <-RG1 RPWM 7"}},
        // Between two volumes: the current zone, and the second volume as the outside.
        {"ADD RG1 = REGULATOR(V1;ADDITION;F1;V2)",
         "RG1",
         {"ADD PRG RG1 <-V1", "SET IDX <-RG1 NBI 1", "SET IDX <-RG1 ZON CUR", "SET IDX <-RG1 OEX <-V2",
          "SET IDX <-RG1 POW <-F1", "SET IDX <-RG1 SPT <-F1"}},
        {"ADD I1 = INFILTRATION(V1;ACT1;AC1)",
         "I1",
         {"ADD VRG I1 <-V1", "SET IDX <-I1 ACT <-ACT1", "SET IDX <-I1 SPT <-AC1"}},
        {"ADD I1 = VENTILATION(V1;F1)", "I1", {"ADD VRG I1 <-V1", "SET IDX <-I1 SPT <-F1"}},
        {"ADD Z3 = ZONE(Z1)", "Z3", {"ADD ZON Z3", "MOV IDX <-Z3 IDX <-Z1"}},
        {"ADD Z3 = ZONE(RESULT_OUTPUT)", "Z3", {"ADD ZON Z3", "SET IDX <-Z3 RS1"}},
        {"ADD LT1 = LIGHT(V1;P1)", "LT1", {"ADD LIG LT1 <-V1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The rows define the same names again, so each needs its own table and entity list.
        Reset();
        // A row that cannot be created ends the test here; the orders of a stopped creation would
        // only add misleading differences.
        ASSERT_EQ(Create(Concat(Concat(kHouse, kParts), {c.line})), 0);
        EXPECT_EQ(OrdersOf(c.name), c.orders);
        // Only errors are compared. The row with HEATER(V1;Z1;T1) does leave a warning about its
        // zone, which ElementErrors checks.
        EXPECT_EQ(Messages(Data().GetErrors()), Lines{});
    }
}

TEST_F(NNFmtObjects, ElementErrors) {
    // Covers input that is well formed but makes no sense for the element, and the messages it
    // leaves.
    const struct {
        // WALL(PAN1;AZ1;SL1;V1) fails for want of a second side, although a window written the
        // same way is given EXTERIOR. PAN4 fails because it has one length where an area or two
        // lengths are needed.
        const char* line;
        // 0 marks the rows where an unused argument is ignored: creation goes on and only a
        // warning is left.
        int code;
        // In French, because Create leaves the language as a new object has it. The name at the
        // end tells where the fault was found: a missing or zero-sum repartition is reported for
        // the gain GN1, a bad keyword or value inside one for the repartition itself, RK or RE.
        Lines errors;
        Lines warnings;
    } cases[] = {
        {"ADD H1 = HEATER(V1;HU1)",
         18255,
         {"## Erreur 18255 : xVariable incorrecte pour H1 (car de type Humidit\xE9)"},
         {}},
        {"ADD H1 = HEATER(V1;Z1;T1)", 0, {}, {"## Warning 18259 : ZONE est ignor\xE9(e) pour H1"}},
        {"ADD I1 = INFILTRATION(V1;AC1;F1)", 9999, {"## Erreur 9999 : Two flow rates for I1"}, {}},
        {"ADD I1 = INFILTRATION(V1;ACT1)", 9999, {"## Erreur 9999 : A flow rate is missing for I1"}, {}},
        {"ADD I1 = INFILTRATION(V1;Z1;F1)", 0, {}, {"## Warning 18259 : ZONE est ignor\xE9(e) pour I1"}},
        {"ADD GN1 = GAIN(V1;R1)", 18230, {"## Erreur 18230 : GN1"}, {}},
        {"ADD GN1 = GAIN(V1;P1)",
         18247,
         {"## Erreur 18247 : Mot-cl\xE9 de r\xE9partition incorrect pour GN1"},
         {}},
        // Shares that sum to nothing would be divided by zero.
        {"ADD GN1 = GAIN(V1;P1;R0)",
         18248,
         {"## Erreur 18248 : Valeur de r\xE9partition incorrecte pour GN1"},
         {}},
        {"ADD GN1 = GAIN(V1;P1;RK)",
         18247,
         {"## Erreur 18247 : Mot-cl\xE9 de r\xE9partition incorrect pour RK"},
         {}},
        {"ADD GN1 = GAIN(V1;P1;RE)",
         18248,
         {"## Erreur 18248 : Valeur de r\xE9partition incorrecte pour RE"},
         {}},
        {"ADD W1 = WALL(PAN1;AZ1;SL1;MIR1;MIR2)",
         18230,
         {"## Erreur 18230 : deux miroirs pour la paroi W1"},
         {}},
        {"ADD W1 = WALL(PAN1;AZ1;SL1;V1;MIR2)",
         18231,
         {"## Erreur 18231 : erreur de volume 'miroir' pour W1"},
         {}},
        {"ADD W1 = WALL(PAN1;AZ1;SL1;V1)",
         18253,
         {"## Erreur 18253 : Erreur interne Internal error in NNFmtData::AddDVXObject for\nW1"},
         {}},
        {"ADD W1 = WALL(PAN4;AZ1;SL1;V1;V2)",
         18246,
         {"## Erreur 18246 : un argument n'est pas de type LENGTHW1"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset();
        // Not an ASSERT, so the messages are still compared when the code differs; they usually
        // tell why.
        EXPECT_EQ(Create(Concat(Concat(kHouse, kParts), {c.line})), c.code);
        EXPECT_EQ(Messages(Data().GetErrors()), c.errors);
        // Compared in the error rows as well, where the list has to be empty.
        EXPECT_EQ(Messages(Data().GetWarnings()), c.warnings);
        // Nothing is ever written that is not a number.
        for (const std::string& order : AllOrders()) {
            // R0 is the row this is for: its shares add up to 0, and dividing by that would give
            // nan or inf as text in an order. Orders written before a stop are searched too.
            EXPECT_EQ(order.find("nan"), std::string::npos) << order;
            EXPECT_EQ(order.find("inf"), std::string::npos) << order;
        }
    }
}

// A zone moved into an entity that has no object: the line is printed, the
// creation goes on, and the move keeps no target, so that it fails when executed.
TEST_F(NNFmtObjects, ZoneIntoTheBuilding) {
    // The result is 0 although the move has no target, so the return code does not reveal the
    // case.
    ASSERT_EQ(Create(Concat(kHouse, {"ADD Z2 = ZONE(BUILDING)"})), 0);
    // The line ends in IDX because Render drops the empty last argument; with a target it would
    // read like "MOV IDX <-Z3 IDX <-Z1".
    EXPECT_EQ(OrdersOf("Z2"), (Lines{"ADD ZON Z2", "MOV IDX <-Z2 IDX"}));
    // The printed line is the only sign of the problem that this test can see, hence the look into
    // the captured output.
    EXPECT_NE(m_printed.find("Internal Error\n"), std::string::npos);
}

// Arguments that are missing, or are a mode word or an entity of another type
// where an entity is read, stop the creation with 18226 or 18227.
TEST_F(NNFmtObjects, LookUpsStayInTheList) {
    const struct {
        // Several lines where the faulty element needs parts of its own, such as a sandwich with a
        // single entry; the last line is the element itself.
        Lines lines;
        // 18226 stands for too few arguments, 18227 for one that is there but cannot be used in
        // its place. RESULT_OUTPUT is accepted as the only argument of a zone, but not where a
        // volume, a coating or a wall's azimuth expects an entity.
        int code;
    } cases[] = {
        {{"ADD H1 = HEATER()"}, 18226},
        {{"ADD GN1 = GAIN()"}, 18226},
        {{"ADD GN1 = GAIN(ADDITION;P1;R1)"}, 18227},
        {{"ADD LT1 = LIGHT()"}, 18226},
        {{"ADD I1 = INFILTRATION()"}, 18226},
        {{"ADD W1 = WALL()"}, 18226},
        {{"ADD W1 = WALL(DIM1;AZ1;SL1;V1;EXTERIOR)"}, 18227},
        {{"ADD W1 = WALL(PAN1;AZ1;SL1;V1;LEN1)"}, 18227},
        {{"ADD W1 = WALL(PAN1;RESULT_OUTPUT;SL1;V1;EXTERIOR)"}, 18227},
        {{"ADD W1 = WALL(PAN1)"}, 18226},
        {{"ADD N1 = WINDOW(PAN1;AZ1;SL1)"}, 18226},
        {{"ADD N1 = WINDOW(PAN1;AZ1;SL1;Z1)"}, 18227},
        {{"ADD Z3 = ZONE(RESULT_OUTPUT;Z1)"}, 18227},
        {{"ADD V3 = VOLUME(RESULT_OUTPUT)"}, 18227},
        {{"LET C2 = COATING(RESULT_OUTPUT;EMI1;HEX1)"}, 18227},
        {{"LET PG1 = POLYGON(X1;X2;LEN1)"}, 18227},
        {{"LET SX = SANDWICH(COAT1)", "LET PX = PANEL(SX;AR1)", "ADD W1 = WALL(PX;AZ1;SL1;V1;EXTERIOR)"},
         18227},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back());
        Reset();
        EXPECT_EQ(Create(Concat(Concat(kHouse, kParts), c.lines)), c.code);
        // Looks for the code alone, so the wording can change without touching these rows.
        EXPECT_TRUE(Data().GetErrors().HasCode(c.code));
    }
}

TEST_F(NNFmtObjects, RepartitionShares) {
    const struct {
        // A bad value matters only for the key that is asked for: with "[LAT]:;[SWR]:1" SWR is
        // read and LAT fails. An unknown keyword in second place fails a look-up of SWR that
        // stands before it, yet one in fifth place, after the four known keys, does no harm.
        const char* command;
        const char* key;
        // 0 is returned for a key that is absent and for an error alike; only the code tells them
        // apart.
        float value;
        int code;
        // Read only when a code is expected; the rows without one leave it empty.
        const char* error;
    } cases[] = {
        {"REPARTITION([LAT]:0;[SWR]:0.5;[LWR]:0.5;[CNV]:1)", "SWR", 0.5f, 0, ""},
        {"REPARTITION([LAT]:0;[SWR]:0.5;[LWR]:0.5;[CNV]:1)", "CNV", 1.0f, 0, ""},
        {"REPARTITION([SWR]:2)", "LAT", 0.0f, 0, ""},
        {"REPARTITION([LAT]:1;[SWR]:2;[LWR]:3;[CNV]:4;[XYZ]:5)", "CNV", 4.0f, 0, ""},
        {"REPARTITION([LAT]:;[SWR]:1)", "SWR", 1.0f, 0, ""},
        {"REPARTITION([LAT]:;[SWR]:1)", "LAT", 0.0f, 18248, "Bad repartition value for R1"},
        {"REPARTITION([LAT]1;[SWR]:1)", "LAT", 0.0f, 18248, "Bad repartition value for R1"},
        {"REPARTITION([SWR]:1;[lat]:1)", "SWR", 0.0f, 18247, "Bad repartition keyword for R1"},
        {"REPARTITION([LAT:1)", "LAT", 0.0f, 18247, "Bad repartition keyword for R1"},
    };
    // One object serves all the cases, since the repartition is passed in and no table is filled.
    NNFmtData data;
    data.SetFrenchFlag(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.key);
        // Built by hand, so the command reaches the function exactly as written, without the
        // reading of a line in between.
        NNFmtEntity repartition;
        repartition.Name = "R1";
        repartition.Type = "REPARTITION";
        repartition.Command = c.command;
        // Not a code that the rows expect, so a path that forgets to set it fails even where 0 is
        // right.
        int code = -1;
        NString error("left over");
        EXPECT_FLOAT_EQ(data.GetRepartitionValue(repartition, NString(c.key), code, error), c.value);
        EXPECT_EQ(code, c.code);
        // On success the error text must be left alone, which the text put in beforehand shows.
        EXPECT_STREQ(error.GetText(), c.code ? c.error : "left over");
    }
}

// A heater without a volume ends the conversion with its error and no output file.
TEST(NNFmtObjectsConversion, HeaterWithoutVolumeWritesNothing) {
    // These tests do not use the fixture, so they have to reset the class-wide counters
    // themselves.
    NNFmtData::ResetCounters();
    const NTempFolder folder("heater_without_volume");
    const std::string output = folder.File("heater_without_volume.dvx");
    NNFmtData data;
    testing::internal::CaptureStdout();
    // Runs the whole path from input file to output file, where the cases above stop after the
    // objects are made.
    const int code = data.ConvertNeutralToDORVEXFormat(
        NString(TEST_DATA_DIR "/objects/heater_without_volume.txt"), NString(output.c_str()));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 18226);
    // The error also has to reach the console, in French as no flag was set; the captured text is
    // shown on failure.
    EXPECT_NE(printed.find("## Erreur 18226 : nombre d'arguments incorrects pour H1"), std::string::npos)
        << printed;
    // Not even an empty or partly written file may be left behind.
    EXPECT_FALSE(platform::FileExists(output));
}

// A wall on a volume's mirror converts: its outside layer faces the mirror object.
TEST(NNFmtObjectsConversion, WallOnAMirrorFacesTheMirrorObject) {
    NNFmtData::ResetCounters();
    const NTempFolder folder("wall_on_mirror");
    const std::string input = folder.File("wall_on_mirror.txt");
    const std::string output = folder.File("wall_on_mirror.mrv");
    {
        // Binary mode keeps "\n" as one byte on Windows too, so the input is the same on each
        // platform.
        std::FILE* file = std::fopen(input.c_str(), "wb");
        // Leaves the test before anything is written through a null pointer.
        ASSERT_NE(file, nullptr);
        for (const std::string& line : kHouse) std::fprintf(file, "%s\n", line.c_str());
        // MIR1 names V1, which the house lines above have defined, and the wall then has the
        // mirror as one side and the volume itself as the other.
        std::fprintf(file, "LET MIR1 = MIRROR(V1)\nADD W1 = WALL(PAN1;AZ1;SL1;MIR1;V1)\n");
        // Closing flushes the text to disk, which must happen before the conversion opens the file
        // by its name.
        std::fclose(file);
    }
    NNFmtData data;
    testing::internal::CaptureStdout();
    const int code = data.ConvertNeutralToDORVEXFormat(NString(input.c_str()), NString(output.c_str()));
    const std::string printed = testing::internal::GetCapturedStdout();
    // Shows the converter's own output on failure, as the code alone says little about the line at
    // fault.
    EXPECT_EQ(code, 0) << printed;
    EXPECT_TRUE(platform::FileExists(output));
    // Both files are removed while the folder object is still alive.
    std::remove(input.c_str());
    std::remove(output.c_str());
}

}  // namespace
