// The family rows of a building model: what each writer puts into the cells,
// what each reader takes back, the refresh of an entity's rows with the chain
// of its network, the file written from the table, and the painting look-up of
// a wall's outer layers.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "base/NMessageList.h"
#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"
#include "tests/NTempFolder.h"

namespace {

// Cells from `first` on, joined by '|'.
std::string Cells(const NBRepData& model, int row, int first = 9) {
    // The default of 9 skips the common cells 0 to 8 that DefineRow writes, so the text shows the
    // family's own cells. A row that ends before `first` gives an empty text.
    std::string text;
    const int count = model.GetTable().GetCellCount(row);
    for (int c = first; c < count; ++c) {
        // The bar depends on the position and not on `text` being empty, so an empty first cell
        // still shows: "" and "a" give "|a".
        if (c > first) text += '|';
        text += model.GetTable().GetCell(row, c).GetText();
    }
    return text;
}

std::string Cell(const NBRepData& model, int row, int column) {
    return model.GetTable().GetCell(row, column).GetText();
}

// Binary mode keeps "\r\n" as it stands in the file. A file that cannot be opened gives an empty
// string, so a missing file and an empty one look alike here.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pointer goes into the model's list and the tests do not delete it. The number has to be free
// in that model, because rows refer to one another by number.
NOTypData* Object(NBRepData& model, const char* code, int number) {
    auto* object = new NOTypData(&model, NString(code), number);
    object->SetSubSubClass(NString(code));
    object->SetNumber(number);
    model.AppendToFamilyList(object);
    return object;
}

NMateData* Material(NBRepData& model, const char* code, int number) {
    auto* material = new NMateData(NString(code), number);
    model.AppendToFamilyList(material);
    return material;
}

// The text "d_none" is a starting value; the test of the variable reader checks that it does not
// come back from a row with a known code.
NGrafData* Variable(NBRepData& model, int kind, int number) {
    auto* variable = new NGrafData();
    variable->SetUpKind(kind, NString("d_none"));
    variable->SetNumber(number);
    variable->SetHandle(73);
    model.AppendToFamilyList(variable);
    return variable;
}

// Appends an element at the end of the owner's ring, so the order of the calls is the order of the
// chain.
NEnetData* Element(NBRepData& model, NOTypData* owner, const char* code, int number) {
    auto* element = new NEnetData(NString(code));
    element->SetSubSubClass(NString(code));
    element->SetNumber(number);
    // The element's handle is copied from the owner here, so a test that needs a certain handle
    // must call SetOwnerHandle on the owner first.
    element->SetHandle(owner->GetOwnerHandle());
    NEntityArray ring(owner->GetChildren());
    ring.InsertEntity(nullptr, element);
    // The first element inserted becomes the head of the ring, so the owner has to be given the
    // head again or it would keep an empty ring.
    owner->SetChildren(ring.GetHead());
    // Elements hang in their owner's ring and do not pass through AppendToFamilyList, so they are
    // indexed by this separate call.
    model.IndexEntity(element);
    return element;
}

// The Version row a data file starts with.
void AddVersionRow(NBRepData& model) {
    NDvxFData& table = model.GetTable();
    const int row = table.DefineRow(1, NDvxFData::kAppendRow, NString("Version"), NString("ITXVRS"), -1, -1,
                                    NString("x"));
    // This text differs from the 6.50g that the writer stamps, so finding 6.50g in a file proves
    // that the cell was replaced.
    table.SetCell(row, 9, NString("6.4x"));
}

}  // namespace

