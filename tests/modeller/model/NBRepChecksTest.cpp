// The validity check after a read (materials, the paintings of the surfaces'
// outer layers, then the objects) and the debug prints it writes to the trace
// log when an object fails.
#include "NModellerModelTest.h"

#include "base/NMessageList.h"
#include "model/NEnetData.h"
#include "model/NMateData.h"

namespace {

// The literal is cut after \xE9 because a hex escape takes in every hex digit that follows, and
// the "e" of "es" is one. The text ends with a space, so the object's name can be appended
// directly.
const char* const kNoPaintingText =
    "La premi\xE8re et la derni\xE8re couche doivent \xEAtre associ\xE9"
    "es \xE0 un rev\xEAtement, ce n'est pas la cas de ";

// The code must match exactly, while part may stand anywhere in the line, so text around it does
// not matter. An empty list gives false.
bool HasMessage(const NMessageList& list, int code, const std::string& part) {
    for (int i = 0; i < list.GetCount(); ++i) {
        const NMessageItem* item = list.GetAt(i);
        if (item->code == code && Text(item->line).find(part) != std::string::npos) return true;
    }
    return false;
}

class Checks : public ModellerModelTest {
protected:
    // Adds to the fixture's model. The cast result is used at once, so type has to be one for
    // which AddNewMate returns a material.
    NMateData* Material(const char* type, const char* name) {
        NMateData* material = dynamic_cast<NMateData*>(model->AddNewMate(NString(type)).GetEntity());
        material->SetName(NString(name));
        return material;
    }
};

TEST_F(Checks, ShippedExampleWithZonesIsValid) {
    ReadShippedExample();
    NMessageList list;
    EXPECT_TRUE(model->CheckData(&list));
    EXPECT_EQ(list.GetCount(), 0);
    // A null list is allowed: the verdict is the same and no messages are collected.
    EXPECT_TRUE(model->CheckData(nullptr));
}

TEST_F(Checks, UnreadablePropertyTextsAreAllReported) {
    struct Case {
        // The number is the position passed to SetText; message is the start of the line expected
        // for it, which the material's name completes.
        int text;
        const char* message;
    };
    const Case cases[] = {
        {3, "xConductivit\xE9 illisible pour "}, {4, "xCapacit\xE9 illisible pour "},
        {5, "xDensit\xE9 illisible pour "},      {7, "xEmissivit\xE9 illisible pour "},
        {2, "xAbsorption illisible pour "},      {9, "xTEC illisible pour "},
    };
    for (const Case& c : cases) {
        // A new model for each case keeps the earlier bad material out, so a count of 1 proves
        // that one bad text gives one message.
        NBRepData fresh;
        NMateData* material = dynamic_cast<NMateData*>(fresh.AddNewMate(NString("BMT")).GetEntity());
        material->SetName(NString("Brique"));
        material->SetText(c.text, NString("abc"));
        NMessageList list;
        EXPECT_FALSE(fresh.CheckData(&list)) << c.text;
        EXPECT_TRUE(HasMessage(list, 9999, std::string(c.message) + "Brique")) << c.text;
        EXPECT_EQ(list.GetCount(), 1) << c.text;
    }

    // Every material is checked; the same message twice is kept once.
    for (const char* name : {"Brique", "Pierre", "Pierre"}) Material("BMT", name)->SetText(5, NString("abc"));
    NMessageList list;
    EXPECT_FALSE(model->CheckData(&list));
    // Three materials fail, but the two named "Pierre" produce the same line, so 2 messages
    // remain.
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(HasMessage(list, 9999, "xDensit\xE9 illisible pour Brique"));
    EXPECT_TRUE(HasMessage(list, 9999, "xDensit\xE9 illisible pour Pierre"));
    EXPECT_FALSE(model->CheckData(nullptr));
}

TEST_F(Checks, PhaseChangePeakWidths) {
    struct Case {
        const char* delta0;
        const char* delta1;
        bool valid;
    };
    // Either width can fail alone: 0.05 as the first, 0.09 as the second. 0.1 in both passes, so
    // the limit lies above 0.09 and 0.1 is already wide enough.
    for (const Case& c : {Case{"0.05", "0.5", false}, Case{"0.5", "0.09", false}, Case{"0.1", "0.1", true}}) {
        NBRepData fresh;
        NMateData* pcm = dynamic_cast<NMateData*>(fresh.AddNewMate(NString("PCM")).GetEntity());
        pcm->SetName(NString("Paraffine"));
        pcm->SetPcm2Text(NString(c.delta0));
        pcm->SetPcm3Text(NString(c.delta1));
        NMessageList list;
        EXPECT_EQ(fresh.CheckMaterials(&list), c.valid) << c.delta0 << " " << c.delta1;
        // The message must also be absent when the widths are accepted, hence the comparison with
        // !c.valid.
        EXPECT_EQ(HasMessage(list, 9991, "Largeur du pic trop faible pour le MCP Paraffine"), !c.valid)
            << c.delta0 << " " << c.delta1;
    }
}

TEST_F(Checks, SurfacesNeedPaintedOuterLayers) {
    NOTypData* building = Add("BUI", 3, 119, "Building");
    NOTypData* exterior = Add("VEX", 120, 150, "Exterior");
    model->SetCurrentObject(NEntityRef(exterior->GetNumber(), exterior));
    Material("GAS", "Air");
    Add("ZON", 120, 160, "Zone");
    Add("VIN", 120, 170, "Volume");
    ASSERT_NE(building, nullptr);
    NMessageList list;
    // Building, exterior, zone and volume raise no complaint, so the failure further down comes
    // from the wall.
    EXPECT_TRUE(model->CheckLayers(&list));

    NOTypData* wall = Add("WAL", 120, 180, "Mur nu");
    EXPECT_FALSE(model->CheckLayers(&list));
    EXPECT_TRUE(HasMessage(list, 16461, std::string(kNoPaintingText) + "Mur nu"));

    // Paintings on both outer layers make the wall valid; one alone does not.
    NMateData* painting = Material("PAN", "Enduit");
    // The outer layers are taken at index 1 and index size - 2; the first and last entries of the
    // children array are passed over. With 5 entries that would be 1 and 3.
    NEntityArray layers(wall->GetChildren());
    layers.GetAt(1)->SetFirstEnd(painting);
    EXPECT_FALSE(model->CheckLayers(nullptr));
    layers.GetAt(layers.GetSize() - 2)->SetFirstEnd(painting);
    EXPECT_TRUE(model->CheckLayers(nullptr));
}

TEST_F(Checks, RegulatorPowerModes) {
    struct Case {
        const char* type;
        int mode;
        bool valid;
    };
    // The same mode is judged by type: 2 fails for TAI but passes for VOL and WAL, and 9 fails for
    // TAI but passes for MAI.
    const Case cases[] = {
        {"TAI", 2, false}, {"TAI", 9, false}, {"TAI", 0, true}, {"TAI", 8, true}, {"VOL", 2, true},
        {"MAI", 9, true},  {"EQP", 3, true},  {"EQP", 4, false}, {"WAL", 2, true},
    };
    for (const Case& c : cases) {
        NOTypData* object = Add(c.type, 120, -1, "Objet");
        object->SetKindNumber(c.mode);
        // The capture starts anew before each check, so the trace belongs to this object. It must
        // be empty exactly when the object is valid.
        CatchTrace();
        EXPECT_EQ(object->CheckValidity(nullptr), c.valid) << c.type << " " << c.mode;
        EXPECT_EQ(TraceText().empty(), c.valid) << c.type << " " << c.mode;
        SetModelTraceFile(nullptr);
    }
}

TEST_F(Checks, FailingObjectStopsTheObjectStageAndPrintsItsBlock) {
    NOTypData* regulator = Add("TAI", 120, 150, "Chauffage");
    regulator->SetKindNumber(2);
    regulator->SetFlag(8, true);
    CatchTrace();
    NMessageList list;
    EXPECT_FALSE(model->CheckData(&list));
    // A failing object is told through the return value and the trace; the message list stays
    // empty.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(TraceText(),
              "========================================\n"
              "Name                : Chauffage\n"
              "Type                : Simple Regulator\n"
              "Size                : 0.0000000\n"
              "HasOutputState      : Yes\n"
              "PWMode              : 2\n"
              "HasForbiddenPWMode  : No\n"
              "HasAdditionPWMode   : No\n"
              "HasExtractionPWMode : No\n"
              "HasFixationPWMode   : No\n"
              "HasImposedPWMode    : No\n"
              "HasDeltaPWMode      : No\n"
              "HasCrackPWMode      : No\n"
              "HasPowerPWMode      : No\n"
              "========================================\n"
              "Origin              : 0 0 0\n"
              "Dimension           : 1 1 1\n");
}

