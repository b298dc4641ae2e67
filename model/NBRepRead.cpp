// Reading Dorvex's building data file into a model: the rows stay in the
// table and every entity row becomes an entity of its family ring; files of
// older versions are upgraded on the way in.
#include "model/NBRepData.h"
#include "model/NEntityCast.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/NCodedString.h"
#include "base/NConstants.h"
#include "base/NVLibData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NKeywords.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"
#include "model/NRing.h"

namespace {

constexpr int kErrorReading = 16051;
constexpr int kErrorProfiles = 16052;
constexpr int kErrorGeneric = 9999;

// Files up to 6.4x (version 604) are old files: they are upgraded and their
// option texts reset.
constexpr int kLastOldVersion = kDvxUpgradeVersion;

// Numbers from here on cannot be held by the model (16-bit rows and numbers).
constexpr int kFirstRefusedNumber = NDvxFData::kMaxNumber + 1;

const NString kExteriorVolume("VEX");

// Cells of an object row the reader looks at itself.
constexpr int kObjectCellMirrored = 13;
constexpr int kObjectCellLast = 33;

void RemoveUnlinkedMarked(NBRepData& model, int list) {
    bool marked = false;
    WalkRing(model.GetRing(list), [&marked](NEntityData* entity) { marked = marked || entity->IsMarked(); });
    if (!marked) return;
    // An entity still linked from an element end, an object or a mirror stays:
    // removing it would leave that link pointing at freed memory.
    std::unordered_set<const NEntityData*> linked;
    for (NOTypData* object : RingMembers<NOTypData>(model.GetRing(kListObjects))) {
        linked.insert(object->GetRelatedObject());
        linked.insert(object->GetVariable());
        if (!object->IsMarked()) {
            linked.insert(object->GetMirror());
            // A marked interior volume takes its mirror along, so that pair may go.
            NOTypData* mirrored = object->GetMirrored();
            if (mirrored && !(mirrored->IsVIN() && mirrored->GetMirror() == object)) linked.insert(mirrored);
        }
        NEntityArray ring(object->GetChildren());
        for (int i = 0; i < ring.GetSize(); ++i) {
            linked.insert(ring.GetAt(i)->GetFirstEnd());
            linked.insert(ring.GetAt(i)->GetSecondEnd());
        }
    }
    for (int i = 0; i < kDefaultRefCount; ++i) linked.insert(model.GetDefaultRef(i).GetEntity());
    linked.erase(nullptr);
    NEntityArray ring(model.GetRing(list));
    for (int i = 0; i < ring.GetSize(); ++i)
        if (ring.GetAt(i)->IsMarked() && linked.count(ring.GetAt(i))) ring.GetAt(i)->SetMarked(false);
    model.RemoveMarkedOfList(list);
}

// The object flags of this version, on the entity; true when they changed. rehandled
// tells whether the handle changed too.
bool ApplyVersionFlags(NOTypData* object, int version, int defaultHandle, bool& rehandled) {
    bool changed = false;
    rehandled = false;
    if (version < kDvxCurrentVersion && object->IsVEX()) {
        object->SetFlag8(false);
        changed = true;
    }
    if (version <= kDvxCurrentVersion) {
        if (object->IsZON() || object->IsClassVL()) {
            object->SetFlag5(true);
            object->SetFlag4(true);
            changed = true;
        }
        if (object->IsVIN() && !object->HasMirror() && object->GetHandle() > defaultHandle) {
            object->SetHandle(defaultHandle);
            object->SetFlag4(false);
            rehandled = true;
            changed = true;
        }
    }
    return changed;
}

NString ReadErrorText() {
    return NString(NVLibData::GetEdition() == NVLibEdition::Modeller
                       ? "Erreur en lecture du fichier B\xE2timent"
                       : "Error in reading the building file");
}

NString ProfilesErrorText() {
    return NString(
        NVLibData::GetEdition() == NVLibEdition::Modeller
            ? "Probl\xE8me de conversion de profils : 2 profils diff\xE9rents en Latent et Sensible"
            : "Profiles conversion problem : 2 different profiles for latent and sensible power");
}

bool IsModellerEdition() {
    return NVLibData::GetEdition() == NVLibEdition::Modeller;
}

NString LineAndKey(int row, const NString& key, bool french) {
    return NString(french ? "ligne " : "line ") + NString(row + 1) + (french ? " (cl\xE9 " : " (key ") + key +
           ")";
}

// Two rows of one number: the row search would hand one row's key to the
// other's entity, which would then land in a ring of another family.
NString NumberTwiceText(int number, int firstRow, const NString& firstKey, int row, const NString& key,
                        const NString& fileName) {
    const bool french = IsModellerEdition();
    return NString(french ? "Le num\xE9ro " : "Number ") + NString(number) +
           (french ? " est utilis\xE9 deux fois dans le fichier B\xE2timent "
                   : " is used twice in the building file ") +
           fileName + (french ? " : " : ": ") + LineAndKey(firstRow, firstKey, french) +
           (french ? " et " : " and ") + LineAndKey(row, key, french);
}

NString UnknownObjectText(int row, const NString& key, const NString& fileName) {
    const bool french = IsModellerEdition();
    return NString(french ? "Le fichier B\xE2timent " : "The building file ") + fileName + ", " +
           LineAndKey(row, key, french) +
           (french ? " : aucun type d'objet connu, la ligne ne peut pas \xEAtre lue"
                   : ": no known object type, the row cannot be read");
}

char KeyLetter(const NString& key) {
    return key.IsEmpty() ? '\0' : key.GetText()[0];
}

bool IsEntityLetter(char letter) {
    switch (letter) {
        case 'M':
        case 'O':
        case 'E':
        case 'G':
        case 'P':
        case 'V':
            return true;
        default:
            return false;
    }
}

// Class (1-2) and type (3-5) parts of a row key, compared without building texts.
bool KeyHasPart(const NString& key, int start, const char* part) {
    const int n = static_cast<int>(std::char_traits<char>::length(part));
    return key.GetLength() >= start + n &&
           std::char_traits<char>::compare(key.GetText() + start, part, n) == 0;
}
bool KeyHasClass(const NString& key, const char* code) {
    return KeyHasPart(key, 1, code);
}
bool KeyHasType(const NString& key, const char* code) {
    return KeyHasPart(key, 3, code);
}

NEnetData* FirstChild(const NOTypData* object) {
    return AsEnet(object->GetChildren());
}

NString FormatReal(const char* format, double value) {
    NString text;
    text.FormatWithDouble(format, &value);
    return text;
}

// The power a connection of an old heat source carries: the one value of its
// first end's descriptor.
double ConnectionPower(const NEnetData* connection) {
    const NGrafData* variable = AsGraf(connection->GetFirstEnd());
    if (!variable) return 0.0;
    NCodedString descriptor(variable->GetCodedString());
    return descriptor.GetDescription().GetReal();
}

NString EndDescriptorText(const NEnetData* connection) {
    const NGrafData* variable = AsGraf(connection->GetSecondEnd());
    return variable ? variable->GetCodedString().GetCodeText() : NString();
}

void Mark(NEntityData* entity) {
    entity->SetFlag(1, true);
    entity->SetMarked(true);
}

// Positions 1 and count - 2 of a child ring: the elements that face the outside
// and the inside of a wall or a window; null where the ring is too short.
void OuterElements(const NEntityArray& ring, NEnetData*& first, NEnetData*& last) {
    const int count = ring.GetSize();
    first = count > 1 ? AsEnet(ring.GetAt(1)) : nullptr;
    last = count >= 2 ? AsEnet(ring.GetAt(count - 2)) : nullptr;
}

// Surface exchange coefficients a painting receives on an old wall or window, by
// the slope of the surface: the outer side (position 1) and the inner side.
struct ExchangeCoefficients {
    const char* outer;
    const char* inner;
};
ExchangeCoefficients CoefficientsOfSlope(const NOTypData* surface) {
    if (surface->IsVerticalSurface()) return {"4.09", "11.7"};
    if (surface->IsDownwardSurface()) return {"1.0", "11.7"};
    return {"6.1", "15"};
}

// What the passes over the rows ask of a row's key and number, gathered once:
// each pass would otherwise reach into every row's cells again, a cache miss
// per row on a large building.
struct NRowKey {
    int number = 0;
    char letter = '\0';
    bool surface = false;  // class SF
    bool layer = false;    // class VL
    bool wall = false;     // type WAL
    bool window = false;   // type WND
};

// One read of a data file into a model, step by step.
class NDvxReader {
public:
    NDvxReader(NBRepData& model, const NString& fileName)
        : m_model(model), m_table(model.GetTable()), m_fileName(fileName) {}