TEST(NBRepRows, MaterialCellsFollowTheFileTableAndReadBack) {
    NBRepData model;
    NMateData* material = Material(model, "GLS", 8);
    const char* const texts[] = {"0.5", "0.6", "1.1", "840", "2000", "0", "0.9", "1", "20.5"};
    // Texts are numbered from 1. They do not land in that order: texts 3, 4 and 5 open the family
    // cells at 9 to 11, while texts 1 and 2 stand in cells 15 and 16.
    for (int i = 0; i < 9; ++i) material->SetText(i + 1, NString(texts[i]));
    // The row writers return false on success. The assertion stops the test here, since the row
    // taken next would mean nothing after a failure.
    ASSERT_FALSE(model.WriteMaterialRow(material));
    const int row = material->GetRow();
    EXPECT_EQ(Cells(model, row), "1.1|840|2000|0|0|0|0.5|0.6|0.9|0|1|20.5|0|0");

    // A reader hands back a new object that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<NMateData> back(model.ReadMaterialRow(8, row));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsGLS());
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(back->GetText(i).IsEqual(material->GetText(i))) << i;

    // A gas read with no transmission gets full transmission.
    NMateData* gas = Material(model, "GAS", 9);
    gas->SetText(1, NString("0"));
    model.WriteMaterialRow(gas);
    std::unique_ptr<NMateData> gasBack(model.ReadMaterialRow(9, gas->GetRow()));
    EXPECT_STREQ(gasBack->GetText(1).GetText(), "1");

    // Neither the number nor the hint leads to a row, and the reader answers with null instead of
    // an empty material.
    EXPECT_EQ(model.ReadMaterialRow(77, -9), nullptr);
}

// The cell count includes the nine common cells. A zone with 17 cells ends at cell 16, a wall with
// 34 ends at cell 33, and so its tail is the five cells 29 to 33.
TEST(NBRepRows, ObjectRowsEndWhereTheirClassEnds) {
    const struct {
        const char* code;
        int cellCount;
        const char* cell12;
        const char* tail;  // cells 29 on
    } cases[] = {
        {"ZON", 17, "", ""},
        {"BUI", 29, "", ""},
        {"VIN", 29, "", ""},
        {"WAL", 34, "-1", "V1|u|u|u|2.3"},
        {"WND", 34, "-1", "100|0|0|0|2.3"},
        {"TAI", 30, "u", "3"},
        {"BOD", 30, "u", "3"},
    };
    // A new model for each class lets number 5 be used again and keeps the rows of the classes
    // apart.
    for (const auto& c : cases) {
        NBRepData model;
        NOTypData* object = Object(model, c.code, 5);
        ASSERT_FALSE(model.WriteObjectRow(object)) << c.code;
        const int row = object->GetRow();
        EXPECT_EQ(model.GetTable().GetCellCount(row), c.cellCount) << c.code;
        EXPECT_EQ(Cell(model, row, 12), c.cell12) << c.code;
        // For the classes with 17 or 29 cells nothing stands at 29 or beyond, and the joined text
        // is empty as the table expects.
        EXPECT_EQ(Cells(model, row, 29), c.tail) << c.code;
    }
}