TEST_F(Checks, SurfacePrintShowsTheMaterialsOfItsNodes) {
    NOTypData* wall = Add("WAL", 120, 150, "Mur");
    // Texts 4 and 5 are the two sides: 2.5 x 4 gives the Size of 10.0000000, and both appear in
    // the Dimension line.
    wall->SetText(4, NString("2.5"));
    wall->SetText(5, NString("4"));
    NMateData* pcm = dynamic_cast<NMateData*>(model->AddNewMate(NString("PCM")).GetEntity());
    // Distinct texts show which one lands under which label: the print takes them in the order 1,
    // 2, 3, 6, 7, 8, 4, 5.
    for (int i = 1; i <= 8; ++i) pcm->SetPcmText(i, NString("p") + NString(i));
    NEntityArray layers(wall->GetChildren());
    layers.GetAt(2)->SetFirstEnd(pcm);

    CatchTrace();
    wall->Print(NString("T"));
    const std::string text = TraceText();
    // With start position 0, rfind can match only at the beginning, so this tests that the trace
    // starts with the block.
    EXPECT_EQ(text.rfind("===================T=====================\nName                : Mur\n"
                         "Type                : Wall\nSize                : 10.0000000\n",
                         0),
              0u);
    EXPECT_NE(text.find("                    : PCM   1.75    1000    1000       0       1       0 "
                        "Ref Temperature  p1\nDelta0           p2\nDelta1           p3\n"
                        "Capacity0        p6\nCapacityM        p7\nCapacity1        p8\n"
                        "Conductivity0    p4\nConductivity1    p5\n\n"),
              std::string::npos);
    EXPECT_EQ(text.find("PWMode"), std::string::npos);

    // A new capture drops the print made above, so the final text holds just the two dimension
    // prints. A null title gives an unbroken rule line; a given title is set into it.
    CatchTrace();
    wall->PrintDimension(nullptr);
    NString title("Dim");
    wall->PrintDimension(&title);
    EXPECT_EQ(TraceText(),
              "========================================\nOrigin              : 0 0 0\n"
              "Dimension           : 2.5 4 1\n"
              "===================Dim=====================\nOrigin              : 0 0 0\n"
              "Dimension           : 2.5 4 1\n");
}

}  // namespace