    int Run();
    // The text of the fault that ended the read; empty for the plain refusals.
    const NString& GetFailureText() const { return m_failure; }

private:
    int Refuse();
    // Ends the read on the recorded fault: nothing of a building that lost rows is kept.
    int Fail();
    bool CheckNumbers();
    bool MakeNumbersPlain();
    void FixStudyOptions(int version);
    void FixDaysSettings();
    // The keys and numbers of the rows as the read passes see them: those
    // passes change no key and, once the numbers are plain, no number, and
    // they run before any row is removed.
    void GatherRowKeys();
    void FixSurfaceCells();
    void BuildNumberIndex();
    int RowOfNumber(int number) const;
    bool IsFirstRowOfItsNumber(int row) const;
    // A row added after the gathering is read from the table.
    NRowKey KeyOf(int row) const;
    int RowNumber(int row) const { return KeyOf(row).number; }

    bool ReadMaterialsAndVariables();
    void ReadVRows();
    void ReadPolygons();
    void ReadObjects();
    void ReadObject(int row);
    void ReadChildren(NOTypData* object);
    void Append(NEntityData* entity);
    void LinkMirrors();

    bool Upgrade();
    void UpgradeActivities();
    bool UpgradeRegulatorsAndSources();
    void UpgradeHeatSource(NOTypData* object);
    void UpgradePaintings();
    void UpgradeWindowGlazing();
    void MarkUnusedAfterUpgrade();

