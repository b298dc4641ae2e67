// The building window's rules over the shipped two-zone building and a new one: file
// commands of the unnamed building, titles, the usage level, which dialog an edit opens,
// adds by family, and the material form's values in and out.
#include "modeller/windows/NBuildingRules.h"

#include "base/NDataSet.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NRing.h"
#include "modeller/model/NDefaultObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the building window's rules as plain functions on a model, with no window open. A test
// fills a fresh NBRepData, either from the example file or through InitNewFile, looks up entities
// by list and name or by key, passes them to a rule and reads the model back for the effect. The
// edition is set through a static call, outside the model, so it is set before the model is built
// and put back after the model is gone. The first two tests work on names and texts alone and
// leave the model untouched.
class BuildingRules : public ::testing::Test {
protected:
    // The edition comes first because the model and its defaults are created under it.
    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        model = std::make_unique<NBRepData>();
        InstallModellerDefaults(*model);
    }
    // The model is destroyed while the Modeller edition still holds; only then does the edition
    // return to Converter, which is what tests run later in the same process will find.
    void TearDown() override {
        model.reset();
        NVLibData::SetEdition(NVLibEdition::Converter);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. That is why callers
    // assert that each entity they look up is not null before using it.
    void ReadExample() {
        NString error;
        ASSERT_EQ(model->ReadDataFromFile(NString(TEST_DATA_DIR "/../model/two_zones.dvx"), error), 0)
            << error.GetText();
    }
    NEntityData* Named(int list, const char* name) {
        return model->GetEntityByName(list, NString(name), 1).GetEntity();
    }

    std::unique_ptr<NBRepData> model;
};

TEST_F(BuildingRules, TheUnnamedBuildingAsksForANameBeforeSaving) {
    // The command and the proposal are decided separately. For "Sans Nom" a save turns into a
    // save-as while an open stays an open, yet the proposed path is empty in both rows because it
    // depends on the file alone.
    const struct {
        const char* path;
        int command;
        int resolved;
        const char* proposal;
    } cases[] = {
        {"Sans Nom", kBuildingSave, kBuildingSaveAs, ""},
        {"Sans Nom", kBuildingOpen, kBuildingOpen, ""},
        {"/tmp/maison.dvx", kBuildingSave, kBuildingSave, "/tmp/maison.dvx"},
        // Only the exact text is the unnamed building.
        {"/tmp/Sans Nom.dvx", kBuildingSave, kBuildingSave, "/tmp/Sans Nom.dvx"},
        {"sans nom", kBuildingSave, kBuildingSave, "sans nom"},
    };
    for (const auto& c : cases) {
        const NFileName file{NString(c.path)};
        EXPECT_EQ(ResolveFileCommand(c.command, file), c.resolved) << c.path;
        EXPECT_STREQ(FileProposal(file).GetFullPath().GetText(), c.proposal) << c.path;
    }
}

TEST_F(BuildingRules, TitlesNamesAndStatusTexts) {
    const NFileName file{NString("/tmp/two_zones.dvx")};
    // The title keeps only the bare file name: folder and extension go, so "/tmp/two_zones.dvx"
    // shows as "two_zones". The building title joins with " - ", the explorer title with a single
    // blank.
    EXPECT_STREQ(BuildingTitle(NString("B\xE2timent"), file).GetText(), "B\xE2timent - two_zones");
    EXPECT_STREQ(ExplorerTitle(NString("Explorateur"), file).GetText(), "Explorateur two_zones");
    EXPECT_STREQ(BuildingTitle(NString("Building"), NFileName(NString(kUnnamedBuildingPath))).GetText(),
                 "Building - Sans Nom");
    EXPECT_STREQ(ChildName("Explorer", 0).GetText(), "Explorer0");
    EXPECT_STREQ(ChildName("View", 1).GetText(), "View1");
    // The status code and the message are joined with no separator, so 3 and "Cannot open x" give
    // "3Cannot open x".
    EXPECT_STREQ(ReadFailureStatus(3, NString("Cannot open x")).GetText(), "3Cannot open x");
    // One help number is redirected, 21300 to 15502; its neighbour 21301 passes through unchanged.
    EXPECT_EQ(HelpCommandForMainWindow(21300), 15502);
    EXPECT_EQ(HelpCommandForMainWindow(21301), 21301);
    const std::string filter = BuildingFileFilter(NString("Tous les fichiers")).GetText();
    // A file dialog filter is a run of label and pattern pairs closed by a final bar. The argument
    // supplies only the label of the last pair, and the rule appends " (*.*)" to it.
    EXPECT_EQ(filter, "Mervan (*.mrv)|*.mrv|Dorvex (*.dvx)|*.dvx|Tous les fichiers (*.*)|*.*|");
}

