// A new building: its rows checked cell by cell (special rows, groups, default
// variables, volumes, materials, weather controllers, soil), the finishing step
// run twice, the Days settings, the refresh of an object's variables, and the
// defaults a model already holding them does not receive again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NOTypData.h"

namespace {

// Rows and columns count from 0. As the tests below use them, column 0 is the key, 1 the number, 2
// the handle, 3 the owner handle and 8 the name. The result is a std::string, so comparisons are
// by content.
std::string Cell(const NBRepData& model, int row, int column) {
    return model.GetTable().GetCell(row, column).GetText();
}

// The row as the file holds it, cells joined by tabs.
std::string RowText(const NBRepData& model, int row) {
    std::string text;
    const int count = model.GetTable().GetCellCount(row);
    for (int column = 0; column < count; ++column) {
        if (column > 0) text += '\t';
        text += Cell(model, row, column);
    }
    return text;
}

// A snapshot of the whole table as text. Comparing two of them catches a change in any cell, an
// added row and a changed order alike.
std::string TableText(const NBRepData& model) {
    std::string text;
    for (int row = 0; row < model.GetTable().GetRowCount(); ++row) text += RowText(model, row) + "\r\n";
    return text;
}

// Indexes of the rows whose key starts with the letter, in table order.
std::vector<int> RowsOfFamily(const NBRepData& model, char letter) {
    std::vector<int> rows;
    for (int row = 0; row < model.GetTable().GetRowCount(); ++row)
        if (model.GetTable().GetCell(row, 0).GetText()[0] == letter) rows.push_back(row);
    return rows;
}

// Narrows a family to the rows filed under one handle. The handle is compared as text, exactly as
// the cell holds it.
std::vector<int> RowsOfFamilyWithHandle(const NBRepData& model, char letter, int handle) {
    std::vector<int> rows;
    for (int row : RowsOfFamily(model, letter))
        if (Cell(model, row, 2) == std::to_string(handle)) rows.push_back(row);
    return rows;
}

// Takes an entity number and gives a row index. The two are not the same: in a new file number 1
// stands in row 0.
int RowOfNumber(NBRepData& model, int number) {
    return model.GetTable().FindRowByNumber(number, -1);
}

// Goes from the table to the entity by way of the number in column 1. The type is tested before
// the cast, so a row without a matching object gives null, which the callers assert against.
NOTypData* ObjectOfRow(NBRepData& model, int row) {
    NEntityData* entity = model.GetEntityByNumber(kListObjects, std::stoi(Cell(model, row, 1))).GetEntity();
    return entity && entity->IsOtyp() ? static_cast<NOTypData*>(entity) : nullptr;
}

// Reads the first value out of the variable's coded text. A text without values gives an empty
// string, which then fails the comparison instead of reading past the list.
std::string FirstValue(const NGrafData& variable) {
    NCodedString descriptor(variable.GetCodedString());
    NList<NString> values;
    descriptor.GetValues(values, 0);
    return values.GetCount() > 0 ? values.GetAt(0)->GetText() : std::string();
}

class NBRepNewFile : public ::testing::Test {
protected:
    // InitNewFile answers false when it succeeds. The assertion is a fatal one in SetUp, so after
    // a failure the test body is not run on a half-built model. Each test gets a model of its own.
    void SetUp() override { ASSERT_FALSE(model.InitNewFile()); }

    NBRepData model;
};

}  // namespace

TEST_F(NBRepNewFile, StartsWithTheSevenSpecialRows) {
    // Whole rows are compared, tabs included, so a missing or extra cell shows up as well as a
    // wrong value. The position in the array is the row index.
    const char* const expected[] = {
        "ITXVRS\t1\t-1\t-1\tx\t-1\t-1\tx\tVersion\t-",
        "ITXST1\t2\t-1\t-1\tx\t-1\t-1\tx\tStudy1\t-\t-\t-\t-",
        "ITXST2\t3\t-1\t-1\tx\t-1\t-1\tx\tStudy2\t-\tXXxxxxxxxxXxxxxxxxxx\tXXXXXXXxxxxx",
        "ITXDAT\t4\t-1\t-1\tx\t-1\t-1\tx\tSite\t0.2\t-\t-",
        "ITXDAY\t5\t-1\t-1\tx\t-1\t-1\tx\tDays\t1\t20\t0\t1\t1\t24\t1\t1\t1\t2\t3\t7\t12\t3\t7\t43",
        "ITXSTP\t6\t-1\t-1\tx\t-1\t-1\tx\tSteps\t60\t60\t60\t60",
        "ITXNUM\t7\t-1\t-1\tx\t-1\t-1\tx\tNumP\t1.E-03\t200\tx",
    };
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(RowText(model, row), expected[row]) << row;
        // The special rows are also registered by position, and position 0 answers number 1.
        // Look-ups through this register therefore have to agree with the table itself.
        EXPECT_EQ(model.GetSpecialRowNumber(row), row + 1) << row;
    }
    EXPECT_EQ(RowsOfFamily(model, 'I').size(), 7u);
    // Creating the rows must not count as a change by the user. Afterwards new entities are
    // recorded, and new objects go under handle 120, the one that the "Building" group opens.
    EXPECT_FALSE(model.IsModified());
    EXPECT_TRUE(model.IsRecordingNewEntities());
    EXPECT_EQ(model.GetNewObjectHandle(), 120);
}