    void SetSourceHandleIndexes();
    void TurnVolumesIntoVentilators();
    void FixVersionFlags(int version);
    void RemoveMarkedEntities(int list);
    void CheckCurrentReferences();

    std::vector<NOTypData*> Objects() const { return RingMembers<NOTypData>(m_model.GetRing(kListObjects)); }

    NBRepData& m_model;
    NDvxFData& m_table;
    const NString& m_fileName;
    std::vector<NRowKey> m_keys;
    // Row of each entity number (the first row holding it); -1 for none.
    std::vector<int> m_rowOfNumber;
    // Network elements already linked into a child ring, by number.
    std::unordered_set<int> m_linkedElements;
    NString m_failure;
};

int NDvxReader::Run() {
    m_model.Clear();
    m_model.ClearMessages();

    if (m_table.ReadFile(m_fileName) || !CheckNumbers()) return Refuse();
    if (!MakeNumbersPlain()) return Fail();
    GatherRowKeys();
    m_model.LocateSpecialRows();
    // Without its Version row the file is no building file, and the version
    // stamp would land in an entity's row.
    if (!m_model.HasSpecialRow(kDvxVersionRow)) return Refuse();
    const int version = m_model.GetVersionNumber();

    FixStudyOptions(version);
    FixDaysSettings();
    FixSurfaceCells();
    m_model.SetCurrentOwnerHandles(1);
    BuildNumberIndex();

    if (!ReadMaterialsAndVariables()) return kErrorGeneric;
    ReadVRows();
    ReadPolygons();
    ReadObjects();
    if (!m_failure.IsEmpty()) return Fail();

    m_model.SetCurrentObject(m_model.GetEntityByCode(kListObjects, kExteriorVolume, 1));
    LinkMirrors();

    if (version <= kLastOldVersion && !Upgrade()) return kErrorGeneric;

    // Binds the empty default references to the file's own default variables
    // first, then adds only the missing ones.
    m_model.AddDefaults(NDefaultsStep::SetPoints);
    SetSourceHandleIndexes();
    TurnVolumesIntoVentilators();
    FixVersionFlags(version);

    m_model.MarkUnusedFunctionVariables();
    RemoveMarkedEntities(kListVariables);
    RemoveMarkedEntities(kListMaterials);
    RemoveMarkedEntities(kListObjects);
    CheckCurrentReferences();

    m_model.AddDefaults(NDefaultsStep::ReadCompletion);
    m_model.ResetFlag2UnderHandle72();
    m_model.EnsureSoilAndMirrors();
    m_model.SetModified(false);
    return 0;
}

int NDvxReader::Refuse() {
    // Nothing of a file that cannot be read stays in the model.
    m_model.Clear();
    m_model.AddError(kErrorReading, ReadErrorText() + m_fileName);
    return kErrorReading;
}

int NDvxReader::Fail() {
    m_model.Clear();
    return kErrorGeneric;
}

// One number, one row, whatever its spelling: rows are found by the text of
// their number, so "070" is written "70"; a number two rows hold is an error.
bool NDvxReader::MakeNumbersPlain() {
    std::unordered_map<int, int> rowOfNumber;
    const int rows = m_table.GetRowCount();
    for (int row = 0; row < rows; ++row) {
        bool ok = false;
        const NString& cell = m_table.GetCell(row, kDvxCellNumber);
        const int number = cell.GetInt(&ok);
        if (!ok || number <= 0) continue;
        const auto [first, added] = rowOfNumber.emplace(number, row);
        if (!added) {
            const NString text =
                NumberTwiceText(number, first->second, m_table.GetCell(first->second, kDvxCellKey), row,
                                m_table.GetCell(row, kDvxCellKey), m_fileName);
            m_model.AddError(kErrorGeneric, text);
            if (m_failure.IsEmpty()) m_failure = text;
            continue;
        }
        const NString plain(number);
        if (!cell.IsEqual(plain)) m_table.SetCell(row, kDvxCellNumber, plain);
    }
    return m_failure.IsEmpty();
}

bool NDvxReader::CheckNumbers() {
    const int rows = m_table.GetRowCount();
    for (int row = 0; row < rows; ++row) {
        bool ok = false;
        const NString& cell = m_table.GetCell(row, kDvxCellNumber);
        const int number = cell.GetInt(&ok);
        // The model could number nothing after such a number, nor index it.
        if (ok && number >= kFirstRefusedNumber) return false;
        if (IsEntityLetter(KeyLetter(m_table.GetCell(row, kDvxCellKey))) && (!ok || number <= 0))
            return false;
    }
    return true;
}

void NDvxReader::FixStudyOptions(int version) {
    // A missing special row keeps the number of the previous model, which may
    // now be any row: only the row that carries the key is repaired.
    if (!m_model.HasSpecialRow(kDvxStudy2Row)) return;
    const int row = m_model.GetSpecialRowIndex(kDvxStudy2Row);
    // The option texts of an old file are reset whatever they hold.
    const bool old = version <= kLastOldVersion;
    const NString defaultA(kDvxDefaultOptionsA);
    if (old || m_table.IsCellEmpty(row, 10)) {
        m_table.SetCell(row, 10, defaultA);
    } else {
        const int length = m_table.GetCell(row, 10).GetLength();
        if (length < defaultA.GetLength())
            m_table.AppendToCell(row, 10, defaultA.SubString(length, defaultA.GetLength() - length));
    }
    if (old || m_table.IsCellEmpty(row, 11)) m_table.SetCell(row, 11, NString(kDvxDefaultOptionsB));
}

void NDvxReader::FixDaysSettings() {
    if (m_model.HasSpecialRow(kDvxDaysRow) && !m_table.HasCell(m_model.GetSpecialRowIndex(kDvxDaysRow), 17))
        m_model.SetDaysRowSettings("0", "0", "9", "2", "7", "3", "1", "9");
}

NRowKey ReadRowKey(const NDvxFData& table, int row) {
    const NString& key = table.GetCell(row, kDvxCellKey);
    NRowKey entry;
    entry.number = table.GetCell(row, kDvxCellNumber).GetInt();
    entry.letter = KeyLetter(key);
    entry.surface = KeyHasClass(key, "SF");
    entry.layer = KeyHasClass(key, "VL");
    entry.wall = KeyHasType(key, "WAL");
    entry.window = KeyHasType(key, "WND");
    return entry;
}

void NDvxReader::GatherRowKeys() {
    const int rows = m_table.GetRowCount();
    m_keys.clear();
    m_keys.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) m_keys.push_back(ReadRowKey(m_table, row));
}

