// NBRepData row readers and writers: one entity of a family turned into its
// row of the data table and back.
#include "model/NBRepData.h"

#include <memory>

#include "base/NVLibData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

// Written into the constant cells of a material row, and compared with text 1 of a GAS material
// when such a row is read.
const NString kZero("0");
const NString kUnused(kDvxUnusedCell);
const NString kPolygonFlags("XXXX");

// Material cells 9 to 22: the value text each holds, 0 for the cells written "0".
constexpr int kMaterialCells[] = {3, 4, 5, 0, 6, 0, 1, 2, 7, 0, 8, 9, 0, 0};

// Phase-change cells of a material row and the field each holds; the modeller's
// edition writes them (and cell 22, the ninth field) for a phase-change material.
struct NPcmCell {
    int column;
    int field;
};
// ReadMaterialRow and WriteMaterialRow both walk this table, so a pair changed here changes both
// directions at once. The fields do not follow the columns: column 27 holds field 6, column 30
// holds field 4.
constexpr NPcmCell kPcmCells[] = {{24, 1}, {25, 2}, {26, 3}, {27, 6}, {28, 7}, {29, 8}, {30, 4}, {31, 5}};
constexpr int kPcmNinthCell = 22;

// Reader and writer ask the same question, so they agree on the row's layout. When the answer is
// no, neither touches cells 24 to 31, and whatever the row holds there stays.
bool HasPcmCells(const NMateData* material) {
    return material->IsPCM() && NVLibData::GetEdition() == NVLibEdition::Modeller;
}

// Object cells 17 to 25: the property index of the value text each holds.
constexpr int kObjectValueCells[] = {3, 4, 5, 0, 1, 2, 7, 6, 8};

// The integer of a cell; `missing` when the cell is absent or holds no integer.
int CellNumber(const NDvxFData& table, int row, int column, int missing) {
    // The flag tells a real 0 from a text that is no integer: "0" gives 0, "abc" gives `missing`.
    // A plain GetInt() would give 0 for both.
    bool ok = false;
    const int value = table.GetCell(row, column).GetInt(&ok);
    return ok ? value : missing;
}

// Objects whose rows carry cells 17 to 28.
bool HasValueCells(const NOTypData& object) {
    // Both WriteObjectRow and ReadObjectRow branch on this test; a class added here is therefore
    // written and read with the same cells.
    return object.IsClassVL() || object.IsClassSF() || object.IsClassSRorCR() || object.HasTypeCode("BUI");
}

}  // namespace

// Finds or makes the entity's row and fills its common cells. The row the entity already keeps
// serves as a hint: DefineRow looks for the number around it, then in the whole table, and appends
// a row if the number is not there. A negative result means that no row could be had.
int NBRepData::DefineEntityRow(NEntityData* entity) {
    if (!entity) return NEntityData::kNoRow;
    const int row =
        m_table.DefineRow(entity->GetNumber(), entity->GetRow(), entity->GetName(), entity->GetKey(),
                          entity->GetHandle(), entity->GetOwnerHandle(), entity->GetFlagText());
    // Kept so that the next search starts at the right place. A failed DefineRow is stored too, as
    // -1.
    entity->SetRow(row);
    return row;
}

// As with the other row writers, true means that no row could be had and false that the cells were
// set.
bool NBRepData::WriteMaterialRow(NMateData* material) {
    const int row = DefineEntityRow(material);
    if (row < 0) return true;
    // For example, i = 0 puts text 3 in cell 9, i = 3 puts "0" in cell 12 and i = 6 puts text 1 in
    // cell 15.
    for (int i = 0; i < static_cast<int>(sizeof kMaterialCells / sizeof kMaterialCells[0]); ++i) {
        const int text = kMaterialCells[i];
        m_table.SetCell(row, kDvxFirstFamilyCell + i, text ? material->GetText(text) : kZero);
    }
    // This has to follow the loop above, whose last step puts "0" in cell 22; the ninth
    // phase-change field then replaces it.
    if (HasPcmCells(material)) {
        m_table.SetCell(row, kPcmNinthCell, material->GetPcmText(9));
        for (const NPcmCell& cell : kPcmCells) m_table.SetCell(row, cell.column, material->GetPcmText(cell.field));
    }
    return false;
}