TEST_F(NBRepNewFile, GroupsFollowInTableOrderEachOpeningTheGroupAfterItsSeed) {
    struct Group {
        const char* key;
        const char* name;
        int handle;
        int ownerHandle;
    };
    // A row's owner handle is the handle under which its members are filed. "Study" opens 3,
    // "Materials Library" lies under 3 and opens 5, and "Building Materials" lies under 5 and
    // opens 64. Later tests find materials under 62 to 65 and default variables under 73 by this
    // rule.
    const Group groups[] = {
        {"OLFSTD", "Study", 1, 3},
        {"OLFLBM", "Materials Library", 3, 5},
        {"OLFBMT", "Building Materials", 5, 64},
        {"OLFGLS", "Glasses", 5, 65},
        {"OLFGAS", "Gases", 5, 62},
        {"OLFLIQ", "Liquids", 5, 61},
        {"OLFPAN", "Paintings", 5, 63},
        {"OLFSIT", "Site", 3, 7},
        {"OFLWEA", "Weather", 7, 9},
        {"OFLFRS", "Far Shadows", 7, 11},
        {"OLFBUI", "Building", 3, 120},
        {"OLFGRF", "Tables", 3, 15},
        {"OLFGRF", "Profiles", 15, 73},
        {"OLFGRF", "Results", 15, 103},
    };
    // The groups start right behind the seven special rows, and numbers stay one ahead of the row
    // index: "Study" in row 7 has number 8.
    int row = 7;
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        EXPECT_EQ(Cell(model, row, 0), group.key);
        EXPECT_EQ(Cell(model, row, 1), std::to_string(row + 1));
        EXPECT_EQ(Cell(model, row, 2), std::to_string(group.handle));
        EXPECT_EQ(Cell(model, row, 3), std::to_string(group.ownerHandle));
        EXPECT_EQ(Cell(model, row, 8), group.name);
        ++row;
    }
}