NRowKey NDvxReader::KeyOf(int row) const {
    return row >= 0 && row < static_cast<int>(m_keys.size()) ? m_keys[row] : ReadRowKey(m_table, row);
}

void NDvxReader::FixSurfaceCells() {
    static const NString kOne("1");
    const int rows = m_table.GetRowCount();
    for (int row = 0; row < rows; ++row) {
        const NRowKey key = KeyOf(row);
        if (key.letter != 'O') continue;
        if (key.wall) {
            if (!m_table.HasCell(row, kObjectCellLast)) m_table.SetCell(row, kObjectCellLast, kOne);
        } else if (key.window) {
            if (!m_table.HasCell(row, kObjectCellLast) ||
                m_table.GetCell(row, kObjectCellLast).IsEqualText(kDvxUnusedCell))
                m_table.SetCell(row, kObjectCellLast, kOne);
        }
    }
}

void NDvxReader::BuildNumberIndex() {
    static const NString kUnused(kDvxUnusedCell);
    const int rows = m_table.GetRowCount();
    int highest = 0;
    for (int row = 0; row < rows; ++row)
        if (IsEntityLetter(KeyOf(row).letter)) highest = std::max(highest, RowNumber(row));
    // Numbers were checked: 1 to kMaxNumber for entity rows.
    m_rowOfNumber.assign(highest + 1, -1);
    for (int row = 0; row < rows; ++row) {
        const char letter = KeyOf(row).letter;
        if (!IsEntityLetter(letter)) continue;
        int& slot = m_rowOfNumber[RowNumber(row)];
        // A number held twice is read from its first row only.
        if (slot < 0) slot = row;
        if (letter == 'E') m_table.SetCell(row, kDvxCellName, kUnused);
    }
}

int NDvxReader::RowOfNumber(int number) const {
    return number > 0 && number < static_cast<int>(m_rowOfNumber.size()) ? m_rowOfNumber[number] : -1;
}

bool NDvxReader::IsFirstRowOfItsNumber(int row) const {
    return RowOfNumber(RowNumber(row)) == row;
}

void NDvxReader::Append(NEntityData* entity) {
    m_model.AppendToFamilyList(entity);
    if (m_model.IsRecordingNewEntities()) m_model.AddToMarkedList(entity);
}

bool NDvxReader::ReadMaterialsAndVariables() {
    const int rows = m_table.GetRowCount();
    for (int row = 0; row < rows; ++row) {
        const char letter = KeyOf(row).letter;
        NEntityData* entity = nullptr;
        switch (letter) {
            case 'I':
            case 'E':
            case 'O':
            case 'P':
            case 'V':
                continue;
            case 'M':
                if (IsFirstRowOfItsNumber(row)) entity = m_model.ReadMaterialRow(RowNumber(row), row);
                break;
            case 'G':
                if (IsFirstRowOfItsNumber(row)) entity = m_model.ReadVariableRow(RowNumber(row), row);
                break;
            default:
                m_model.AddError(kErrorGeneric, NString("NBRepData::ReadDataFromFile 3"));
                return false;
        }
        if (entity) Append(entity);
    }
    return true;
}