TEST(NBRepRows, ObjectCellsAndTheirReadingBack) {
    NBRepData model;
    NOTypData* window = Object(model, "WND", 5);
    // The numbers 6, 7 and 9 differ so that the cells tell which reference they hold: the related
    // variable in cell 11, the mirrored original in cell 13 and the first child in cell 16.
    NGrafData* related = Variable(model, 2, 6);
    NOTypData* original = Object(model, "VIN", 7);
    NOTypData* mirror = Object(model, "VIN", 8);
    mirror->MakeMirrorOf(original);
    Element(model, window, "FIC", 9);
    // Distinct texts reveal the one exchange in the row: v8 stands in cell 23, before v7 in cell
    // 24.
    for (int i = 1; i <= 9; ++i) window->SetText(i, NString("v") + NString(i));
    // The literal is split because a hex escape takes as many hex digits as follow; "\xA02" would
    // be read as one escape. The leading byte A0 is gone when the text is read back as "2".
    window->SetObjectText(3, NString("\xA0"
                                     "2"));
    window->SetObjectText(1, NString("X"));
    window->SetObjectText(9, NString("60"));
    window->SetExtraText(1, NString("e1"));
    window->SetExtraText(2, NString("e2"));
    window->SetExtraText(3, NString("e3"));
    window->SetExtraText(4, NString("e4"));
    window->SetListText(NString("4;5"));
    window->SetRelatedObject(related);
    window->SetFirstChildNumber(-1);  // the ring's head counts, not a stale number

    ASSERT_FALSE(model.WriteObjectRow(window));
    ASSERT_FALSE(model.WriteObjectRow(mirror));
    const int row = window->GetRow();
    // Counting from cell 9: X is object text 1 in cell 10, 4;5 is the list text in cell 12, e3 and
    // e4 stand in cells 27 and 28, but e1 and e2 only in 31 and 32, after object text 9 in cell
    // 29.
    EXPECT_EQ(Cells(model, row),
              "2|X|6|4;5|-1|-1;-1;|1|9|v1|v2|v3|v4|v5|v6|v8|v7|v9|001000000000|e3|e4|60|0|e1|e2|2.3");
    // The mirror names its original by number, and the original's own row need not have been
    // written.
    EXPECT_EQ(Cell(model, mirror->GetRow(), 13), "7");

    std::unique_ptr<NOTypData> back(model.ReadObjectRow(5, row));
    ASSERT_TRUE(back);
    // The reader turns number 6 back into a pointer to the variable the model already holds, not
    // into a copy.
    EXPECT_EQ(back->GetRelatedObject(), related);
    EXPECT_EQ(back->GetFirstChildNumber(), 9);
    EXPECT_STREQ(back->GetListText().GetText(), "4;5");
    // The loop stops at 8: v9 is written to cell 25, but its reading back is not checked here.
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(back->GetText(i).IsEqual(window->GetText(i))) << i;
    for (int i = 1; i <= 9; ++i)
        EXPECT_STREQ(back->GetObjectText(i).GetText(), i == 3 ? "2" : window->GetObjectText(i).GetText())
            << i;
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(back->GetExtraText(i).IsEqual(window->GetExtraText(i))) << i;
    std::unique_ptr<NOTypData> mirrorBack(model.ReadObjectRow(8, mirror->GetRow()));
    EXPECT_EQ(mirrorBack->GetMirroredNumber(), 7);
}

TEST(NBRepRows, ObjectReadingRepairsOldAndDamagedCells) {
    NBRepData model;
    NDvxFData& table = model.GetTable();
    // The row is put into the table by hand, with just cells 10 and 14 beyond the common ones, to
    // give the reader contents other than those its writer produces.
    const int wall = table.DefineRow(5, NDvxFData::kAppendRow, NString("W"), NString("OSFWAL"), 120, 130,
                                     NString("XXXXXXXxX"));
    table.SetCell(wall, 10, NString("xO"));
    // One value where the reader expects a pair: the damaged text is replaced as a whole by
    // "-1;-1;", and the 1 is not kept.
    table.SetCell(wall, 14, NString("1;"));
    const int zone = table.DefineRow(6, NDvxFData::kAppendRow, NString("Z"), NString("OLFZON"), 120, 131,
                                     NString("XXXXXXXxX"));
    table.SetCell(zone, 10, NString("xX"));
    table.SetCell(zone, 11, NString("44"));  // no such variable

    std::unique_ptr<NOTypData> w(model.ReadObjectRow(5, wall));
    ASSERT_TRUE(w);
    // The leading x of "xO" is dropped and the letter after it is kept; the zone's "xX" gives "X"
    // in the same way.
    EXPECT_STREQ(w->GetObjectText(1).GetText(), "O");
    EXPECT_STREQ(w->GetObjectText(7).GetText(), "-1;-1;");
    // The row stops at cell 14: the cells it lacks read as empty texts.
    EXPECT_STREQ(w->GetObjectText(2).GetText(), "");
    EXPECT_STREQ(w->GetText(4).GetText(), "");
    EXPECT_EQ(w->GetFirstChildNumber(), -1);
    // Cell 13 exists but is empty, since setting cell 14 filled the gap, while cell 16 with the
    // first child is missing altogether. Both give -1, not 0, so an absent reference is not taken
    // for a number.
    EXPECT_EQ(w->GetMirroredNumber(), -1);

    std::unique_ptr<NOTypData> z(model.ReadObjectRow(6, zone));
    EXPECT_STREQ(z->GetObjectText(1).GetText(), "X");
    // A number that leads to no variable is given up entirely: the pointer is null and the 44 is
    // not kept either.
    EXPECT_EQ(z->GetRelatedObject(), nullptr);
    EXPECT_EQ(z->GetRelatedNumber(), -1);
}