TEST_F(NBRepNewFile, DefaultVariablesAreCreatedInReferenceOrder) {
    struct Variable {
        int ref;
        int kind;
        const char* name;
        const char* value;
    };
    // The order of the entries matters, because the loop expects consecutive numbers. The blank at
    // the end of "Default hourly air change " is part of the stored name, and the comparison would
    // fail without it.
    const Variable variables[] = {
        {kDefaultActivity, 2, "Weather Default Activity", "1"},
        {kDefaultHeatingSetPoint, 310, "Default heating set point", "18"},
        {kDefaultCoolingSetPoint, 310, "Default cooling set point", "24"},
        {kDefaultHumiditySetPoint, 330, "Default relative humidity set point", "50"},
        {kDefaultAirChange, 353, "Default hourly air change ", "1"},
        {kDefaultPower, 700, "100 W Power", "100"},
        {kDefaultBlindAngle, 6, "Default blind angle", "45"},
        {kSteadyActivity, 2, "Steady Activity", "1"},
    };
    // Handle 73 is the one that the "Profiles" group opens. At least nine rows are needed: "Huge
    // Power" and the eight defaults.
    const std::vector<int> rows = RowsOfFamilyWithHandle(model, 'G', 73);
    // "Huge Power" comes first; the defaults follow it in this order.
    ASSERT_GE(rows.size(), 9u);
    EXPECT_EQ(Cell(model, rows[0], 8), "Huge Power");
    int previous = std::stoi(Cell(model, rows[0], 1));
    for (const Variable& expected : variables) {
        SCOPED_TRACE(expected.name);
        const NEntityRef& ref = model.GetDefaultRef(expected.ref);
        ASSERT_NE(ref.GetEntity(), nullptr);
        ASSERT_TRUE(ref.GetEntity()->IsGraf());
        const NGrafData& variable = *static_cast<const NGrafData*>(ref.GetEntity());
        // Each default must have been created directly after the one before, with no other entity
        // in between. The chain starts at the number of "Huge Power".
        EXPECT_EQ(ref.GetNumber(), previous + 1);
        previous = ref.GetNumber();
        EXPECT_EQ(variable.GetCodedKind(), expected.kind);
        EXPECT_EQ(variable.GetHandle(), 73);
        EXPECT_EQ(FirstValue(variable), expected.value);
        const int row = RowOfNumber(model, ref.GetNumber());
        EXPECT_EQ(Cell(model, row, 8), expected.name);
        // The coded text exists twice, in the entity and in cell 9 of its row, and both have to
        // say the same.
        EXPECT_EQ(Cell(model, row, 9), variable.GetCodedString().GetCodeText().GetText());
    }
    EXPECT_FALSE(model.GetDefaultRef(kDefaultActivity).GetEntity()->GetFlag(2));
    // These positions of the reference array get no variable in a new file and must read as empty
    // references.
    for (int unused : {7, 9, 10, 11, 12}) EXPECT_TRUE(model.GetDefaultRef(unused).IsEmpty()) << unused;

    // Handle 11 is the one that "Far Shadows" opens; a single variable is filed there.
    const std::vector<int> noMatter = RowsOfFamilyWithHandle(model, 'G', 11);
    ASSERT_EQ(noMatter.size(), 1u);
    EXPECT_EQ(Cell(model, noMatter[0], 8), "NoMatter");
}

TEST_F(NBRepNewFile, ExteriorAndInteriorOpenGroups151And152AndInteriorIsMirrored) {
    // After a new file is made, the exterior volume is the current object. It lies under the
    // building's handle 120 and opens 151, where the weather controllers are filed.
    const NEntityRef& current = model.GetCurrentObject();
    ASSERT_NE(current.GetEntity(), nullptr);
    const int exteriorRow = RowOfNumber(model, current.GetNumber());
    EXPECT_EQ(Cell(model, exteriorRow, 0), "OVLVEX");
    EXPECT_EQ(Cell(model, exteriorRow, 8), "Exterior");
    EXPECT_EQ(Cell(model, exteriorRow, 2), "120");
    EXPECT_EQ(Cell(model, exteriorRow, 3), "151");

    std::vector<NOTypData*> interiors;
    // The mirror and the soil have the key "OVLVIN" too, so the owner handle 152 is needed to
    // single out the interior volume.
    for (int row : RowsOfFamily(model, 'O'))
        if (Cell(model, row, 0) == "OVLVIN" && Cell(model, row, 3) == "152")
            interiors.push_back(ObjectOfRow(model, row));
    ASSERT_EQ(interiors.size(), 1u);
    NOTypData* interior = interiors[0];
    ASSERT_NE(interior, nullptr);
    EXPECT_STREQ(interior->GetName().GetText(), "Interior");
    EXPECT_EQ(interior->GetHandle(), 120);

    const NEntityRef air = model.FindEntity(kListMaterials, NString("NAM"), NString("Air"));
    ASSERT_NE(air.GetEntity(), nullptr);
    for (const NOTypData* volume :
         {static_cast<const NOTypData*>(current.GetEntity()), static_cast<const NOTypData*>(interior)}) {
        SCOPED_TRACE(volume->GetName().GetText());
        ASSERT_NE(volume->GetChildren(), nullptr);
        // The air is checked on both sides: the volume's element points at the material entity,
        // and cell 11 of the element's row holds that material's number.
        EXPECT_EQ(volume->GetChildren()->GetFirstEnd(), air.GetEntity());
        const int elementRow = RowOfNumber(model, volume->GetChildren()->GetNumber());
        EXPECT_EQ(Cell(model, elementRow, 11), std::to_string(air.GetNumber()));
    }

    // The interior volume has a mirror of its own, named after it and filed under the same handle.
    // Cell 13 of the mirror's row refers back by number, so the pair can be recognised from the
    // table alone.
    ASSERT_TRUE(interior->HasMirror());
    const NOTypData* mirror = interior->GetMirror();
    EXPECT_STREQ(mirror->GetName().GetText(), "Interior_Mirror");
    EXPECT_EQ(mirror->GetHandle(), 120);
    EXPECT_EQ(Cell(model, RowOfNumber(model, mirror->GetNumber()), 13),
              std::to_string(interior->GetNumber()));
}