void NDvxReader::ReadVRows() {
    const int rows = m_table.GetRowCount();
    for (int row = 0; row < rows; ++row) {
        if (KeyOf(row).letter != 'V' || !IsFirstRowOfItsNumber(row)) continue;
        if (NEntityData* entity = m_model.ReadVRow(RowNumber(row), row)) Append(entity);
    }
}

void NDvxReader::ReadPolygons() {
    const int rows = m_table.GetRowCount();
    for (int row = 0; row < rows; ++row) {
        if (KeyOf(row).letter != 'P' || !IsFirstRowOfItsNumber(row)) continue;
        auto* polygon = new NPolyData();
        polygon->SetRow(row);
        if (m_table.ReadEntityFromRow(RowNumber(row), polygon) < 0) {
            delete polygon;
            continue;
        }
        polygon->SetSubSubClass(polygon->GetTypeCode());
        polygon->SetValueText(m_table.GetCell(row, 10));
        Append(polygon);
    }
}

void NDvxReader::ReadObjects() {
    // Surfaces first, then layers, then the rest, whatever the order of the rows.
    const int rows = m_table.GetRowCount();
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = 0; row < rows; ++row) {
            const NRowKey key = KeyOf(row);
            if (key.letter != 'O' || !IsFirstRowOfItsNumber(row)) continue;
            const bool surface = key.surface;
            const bool layer = key.layer;
            if ((pass == 0 && surface) || (pass == 1 && layer) || (pass == 2 && !surface && !layer))
                ReadObject(row);
        }
    }
}

void NDvxReader::ReadObject(int row) {
    NOTypData* object = m_model.ReadObjectRow(RowNumber(row), row);
    if (!object) {
        const NString text = UnknownObjectText(row, m_table.GetCell(row, kDvxCellKey), m_fileName);
        m_model.AddError(kErrorGeneric, text);
        if (m_failure.IsEmpty()) m_failure = text;
        return;
    }
    m_model.ClearFlag2ForOutside(object);
    ReadChildren(object);
    Append(object);
}

void NDvxReader::ReadChildren(NOTypData* object) {
    NEntityArray ring;
    int number = object->GetFirstChildNumber();
    while (number > 0) {
        const int row = RowOfNumber(number);
        if (row < 0 || KeyOf(row).letter != 'E') break;
        // A chain that comes back to an element, or runs into another object's
        // chain, would link one element twice: it ends there.
        if (!m_linkedElements.insert(number).second) {
            m_model.AddWarning(kErrorReading, NString("Network chain of ") + object->GetName() +
                                                  " stops at element " + NString(number) +
                                                  ", already linked, in the building file " + m_fileName);
            break;
        }
        NEnetData* element = m_model.ReadEnetRow(number, row);
        if (!element) break;
        ring.InsertEntity(nullptr, element);
        m_model.IndexEntity(element);
        number = element->GetLinkNumber();
    }
    object->SetChildren(ring.GetHead());
}

void NDvxReader::LinkMirrors() {
    std::vector<std::pair<NOTypData*, NOTypData*>> pairs;
    for (NOTypData* mirror : Objects()) {
        const int number = m_table.GetCell(mirror->GetRow(), kObjectCellMirrored).GetInt();
        // A number below 1, the object itself or a non-object names no mirror.
        if (number < 1 || number == mirror->GetNumber()) continue;
        NEntityData* mirrored = m_model.GetEntityByNumber(kListObjects, number).GetEntity();
        if (NOTypData* object = AsObject(mirrored)) pairs.emplace_back(object, mirror);
    }
    for (const auto& [mirrored, mirror] : pairs) {
        // An object takes part in one mirror pair only: a second claim would
        // leave the first mirror pointing at an object that no longer knows it.
        if (mirrored->IsMirror() || mirrored->HasMirror() || mirror->IsMirror() || mirror->HasMirror())
            continue;
        m_model.MakeMirror(mirrored->GetNumber(), mirror->GetNumber());
    }
}

// ---- Old files --------------------------------------------------------------------

bool NDvxReader::Upgrade() {
    UpgradeActivities();
    RemoveMarkedEntities(kListVariables);
    if (!UpgradeRegulatorsAndSources()) return false;

    // Windows lose the paintings of their outer elements.
    for (NOTypData* object : Objects()) {
        if (!object->IsWND()) continue;
        NEntityArray ring(object->GetChildren());
        NEnetData* outer[2];
        OuterElements(ring, outer[0], outer[1]);
        for (NEnetData* element : outer) {
            if (element && element->GetFirstEnd()) {
                Mark(element->GetFirstEnd());
                element->SetFirstEnd(nullptr);
            }
        }
        m_model.UpdateDataRows(object, kUpdateRingAndChildren);
    }

    UpgradePaintings();
    UpgradeWindowGlazing();
    MarkUnusedAfterUpgrade();
    return true;
}