TEST(NBRepRows, ElementCellsAndTheirEndsReadBack) {
    NBRepData model;
    NOTypData* wall = Object(model, "WAL", 3);
    // This must come before the Element calls, which copy 130 into the elements' handles; it shows
    // up as cell 2 of the link's row.
    wall->SetOwnerHandle(130);
    NMateData* brick = Material(model, "BMT", 4);
    NGrafData* power = Variable(model, 700, 5);
    NGrafData* setPoint = Variable(model, 310, 6);
    NEnetData* node = Element(model, wall, "REA", 7);
    // An end is not bound to one family: this element has a material as its first end, the link
    // below has a variable.
    node->SetFirstEnd(brick);
    node->SetKind(NEnetData::kKindInner);
    NEnetData* link = Element(model, wall, "THM", 8);
    link->SetFirstEnd(power);
    link->SetSecondEnd(setPoint);
    link->SetRowValue14(7);
    link->SetRowValue15(9);
    for (int i = 1; i <= 9; ++i) link->SetText(i, NString("t") + NString(i));

    ASSERT_FALSE(model.WriteEnetRow(link));
    const int row = link->GetRow();
    // Counting from cell 2: cell 8 is the empty name, cell 10 the next number, 11 and 16 the
    // numbers of the two ends, and 14 and 15 the two row values. The texts start at 18, again with
    // 8 before 7.
    EXPECT_EQ(Cells(model, row, 2), "130|-1|u|-1|-1|x||x|-1|5|u|u|7|9|6|u|t1|t2|t3|t4|t5|t6|t8|t7|t9");

    std::unique_ptr<NEnetData> back(model.ReadEnetRow(8, row));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsClassCN());
    // The ends are compared as pointers, so the reader must find the model's own variables through
    // the numbers 5 and 6.
    EXPECT_EQ(back->GetFirstEnd(), power);
    EXPECT_EQ(back->GetSecondEnd(), setPoint);
    EXPECT_EQ(back->GetRowValue14(), 7);
    EXPECT_EQ(back->GetRowValue15(), 9);
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(back->GetText(i).IsEqual(link->GetText(i))) << i;
    EXPECT_STREQ(back->GetText(9).GetText(), "0");  // not read back

    model.WriteEnetRow(node);
    std::unique_ptr<NEnetData> nodeBack(model.ReadEnetRow(7, node->GetRow()));
    EXPECT_EQ(nodeBack->GetFirstEnd(), brick);
    EXPECT_STREQ(nodeBack->GetKindLetter().GetText(), "R");
}