bool NBRepData::WriteEnetRow(NEnetData* element) {
    const int row = DefineEntityRow(element);
    if (row < 0) return true;
    // The last cell first: a new row then takes its width at once instead of
    // growing cell by cell.
    m_table.SetCell(row, 26, element->GetText(9));
    m_table.SetCell(row, 9, element->GetKindLetter());
    // The number is taken as the element keeps it. WriteElementRing sets it just before calling;
    // with kUpdateOwnRow it is whatever was set earlier.
    m_table.SetCellInt(row, 10, element->GetNextNumber());
    m_table.SetCellInt(row, 11, element->GetFirstEndNumber());
    // Cells 12, 13 and 17 carry no value of the element, and ReadEnetRow passes over them. The
    // marker holds their places so that the later columns keep their numbers.
    m_table.SetCell(row, 12, kUnused);
    m_table.SetCell(row, 13, kUnused);
    m_table.SetCellInt(row, 14, element->GetRowValue14());
    m_table.SetCellInt(row, 15, element->GetRowValue15());
    m_table.SetCellInt(row, 16, element->GetSecondEndNumber());
    m_table.SetCell(row, 17, kUnused);
    // Texts 1 to 6 go to cells 18 to 23. The next two are crossed, text 8 in cell 24 and text 7 in
    // cell 25, and ReadEnetRow crosses them back.
    for (int i = 1; i <= 6; ++i) m_table.SetCell(row, 17 + i, element->GetText(i));
    m_table.SetCell(row, 24, element->GetText(8));
    m_table.SetCell(row, 25, element->GetText(7));
    return false;
}

bool NBRepData::WriteObjectRow(NOTypData* object) {
    const int row = DefineEntityRow(object);
    if (row < 0) return true;
    // Both links are stored as entity numbers, with -1 for none, because a pointer would mean
    // nothing in the table.
    const NEntityData* related = object->GetRelatedObject();
    const NOTypData* mirrored = object->GetMirrored();
    // The ring's head is the first child; the number the object keeps can be
    // stale after an element went in front of an empty ring.
    const NEntityData* firstChild = object->GetChildren();
    m_table.SetCell(row, 9, object->GetMultiplicityText());
    m_table.SetCell(row, 10, object->GetObjectText(1));
    m_table.SetCellInt(row, 11, related ? related->GetNumber() : -1);
    m_table.SetCellInt(row, 13, mirrored ? mirrored->GetNumber() : -1);
    m_table.SetCell(row, 14, object->GetObjectText(7));
    m_table.SetCell(row, 15, object->GetObjectText(5));
    m_table.SetCellInt(row, 16, firstChild ? firstChild->GetNumber() : object->GetFirstChildNumber());
    // Objects of other classes end at cell 16, which counts as success. Cell 12 is not set for
    // them.
    if (!HasValueCells(*object)) return false;

    // The class decides what cells 12 and 29 to 33 mean, so ReadObjectRow has to test the class in
    // the same way before it takes them. An SF object that is neither WAL nor WND gets cell 12
    // alone from this block.
    if (object->IsClassSF()) {
        if (object->IsWAL()) {
            m_table.SetCell(row, 29, object->GetObjectText(2));
            m_table.SetCell(row, 30, kUnused);
            m_table.SetCell(row, 31, kUnused);
            m_table.SetCell(row, 32, kUnused);
            m_table.SetCell(row, 33, object->GetObjectText(8));
        } else if (object->IsWND()) {
            m_table.SetCell(row, 29, object->GetObjectText(9));
            m_table.SetCell(row, 30, object->GetObjectText(4));
            m_table.SetCell(row, 31, object->GetExtraText(1));
            m_table.SetCell(row, 32, object->GetExtraText(2));
            m_table.SetCell(row, 33, object->GetObjectText(8));
        }
        m_table.SetCell(row, 12, object->GetListText());
    } else if (object->IsClassSRorCR()) {
        // The same column holds a text for WAL and WND objects, but an integer here.
        m_table.SetCellInt(row, 29, object->GetKindNumber());
        m_table.SetCell(row, 12, kUnused);
    }
    m_table.SetCell(row, 28, object->GetExtraText(4));
    m_table.SetCell(row, 27, object->GetExtraText(3));
    m_table.SetCell(row, 26, object->GetObjectText(6));
    // The table gives property indexes, not text numbers: cell 17 comes from property 3, cell 20
    // from property 0 and cell 23 from property 7.
    for (int i = 0; i < 9; ++i) m_table.SetCell(row, 17 + i, object->GetPropertyText(kObjectValueCells[i]));
    return false;
}