void NDvxReader::UpgradeActivities() {
    m_model.SetDefaultRef(kSteadyActivity, NEntityRef());
    NGrafData* steady = nullptr;
    const std::vector<NOTypData*> objects = Objects();
    for (NOTypData* object : objects) {
        if (!object->IsClassSR()) continue;
        const NEnetData* child = FirstChild(object);
        const NGrafData* second = child ? AsGraf(child->GetSecondEnd()) : nullptr;
        if (!second || !second->IsKindF()) continue;
        steady = AsGraf(object->GetRelatedObject());
        if (steady) {
            steady->SetName(NString("Steady Activity"));
            m_model.SetDefaultRef(kSteadyActivity, NEntityRef(steady->GetNumber(), steady));
            m_model.UpdateDataRows(steady, kUpdateEntity);
        }
        break;
    }

    for (NOTypData* object : objects) {
        if (!object->IsClassSRorCR()) continue;
        NGrafData* activity = AsGraf(object->GetRelatedObject());
        if (!activity || activity == steady) continue;
        // Without a steady activity to take its place, the variable stays.
        if (steady && activity->IsSwitchedOn()) {
            object->SetRelatedObject(steady);
            Mark(activity);
        } else {
            activity->SetName(object->GetName() + NS_UNDERSCORE + "Activity");
        }
        m_model.UpdateDataRows(object, kUpdateEntity);
    }
}

bool NDvxReader::UpgradeRegulatorsAndSources() {
    const NString sep(NS_UNDERSCORE);
    for (NOTypData* object : Objects()) {
        if (object->IsVOL()) {
            if (NEnetData* child = FirstChild(object)) {
                if (NEntityData* first = child->GetFirstEnd()) Mark(first);
                if (NGrafData* setPoint = AsGraf(child->GetSecondEnd())) {
                    NCodedString descriptor(setPoint->GetCodedString());
                    descriptor.SetLetter(8, 'R');
                    setPoint->AssignCodedString(descriptor);
                    setPoint->DefineFromKind(355);
                    setPoint->SetName(object->GetName() + sep + "Set-point");
                }
                child->SetFirstEnd(nullptr);
            }
        } else if (object->IsClassCR()) {
            UpgradeHeatSource(object);
        } else if (object->IsClassSR()) {
            NEnetData* child = FirstChild(object);
            NEntityData* firstEnd = child ? child->GetFirstEnd() : nullptr;
            NGrafData* power = AsGraf(firstEnd);
            NGrafData* setPoint = child ? AsGraf(child->GetSecondEnd()) : nullptr;
            if (setPoint && setPoint->IsKindF()) {
                const bool flag2 = m_model.GetOptionByte() != 0;
                setPoint->SetFlag(2, flag2);
                if (firstEnd) firstEnd->SetFlag(2, flag2);
                if (power) power->DefineFromKind(700);
            } else {
                if (!firstEnd) {
                    m_model.AddError(kErrorGeneric, NString("BRep::ReadDataFromFile 2"));
                    return false;
                }
                if (power) {
                    power->SetName(object->GetName() + sep + "Power");
                    power->DefineFromKind(700);
                }
                if (setPoint) setPoint->SetName(object->GetName() + sep + "Set-point");
            }
            object->SetFlag8(false);
        } else if (object->IsVIN()) {
            object->SetFlag8(true);
        }
        m_model.UpdateDataRows(object, kUpdateWithChildren);
    }
    return true;
}

void NDvxReader::UpgradeHeatSource(NOTypData* object) {
    // Powers are taken before any first end changes: two connections may share one.
    std::vector<std::pair<NEnetData*, double>> connections;
    double total = 0.0;
    const std::pair<NEnetData*, double>* sensible = nullptr;
    const std::pair<NEnetData*, double>* latent = nullptr;
    for (NEnetData* element : RingMembers<NEnetData>(object->GetChildren())) {
        if (!element->IsClassCN()) continue;
        connections.emplace_back(element, ConnectionPower(element));
        total += connections.back().second;
    }
    for (const auto& connection : connections) {
        if (connection.first->HasTypeCode("THM") && !sensible) sensible = &connection;
        if (connection.first->HasTypeCode("HSP") && !latent) latent = &connection;
    }
    if (sensible && latent && std::fabs(latent->second) > 0.00001 &&
        !EndDescriptorText(sensible->first).IsEqual(EndDescriptorText(latent->first)))
        m_model.AddError(kErrorProfiles, ProfilesErrorText());

    const NString sep(NS_UNDERSCORE);
    const NEntityRef power = m_model.AddNewGraf(700, NBRepData::GetPowerVariableHandle(), NString(), -1,
                                                object->GetName() + sep + "Power", FormatReal("%.0f", total));
    // Without the new variable the connections keep what they had.
    if (power.IsEmpty()) return;
    for (const auto& [connection, value] : connections) {
        if (NGrafData* variable = AsGraf(connection->GetFirstEnd())) {
            variable->DefineCodedValues(power.GetNumber());
            variable->SetMultiplierText(FormatReal("%.4f", value / (total + 0.00001)));
            variable->DefineFromKind(700);
            variable->SetName(object->GetName() + sep + connection->GetTypeCode());
            variable->SetFlag(2, false);
        }
        if (NEntityData* profile = connection->GetSecondEnd()) {
            Mark(profile);
            connection->SetSecondEnd(nullptr);
        }
    }
}

