// Writing Dorvex's building data file: the version stamp, the removal of
// orphan rows and the table itself, the refresh of an entity's rows, and the
// painting look-up of a wall's outer layers.
#include "model/NBRepData.h"

#include <vector>

#include "base/NVLibData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

constexpr int kErrorNoPainting = 16461;

bool IsModeller() {
    return NVLibData::GetEdition() == NVLibEdition::Modeller;
}

// The three limits are found by WriteFile before it opens the file, so in those cases a file
// already on disk is left as it was. Other failures, an empty name included, get the general text.
NString WriteErrorText(int result, const NString& fileName) {
    const bool unreadable = result == NTableFile::kTooManyLines || result == NTableFile::kTooManyCells ||
                            result == NTableFile::kLineTooLong;
    return NString(unreadable ? "Building file not written, it could not be read back : "
                              : "Error in writing the building file ") +
           fileName;
}

}  // namespace

// Stamp and clean-up come first, since WriteFile puts out the table just as it stands. Both stay
// in the table even when the writing fails. Returns 0 on success, otherwise the code from
// WriteFile.
int NBRepData::WriteDataToFile(const NString& fileName) {
    SetVersionText();
    // Rows behind a removed one move up, so the rows kept by entities may be out of date
    // afterwards. They serve as hints, and the search compares the number itself.
    m_table.RemoveOrphanRows(0);
    const int result = m_table.WriteFile(fileName);
    if (result != 0) {
        // The model keeps its changes: it was not saved.
        AddError(result, WriteErrorText(result, fileName));
        return result;
    }
    m_modified = 0;
    return 0;
}

void NBRepData::SetVersionText() {
    // The stamp goes only into a row that carries the Version key: the kept row
    // number of a table without one would name an entity's row.
    if (!HasSpecialRow(kDvxVersionRow)) LocateSpecialRows();
    // If the second look finds no Version row either, the table goes out without a stamp.
    if (HasSpecialRow(kDvxVersionRow))
        m_table.SetCell(GetSpecialRowIndex(kDvxVersionRow), kDvxVersionCell, NString(kDvxVersionText));
}

void NBRepData::UpdateDataRows(NEntityData* entity, int mode) {
    if (!entity) return;
    // A mode that is none of the three named ones is treated as kUpdateEntity.
    if (mode != kUpdateWithChildren && mode != kUpdateOwnRow && mode != kUpdateRingAndChildren)
        mode = kUpdateEntity;

    if (NOTypData* object = entity->IsOtyp() ? dynamic_cast<NOTypData*>(entity) : nullptr) {
        // The ring is written before its owner, so the children have their rows by the time the
        // object's row names the first of them.
        if ((mode == kUpdateWithChildren || mode == kUpdateRingAndChildren) && object->GetChildren())
            WriteElementRing(object->GetChildren());
        WriteObjectRow(object);
        if (mode != kUpdateOwnRow) {
            NEntityData* related = object->GetRelatedObject();
            // The nested call ends at the variable, whose branch writes one row and follows no
            // further links.
            if (related && related->IsGraf()) UpdateDataRows(related, kUpdateEntity);
        }
        return;
    }
    if (NEnetData* element = entity->IsEnet() ? dynamic_cast<NEnetData*>(entity) : nullptr) {
        // In the other modes the element given is taken as the head: the chain in the table starts
        // with it, and the member in front of it in the ring becomes the last.
        if (mode == kUpdateOwnRow)
            WriteEnetRow(element);
        else
            WriteElementRing(element);
        return;
    }
    if (NGrafData* variable = entity->IsGraf() ? dynamic_cast<NGrafData*>(entity) : nullptr) {
        const int row = DefineEntityRow(variable);
        if (row >= 0) {
            m_table.SetCell(row, 9, variable->GetCodedString().GetCodeText());
            m_table.SetCellInt(row, 10, variable->GetOwnerNumber());
        }
        m_modified = 1;
        return;
    }
    if (NMateData* material = entity->IsMate() ? dynamic_cast<NMateData*>(entity) : nullptr) {
        WriteMaterialRow(material);
        m_modified = 1;
        return;
    }
    if (NPolyData* polygon = entity->IsPoly() ? dynamic_cast<NPolyData*>(entity) : nullptr) {
        WritePolygonRow(polygon);
        m_modified = 1;
    }
}

// The head must not be null, as its successor is fetched before any test. The walk stops at a null
// link or on returning to the head, so open chains and closed rings both work. Members that are
// not NEnetData are left out and the numbering links across them.
void NBRepData::WriteElementRing(NEntityData* head) {
    std::vector<NEnetData*> ring;
    NEntityData* member = head;
    do {
        NEnetData* enet = dynamic_cast<NEnetData*>(member);
        if (enet) ring.push_back(enet);
        member = member->GetNext();
    } while (member && member != head);

    // Going backwards, the number of the following element is already known. For elements 5, 6 and
    // 7, element 7 gets -1, 6 gets 7 and 5 gets 6.
    int next = -1;
    for (auto it = ring.rbegin(); it != ring.rend(); ++it) {
        NEnetData* e = *it;
        // Must come before WriteEnetRow, which copies this number into cell 10.
        e->SetNextNumber(next);
        if (e->IsClassCN()) {
            WriteEndRow(e->GetSecondEnd());
            WriteEndRow(e->GetFirstEnd());
        } else if (e->IsClassND()) {
            WriteEndRow(e->GetFirstEnd());
        }
        WriteEnetRow(e);
        next = e->GetNumber();
    }
}

// A null end is ignored. Variables and materials write their own row and never lead back to
// elements, so the calls between this method and UpdateDataRows come to an end.
void NBRepData::WriteEndRow(NEntityData* end) {
    // Ends are variables and materials; anything else has rows of its own to keep.
    if (end && (end->IsGraf() || end->IsMate())) UpdateDataRows(end, kUpdateEntity);
}

void NBRepData::CheckLayerPaintings(NOTypData* object, int side, NString& firstText, NString& secondText,
                                    NString& thirdText, int& code, NString& message) {
    // With no object the outputs stay untouched, `code` included, so the caller has to give them
    // values beforehand.
    if (!object) return;
    const NEntityArray children(object->GetChildren());
    // The outermost entries are passed over. With 7 children, side 1 looks at index 1 and another
    // side at index 5.
    const NEntityData* element = children.GetAt(side == 1 ? 1 : children.GetSize() - 2);
    const NMateData* painting = element ? dynamic_cast<const NMateData*>(element->GetFirstEnd()) : nullptr;
    if (painting && painting->IsPAN()) {
        code = 0;
        firstText = painting->GetText(2);
        secondText = painting->GetText(7);
        thirdText = painting->GetText(9);
        return;
    }
    // The three texts keep what the caller had in them; `code` tells the two outcomes apart.
    code = kErrorNoPainting;
    // The French text is broken after \xE9 because a hex escape takes in every hex digit that
    // follows: joined up, the "e" of "es" would become part of the escape.
    message =
        NString(IsModeller() ? "La premi\xE8re et la derni\xE8re couche doivent \xEAtre associ\xE9"
                               "es \xE0 un "
                               "rev\xEAtement, ce n'est pas la cas de "
                             : "The first and the last layers have to be associated with a painting, this "
                               "is not the case for ") +
        object->GetName();
}
