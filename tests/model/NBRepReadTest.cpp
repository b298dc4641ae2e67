// Reading Dorvex's building data file: refused and damaged files, a file of the
// current version, the upgrade of an old one, and the read-write fixed point.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/NCodedString.h"
#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "tests/NDataFolderTest.h"
#include "tests/NTempFolder.h"

namespace {

// Fixtures come from the read folder under TEST_DATA_DIR, and the tests here open them for
// reading; files that a test writes go through TempPath.
std::string FixturePath(const char* name) {
    return std::string(TEST_DATA_DIR) + "/read/" + name;
}

// In a folder of the process's own, removed at its end.
std::string TempPath(const std::string& name) {
    // The static folder is created on the first call and then shared by the tests of this process,
    // so two tests that pass the same name would write the same file.
    static const NTempFolder folder("model_read");
    return folder.File(name);
}

// Binary mode matters because the comparisons are about exact bytes: text mode could translate
// line ends and hide a difference. A file that cannot be opened gives an empty string, and two of
// those compare equal, so the callers first assert that the write returned 0.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The cast is unchecked: the caller must pass the list whose entities really are of type T, which
// the three wrappers below do by pairing each type with its list. A null entity stays null through
// the cast, and tests use that to ask whether a number is present.
template <typename T = NEntityData>
T* Entity(const NBRepData& model, int list, int number) {
    return static_cast<T*>(model.GetEntityByNumber(list, number).GetEntity());
}

NOTypData* Object(const NBRepData& model, int number) {
    return Entity<NOTypData>(model, kListObjects, number);
}
NGrafData* Variable(const NBRepData& model, int number) {
    return Entity<NGrafData>(model, kListVariables, number);
}
NMateData* Material(const NBRepData& model, int number) {
    return Entity<NMateData>(model, kListMaterials, number);
}

// Copies the members in ring order into a vector, so that a test can count them or address them by
// position without walking links.
std::vector<NEntityData*> Ring(NEntityData* head) {
    NEntityArray array(head);
    std::vector<NEntityData*> members;
    for (int i = 0; i < array.GetSize(); ++i) members.push_back(array.GetAt(i));
    return members;
}

// A position past the end gives nullptr instead of reading outside the vector: with three
// children, position 2 is the last and position 3 is null. Negative positions are not checked.
// Tests that follow the result directly need a child at that place, hence the size or null
// assertions before some of them.
NEnetData* Child(const NOTypData* object, int position) {
    const std::vector<NEntityData*> children = Ring(object->GetChildren());
    return position < static_cast<int>(children.size()) ? static_cast<NEnetData*>(children[position])
                                                        : nullptr;
}

// The reader fills a fresh string, which is copied out whatever code comes back, so a successful
// read also replaces the text that the caller had.
int Read(NBRepData& model, const std::string& path, NString* errorText = nullptr) {
    NString text;
    const int code = model.ReadDataFromFile(NString(path.c_str()), text);
    if (errorText) *errorText = text;
    return code;
}

// Empty means that no family has a ring and that the table has no rows; rows left without entities
// would count as not empty. Default references and the current object are not looked at here, so
// the refused-file test checks them itself.
bool IsEmptyModel(const NBRepData& model) {
    for (int i = 0; i < kFamilyCount; ++i)
        if (model.GetRing(i)) return false;
    return model.GetTable().GetRowCount() == 0;
}

// ---- Refused files -------------------------------------------------------------------

struct RefusedCase {
    // A bare name in the fixture folder; the part before the dot also becomes the name of the test
    // case.
    const char* file;
    // Appears in failure output and has no influence on the check.
    const char* why;
};

class NBRepReadRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(NBRepReadRefusedTest, LeavesAnEmptyModelAndNamesTheFile) {
    NBRepData model;
    // A good file is read first, so that the model holds entities, rows and default references.
    // Without this step the emptiness checks below would pass on a model that had never been
    // filled.
    ASSERT_EQ(Read(model, FixturePath("written_6_50g.dvx")), 0);
    const std::string path = FixturePath(GetParam().file);
    NString errorText;
    EXPECT_EQ(Read(model, path, &errorText), 16051) << GetParam().why;
    // The returned text is the general one for every refused file; the path is found in the
    // model's error list instead.
    EXPECT_STREQ(errorText.GetText(), "undefined error in NBRepData::ReadDataFromFile");
    // The path follows the word "file" directly, without a space, and the expected text has to be
    // joined the same way.
    EXPECT_TRUE(HasMessage(model.GetErrors(), 16051, "Error in reading the building file" + path));
    EXPECT_TRUE(IsEmptyModel(model)) << GetParam().why;
    // References are checked apart from the rings, because one that survived would still name an
    // entity of the file read before.
    for (int i = 0; i < kDefaultRefCount; ++i) EXPECT_TRUE(model.GetDefaultRef(i).IsEmpty());
    EXPECT_TRUE(model.GetCurrentObject().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, NBRepReadRefusedTest,
    testing::Values(RefusedCase{"missing_file.dvx", "no such file"},
                    RefusedCase{"first_row_three_cells.dvx", "first row without owner handle"},
                    RefusedCase{"trailing_empty_line.dvx", "a row without a number"},
                    RefusedCase{"no_version_row.dvx", "no Version row"},
                    RefusedCase{"entity_number_zero.dvx", "entity number 0"},
                    RefusedCase{"entity_number_negative.dvx", "negative entity number"},
                    RefusedCase{"entity_number_32767.dvx", "number beyond what the model holds"}),
    [](const testing::TestParamInfo<RefusedCase>& info) {
        // GoogleTest does not accept a dot in a parameterised test name, so "missing_file.dvx"
        // becomes "missing_file". Every file name in the list needs a dot, since erase throws when
        // find returns npos, and the shortened names must differ from each other.
        std::string name(info.param.file);
        name.erase(name.find('.'));
        return name;
    });

TEST(NBRepReadTest, UnknownKeyLetterStopsAfterTheRowsBeforeIt) {
    NBRepData model;
    NString errorText;
    // Unlike a refused file, this one fails part of the way through: the code is 9999 and what was
    // built before the bad row stays in the model. Material 30 is therefore expected, while no
    // variable has been made yet.
    EXPECT_EQ(Read(model, FixturePath("key_q_after_material.dvx"), &errorText), 9999);
    EXPECT_TRUE(HasMessage(model.GetErrors(), 9999, "NBRepData::ReadDataFromFile 3"));
    EXPECT_STREQ(errorText.GetText(), "undefined error in NBRepData::ReadDataFromFile");
    ASSERT_NE(Material(model, 30), nullptr);
    EXPECT_STREQ(Material(model, 30)->GetName().GetText(), "Concrete");
    EXPECT_EQ(model.GetRing(kListVariables), nullptr);
}

TEST(NBRepReadTest, ShortVersionTextReadsAsAnOldFileWithAWarning) {
    NBRepData model;
    ASSERT_EQ(Read(model, FixturePath("short_version_text.dvx")), 0);
    // The same number 16051 that marks a refused file as an error is here a warning, and the read
    // returns 0.
    EXPECT_TRUE(model.GetWarnings().HasCode(16051));
    const int study2 = model.GetSpecialRowIndex(kDvxStudy2Row);
    // Default options in cell 10 are the visible sign that the file was treated as old; a current
    // file keeps its own option text.
    EXPECT_STREQ(model.GetTable().GetCell(study2, 10).GetText(), kDvxDefaultOptionsA);
}

// ---- A file of the current version ------------------------------------------------------

TEST(NBRepReadTest, CurrentFileBuildsItsEntities) {
    NBRepData model;
    NString errorText("not emptied");
    ASSERT_EQ(Read(model, FixturePath("written_6_50g.dvx"), &errorText), 0);
    EXPECT_TRUE(errorText.IsEmpty());
    // Reading fills the model but must not leave it marked as modified.
    EXPECT_FALSE(model.IsModified());
    const NDvxFData& table = model.GetTable();

    // No upgrade: the option text is only completed from the default's tail.
    const int study2 = model.GetSpecialRowIndex(kDvxStudy2Row);
    EXPECT_STREQ(table.GetCell(study2, 10).GetText(), "XXXXXxxxxxXxxxxxxxxx");
    EXPECT_STREQ(table.GetCell(study2, 11).GetText(), "XXXXXXXxxxxx");
    // Special rows are numbered from 1 in index order, so index 0 carries number 1.
    for (int i = 0; i < kDvxSpecialRowCount; ++i) EXPECT_EQ(model.GetSpecialRowNumber(i), i + 1);

    // Cell 33 of a window: "u" reads "1"; a wall keeps its "u".
    EXPECT_STREQ(table.GetCell(Object(model, 11)->GetRow(), 33).GetText(), "1");
    EXPECT_STREQ(table.GetCell(Object(model, 10)->GetRow(), 33).GetText(), "u");

    // A variable of a code the library does not know is dropped; its row stays.
    EXPECT_EQ(Variable(model, 41), nullptr);
    // Together with the null variable above, this shows that the entity and its row are separate:
    // a row index of 0 or more means that the row was found, even though nothing was built from
    // it.
    EXPECT_GE(model.GetTable().FindRowByNumber(41, -1), 0);
    ASSERT_NE(Variable(model, 40), nullptr);

    // The chain of cell 16 and cells 10 gives the child ring; element names read "u".
    const NOTypData* wall = Object(model, 10);
    // Fatal on purpose, because the lines below follow children 0 to 2 without a null check.
    ASSERT_EQ(Ring(wall->GetChildren()).size(), 3u);
    EXPECT_EQ(Child(wall, 0)->GetNumber(), 21);
    EXPECT_EQ(Child(wall, 2)->GetNumber(), 23);
    EXPECT_EQ(Child(wall, 1)->GetFirstEnd(), Material(model, 30));
    EXPECT_STREQ(table.GetCell(Object(model, 9)->GetChildren()->GetRow(), kDvxCellName).GetText(), "u");

    // Cell 13 makes the mirror; the exterior volume becomes the current object.
    EXPECT_EQ(Object(model, 13)->GetMirrored(), Object(model, 9));
    EXPECT_EQ(Object(model, 9)->GetMirror(), Object(model, 13));
    EXPECT_EQ(model.GetCurrentObject().GetEntity(), Object(model, 12));

    // Zones and layers get flags 4 and 5.
    for (int number : {8, 9, 12})
        EXPECT_TRUE(Object(model, number)->GetFlag(4) && Object(model, number)->GetFlag(5)) << number;
}

TEST(NBRepReadTest, ObjectsAreReadSurfacesThenLayersThenTheRest) {
    NBRepData model;
    ASSERT_EQ(Read(model, FixturePath("written_6_50g.dvx")), 0);
    // Each object read goes second into the ring, after the first one read.
    std::vector<int> order;
    // The ring may hold other objects of the file, so the comparison is limited to numbers 8 to 13
    // and to their order among themselves.
    for (NEntityData* object : Ring(model.GetRing(kListObjects)))
        if (object->GetNumber() >= 8 && object->GetNumber() <= 13) order.push_back(object->GetNumber());
    // With 10 read first and each later object placed right behind it, the reading order 10, 11,
    // 9, 12, 13, 8 grows the ring as 10 11, then 10 9 11, then 10 12 9 11, then 10 13 12 9 11, and
    // ends as the list expected here. Apart from the first, the ring therefore shows the reading
    // order backwards.
    EXPECT_EQ(order, (std::vector<int>{10, 8, 13, 12, 9, 11}));
}

TEST(NBRepReadTest, LineFeedAndCarriageReturnFilesReadAlike) {
    NBRepData crlf;
    NBRepData lf;
    ASSERT_EQ(Read(crlf, FixturePath("written_6_50g.dvx")), 0);
    ASSERT_EQ(Read(lf, FixturePath("written_6_50g_lf.dvx")), 0);
    const std::string a = TempPath("crlf.dvx");
    const std::string b = TempPath("lf.dvx");
    ASSERT_EQ(crlf.WriteDataToFile(NString(a.c_str())), 0);
    ASSERT_EQ(lf.WriteDataToFile(NString(b.c_str())), 0);
    // Comparing the written files covers everything that reaches the disk, not just selected
    // cells.
    EXPECT_EQ(FileBytes(a), FileBytes(b));
    // A carriage return left in the last cell of a row would be written in front of the new line
    // end and show up as a doubled one. The two files have just been compared, so looking at one
    // is enough.
    EXPECT_EQ(FileBytes(a).find("\r\r"), std::string::npos);
}

TEST(NBRepReadTest, DefaultsOfTheFileAreBoundNotAddedAgain) {
    NBRepData model;
    ASSERT_EQ(Read(model, FixturePath("written_6_50g.dvx")), 0);
    const NEntityRef& steady = model.GetDefaultRef(kSteadyActivity);
    EXPECT_EQ(steady.GetNumber(), 42);
    // The reference must lead to the very entity that the variable list holds under 42, not to
    // another one with the same name.
    EXPECT_EQ(steady.GetEntity(), Variable(model, 42));
    int named = 0;
    for (NEntityData* variable : Ring(model.GetRing(kListVariables)))
        named += variable->GetName().IsEqualText("Steady Activity") ? 1 : 0;
    // A default added on top of the one in the file would make this count 2.
    EXPECT_EQ(named, 1);
}

// ---- Damaged links ------------------------------------------------------------------------

TEST(NBRepReadTest, ChainThatLoopsOrRunsIntoAnotherStopsWithAWarning) {
    NBRepData model;
    ASSERT_EQ(Read(model, FixturePath("chain_loop.dvx")), 0);
    // The loop is cut where it would come back to itself, so object 10 keeps two elements and
    // walking its ring ends. The damage costs a warning for each chain, while the read still
    // returns 0.
    EXPECT_EQ(Ring(Object(model, 10)->GetChildren()).size(), 2u);
    // Object 11 is left without children rather than sharing elements with another object.
    EXPECT_EQ(Object(model, 11)->GetChildren(), nullptr);
    EXPECT_TRUE(HasMessage(model.GetWarnings(), 16051, "Looping wall"));
    EXPECT_TRUE(HasMessage(model.GetWarnings(), 16051, "Borrowing wall"));
}

// A row is found by the text of its number but read as an integer: every
// spelling of one number names one row, and two rows of one number, or an
// object row whose key names no type, end the read with an error naming the
// rows, nothing of the file kept.
struct LostRowCase {
    // The path is known at run time only, so the expected message is stored as the two pieces
    // around it.
    const char* file;
    const char* before;  // the error text is before + path + after
    const char* after;
};

class NBRepReadLostRowTest : public testing::TestWithParam<LostRowCase> {};

TEST_P(NBRepReadLostRowTest, EndsTheReadWithTheRowsNamed) {
    NBRepData model;
    const std::string path = FixturePath(GetParam().file);
    NString errorText;
    EXPECT_EQ(Read(model, path, &errorText), 9999);
    const std::string expected = GetParam().before + path + GetParam().after;
    // The whole message is compared, with both line numbers and keys. Wrapping the text in
    // std::string makes this a comparison of contents and not of pointers.
    EXPECT_EQ(std::string(errorText.GetText()), expected);
    EXPECT_TRUE(HasMessage(model.GetErrors(), 9999, expected));
    // Code 9999 alone does not say what is left in the model: after an unknown key letter the
    // earlier rows stay, but here nothing may stay.
    EXPECT_TRUE(IsEmptyModel(model));
}

// The trailing space belongs to the message, because the path is appended directly.
const char kTwice30[] = "Number 30 is used twice in the building file ";
const char kTwice6[] = "Number 6 is used twice in the building file ";
const char kTwice70[] = "Number 70 is used twice in the building file ";

// Several pairs cross kinds of row, such as a polygon and a variable, because a number must be
// unique in the whole file and not just within one list. Spellings such as 070 and 70 make sure
// that a plain text comparison would not be enough. The last case is about a single row whose key
// gives no object type.
INSTANTIATE_TEST_SUITE_P(
    Files, NBRepReadLostRowTest,
    testing::Values(
        LostRowCase{"number_30_on_two_materials.dvx", kTwice30,
                    ": line 20 (key MBMBMT) and line 25 (key MBMBMT)"},
        LostRowCase{"number_06_and_6_on_object_and_key_row.dvx", kTwice6,
                    ": line 2 (key I) and line 3 (key O)"},
        LostRowCase{"number_070_object_and_70_variable.dvx", kTwice70, ": line 2 (key O) and line 3 (key G)"},
        LostRowCase{"number_070_polygon_and_70_object.dvx", kTwice70, ": line 2 (key P) and line 3 (key O)"},
        LostRowCase{"number_070_polygon_and_70_variable.dvx", kTwice70,
                    ": line 2 (key P) and line 3 (key G)"},
        LostRowCase{"number_070_object_and_70_material.dvx", kTwice70, ": line 2 (key O) and line 3 (key M)"},
        LostRowCase{"object_key_without_class.dvx", "The building file ",
                    ", line 25 (key O): no known object type, the row cannot be read"}),
    [](const testing::TestParamInfo<LostRowCase>& info) {
        std::string name(info.param.file);
        name.erase(name.find('.'));
        return name;
    });

TEST(NBRepReadTest, NumberSpelledWithZerosIsOneNumber) {
    NBRepData model;
    ASSERT_EQ(Read(model, FixturePath("number_spelled_with_zeros.dvx")), 0);
    ASSERT_NE(Material(model, 30), nullptr);
    EXPECT_STREQ(Material(model, 30)->GetName().GetText(), "Concrete");
    const NOTypData* wall = Object(model, 10);
    ASSERT_NE(wall, nullptr);
    EXPECT_STREQ(wall->GetName().GetText(), "Wall_1");
    // The element links have to resolve too, so the numbers in the chain are matched by value and
    // not by spelling.
    EXPECT_EQ(Ring(wall->GetChildren()).size(), 3u);
    // After the read, cell 1 of the row holds the number in its plain form, which is what a later
    // search by text relies on.
    EXPECT_STREQ(model.GetTable().GetCell(wall->GetRow(), 1).GetText(), "10");
}

TEST(NBRepReadTest, MirrorNumbersThatNameNoMirrorAreIgnored) {
    NBRepData model;
    ASSERT_EQ(Read(model, FixturePath("mirror_numbers.dvx")), 0);
    for (int number : {9, 10, 11, 12}) EXPECT_FALSE(Object(model, number)->IsMirror()) << number;
    // Two claims on one object: one pair is made, the other object stays alone.
    NOTypData* claimed = Object(model, 15);
    // Fatal, because the last line of the test goes through GetMirror without a null check.
    ASSERT_TRUE(claimed->HasMirror());
    // Each comparison counts as 0 or 1, so the sum says how many of objects 13 and 14 are mirrors
    // of 15. Which of the two wins is left open on purpose.
    const int mirrors =
        (Object(model, 13)->GetMirrored() == claimed) + (Object(model, 14)->GetMirrored() == claimed);
    EXPECT_EQ(mirrors, 1);
    EXPECT_EQ(claimed->GetMirror()->GetMirrored(), claimed);
}

// ---- Old files ------------------------------------------------------------------------------

class NBRepReadOldFileTest : public testing::Test {
protected:
    // GoogleTest skips the test body after a fatal failure in SetUp, so the tests below can take a
    // successful read for granted.
    void SetUp() override { ASSERT_EQ(Read(model, FixturePath("old_6_4x.dvx")), 0); }