TEST_F(NBRepNewFile, MaterialsAreAirThePaintingsTheLibraryAndTheSoilMaterial) {
    struct Material {
        const char* key;
        const char* name;
        int handle;
        // Cells 9, 10, 11: conductivity, heat capacity, density.
        const char* cells[3];
    };
    // The entries stand in the order of creation, and the later checks use their positions. The
    // values are compared as text, so "0.170" is not the same as "0.17". The hex escapes are
    // single bytes for accented letters; each is followed by a blank or an "n", which is no hex
    // digit, so the escape ends where it should.
    const Material materials[] = {
        {"MBMGAS", "Air", 62, {"0.026", "1007", "1.2"}},
        {"MBMPAN", "Ext. Vert. Painting", 63, {"0", "0", "0"}},
        {"MBMPAN", "Ext. Floor Painting", 63, {"0", "0", "0"}},
        {"MBMPAN", "Ext. Ceiling Painting", 63, {"0", "0", "0"}},
        {"MBMPAN", "Int. Vert. Painting", 63, {"0", "0", "0"}},
        {"MBMPAN", "Int. Floor Painting", 63, {"0", "0", "0"}},
        {"MBMPAN", "Int. Ceiling Painting", 63, {"0", "0", "0"}},
        {"MBMBMT", "Aggregate concrete", 64, {"2", "1000", "2450"}},
        {"MBMBMT", "Concrete", 64, {"1.8", "1000", "2200"}},
        {"MBMBMT", "Expanded-clay concrete", 64, {"0.2", "1000", "600"}},
        {"MBMBMT", "Cellular concrete", 64, {"0.15", "1000", "400"}},
        {"MBMBMT", "Masonry", 64, {"0.7", "800", "1300"}},
        {"MBMBMT", "Insulating masonry A", 64, {"0.2", "800", "1300"}},
        {"MBMBMT", "Insulating masonry B", 64, {"0.3", "800", "1300"}},
        {"MBMBMT", "Plaster board", 64, {"0.25", "1000", "825"}},
        {"MBMBMT", "Insulating fired-clay masonry", 64, {"0.1", "1000", "1700"}},
        {"MBMBMT", "Fired-clay masonry", 64, {"0.15", "1000", "1700"}},
        {"MBMBMT", "Panneau de particules densit\xE9 forte", 64, {"0.170", "1300", "1000"}},
        {"MBMBMT", "Panneau de particules densit\xE9 moyenne", 64, {"0.135", "1300", "800"}},
        {"MBMBMT", "Panneau de particules densit\xE9 faible", 64, {"0.102", "1300", "590"}},
        {"MBMBMT", "Bois naturels 'tendres' densit\xE9 forte", 64, {"0.16", "740", "660"}},
        {"MBMBMT", "Bois naturels 'tendres' densit\xE9 faible", 64, {"0.11", "350", "350"}},
        {"MBMBMT", "Bois naturels 'durs' densit\xE9 forte", 64, {"0.255", "2700", "1100"}},
        {"MBMBMT", "Bois naturels 'durs' densit\xE9 faible", 64, {"0.11", "1900", "370"}},
        {"MBMBMT", "Polystyr\xE8ne densit\xE9 forte", 64, {"0.04", "1380", "25"}},
        {"MBMBMT", "Polystyr\xE8ne densit\xE9 faible", 64, {"0.029", "1220", "29"}},
        {"MBMBMT", "Laine de verre densit\xE9 forte", 64, {"0.036", "960", "64"}},
        {"MBMBMT", "Laine de verre densit\xE9 faible", 64, {"0.038", "657", "52"}},
        {"MBMBMT", "Screed insulation", 64, {"0.02", "900", "100"}},
        {"MBMBMT", "Floor insulation", 64, {"0.04", "900", "100"}},
        {"MBMBMT", "Sand and gravel", 64, {"2", "1050", "1950"}},
        {"MBMBMT", "Clay or silt", 64, {"1.5", "1500", "2100"}},
        {"MBMGLS", "Verre", 65, {"1.15", "840", "2700"}},
        {"MBMBMT", "Soil material", 64, {"2", "1100", "1800"}},
    };
    const std::vector<int> rows = RowsOfFamily(model, 'M');
    // The count has to match before the loop, since it uses one index for both arrays. It also
    // makes sure that no further material was created.
    ASSERT_EQ(rows.size(), sizeof(materials) / sizeof(materials[0]));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Material& expected = materials[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(Cell(model, rows[i], 0), expected.key);
        EXPECT_EQ(Cell(model, rows[i], 8), expected.name);
        EXPECT_EQ(Cell(model, rows[i], 2), std::to_string(expected.handle));
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Cell(model, rows[i], 9 + c), expected.cells[c]) << "cell " << 9 + c;
    }
    EXPECT_EQ(Cell(model, rows[0], 15), "1");

    // Cells 9 to 22 of the paintings; cell 20 is the exchange coefficient.
    const char* const coefficients[] = {"20.5", "20.5", "20.5", "3.19", "1.38", "5.5"};
    // Position 0 is the air, so the paintings are at 1 to 6. The coefficient depends on where the
    // painting is used: the three exterior ones share 20.5, while vertical, floor and ceiling
    // differ inside.
    for (int i = 0; i < 6; ++i) {
        std::string cells;
        // Joins the fourteen cells with blanks, none after the last. Eleven fixed values fill
        // cells 9 to 19, with 0.6 in cell 16 and 0.9 in 17; then come the coefficient and two
        // zeros.
        for (int c = 9; c <= 22; ++c) cells += Cell(model, rows[1 + i], c) + (c < 22 ? " " : "");
        EXPECT_EQ(cells, "0 0 0 0 0 0 0 0.6 0.9 0 0 " + std::string(coefficients[i]) + " 0 0")
            << materials[1 + i].name;
    }

    // The glass: transmission, absorption and emissivity in cells 15 to 17.
    const int glass = rows[32];
    // Position 32 is "Verre": the air, six paintings and 25 building materials precede it. Adding
    // a material before the glass shifts this index.
    EXPECT_EQ(Cell(model, glass, 15), "0.85");
    EXPECT_EQ(Cell(model, glass, 16), "0.08");
    EXPECT_EQ(Cell(model, glass, 17), "0.9");
}