bool NBRepData::WritePolygonRow(NPolyData* polygon) {
    const int row = DefineEntityRow(polygon);
    if (row < 0) return true;
    m_table.SetCell(row, 9, kPolygonFlags);
    m_table.SetCell(row, 10, polygon->GetValueText());
    return false;
}

// The caller owns the material returned. Null means that no row carries the number; the unique_ptr
// then frees the half-made material.
NMateData* NBRepData::ReadMaterialRow(int number, int row) {
    auto material = std::make_unique<NMateData>(NString(), number);
    // The `row` passed in is a hint. ReadEntityFromRow searches from it and stores the row it
    // really found, which is why `row` is taken again before the family cells are read.
    material->SetRow(row);
    if (m_table.ReadEntityFromRow(number, material.get()) < 0) return nullptr;
    row = material->GetRow();
    material->SetSubSubClass(material->GetTypeCode());
    for (int i = 0; i < static_cast<int>(sizeof kMaterialCells / sizeof kMaterialCells[0]); ++i) {
        const int text = kMaterialCells[i];
        // Constant cells (0) are not read back. Texts 1, 2 and 7 are left out because they go
        // through setters of their own below.
        if (text && text != 1 && text != 2 && text != 7)
            material->SetText(text, m_table.GetCell(row, kDvxFirstFamilyCell + i));
    }
    // Cells 15, 16 and 17 are entries 6, 7 and 8 of kMaterialCells, counted from cell 9. If that
    // table is reordered, these three columns must follow.
    material->SetText1Checked(m_table.GetCell(row, 15));
    material->SetText2Checked(m_table.GetCell(row, 16), false);
    material->SetText7Converted(m_table.GetCell(row, 17), false);
    // This comes after the checked setter, so it looks at the text that was really stored. A GAS
    // material never leaves here with text 1 equal to "0".
    if (material->IsGAS() && material->GetText(1).IsEqual(kZero)) material->SetText(1, NString("1"));
    if (HasPcmCells(material.get())) {
        // A row may be too short to hold these cells. An absent cell leaves the field as the
        // constructor made it, instead of overwriting it.
        if (m_table.HasCell(row, kPcmNinthCell)) material->SetPcmText(9, m_table.GetCell(row, kPcmNinthCell));
        for (const NPcmCell& cell : kPcmCells)
            if (m_table.HasCell(row, cell.column))
                material->SetPcmText(cell.field, m_table.GetCell(row, cell.column));
    }
    return material.release();
}

NGrafData* NBRepData::ReadVariableRow(int number, int row) {
    auto variable = std::make_unique<NGrafData>();
    variable->SetRow(row);
    if (m_table.ReadEntityFromRow(number, variable.get()) < 0) return nullptr;
    row = variable->GetRow();
    variable->SetCodeText(m_table.GetCell(row, 9));
    // Text that is no integer also reads as 0 here, so it ends up as -1 too. The table is
    // corrected on the spot, and this stays even if the variable is refused further down.
    int owner = m_table.GetCell(row, 10).GetInt();
    if (owner == 0) {
        owner = -1;
        m_table.SetCellInt(row, 10, owner);
    }
    variable->SetOwnerNumber(owner);

    const NVLibData* library = GetVLibData();
    const int code = variable->GetCodedKind();
    // A variable whose kind the library does not list, or that is read without a library, is
    // dropped.
    if (!library || library->GetVariableIndex(code) == -1) return nullptr;
    variable->SetSubSubClassText(library->GetVariableName(code));
    return variable.release();
}

NEnetData* NBRepData::ReadEnetRow(int number, int row) {
    auto element = std::make_unique<NEnetData>(NString());
    element->SetRow(row);
    if (m_table.ReadEntityFromRow(number, element.get()) < 0) return nullptr;
    row = element->GetRow();
    element->SetKindFromText(m_table.GetCell(row, 9));
    // The chain as read, and the number the row keeps until the ring is written again.
    const int next = CellNumber(m_table, row, 10, -1);
    element->SetLinkNumber(next);
    element->SetNextNumber(next);
    const int first = CellNumber(m_table, row, 11, -1);
    element->SetFirstEndNumber(first);
    element->SetRowValue14(CellNumber(m_table, row, 14, -1));
    element->SetRowValue15(CellNumber(m_table, row, 15, -1));
    // An ND element has a material as its first end and no second end; the others join two
    // variables. The ends are looked up by number, so materials and variables must already be in
    // their lists when elements are read.
    if (element->IsClassND()) {
        element->SetFirstEndPointer(GetEntityByNumber(kListMaterials, first).GetEntity());
    } else {
        const int second = CellNumber(m_table, row, 16, -1);
        element->SetSecondEndNumber(second);
        element->SetFirstEndPointer(GetEntityByNumber(kListVariables, first).GetEntity());
        element->SetSecondEndPointer(GetEntityByNumber(kListVariables, second).GetEntity());
    }
    for (int i = 1; i <= 6; ++i) element->SetText(i, m_table.GetCell(row, 17 + i));
    element->SetText(8, m_table.GetCell(row, 24));
    element->SetText(7, m_table.GetCell(row, 25));
    element->SetSubSubClass(element->GetTypeCode());
    return element.release();
}