    // Each test gets its own fixture object and so a freshly upgraded model; a test that writes or
    // changes it does not affect the others.
    NBRepData model;
};

TEST_F(NBRepReadOldFileTest, OptionsAreResetAndTheMovedVersionRowIsStamped) {
    const NDvxFData& table = model.GetTable();
    EXPECT_EQ(model.GetSpecialRowNumber(kDvxVersionRow), 3);
    const int study2 = model.GetSpecialRowIndex(kDvxStudy2Row);
    EXPECT_STREQ(table.GetCell(study2, 10).GetText(), kDvxDefaultOptionsA);
    EXPECT_STREQ(table.GetCell(study2, 11).GetText(), kDvxDefaultOptionsB);
    // The version text is looked at after the model has been written, through the table reference
    // taken before the write.
    ASSERT_EQ(model.WriteDataToFile(NString(TempPath("old.dvx").c_str())), 0);
    EXPECT_STREQ(table.GetCell(2, 9).GetText(), "6.50g");
}

TEST_F(NBRepReadOldFileTest, ActivitiesBecomeTheSteadyActivityOrAreRenamed) {
    NGrafData* steady = Variable(model, 70);
    ASSERT_NE(steady, nullptr);
    EXPECT_STREQ(steady->GetName().GetText(), "Steady Activity");
    // Variable 70 of the file is itself bound as the default, so the upgrade does not leave a
    // second steady activity beside it.
    EXPECT_EQ(model.GetDefaultRef(kSteadyActivity).GetEntity(), steady);
    // A switched-on activity gives way to the steady one.
    EXPECT_EQ(Object(model, 64)->GetRelatedObject(), steady);
    EXPECT_STREQ(Variable(model, 81)->GetName().GetText(), "Person_Activity");
    // The regulator whose set point is a function keeps its ends.
    EXPECT_FALSE(Object(model, 60)->GetFlag(8));
    EXPECT_FALSE(Variable(model, 72)->GetFlag(2));
}

TEST_F(NBRepReadOldFileTest, RegulatorVariablesAreRenamed) {
    struct Renamed {
        int number;
        const char* name;
        int code;
    };
    // Variables keep their numbers through the upgrade, so the number finds each one while its
    // name and coded kind are compared with the new values. Number 93 is also the set point that
    // the ventilator test expects as a first end.
    const Renamed cases[] = {
        {74, "Humidistat_Power", 700}, {75, "Humidistat_Set-point", 330}, {93, "Vent_Set-point", 355},
        {83, "Person_THM", 700},       {86, "Person_HSP", 700},
    };
    for (const Renamed& c : cases) {
        const NGrafData* variable = Variable(model, c.number);
        ASSERT_NE(variable, nullptr) << c.number;
        EXPECT_STREQ(variable->GetName().GetText(), c.name);
        EXPECT_EQ(variable->GetCodedKind(), c.code) << c.name;
    }
}

TEST_F(NBRepReadOldFileTest, HeatSourceSharesOneNewPowerVariable) {
    const NOTypData* person = Object(model, 80);
    const NEnetData* sensible = Child(person, 0);
    const NEnetData* latent = Child(person, 1);
    // Both children are used without further checks from here on, and Child returns null for a
    // missing one.
    ASSERT_TRUE(sensible && latent);
    EXPECT_EQ(sensible->GetSecondEnd(), nullptr);
    EXPECT_EQ(latent->GetSecondEnd(), nullptr);

    // The cast relies on the first end of these elements being a variable, which the upgrade has
    // to ensure.
    const NGrafData* thm = static_cast<const NGrafData*>(sensible->GetFirstEnd());
    const NGrafData* hsp = static_cast<const NGrafData*>(latent->GetFirstEnd());
    ASSERT_TRUE(thm && hsp);
    // The parts add up to 1, so with the shared power of 100 read below they stand for 80 sensible
    // and 20 latent.
    EXPECT_STREQ(thm->GetCodedString().GetMultiplierText().GetText(), "0.8000");
    EXPECT_STREQ(hsp->GetCodedString().GetMultiplierText().GetText(), "0.2000");

    NArray<int> listed;
    // The power variable is new and its number is not fixed by the file, so it is found through
    // the list of the variable that refers to it. The cast drops const because the pointer was
    // declared const above.
    const_cast<NGrafData*>(thm)->GetValueArray(listed, 1);
    ASSERT_GE(listed.GetCount(), 1);
    const NGrafData* power = Variable(model, listed.GetAt(0));
    ASSERT_NE(power, nullptr);
    EXPECT_STREQ(power->GetName().GetText(), "Person_Power");
    EXPECT_EQ(power->GetCodedKind(), 700);
    // 100 is exactly representable as a float, so plain equality is enough.
    EXPECT_EQ(NCodedString(power->GetCodedString()).GetDescription().GetReal(), 100.0f);

    // Sensible and latent parts had different profiles.
    EXPECT_TRUE(model.GetErrors().HasCode(16052));
}

TEST_F(NBRepReadOldFileTest, VolumeRegulatorBecomesAVentilator) {
    const NOTypData* vent = Object(model, 90);
    EXPECT_STREQ(vent->GetKey().GetText(), "OSRMAI");
    EXPECT_EQ(vent->GetKindNumber(), 6);
    EXPECT_EQ(Child(vent, 0)->GetFirstEnd(), Variable(model, 93));
    // The old power variable is no longer attached; its row and entity are expected to be gone as
    // well, which a later test checks.
    EXPECT_EQ(Child(vent, 0)->GetSecondEnd(), nullptr);
}

TEST_F(NBRepReadOldFileTest, PaintingsAreMergedRenamedAndGivenTheirCoefficients) {
    const NMateData* outside = Material(model, 114);
    const NMateData* inside = Material(model, 115);
    ASSERT_TRUE(outside && inside);
    // Names are not handed out by number: 115 becomes the first painting and 114 the second.
    EXPECT_STREQ(inside->GetName().GetText(), "Painting Material_1");
    EXPECT_STREQ(outside->GetName().GetText(), "Painting Material_2");
    EXPECT_STREQ(outside->GetText(9).GetText(), "4.09");
    EXPECT_STREQ(inside->GetText(9).GetText(), "11.7");
    EXPECT_STREQ(outside->GetText(3).GetText(), "0");
    EXPECT_STREQ(outside->GetText(7).GetText(), "1");

    // Wall A's equal paintings gave way to wall B's.
    const NOTypData* wallA = Object(model, 120);
    // Positions 1 and 3 of wall A now lead to the same two material objects that were looked up by
    // number above, so the merge shares entities and does not copy them.
    EXPECT_EQ(Child(wallA, 1)->GetFirstEnd(), outside);
    EXPECT_EQ(Child(wallA, 3)->GetFirstEnd(), inside);
    EXPECT_STREQ(wallA->GetObjectText(6).GetText(), "001000000000");

    // The window keeps no painting on its outer elements; one that another of
    // its elements still holds stays in the model.
    const NOTypData* window = Object(model, 100);
    EXPECT_EQ(Child(window, 1)->GetFirstEnd(), nullptr);
    EXPECT_EQ(Child(window, 6)->GetFirstEnd(), nullptr);
    ASSERT_NE(Material(model, 110), nullptr);
    // Material 110 is still held by element 0, so removing it along with the outer links would
    // leave this one dangling.
    EXPECT_EQ(Child(window, 0)->GetFirstEnd(), Material(model, 110));
    // A write after the merge shows that the remaining rows and links can still be put out once
    // entities have been removed.
    EXPECT_EQ(model.WriteDataToFile(NString(TempPath("old_paintings.dvx").c_str())), 0);
}

TEST_F(NBRepReadOldFileTest, ReplacedEntitiesLeaveWithTheirRows) {
    // Replaced activity, profiles, the old vent power, an unused variable, the
    // merged paintings and a window's, the object of owner handle 71.
    for (int number : {73, 84, 87, 92, 95, 111, 112, 113, 140}) {
        // The list argument is -1 because the numbers belong to objects, variables and materials
        // alike.
        EXPECT_TRUE(model.GetEntityByNumberText(-1, NString(number)).IsEmpty()) << number;
        // Entity and row must both go, in contrast to a variable of unknown code, whose row stays
        // in the table. A row left here would be written out again.
        EXPECT_LT(model.GetTable().FindRowByNumber(number, -1), 0) << number;
    }
}

TEST_F(NBRepReadOldFileTest, VolumesGetTheirVersionFlags) {
    const NOTypData* exterior = Object(model, 150);
    EXPECT_FALSE(exterior->GetFlag(8));
    EXPECT_EQ(model.GetCurrentObject().GetEntity(), exterior);
    const NOTypData* room = Object(model, 155);
    EXPECT_EQ(room->GetHandle(), 120);
    // Flag 4 is clear and flag 5 set, so the two are independent here, while the objects checked
    // in the current file carry both.
    EXPECT_FALSE(room->GetFlag(4));
    EXPECT_TRUE(room->GetFlag(5));
}

TEST(NBRepReadTest, OldRegulatorWithoutFirstEndStopsTheRead) {
    NBRepData model;
    // A missing end is not skipped or repaired: the upgrade gives up, and the whole read returns
    // 9999.
    EXPECT_EQ(Read(model, FixturePath("old_regulator_without_first_end.dvx")), 9999);
    // The expected text has no N before BRep, unlike the message for an unknown key letter.
    EXPECT_TRUE(HasMessage(model.GetErrors(), 9999, "BRep::ReadDataFromFile 2"));
}

// ---- Files this system writes --------------------------------------------------------------

TEST(NBRepReadTest, NewBuildingReadsBackWithoutUpgradeAndReachesAFixedPoint) {
    const std::string first = TempPath("new_1.dvx");
    const std::string second = TempPath("new_2.dvx");
    const std::string third = TempPath("new_3.dvx");
    // Kept outside the block because the writing model is gone by the time the number is compared.
    int heatingNumber = -1;
    {
        // The block destroys the first model before the reading starts, so whatever is found
        // afterwards has come through the file.
        NBRepData model;
        model.InitNewFile();
        // An option that the upgrade would reset.
        model.SetOptionFlag(0, 2, true);
        heatingNumber = model.GetDefaultRef(kDefaultHeatingSetPoint).GetNumber();
        ASSERT_EQ(model.WriteDataToFile(NString(first.c_str())), 0);
    }
    NBRepData model;
    ASSERT_EQ(Read(model, first), 0);
    for (int i = 0; i < kDvxSpecialRowCount; ++i) EXPECT_EQ(model.GetSpecialRowNumber(i), i + 1);
    // Character 2 of the option text in cell 10 is the flag set before writing with
    // SetOptionFlag(0, 2, true). It would have been lost if the reader had taken the file for an
    // old one.
    EXPECT_EQ(model.GetTable().GetCell(2, 10).GetText()[2], 'X');
    EXPECT_EQ(model.GetDefaultRef(kDefaultHeatingSetPoint).GetNumber(), heatingNumber);
    ASSERT_EQ(model.WriteDataToFile(NString(second.c_str())), 0);

    // A second read into the same model leaves nothing of the first behind.
    ASSERT_EQ(Read(model, second), 0);
    for (int i = 0; i < kDefaultRefCount; ++i) {
        const NEntityRef& ref = model.GetDefaultRef(i);
        if (!ref.IsEmpty()) {
            // A reference left over from the first read could carry a valid number and still point
            // at an entity that is no longer in the model, so the references themselves are
            // compared. Empty ones have no number to look up and are passed over.
            EXPECT_EQ(model.GetEntityByNumber(kListVariables, ref.GetNumber()), ref) << i;
        }
    }
    ASSERT_EQ(model.WriteDataToFile(NString(third.c_str())), 0);
    // The fixed point is claimed from the second file on: the first was written from a model built
    // in memory, and reading may still change details of that.
    EXPECT_EQ(FileBytes(second), FileBytes(third));
}

// A model built in memory and normalised writes the file its own file reads back as: the
// element names, the object flags of the version, the exterior's flag 2 and the unused
// function variable a reader removes.
TEST(NBRepReadTest, NormalisedInMemoryWritesWhatItsFileReadsBackAs) {
    const std::string built = TempPath("built.dvx");
    const std::string normalised = TempPath("normalised.dvx");
    const std::string readBack = TempPath("read_back.dvx");
    {
        NBRepData model;
        model.InitNewFile();
        model.SetRecordNewEntities(false);
        // A result above 0 counts as success for the three orders; the assertions stop the test
        // before it compares files of an incomplete building.
        ASSERT_GT(model.ExecuteAddOrder(NString("ZON"), NString("Zone A")), 0);
        ASSERT_GT(model.ExecuteAddOrder(NString("IVL"), NString("Room")), 0);
        ASSERT_GT(model.ExecuteAddOrder(NString("WAL"), NString("West wall")), 0);
        // Must come before NormaliseAsRead, which changes the model in place; afterwards the
        // untouched state could no longer be written.
        ASSERT_EQ(model.WriteDataToFile(NString(built.c_str())), 0);
        model.NormaliseAsRead();
        ASSERT_EQ(model.WriteDataToFile(NString(normalised.c_str())), 0);
    }
    NBRepData model;
    ASSERT_EQ(Read(model, built), 0);
    ASSERT_EQ(model.WriteDataToFile(NString(readBack.c_str())), 0);
    // Shows that reading really changes this building. If the two files were equal, the comparison
    // below would pass even with a NormaliseAsRead that did nothing.
    EXPECT_NE(FileBytes(built), FileBytes(readBack));
    EXPECT_EQ(FileBytes(normalised), FileBytes(readBack));
}

}  // namespace