TEST_F(BuildingRules, EveryUsageCommandSetsLevelOneAndClearsTheLevelFlagOfTheFirstPaintAndGasGroups) {
    ReadExample();
    NOTypData* paintings = model->FindObjectByKey(NString("OLFPAN"), 1);
    NOTypData* gases = model->FindObjectByKey(NString("OLFGAS"), 1);
    ASSERT_TRUE(paintings && gases);
    NOTypData* glasses = model->FindObjectByKey(NString("OLFGLS"), 1);
    ASSERT_NE(glasses, nullptr);
    // The flag is set on all three objects, so the two that lose it show the rule at work and the
    // glasses, which keep it, show that it stops there.
    for (NOTypData* object : {paintings, gases, glasses}) object->SetFlag(6, true);
    // Starts from 4 so that the 1 read afterwards can only come from the rule.
    model->SetUsageLevel(4);
    ApplyUsageLevel(*model);
    EXPECT_EQ(model->GetUsageLevel(), 1);
    EXPECT_FALSE(paintings->GetFlag(6));
    EXPECT_FALSE(gases->GetFlag(6));
    EXPECT_TRUE(glasses->GetFlag(6));
}

TEST_F(BuildingRules, AnEditRequestOpensTheDialogOfItsEntity) {
    ReadExample();
    // "Building" is an object request that still opens no dialog. The dialog given for CONCRETE is
    // never compared, as only object requests reach ObjectDialogFor.
    const struct {
        int list;
        const char* name;
        NEditRequest request;
        NObjectDialog dialog;
    } cases[] = {
        {1, "LIVING_NORTH_WALL", NEditRequest::Object, NObjectDialog::Surface},
        {1, "LIVING_WINDOW", NEditRequest::Object, NObjectDialog::Surface},
        {1, "LIVING_AIR", NEditRequest::Object, NObjectDialog::Surface},
        {1, "LIVING", NEditRequest::Object, NObjectDialog::Surface},
        {1, "PEOPLE", NEditRequest::Object, NObjectDialog::Equipment},
        {1, "LIVING_HEATER", NEditRequest::Object, NObjectDialog::Equipment},
        {1, "Building", NEditRequest::Object, NObjectDialog::None},
        {0, "CONCRETE", NEditRequest::Material, NObjectDialog::None},
    };
    for (const auto& c : cases) {
        NEntityData* entity = Named(c.list, c.name);
        ASSERT_NE(entity, nullptr) << c.name;
        EXPECT_EQ(ClassifyEditRequest(entity), c.request) << c.name;
        if (c.request == NEditRequest::Object) {
            EXPECT_EQ(ObjectDialogFor(*entity), c.dialog) << c.name;
        }
    }
    EXPECT_EQ(ClassifyEditRequest(nullptr), NEditRequest::NoEntity);
    // An entity that is neither material nor object gives Nothing, which callers can tell from the
    // NoEntity given for null.
    NEntityData* variable = model->GetRing(3);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(ClassifyEditRequest(variable), NEditRequest::Nothing);
}