void NDvxReader::UpgradePaintings() {
    const std::vector<NMateData*> materials = RingMembers<NMateData>(m_model.GetRing(kListMaterials));
    for (NMateData* material : materials) {
        if (!material->IsPAN()) continue;
        material->SetText(3, NS_ZERO);
        material->SetText(4, NS_ZERO);
        material->SetText(5, NS_ZERO);
        material->SetText(7, NS_ONE);
    }

    for (NOTypData* object : Objects()) {
        if (!object->IsWAL() && !object->IsWND()) continue;
        NEntityArray ring(object->GetChildren());
        NEnetData* outer[2];
        OuterElements(ring, outer[0], outer[1]);
        const ExchangeCoefficients coefficients = CoefficientsOfSlope(object);
        const char* texts[2] = {coefficients.outer, coefficients.inner};
        for (int side = 0; side < 2; ++side) {
            NMateData* painting = outer[side] ? AsMate(outer[side]->GetFirstEnd()) : nullptr;
            if (painting) painting->SetText(9, NString(texts[side]));
        }
    }

    // Equal paintings become one: the first of each kind is named and kept, the
    // later ones are marked. Paintings compare on texts 2, 7 and 9.
    auto keyOf = [](const NMateData* m) {
        return std::string(m->GetText(2).GetText()) + '\t' + m->GetText(7).GetText() + '\t' +
               m->GetText(9).GetText();
    };
    std::unordered_map<std::string, NMateData*> kept;
    int running = 0;
    for (NMateData* material : materials) {
        if (!material->IsPAN() || material->IsMarked()) continue;
        auto found = kept.find(keyOf(material));
        if (found != kept.end() && material->IsSameProperties(*found->second)) {
            Mark(material);
            continue;
        }
        material->SetName(material->GetTypeName() + NS_UNDERSCORE + NString(++running));
        kept.emplace(keyOf(material), material);
    }
    for (NMateData* material : materials)
        if (material->IsPAN()) m_model.UpdateDataRows(material, kUpdateEntity);

    for (NOTypData* object : Objects()) {
        if (!object->IsWAL() && !object->IsWND()) continue;
        NEntityArray ring(object->GetChildren());
        NEnetData* outer[2];
        OuterElements(ring, outer[0], outer[1]);
        for (NEnetData* element : outer) {
            NMateData* painting = element ? AsMate(element->GetFirstEnd()) : nullptr;
            if (!painting || !painting->IsMarked()) continue;
            auto found = kept.find(keyOf(painting));
            if (found != kept.end() && found->second->IsSameProperties(*painting))
                element->SetFirstEnd(found->second);
        }
        object->SetObjectText(6, NString("001000000000"));
        m_model.UpdateDataRows(object, kUpdateRingAndChildren);
    }
}

void NDvxReader::UpgradeWindowGlazing() {
    const NMateData* gas = m_model.FindMaterialByTypeCode(NS_GAS);
    const NString gasNumber(gas ? gas->GetNumber() : -1);
    for (NOTypData* object : Objects()) {
        if (!object->IsWND() || NEntityArray(object->GetChildren()).GetSize() != 8) continue;
        const NString number = object->GetNumberText();
        m_model.ExecuteLOrder(NS_ADD, NS_RND, number, NString("5"));
        m_model.ExecuteLOrder(NS_SET, NS_CMD_INDX, number, NS_RND, NString("3"), NS_WIT, NString("0.013"));
        m_model.ExecuteLOrder(NS_SET, NS_CMD_INDX, number, NS_RND, NString("3"), NS_LYM, gasNumber);
        m_model.UpdateDataRows(object, kUpdateRingAndChildren);
    }
}