TEST(NBRepRows, VariablesReadBackOnlyWithACodeTheLibraryKnows) {
    NBRepData model;
    NGrafData* known = Variable(model, 310, 5);
    model.UpdateDataRows(known, kUpdateEntity);
    const int row = known->GetRow();
    EXPECT_EQ(Cell(model, row, 9), known->GetCodedString().GetCodeText().GetText());
    EXPECT_EQ(Cell(model, row, 10), "-1");

    // Reading this row also changes the table: an owner number of 0 becomes -1 in the object and
    // in cell 10 as well.
    model.GetTable().SetCell(row, 10, NString("0"));
    std::unique_ptr<NGrafData> back(model.ReadVariableRow(5, row));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetOwnerNumber(), -1);
    EXPECT_EQ(Cell(model, row, 10), "-1");
    EXPECT_EQ(back->GetCodedKind(), 310);
    EXPECT_FALSE(back->GetSubSubClass().IsEqualText("d_none"));

    // The row of an unknown kind is written like the others, and it is the reader that refuses it.
    // Its 11 cells, 0 to 10, are left as they were.
    NGrafData* unknown = Variable(model, 999, 6);
    model.UpdateDataRows(unknown, kUpdateEntity);
    EXPECT_EQ(model.ReadVariableRow(6, unknown->GetRow()), nullptr);
    EXPECT_EQ(model.GetTable().GetCellCount(unknown->GetRow()), 11);  // the row stays
}

TEST(NBRepRows, VRecordsAndPolygons) {
    NBRepData model;
    auto* polygon = new NPolyData();
    polygon->SetNumber(5);
    polygon->SetValueText(NString("1;2;3"));
    model.AppendToFamilyList(polygon);
    ASSERT_FALSE(model.WritePolygonRow(polygon));
    // The XXXX in cell 9 comes from the writer, as the test sets just the value text, which
    // follows in cell 10.
    EXPECT_EQ(Cells(model, polygon->GetRow()), "XXXX|1;2;3");

    NDvxFData& table = model.GetTable();
    // Text i is read from cell 9 + i. Setting cells 10 and 12 leaves cell 11 empty between them,
    // which gives text 2 as "".
    const int row = table.DefineRow(6, NDvxFData::kAppendRow, NString("V"), NString("VVXSTD"), 120, -1,
                                    NString("XXXXXXXxX"));
    table.SetCell(row, 10, NString("a"));
    table.SetCell(row, 12, NString("c"));
    std::unique_ptr<NVxData> record(model.ReadVRow(6, row));
    ASSERT_TRUE(record);
    EXPECT_STREQ(record->GetText(1).GetText(), "a");
    EXPECT_STREQ(record->GetText(2).GetText(), "");
    EXPECT_STREQ(record->GetText(3).GetText(), "c");
    EXPECT_EQ(model.DefineEntityRow(nullptr), NEntityData::kNoRow);
}

TEST(NBRepUpdate, ElementRingIsChainedFromItsHeadWithTheRowsOfItsEnds) {
    NBRepData model;
    NOTypData* wall = Object(model, "WAL", 3);
    wall->SetOwnerHandle(130);
    NMateData* brick = Material(model, "BMT", 4);
    NGrafData* power = Variable(model, 700, 5);
    NEnetData* first = Element(model, wall, "FIC", 6);
    NEnetData* middle = Element(model, wall, "REA", 7);
    NEnetData* last = Element(model, wall, "THM", 8);
    middle->SetFirstEnd(brick);
    last->SetFirstEnd(power);

    // Passing the head of the ring with kUpdateEntity writes the rows of the whole ring and sets
    // the next numbers on the way.
    model.UpdateDataRows(wall->GetChildren(), kUpdateEntity);
    EXPECT_EQ(first->GetNextNumber(), 7);
    EXPECT_EQ(middle->GetNextNumber(), 8);
    // The chain ends with -1 although the elements form a ring; the last one does not point back
    // to number 6.
    EXPECT_EQ(last->GetNextNumber(), -1);
    EXPECT_EQ(Cell(model, first->GetRow(), 10), "7");
    EXPECT_EQ(Cell(model, last->GetRow(), 10), "-1");
    // The rows of the ends are written along with the elements that name them, so the numbers in
    // those elements have rows to lead to.
    EXPECT_GE(brick->GetRow(), 0);
    EXPECT_GE(power->GetRow(), 0);
    EXPECT_TRUE(model.IsModified());
    // The update starts at the children and does not climb to their owner.
    EXPECT_EQ(wall->GetRow(), NEntityData::kNoRow);

    // One element's row alone.
    NBRepData other;
    NOTypData* window = Object(other, "WND", 3);
    NEnetData* lone = Element(other, window, "FIC", 4);
    NEnetData* next = Element(other, window, "REA", 5);
    // With kUpdateOwnRow the ring is not followed, and the model is not marked as modified.
    other.UpdateDataRows(next, kUpdateOwnRow);
    EXPECT_GE(next->GetRow(), 0);
    EXPECT_EQ(lone->GetRow(), NEntityData::kNoRow);
    EXPECT_FALSE(other.IsModified());
}