NOTypData* NBRepData::ReadObjectRow(int number, int row) {
    auto object = std::make_unique<NOTypData>(this, NString(), 0);
    object->SetRow(row);
    if (m_table.ReadEntityFromRow(number, object.get()) < 0) return nullptr;
    row = object->GetRow();
    // A row whose key names no object type (no class, an unknown type) makes no object.
    if (object->SetSubSubClass(object->GetTypeCode())) return nullptr;

    object->SetObjectText(3, m_table.GetCell(row, 9));
    NString state = m_table.GetCell(row, 10);
    // The two-character states "xO" and "xX" are cut to a single character; other texts are kept
    // whole.
    if (state.IsEqualText("xO") || state.IsEqualText("xX")) state = state.SubString(1, 1);
    object->SetObjectText(1, state);
    const int related = CellNumber(m_table, row, 11, -1);
    // Numbers below 1, including the -1 written for no relation, give null without a look-up. The
    // variables must have been read before the objects.
    object->SetRelatedObject(related >= 1 ? GetEntityByNumber(kListVariables, related).GetEntity() : nullptr);
    if (object->IsClassSF()) object->SetListText(m_table.GetCell(row, 12));
    // Unlike the related object, the mirrored one is kept as a number and not looked up here.
    object->SetMirroredNumber(CellNumber(m_table, row, 13, -1));
    object->SetHandleIndexText(m_table.GetCell(row, 14));
    object->SetObjectText(5, m_table.GetCell(row, 15));
    object->SetFirstChildNumber(CellNumber(m_table, row, 16, -1));

    if (HasValueCells(*object)) {
        // Text numbers differ from the writer's property indexes: cell 17, written from property
        // 3, is read as text 1, and cell 20, written from property 0, as text 4. Cells 23 and 24
        // are crossed, giving texts 8 and 7.
        for (int i = 1; i <= 6; ++i) object->SetText(i, m_table.GetCell(row, 16 + i));
        object->SetText(8, m_table.GetCell(row, 23));
        object->SetText(7, m_table.GetCell(row, 24));
        object->SetObjectText(6, m_table.GetCell(row, 26));
        object->SetExtraText(3, m_table.GetCell(row, 27));
        object->SetExtraText(4, m_table.GetCell(row, 28));
    }
    if (object->IsClassSRorCR()) {
        object->SetKindNumber(m_table.GetCell(row, 29).GetInt());
    } else if (object->IsClassSF()) {
        if (object->IsWAL()) {
            object->SetObjectText(2, m_table.GetCell(row, 29));
        } else if (object->IsWND()) {
            object->SetObjectText(9, m_table.GetCell(row, 29));
            object->SetObjectText(4, m_table.GetCell(row, 30));
            object->SetExtraText(1, m_table.GetCell(row, 31));
            object->SetExtraText(2, m_table.GetCell(row, 32));
        }
        if (object->IsWAL() || object->IsWND()) object->SetObjectText(8, m_table.GetCell(row, 33));
    }
    ClearFlag2ForOutside(object.get());
    return object.release();
}

// Same steps as the other readers: hint, search, real row, then the cells. The type code is not
// checked, so a row that is found gives a record, which the caller owns.
NVxData* NBRepData::ReadVRow(int number, int row) {
    auto record = std::make_unique<NVxData>();
    record->SetRow(row);
    if (m_table.ReadEntityFromRow(number, record.get()) < 0) return nullptr;
    row = record->GetRow();
    record->SetSubSubClass(record->GetTypeCode());
    record->SetTexts(m_table.GetCell(row, 10), m_table.GetCell(row, 11), m_table.GetCell(row, 12));
    return record.release();
}
