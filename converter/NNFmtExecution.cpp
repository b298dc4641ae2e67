// Execution of a neutral-format conversion: the order list opened and closed
// around the object creation, its run through a new building model that writes
// Dorvex's data file, and the fixed ordering of generated command lines.
#include <memory>
#include <new>
#include <vector>

#include "base/NConsole.h"
#include "base/NUtilities.h"
#include "converter/NNFmtData.h"
#include "model/NBRepData.h"
#include "model/NKeywords.h"

namespace {

constexpr int kNoModel = 18229;
constexpr int kOrderFailed = 18233;
constexpr int kOrderFailedText = 18251;
const char kFullFileEnglish[] =
    "The building does not fit in a Dorvex file (at most 32766 numbered entities and 32599 rows)";
const char kFullFileFrench[] =
    "Le b\xE2timent ne tient pas dans un fichier Dorvex (32766 entit\xE9s num\xE9rot\xE9"
    "es et 32599 lignes au plus)";

struct NLineGroup {
    const NString* word;
    const NString* keywordClass;
};

// Values first, then what is built of them, then the elements that use both.
const NLineGroup kLineGroups[] = {
    {&NS_LET, &NS_ABSORPTION},  {&NS_LET, &NS_EMISSION},    {&NS_LET, &NS_THERMAL_EXC_COEFF},
    {&NS_LET, &NS_HEIGHT},      {&NS_LET, &NS_WIDTH},       {&NS_LET, &NS_LENGTH},
    {&NS_LET, &NS_AZIMUTH},     {&NS_LET, &NS_SLOPE},       {&NS_LET, &NS_MATERIAL},
    {&NS_LET, &NS_DIMENSION},   {&NS_LET, &NS_AREA},        {&NS_LET, &NS_POURCENTAGE},
    {&NS_LET, &NS_UFACTOR},     {&NS_LET, &NS_REPARTITION}, {&NS_LET, &NS_PERIOD},
    {&NS_LET, &NS_TEMPERATURE}, {&NS_LET, &NS_HUMIDITY},    {&NS_LET, &NS_AIRCHANGE},
    {&NS_LET, &NS_FLOWRATE},    {&NS_LET, &NS_POWER},       {&NS_LET, &NS_COATING},
    {&NS_LET, &NS_LAYER},       {&NS_LET, &NS_SANDWICH},    {&NS_LET, &NS_PANEL},
    {&NS_ADD, &NS_VECTOR},      {&NS_ADD, &NS_VERTEX},      {&NS_ADD, &NS_POLYGON},
    {&NS_ADD, &NS_ZONE},        {&NS_ADD, &NS_VOLUME},      {&NS_LET, &NS_MIRROR},
    {&NS_ADD, &NS_WALL},        {&NS_ADD, &NS_WINDOW},      {&NS_ADD, &NS_DOOR},
};

// Command word and class of a row; a row without cells belongs to no group.
struct NRowKey {
    NString word;
    NString keywordClass;
    bool hasCell = false;
};

std::vector<NRowKey> ReadRowKeys(const NNFmtData& data) {
    std::vector<NRowKey> keys(static_cast<size_t>(data.GetCommandCount()));
    for (int row = 0; row < data.GetCommandCount(); ++row) {
        NRowKey& key = keys[static_cast<size_t>(row)];
        key.hasCell = data.GetCommandTable().GetCellCount(row) > 0;
        if (!key.hasCell) continue;
        const NNFmtLineInfo& info = data.GetCommandInfo(row);
        key.word = info.word;
        key.keywordClass = info.keywordClass;
    }
    return keys;
}

// Brings the rows of one group to the start position, in their order; every
// row that gives way takes the place its replacement left. The last row takes
// part like the others.
void MoveGroupToFront(NTableFile& table, std::vector<NRowKey>& keys, const NString& word,
                      const NString& keywordClass, int& start) {
    const int rows = static_cast<int>(keys.size());
    for (int row = start < 0 ? 0 : start; row < rows; ++row) {
        const NRowKey& key = keys[static_cast<size_t>(row)];
        if (!key.hasCell || !key.word.IsEqual(word) || !key.keywordClass.IsEqual(keywordClass)) continue;
        if (row > start) {
            table.SwapRows(start, row);
            std::swap(keys[static_cast<size_t>(start)], keys[static_cast<size_t>(row)]);
        }
        ++start;
    }
}

const char kWriteFailureEnglish[] = "Error in writing the Dorvex file ";
const char kWriteFailureFrench[] =
    "Erreur en \xE9"
    "criture du fichier Dorvex ";

}  // namespace