// A row number of 0 or more means that the row was written. The unknown mode 12345 behaves like
// kUpdateEntity: the object and its related variable, without the children.
TEST(NBRepUpdate, ModesOfAnObject) {
    const struct {
        int mode;
        bool children;
        bool related;
    } cases[] = {
        {kUpdateEntity, false, true},
        {kUpdateWithChildren, true, true},
        {kUpdateRingAndChildren, true, true},
        {kUpdateOwnRow, false, false},
        {12345, false, true},
    };
    for (const auto& c : cases) {
        NBRepData model;
        NOTypData* regulator = Object(model, "TAI", 3);
        NGrafData* activity = Variable(model, 2, 4);
        regulator->SetRelatedObject(activity);
        NEnetData* element = Element(model, regulator, "FIC", 5);
        model.UpdateDataRows(regulator, c.mode);
        EXPECT_GE(regulator->GetRow(), 0) << c.mode;
        EXPECT_EQ(element->GetRow() >= 0, c.children) << c.mode;
        EXPECT_EQ(activity->GetRow() >= 0, c.related) << c.mode;
    }
    NBRepData model;
    // A null entity is ignored: no row is appended.
    model.UpdateDataRows(nullptr, kUpdateEntity);
    EXPECT_EQ(model.GetTable().GetRowCount(), 0);
}

TEST(NBRepWrite, StampsTheVersionWhereverItsRowStandsAndWritesTheSameBytesTwice) {
    NBRepData model;
    NDvxFData& table = model.GetTable();
    // The study row goes in first, so the Version row stands in row 1 and a stamp on row 0 would
    // hit the wrong row.
    table.DefineRow(2, NDvxFData::kAppendRow, NString("Study1"), NString("ITXST1"), -1, -1, NString("x"));
    AddVersionRow(model);
    // The two rows were put straight into the table, so this call comes after them and before the
    // write that has to find the Version row.
    model.LocateSpecialRows();
    NOTypData* zone = Object(model, "ZON", 3);
    model.UpdateDataRows(zone, kUpdateEntity);
    NMateData* brick = Material(model, "BMT", 4);
    model.UpdateDataRows(brick, kUpdateEntity);

    const NTempFolder folder("model_written");
    const std::string first = folder.File("model_written_once.dvx");
    const std::string second = folder.File("model_written_twice.dvx");
    ASSERT_EQ(model.WriteDataToFile(NString(first.c_str())), 0);
    // The updates above marked the model as modified; a successful write clears the mark.
    EXPECT_FALSE(model.IsModified());
    ASSERT_EQ(model.WriteDataToFile(NString(second.c_str())), 0);

    const std::string bytes = ReadBytes(first);
    EXPECT_EQ(bytes, ReadBytes(second));
    // The file keeps the order of the table: the study row stays the first line although its
    // number is 2 and that of the Version row is 1.
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "ITXST1\t2\t-1\t-1\tx\t-1\t-1\tx\tStudy1");
    EXPECT_NE(bytes.find("ITXVRS\t1\t-1\t-1\tx\t-1\t-1\tx\tVersion\t6.50g\r\n"), std::string::npos);
    EXPECT_EQ(model.GetErrorCount(), 0);

    // Without a Version row, no entity's cell takes the stamp.
    NBRepData bare;
    // The zone takes number 1 and row 0 on purpose, so a stamp that went by number or position
    // alone would overwrite its cell 9.
    NOTypData* lone = Object(bare, "ZON", 1);
    bare.UpdateDataRows(lone, kUpdateEntity);
    bare.SetVersionText();
    EXPECT_STRNE(bare.GetTable().GetCell(0, 9).GetText(), "6.50g");
}