void NDvxReader::MarkUnusedAfterUpgrade() {
    RemoveMarkedEntities(kListVariables);
    // The rule of IsEntityUsed for variables, gathered once for the whole ring
    // rather than once per variable.
    std::unordered_set<const NEntityData*> referenced;
    for (NOTypData* object : Objects()) {
        referenced.insert(object->GetRelatedObject());
        NEntityArray ring(object->GetChildren());
        for (int i = 0; i < ring.GetSize(); ++i) {
            referenced.insert(ring.GetAt(i)->GetFirstEnd());
            referenced.insert(ring.GetAt(i)->GetSecondEnd());
        }
    }
    const std::vector<NGrafData*> variables = RingMembers<NGrafData>(m_model.GetRing(kListVariables));
    std::unordered_set<int> listed;
    NArray<int> values;
    for (NGrafData* variable : variables) {
        variable->GetValueArray(values, 0);
        for (int i = 0; i < values.GetCount(); ++i) listed.insert(values.GetAt(i));
    }
    for (NGrafData* variable : variables) {
        if (variable->IsMarked()) continue;
        const int code = variable->GetCodedKind();
        const bool byLink = code != 951 && code != 961 && code != 971 && referenced.count(variable);
        if (!byLink && !listed.count(variable->GetNumber())) Mark(variable);
    }
    if (NOTypData* object = m_model.FindOtypByHandle(NBRepData::GetUpgradeOwnerHandle(), 2)) Mark(object);
}

// ---- Every file ---------------------------------------------------------------------

void NDvxReader::SetSourceHandleIndexes() {
    for (NOTypData* object : Objects()) {
        if (!object->IsClassCR()) continue;
        const NString& text = object->GetObjectText(7);
        if (GetIntField(text, 0, 1) >= 0) continue;
        const int ref = object->IsBOD() ? 12 : 11;
        const NString updated = SetIntField(text, 0, 1, m_model.GetDefaultRef(ref).GetNumber());
        if (!updated.IsEqual(text)) {
            object->SetHandleIndexText(updated);
            m_model.UpdateDataRows(object, kUpdateOwnRow);
        }
    }
}

void NDvxReader::TurnVolumesIntoVentilators() {
    for (NOTypData* object : Objects()) {
        if (!object->IsVOL()) continue;
        object->SetKindNumber(6);
        object->SetSubSubClass(NString("MAI"));
        if (NEnetData* child = FirstChild(object)) {
            child->SetFirstEnd(child->GetSecondEnd());
            child->SetSecondEnd(nullptr);
        }
        m_model.UpdateDataRows(object, kUpdateWithChildren);
    }
}

void NDvxReader::FixVersionFlags(int version) {
    const int defaultHandle = NBRepData::GetDefaultHandle();
    bool rehandled = false;
    for (NOTypData* object : Objects())
        if (ApplyVersionFlags(object, version, defaultHandle, rehandled)) m_model.UpdateDataRows(object, kUpdateEntity);
}

void NDvxReader::RemoveMarkedEntities(int list) {
    RemoveUnlinkedMarked(m_model, list);
}

void NDvxReader::CheckCurrentReferences() {
    const NEntityRef& current = m_model.GetCurrentObject();
    if (!current.IsEmpty() && m_model.GetEntityByNumber(kListObjects, current.GetNumber()) != current)
        m_model.SetCurrentObject(m_model.GetEntityByCode(kListObjects, kExteriorVolume, 1));
}

}  // namespace

int NBRepData::ReadDataFromFile(const NString& fileName, NString& errorText) {
    errorText = NString("undefined error in NBRepData::ReadDataFromFile");
    NDvxReader reader(*this, fileName);
    const int code = reader.Run();
    if (code == 0)
        errorText.Clear();
    else if (!reader.GetFailureText().IsEmpty())
        errorText = reader.GetFailureText();
    return code;
}

void NBRepData::NormaliseAsRead() {
    // The rows hold what the entities hold (they were written from them): only the cells
    // a reader changes are set here, and the same changes are made to the entities.
    static const NString kUnused(kDvxUnusedCell);
    for (int row = 0; row < m_table.GetRowCount(); ++row)
        if (KeyLetter(m_table.GetCell(row, kDvxCellKey)) == 'E' && !m_table.GetCell(row, kDvxCellName).IsEqual(kUnused))
            m_table.SetCell(row, kDvxCellName, kUnused);
    const int defaultHandle = GetDefaultHandle();
    for (NOTypData* object : RingMembers<NOTypData>(GetRing(kListObjects))) {
        NEntityArray ring(object->GetChildren());
        for (int i = 0; i < ring.GetSize(); ++i) ring.GetAt(i)->SetName(kUnused);
        // Flag 2 of the outside changes in the entity only; its row follows when rewritten.
        ClearFlag2ForOutside(object);
        // The flags of the current version; a reader rewrites the row of each object they change.
        bool rehandled = false;
        if (!ApplyVersionFlags(object, kDvxCurrentVersion, defaultHandle, rehandled)) continue;
        const int row = m_table.FindRowByNumber(object->GetNumber(), object->GetRow());
        if (row < 0) continue;
        m_table.SetCell(row, kDvxCellFlags, object->GetFlagText());
        if (rehandled) m_table.SetCell(row, kDvxCellHandle, NString(defaultHandle));
    }
    MarkUnusedFunctionVariables();
    for (const int list : {kListVariables, kListMaterials, kListObjects}) RemoveUnlinkedMarked(*this, list);
    ResetFlag2UnderHandle72();
}