TEST_F(BuildingRules, AnAddMakesAnEntityOfItsFamilyInTheGroupOrNothing) {
    model->InitNewFile();
    const struct {
        const char* family;
        const char* classText;
        int group;
        bool made;
        bool refresh;
    } cases[] = {
        {"M", "BMT", 64, true, true},
        {"O", "ZON", 120, true, true},
        {"G", "TAI", 73, true, true},
        // The model refuses an object without a class: the explorers stay as they are.
        {"O", "", 120, false, false},
        {"X", "ZON", 120, false, false},
    };
    for (const auto& c : cases) {
        // All rows share one model, so the flag left by a successful add must be cleared, or the
        // refused rows would find the model already modified.
        model->SetModified(false);
        NBuildingSelection selection;
        const NAddResult added =
            AddEntityOfFamily(*model, selection, c.group, NString(c.family), NString(c.classText));
        EXPECT_EQ(!added.entity.IsEmpty(), c.made) << c.family << c.classText;
        EXPECT_EQ(added.refresh, c.refresh) << c.family << c.classText;
        EXPECT_EQ(model->IsModified(), c.made) << c.family << c.classText;
        // The class text is stored even when the add is refused: after family "X" with "ZON" the
        // model still reports "ZON".
        EXPECT_STREQ(model->GetCurrentClassText().GetText(), c.classText);
        if (!c.made) continue;
        EXPECT_EQ(selection.currentGroup, c.group);
        EXPECT_EQ(selection.lastCreated.GetEntity(), added.entity.GetEntity());
        // The key of a new entity begins with its family letter, so an add in family "M" gives a
        // key starting with M.
        EXPECT_EQ(added.entity.GetEntity()->GetKey().GetText()[0], c.family[0]) << c.family;
    }
}

TEST_F(BuildingRules, TheMaterialFormShowsAndStoresConductivityHeatCapacityAndDensity) {
    ReadExample();
    auto* concrete = dynamic_cast<NMateData*>(Named(0, "CONCRETE"));
    ASSERT_NE(concrete, nullptr);
    // Five characters, one more than the limit of 4 seen on the heat capacity column, so this
    // column's rangeEnd has to grow to 5.
    concrete->SetText(3, NString("0.035"));
    NVLibData library(NVLibEdition::Modeller);
    library.SetVariableLabel(816, NString("Conductivity"));
    NDataSet set;
    BuildMaterialDataSet(set, &library, *concrete, NString("Name"), NString("Material"));
    NArray<NDataColumn>& columns = set.GetColumns();
    ASSERT_EQ(columns.GetCount(), 4);
    EXPECT_STREQ(columns[0].name.GetText(), "CONCRETE");
    EXPECT_STREQ(columns[0].label.GetText(), "Name");
    EXPECT_STREQ(columns[1].label.GetText(), "Conductivity");
    const char* shown[] = {"0.035", "1000", "2300"};
    for (int i = 1; i < 4; ++i) {
        EXPECT_STREQ(columns[i].name.GetText(), shown[i - 1]) << i;
        EXPECT_EQ(columns[i].rangeStart, 2) << i;
    }
    EXPECT_EQ(columns[0].rangeStart, 12);
    EXPECT_EQ(columns[0].rangeEnd, 30);
    EXPECT_EQ(columns[2].rangeEnd, 4);
    // The material's own longer value stays acceptable.
    EXPECT_EQ(columns[1].rangeEnd, 5);
    EXPECT_EQ(set.GetHelpId(), kMaterialFormHelpId);

    const char* typed[] = {"BETON", "1.8", "900", "2400"};
    // A column keeps its value in name and its caption in label, so typing into the form means
    // setting the column's name.
    for (int i = 0; i < 4; ++i) set.SetColumnName(i, NString(typed[i]));
    ApplyMaterialDataSet(set, *concrete);
    EXPECT_STREQ(concrete->GetName().GetText(), "BETON");
    // Column 0 is the material's name, which shifts the rest by one: column 1 goes to text 3,
    // column 2 to text 4 and column 3 to text 5.
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(concrete->GetText(3 + i).GetText(), typed[i + 1]) << i;

    // Only the name of a material that is not a building material changes.
    NMateData* glass = nullptr;
    // The walk visits the whole ring; the test on glass keeps the first match and ignores later
    // ones.
    WalkRing(model->GetRing(0), [&](NEntityData* e) {
        if (!glass && e->IsGLS()) glass = dynamic_cast<NMateData*>(e);
    });
    ASSERT_NE(glass, nullptr);
    // Held as a string of its own, so the comparison below does not depend on the material's text
    // after the form is applied.
    const std::string conductivity = glass->GetText(3).GetText();
    ApplyMaterialDataSet(set, *glass);
    EXPECT_STREQ(glass->GetName().GetText(), "BETON");
    EXPECT_EQ(glass->GetText(3).GetText(), conductivity);
}

}  // namespace