TEST_F(NBRepNewFile, WeatherControllersAreFiledUnderExteriorWithTheirFunctionVariables) {
    const char* const types[] = {"TAI", "HRE", "FDR", "FDF", "AZM", "HEI", "TSK"};
    const char* const names[] = {"Air Temperature",
                                 "Relative Humidity",
                                 "Direct Horizontal Solar Flux",
                                 "Diffuse Horizontal Solar Flux",
                                 "Solar Azimuth",
                                 "Solar Height",
                                 "Sky Temperature"};
    // 151 is the handle opened by the exterior volume, so these objects belong to the outside and
    // not to the building.
    const std::vector<int> controllers = RowsOfFamilyWithHandle(model, 'O', 151);
    ASSERT_EQ(controllers.size(), 7u);
    // All seven controllers share this one variable. It is checked through the pointer to the
    // related object and again through the number in cell 11.
    const NEntityData* activity = model.GetDefaultRef(kDefaultActivity).GetEntity();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(types[i]);
        EXPECT_EQ(Cell(model, controllers[i], 0), std::string("OSR") + types[i]);
        NOTypData* controller = ObjectOfRow(model, controllers[i]);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->GetKindNumber(), 5);
        EXPECT_FALSE(controller->GetFlag(8));
        EXPECT_EQ(controller->GetRelatedObject(), activity);
        EXPECT_EQ(Cell(model, controllers[i], 11),
                  std::to_string(model.GetDefaultRef(kDefaultActivity).GetNumber()));

        const NEntityData* link = nullptr;
        NEntityData* child = controller->GetChildren();
        // The children form a ring, so following GetNext need not end at null. The counter stops
        // the search after 16 steps if no link is found.
        for (int n = 0; child && n < 16 && !link; ++n, child = child->GetNext())
            if (child->IsClassCN()) link = child;
        ASSERT_NE(link, nullptr);
        // The link joins two variables: its second end is the weather function and its first end
        // the power. Both are tested for null and type before being used as variables.
        const NEntityData* function = link->GetSecondEnd();
        const NEntityData* power = link->GetFirstEnd();
        ASSERT_TRUE(function && function->IsGraf());
        ASSERT_TRUE(power && power->IsGraf());
        EXPECT_STREQ(function->GetName().GetText(), names[i]);
        EXPECT_TRUE(static_cast<const NGrafData*>(function)->IsKindF());

        const int functionRow = RowOfNumber(model, function->GetNumber());
        // 9 is the handle opened by the "Weather" group, so the functions are filed apart from
        // their controllers, which lie under 151.
        EXPECT_EQ(Cell(model, functionRow, 2), "9");
        EXPECT_EQ(Cell(model, functionRow, 4), "xxxxxxxxX");
        EXPECT_EQ(Cell(model, functionRow, 8), names[i]);
        EXPECT_EQ(Cell(model, functionRow, 9),
                  static_cast<const NGrafData*>(function)->GetCodedString().GetCodeText().GetText());
        // The function's text names its weather file. In a new file none has been chosen, and
        // "No_File" stands in its place.
        EXPECT_NE(Cell(model, functionRow, 9).find("No_File"), std::string::npos);
        EXPECT_EQ(Cell(model, RowOfNumber(model, power->GetNumber()), 4), "xxxxxxxxX");
    }
    EXPECT_EQ(model.GetStateByte1(), 0);
}