TEST(NBRepWrite, FailuresAreReportedWithTheFileNameAndLeaveTheModelUnsaved) {
    const NTempFolder folder("model_too_many_rows");
    const std::string refused = folder.File("model_too_many_rows.dvx");
    const struct {
        std::string path;
        int rows;
    } cases[] = {
        {"/no/such/directory/model.dvx", 1},
        {refused, NTableFile::kMaxLines},
    };
    for (const auto& c : cases) {
        NBRepData model;
        AddVersionRow(model);
        // Setting a cell in the last row makes the table grow to c.rows rows. With kMaxLines rows
        // it is already refused; with 1 the call just changes the key of the existing row.
        model.GetTable().SetCell(c.rows - 1, 0, NString("ITXOUT"));
        // The table was filled directly, so the mark is set by hand to show that a failed write
        // does not clear it.
        model.SetModified(true);
        const NString path(c.path.c_str());
        EXPECT_NE(model.WriteDataToFile(path), 0) << c.path;
        EXPECT_TRUE(model.IsModified()) << c.path;
        ASSERT_EQ(model.GetErrors().GetCount(), 1) << c.path;
        EXPECT_NE(model.GetErrors().GetAt(0)->line.FindString(path), -1) << c.path;
    }
    // The row limit is checked before anything reaches the file, so no partial file is left.
    EXPECT_TRUE(ReadBytes(refused).empty());
}

// The layers are the REA elements, and the FIC elements at both ends are passed over. Side 1
// therefore meets elements[1] with the painting, side 2 meets elements[3] with the brick.
TEST(NBRepPaintings, OuterLayersOfAWall) {
    NBRepData model;
    NOTypData* wall = Object(model, "WAL", 3);
    wall->SetName(NString("South wall"));
    NMateData* painting = Material(model, "PAN", 4);
    painting->SetText(2, NString("0.3"));
    painting->SetText(7, NString("0.8"));
    painting->SetText(9, NString("20.5"));
    NMateData* brick = Material(model, "BMT", 5);
    const char* const codes[] = {"FIC", "REA", "REA", "REA", "FIC"};
    NEnetData* elements[5];
    for (int i = 0; i < 5; ++i) elements[i] = Element(model, wall, codes[i], 6 + i);
    elements[1]->SetFirstEnd(painting);
    elements[3]->SetFirstEnd(brick);

    NString a, b, c, message;
    // The start value of -1 is neither of the two results, so a 0 or 16461 afterwards was set by
    // the call.
    int code = -1;
    model.CheckLayerPaintings(wall, 1, a, b, c, code, message);
    // Code 0 means that the layer has a painting; its texts 2, 7 and 9 are then handed out in a, b
    // and c.
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(a.GetText(), "0.3");
    EXPECT_STREQ(b.GetText(), "0.8");
    EXPECT_STREQ(c.GetText(), "20.5");

    model.CheckLayerPaintings(wall, 2, a, b, c, code, message);
    EXPECT_EQ(code, 16461);
    EXPECT_STREQ(message.GetText(),
                 "The first and the last layers have to be associated with a painting, this is "
                 "not the case for South wall");

    // A wall without elements has no outer layer and gives the same code as one whose layer lacks
    // a painting.
    NOTypData* bare = Object(model, "WAL", 11);
    code = -1;
    model.CheckLayerPaintings(bare, 1, a, b, c, code, message);
    EXPECT_EQ(code, 16461);
    code = -1;
    // Without a wall the call returns early and leaves the code as the caller set it.
    model.CheckLayerPaintings(nullptr, 1, a, b, c, code, message);
    EXPECT_EQ(code, -1);
}