int NNFmtData::CreateObjects() {
    m_exteriorOrder = AppendOrder(-1, NS_GET, NS_CLS, NS_EVL);
    m_innerVolumeOrder = AppendOrder(-1, NS_GET, NS_CLS, NS_IVL);

    const int exterior = FindEntityByName(NS_EXTERIOR);
    if (NNFmtEntity* entity = GetEntity(exterior)) entity->iComm = m_exteriorOrder;

    // Object creation appends entities of its own; they are created too.
    for (int i = 0; i < GetEntityCount(); ++i) {
        NNFmtEntity& entity = *GetEntity(i);
        int code = 0;
        if (entity.IsSetting) {
            code = AddSettingOrder(entity);
        } else if (entity.ToCreate) {
            code = AddDVXObject(entity);
            GetEntity(i)->ToCreate = 0;
        }
        if (code != 0) return code;
    }

    AppendOrder(m_innerVolumeOrder, NS_DEL, NS_CMD_INDX);
    return 0;
}

int NNFmtData::ExecuteDORVEXCommands(const NString& output) {
    // The previous model goes first: two never stand side by side.
    m_writtenModel.reset();
    std::unique_ptr<NBRepData> model(new (std::nothrow) NBRepData());
    if (!model) {
        PrintConsoleRaw("NNFmtData::ExecuteDORVEXCommands _BRep==NULL\n");
        AddError(kNoModel, NString("NNFmtData::ExecuteDORVEXCommands _BRep==NULL"));
        return kNoModel;
    }
    model->InitNewFile();
    model->SetRecordNewEntities(false);
    model->RemoveUnusedMaterials();

    // The summary's counts, taken from each order before it runs: one walk of the list.
    int walls = 0;
    int windows = 0;
    int volumes = 0;
    int zones = 0;
    for (int i = 0; i < GetOrderCount(); ++i) {
        NNFmtOrder& order = *GetOrder(i);
        if (order.Verb.IsEqual(NS_ADD)) {
            const NString& kind = order.Args[0];
            if (kind.IsEqual(NS_WAL)) ++walls;
            if (kind.IsEqual(NS_WND)) ++windows;
            if (kind.IsEqual(NS_IVL)) ++volumes;
            if (kind.IsEqual(NS_ZON)) ++zones;
        }
        for (int k = 0; k < 9; ++k) {
            const NNFmtOrder* linked = GetOrder(order.Links[k]);
            if (order.Links[k] >= 0) order.Args[k] = NString(linked ? linked->Result : -1);
        }
        for (int k = 0; k < 9; ++k)
            if (order.Args[k].IsEqual(NS_MARK_A0)) order.Args[k] = NS_EMPTY;
        order.Result =
            model
                ->ExecuteLOrder(order.Verb, order.Args[0], order.Args[1], order.Args[2], order.Args[3],
                                order.Args[4], order.Args[5], order.Args[6], order.Args[7], order.Args[8])
                .GetNumber();
        if (order.Result < 0) {
            NString text;
            SetMessage(GetFrenchFlag(), kOrderFailedText, NString(kOrderFailed), NS_EMPTY, text);
            AddError(kOrderFailed, text);
            // The model refuses every entity once the numbers run out; say so.
            if (model->GetTable().GetLastNumber() >= NDvxFData::kMaxNumber)
                AddError(kOrderFailed, NString(GetFrenchFlag() ? kFullFileFrench : kFullFileEnglish));
            return kOrderFailed;
        }
    }

    // The summary counts the materials the orders made, before any correction.
    NEntityPtrList materials;
    model->CollectBuildingMaterials(NEntityArray(model->GetRing(kListMaterials)), 3, materials);
    const int materialCount = materials.GetCount();
    if (m_correction) {
        const int corrected = m_correction(model, output);
        if (corrected != 0) return corrected;
        if (!model) return kNoModel;
    }

    const int written = model->WriteDataToFile(output);
    if (written != 0) {
        // The model keeps its own error; the conversion's report must show it too.
        AddError(written, NString(GetFrenchFlag() ? kWriteFailureFrench : kWriteFailureEnglish) + output);
        if (written == NTableFile::kTooManyLines)
            AddError(written, NString(GetFrenchFlag() ? kFullFileFrench : kFullFileEnglish));
        return written;
    }
    PrintConversionSummary(GetFrenchFlag() != 0, materialCount - 2, zones, volumes, walls, windows, -1, -1);
    m_writtenModel = std::move(model);
    return 0;
}

int NNFmtData::SortCommandLines() {
    std::vector<NRowKey> keys = ReadRowKeys(*this);
    NTableFile& table = EditCommandTable();
    int start = 0;
    for (const NLineGroup& group : kLineGroups)
        MoveGroupToFront(table, keys, *group.word, *group.keywordClass, start);
    return 0;
}

int NNFmtData::MoveCommandLinesToFront(const NString& word, const NString& keywordClass, int& start) {
    std::vector<NRowKey> keys = ReadRowKeys(*this);
    MoveGroupToFront(EditCommandTable(), keys, word, keywordClass, start);
    return 0;
}