TEST_F(NBRepNewFile, SoilIsASolidVolumeWithoutMirror) {
    // The model keeps the numbers of the soil volume and its material. Zero or less would mean
    // that the finishing step made none, and the row look-ups below would have nothing to find.
    const int soilNumber = model.GetSoilObjectNumber();
    const int materialNumber = model.GetSoilMaterialNumber();
    ASSERT_GT(soilNumber, 0);
    ASSERT_GT(materialNumber, 0);
    const int row = RowOfNumber(model, soilNumber);
    EXPECT_EQ(Cell(model, row, 0), "OVLVIN");
    EXPECT_EQ(Cell(model, row, 8), "Soil");
    EXPECT_EQ(Cell(model, row, 2), "120");
    EXPECT_EQ(Cell(model, row, 4)[1], 'x');
    // Object text 5 and the dimensions: no wall lies on the soil yet.
    EXPECT_EQ(Cell(model, row, 15), "0");
    // Cell 21 is the soil's depth and cell 22 its surface times that depth. With no wall on the
    // soil the latter is 0, and text 5 in cell 15 shows the same figure.
    EXPECT_EQ(Cell(model, row, 21), "2");
    EXPECT_EQ(Cell(model, row, 22), "0");
    EXPECT_EQ(Cell(model, row, 27), "12");

    NOTypData* soil = ObjectOfRow(model, row);
    ASSERT_NE(soil, nullptr);
    ASSERT_NE(soil->GetChildren(), nullptr);
    // The soil's element refers to the soil material, where the other volumes refer to air. Unlike
    // the interior volume, the soil must get no mirror, which the search by name confirms.
    EXPECT_EQ(soil->GetChildren()->GetFirstEndNumber(), materialNumber);
    EXPECT_FALSE(soil->HasMirror());
    EXPECT_TRUE(model.GetEntityByNameInAnyList(NString("Soil_Mirror"), 1).IsEmpty());

    // Interior, its mirror and the soil are the only interior volumes.
    int volumes = 0;
    // The comparison gives a bool, which adds 1 for each matching row.
    for (int r : RowsOfFamily(model, 'O')) volumes += Cell(model, r, 0) == "OVLVIN";
    EXPECT_EQ(volumes, 3);
}

TEST_F(NBRepNewFile, IsTheSameWhenMadeAgainInTheSameModel) {
    const std::string first = TableText(model);
    // The model is already full here. The second call has to discard the old rows and restart the
    // numbers; otherwise the table would grow or the number cells would differ.
    ASSERT_FALSE(model.InitNewFile());
    EXPECT_EQ(TableText(model), first);
}

TEST_F(NBRepNewFile, FinishingAgainAddsNeitherSoilNorMirror) {
    const std::string before = TableText(model);
    const int lastNumber = model.GetTable().GetLastNumber();
    const int soil = model.GetSoilObjectNumber();
    const int material = model.GetSoilMaterialNumber();
    // Soil and mirrors exist already, so the step must recognise them. The last number shows that
    // no entity was added, and the table text that no existing row was altered.
    model.EnsureSoilAndMirrors();
    EXPECT_EQ(model.GetTable().GetLastNumber(), lastNumber);
    EXPECT_EQ(model.GetSoilObjectNumber(), soil);
    EXPECT_EQ(model.GetSoilMaterialNumber(), material);
    EXPECT_EQ(TableText(model), before);
}

TEST_F(NBRepNewFile, SoilSurfaceSumsTheWallsOnItTimesItsDepth) {
    const int soil = model.GetSoilObjectNumber();
    struct Wall {
        const char* width;
        const char* height;
        bool onSoil;
    };
    // The first wall has 3.33 m2 and lies on the soil. The second is large and does not: if it
    // were counted by mistake, the result would be near 207 instead of 6.7.
    for (const Wall& w : {Wall{"3.33", "1", true}, Wall{"10", "10", false}}) {
        const int wall = model.ExecuteAddOrder("WAL", "w");
        ASSERT_GT(wall, 0);
        model.ExecuteSetIndexOrder(wall, "DMX", w.width);
        model.ExecuteSetIndexOrder(wall, "DMY", w.height);
        // "OIN" ties the wall to the soil by number, and NString turns that number into the text
        // the order expects.
        if (w.onSoil) model.ExecuteSetIndexOrder(wall, "OIN", NString(soil));
    }
    // The surface is asked for explicitly, from the head of the objects ring. The sum is 3.33 x 2
    // = 6.66, written as 6.7.
    model.UpdateSoilDimension(model.GetRing(kListObjects));
    // 3.33 m2 on a soil 2 m deep, to two significant digits.
    const int row = RowOfNumber(model, soil);
    EXPECT_EQ(Cell(model, row, 22), "6.7");
    EXPECT_EQ(Cell(model, row, 15), "6.7");
}

TEST_F(NBRepNewFile, RefreshesTheVariablesFiledUnderAnObject) {
    // The result is true for a null object and false when the refresh was carried out.
    EXPECT_TRUE(model.UpdateObjectVariables(nullptr));
    const std::vector<int> weatherRows = RowsOfFamilyWithHandle(model, 'O', 7);
    NOTypData* weather = nullptr;
    // "Far Shadows" lies under handle 7 as well, so the key is needed to pick out the weather
    // object.
    for (int row : weatherRows)
        if (Cell(model, row, 0) == "OFLWEA") weather = ObjectOfRow(model, row);
    ASSERT_NE(weather, nullptr);

    struct Case {
        const char* text;
        bool function;
    };
    // The order of the cases matters: the empty text comes after a file name, so the variables
    // have to turn back from functions into plain ones.
    for (const Case& c : {Case{"Paris.met", true}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        weather->SetObjectText5(NString(c.text));
        EXPECT_FALSE(model.UpdateObjectVariables(weather));
        // The variables are found through the handle that the weather object opens. There have to
        // be seven in both rounds, so a refresh changes them in place and adds none.
        const std::vector<int> rows = RowsOfFamilyWithHandle(model, 'G', weather->GetOwnerHandle());
        ASSERT_EQ(rows.size(), 7u);
        for (int row : rows) {
            const NEntityData* entity =
                model.GetEntityByNumber(kListVariables, std::stoi(Cell(model, row, 1))).GetEntity();
            ASSERT_TRUE(entity && entity->IsGraf());
            const NGrafData* variable = static_cast<const NGrafData*>(entity);
            EXPECT_EQ(variable->IsKindF(), c.function);
            // The refresh has to reach both copies of the coded text. A variable updated without
            // its row would be caught here.
            EXPECT_EQ(Cell(model, row, 9), variable->GetCodedString().GetCodeText().GetText());
            if (c.function) {
                EXPECT_NE(Cell(model, row, 9).find(c.text), std::string::npos);
            }
        }
    }
}

TEST_F(NBRepNewFile, DefaultSetPointsAreBoundToTheVariablesTheModelHolds) {
    NEntityRef before[kDefaultRefCount];
    for (int i = 0; i < kDefaultRefCount; ++i) before[i] = model.GetDefaultRef(i);
    const int lastNumber = model.GetTable().GetLastNumber();

    // Dropping the references does not delete the variables. The call after it must find them
    // again, so the last number stays the same and all references come back as they were.
    model.ResetDefaultRefs();
    model.AddDefaultSetPoints();
    EXPECT_EQ(model.GetTable().GetLastNumber(), lastNumber);
    for (int i = 0; i < kDefaultRefCount; ++i) EXPECT_EQ(model.GetDefaultRef(i), before[i]) << i;

    // A variable whose name no longer matches is replaced by a new one; the
    // references already filled stay.
    before[kDefaultBlindAngle].GetEntity()->SetName(NString("Blind angle of the north side"));
    model.ResetDefaultRefs();
    // The power reference is deliberately filled with another variable. A filled reference must be
    // left alone, even though a variable for power exists.
    model.SetDefaultRef(kDefaultPower, before[kDefaultHeatingSetPoint]);
    model.AddDefaultSetPoints();
    // Just one number is added: the renamed blind angle is no longer recognised and is made anew,
    // while the power, already filled, causes no creation.
    EXPECT_EQ(model.GetTable().GetLastNumber(), lastNumber + 1);
    EXPECT_EQ(model.GetDefaultRef(kDefaultBlindAngle).GetNumber(), lastNumber + 1);
    EXPECT_EQ(model.GetDefaultRef(kDefaultPower), before[kDefaultHeatingSetPoint]);
    for (int i : {kDefaultActivity, kSteadyActivity, kDefaultHeatingSetPoint, kDefaultCoolingSetPoint,
                  kDefaultHumiditySetPoint, kDefaultAirChange})
        EXPECT_EQ(model.GetDefaultRef(i), before[i]) << i;
}

TEST_F(NBRepNewFile, WeatherObjectsFollowTheEdition) {
    const auto controllerCount = [this] { return RowsOfFamilyWithHandle(model, 'O', 151).size(); };
    // With true, the controllers already present are kept and the count stays at seven. With false
    // the call adds all seven once more, giving 14.
    model.AddDefaultWeatherVariables(true);
    EXPECT_EQ(controllerCount(), 7u);
    // No test precedes the seven: asked again, they are added again.
    model.AddDefaultWeatherVariables(false);
    EXPECT_EQ(controllerCount(), 14u);

    const NVLibEdition edition = NVLibData::GetEdition();
    // In this edition the call adds two other objects, "WIS" and "WID". It is made twice, and the
    // second call must not add them again: 14 + 2 = 16.
    NVLibData::SetEdition(NVLibEdition::Modeller);
    model.AddDefaultWeatherVariables(true);
    model.AddDefaultWeatherVariables(true);
    // The edition is global to the process, so it is put back before the assertions. A fatal
    // assertion leaves the test at once and would otherwise pass the changed edition on to later
    // tests.
    NVLibData::SetEdition(edition);
    const std::vector<int> rows = RowsOfFamilyWithHandle(model, 'O', 151);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(Cell(model, rows[14], 0), "OSRWIS");
    EXPECT_EQ(Cell(model, rows[15], 0), "OSRWID");
}

TEST(NBRepNewFileParts, DaysSettingsGoIntoTheDaysRowOnly) {
    struct Case {
        const char* key;
        int cellsAfter;
    };
    for (const Case& c : {Case{"ITXDAY", 25}, Case{"OLFBUI", 10}}) {
        SCOPED_TRACE(c.key);
        NBRepData model;
        // The fifth row, index 4, is where the days row stands in a file. It gets the key under
        // test, and the four before it are fillers.
        for (int number = 1; number <= 5; ++number) {
            const char* key = number == 5 ? c.key : "MBMBMT";
            const int row = model.GetTable().DefineRow(number, NDvxFData::kAppendRow, "r", key, -1, -1, "x");
            // Setting cell 9 makes each row ten cells long, which gives the counts below a known
            // start.
            model.GetTable().SetCell(row, 9, "1");
        }
        // The special rows must be located before the settings are written, since this table was
        // filled by hand and not by InitNewFile.
        model.LocateSpecialRows();
        ASSERT_EQ(model.GetTable().GetCellCount(4), 10);
        model.SetDaysRowSettings("a", "b", "c", "d", "e", "f", "g", "h");
        // The eight settings go into cells 17 to 24, so the days row grows from 10 to 25 cells. A
        // row with another key in the same place keeps its 10.
        EXPECT_EQ(model.GetTable().GetCellCount(4), c.cellsAfter);
        if (c.cellsAfter == 25) {
            EXPECT_STREQ(model.GetTable().GetCell(4, 17).GetText(), "a");
            EXPECT_STREQ(model.GetTable().GetCell(4, 24).GetText(), "h");
        }
    }
}

TEST(NBRepNewFileParts, AnObjectNeedsACurrentObjectToBeFiledUnder) {
    NBRepData model;
    // Without a current object there is no handle to file under. The call answers -1 and must
    // leave neither a table row nor a ring member behind.
    EXPECT_EQ(model.AddObjectToCurrent(NString("TAI"), NString("Air Temperature"), NString("No_File")), -1);
    EXPECT_EQ(model.GetTable().GetRowCount(), 0);
    EXPECT_EQ(model.GetRing(kListObjects), nullptr);
}
