// The entity list of a neutral-format conversion: every command line taken apart
// and checked (name clashes, unknown types, the LET, ADD and SET forms), walls on
// an AGREGAT rewritten into panel lines, building settings and the current zone.
#include <initializer_list>

#include "base/NConsole.h"
#include "converter/NNFmtData.h"
#include "model/NKeywords.h"

namespace {

constexpr int kTableFull = 9999;
constexpr int kUnknownCommand = 18201;
constexpr int kSyntaxError = 18202;
constexpr int kSameNames = 18205;
constexpr int kUndefinedType = 18206;
constexpr int kUnknownType = 18224;
constexpr int kUnknownArgument = 18225;
constexpr int kBadArgumentCount = 18226;
constexpr int kBadArgumentType = 18227;
constexpr int kNoReference = 18232;

const char kSuppressedLine[] = "// Suppressed Line : ";

// A name given before '=' is one word: a name holding the argument syntax would
// take the definition into itself (an AGREGAT wall rewritten again at every pass).
bool IsPlainName(const NString& name) {
    for (char c : {'(', ')', '=', ';'})
        if (name.FindChar(c) >= 0) return false;
    return true;
}

// The classes a LET line may define.
const NString* const kLetClasses[] = {
    &NS_COATING,     &NS_AGREGAT,
    &NS_LAYER,       &NS_PANEL,
    &NS_SANDWICH,    &NS_ABSORPTION,
    &NS_AZIMUTH,     &NS_EMISSION,
    &NS_SLOPE,       &NS_WIDTH,
    &NS_HEIGHT,      &NS_LENGTH,
    &NS_POURCENTAGE, &NS_THERMAL_EXC_COEFF,
    &NS_GLASS_RATIO, &NS_UFACTOR,
    &NS_AREA,        &NS_DIMENSION,
    &NS_VECTOR,      &NS_VERTEX,
    &NS_MATERIAL,    &NS_ACTIVITY,
    &NS_POWER,       &NS_HUMIDITY,
    &NS_FLOWRATE,    &NS_AIRCHANGE,
    &NS_TEMPERATURE, &NS_MIRROR,
    &NS_POLYGON,     &NS_POLYLINE,
    &NS_LINE,        &NS_UFLOOR_TYPE,
    &NS_IFLOOR_TYPE, &NS_LFLOOR_TYPE,
    &NS_EWALL_TYPE,  &NS_IWALL_TYPE,
    &NS_WINDOW_TYPE, &NS_DOOR_TYPE,
    &NS_SKELETON,    &NS_PERIOD,
    &NS_REPARTITION,
};

const NString* const kBuildingSettings[] = {
    &NS_ALBEDO,      &NS_INITIALIZATION_DAYS, &NS_PRECISION,      &NS_TIME_STEP,
    &NS_SCREEN_STEP, &NS_FILE_STEP,           &NS_MAX_ITERATIONS, &NS_FIRST_DAY,
    &NS_LAST_DAY,    &NS_CURRENT_ZONE,        &NS_WEATHER,
};

// The settings that carry a value of their own; the others name an entity.
const NString* const kValueSettings[] = {
    &NS_ALBEDO,         &NS_INITIALIZATION_DAYS, &NS_TIME_STEP, &NS_SCREEN_STEP, &NS_FILE_STEP,
    &NS_MAX_ITERATIONS, &NS_FIRST_DAY,           &NS_LAST_DAY,  &NS_WEATHER,
};

template <size_t N>
bool IsOneOf(const NString& type, const NString* const (&list)[N]) {
    for (const NString* word : list)
        if (type.IsEqual(*word)) return true;
    return false;
}

// "-" alone reads as 0 but is no number that a user wrote.
bool IsNumberText(const NString& text) {
    bool ok = false;
    text.GetReal(&ok);
    for (int i = 0; ok && i < text.GetLength(); ++i)
        if (text.GetText()[i] >= '0' && text.GetText()[i] <= '9') return true;
    return false;
}

NString Trimmed(const NString& text) {
    NString result(text);
    result.TrimSpaces();
    return result;
}

}  // namespace

// ---- The walk over the command table ------------------------------------------------

int NNFmtData::CreateEntityList() {
    int code = AddPredefinedEntities();
    if (code != 0) return code;
    // Rows appended by the checks are visited in the same walk.
    for (int row = 0; code == 0 && row < GetCommandCount(); ++row) {
        const int cells = m_commands.GetCellCount(row);
        if (cells <= 0) PrintConsoleRaw("<> ColumnCount=0 NNFmtData::CreateEntityListd\n");
        const NString text(GetCommandText(row));
        if (text.FindText("//") >= 0) PrintConsoleRaw("NNFmtData::CreateEntityList HasComment\n");
        if (cells <= 0) continue;

        // A line's parts come from its comment-free form, so a suppressed line defines nothing.
        const NString line = RemoveComment(text);
        const NString word = GetFirstWord(line);
        const NString name = GetNameFromLine(line);
        const NString value = GetValueAfterEqualSign(line);
        const NString keywordClass = GetKeywordClass(value);

        if ((word.IsEqual(NS_LET) || word.IsEqual(NS_ADD)) && line.FindChar('=') >= 0 && !IsPlainName(name)) {
            AddErrorMessage(kSyntaxError, text);
            return kSyntaxError;
        }
        if (!word.IsEqual(NS_MOV) && !name.IsEmpty() && FindEntityByName(name) >= 0) {
            AddErrorMessage(kSameNames, name);
            return kSameNames;
        }
        if (keywordClass.IsEqual(NS_MARK_T)) {
            if (word.IsEqual(NS_LET)) {
                AddErrorMessage(kUndefinedType, value);
                return kUndefinedType;
            }
            if (word.IsEqual(NS_ADD)) {
                AddErrorMessage(kUnknownType, value);
                return kUnknownType;
            }
        }

        if (word.IsEqual(NS_LET)) {
            code = CheckLetLine(row, value, name, keywordClass);
        } else if (word.IsEqual(NS_ADD)) {
            code = CheckAddLine(row, value, name, keywordClass);
        } else if (word.IsEqual(NS_SET)) {
            code = CheckSetLine(row, value, name, keywordClass);
        } else if (word.IsEqual(NS_MOV)) {
            PrintConsoleRaw("DoTransformingOperation\n");
            // A moving line reports what it finds wrong but never stops the walk.
            AddEntityRecord(row, name, value, keywordClass, 0);
        } else if (!word.IsEmpty()) {
            AddErrorMessage(kUnknownCommand, word);
            code = kUnknownCommand;
        }
    }
    return code;
}

// ---- LET ------------------------------------------------------------------------------

int NNFmtData::CheckLetLine(int row, const NString& value, const NString& name, const NString& keywordClass) {
    if (!GetTextBeforePlus(value).IsEqual(NS_MARK_O)) {
        AddErrorMessage(kSyntaxError, GetCommandText(row));
        return kSyntaxError;
    }
    if (const int code = AddEntityRecord(row, name, value, keywordClass, 0)) return code;
    if (!IsOneOf(keywordClass, kLetClasses)) {
        AddErrorMessage(kUnknownType, keywordClass);
        return kUnknownType;
    }
    return 0;
}

// ---- ADD and the AGREGAT rewrite ------------------------------------------------------

int NNFmtData::CheckAddLine(int row, const NString& value, const NString& name, const NString& keywordClass) {
    int aggregate = -1;
    const NString first = GetNthArgument(value, 1);
    if (!first.IsEqual(NS_MARK_A)) {
        const int found = FindEntityByName(first);
        if (found >= 0 && GetEntity(found)->Type.IsEqual(NS_AGREGAT)) aggregate = found;
    }
    if (aggregate < 0) return AddEntityRecord(row, name, value, keywordClass, 0);

    if (!keywordClass.IsEqual(NS_WALL)) {
        AddErrorMessage(kBadArgumentType, GetCommandText(row), name);
        return kBadArgumentType;
    }

    // The wall becomes one panel of the gross area less its openings. Every
    // argument of the AGREGAT must be a panel whose area and sandwich exist.
    const NNFmtEntity& a = *GetEntity(aggregate);
    if (a.ArgCount < 1) {
        AddErrorMessage(kBadArgumentCount, a.Name);
        return kBadArgumentCount;
    }
    float area = 0.0f;
    for (int k = 0; k < a.ArgCount && k < a.iArg.GetCount(); ++k) {
        const NNFmtEntity* panel = GetEntityByArgumentPath(a, k);
        if (!panel || !panel->Type.IsEqual(NS_PANEL)) {
            AddErrorMessage(kBadArgumentType, a.Name, k < a.Arg.GetCount() ? a.Arg[k] : NS_MARK_A);
            return kBadArgumentType;
        }
        const NNFmtEntity* surface = GetEntityByArgumentPath(a, k, 1);
        if (!surface || (k == 0 && !GetEntityByArgumentPath(a, 0, 0))) {
            AddErrorMessage(kBadArgumentType, panel->Name,
                            panel->Arg.GetCount() > 1 ? panel->Arg[1] : NS_MARK_A);
            return kBadArgumentType;
        }
        const float part = surface->Value.GetReal() * static_cast<float>(panel->Count);
        area = k == 0 ? part : area - part;
    }
    const NString sandwich = GetEntityByArgumentPath(a, 0, 0)->Name;
    const int aggregateRow = a.Row;

    NString areaText;
    areaText.SetFromReal(area);
    const NString areaName = NString(NS_AREA).PlusInt(row);
    const NString panelName = NString(NS_PANEL).PlusInt(row);
    const NString lines[] = {
        NString("SET CURRENT_ZONE = ") + m_currentZone,
        NString("LET ") + areaName + " = AREA(" + areaText + ")",
        NString("LET ") + panelName + " = " +
            SetNthArgument(NString("PANEL(") + sandwich + ";Y)", 2, areaName),
        NString("ADD ") + name + " = " + SetNthArgument(value, 1, panelName),
    };
    for (const NString& line : lines)
        if (AddRawCommandLine(line) < 0) return kTableFull;

    if (aggregateRow >= 0)
        SetCommandText(aggregateRow, NString(kSuppressedLine) + GetCommandText(aggregateRow));
    SetCommandText(row, NString(kSuppressedLine) + GetCommandText(row));
    return 0;
}

// ---- SET --------------------------------------------------------------------------------

int NNFmtData::CheckSetLine(int row, const NString& value, const NString& name, const NString& keywordClass) {
    const NString line(GetCommandText(row));
    const NString commentFree = RemoveComment(line);
    const int equal = commentFree.FindChar('=');
    if (equal < 0) {
        AddErrorMessage(kSyntaxError, line);
        return kSyntaxError;
    }
    // The target stands between the command word and '=' (the line's name when it is blank-separated).
    NString target = Trimmed(commentFree.SubString(0, equal));
    const int blank = target.FindChar(' ');
    target = blank < 0 ? NString(name) : Trimmed(target.SubString(blank + 1, NString::kToEnd));

    NString owner;
    NString attribute;
    const int point = target.FindChar('.');
    if (point < 0) {
        if (!IsOneOf(target, kBuildingSettings)) {
            AddErrorMessage(kSyntaxError, line);
            return kSyntaxError;
        }
        owner = NS_BUILDING;
        attribute = target;
    } else {
        owner = Trimmed(target.SubString(0, point));
        attribute = Trimmed(target.SubString(point + 1, NString::kToEnd));
    }

    int ownerIndex = -1;
    if (!owner.IsEqual(NS_BUILDING)) {
        ownerIndex = FindEntityByName(owner);
        if (ownerIndex < 0) {
            AddErrorMessage(kNoReference, line, owner);
            return kNoReference;
        }
    }

    if (ownerIndex < 0) {
        NString type(attribute);
        if (!IsOneOf(attribute, kValueSettings)) {
            const int named = FindEntityByName(value);
            if (named < 0) {
                PrintConsoleRaw("NI_ERR_UNKNOWN_ARGUMENT 1\n");
                AddErrorMessage(kUnknownArgument, line, value);
                return kUnknownArgument;
            }
            m_currentZone = value;
            type = GetEntity(named)->Type;
        }
        const int index = GetEntityCount();
        const NString recordName = (type + NS_UNDERSCORE).PlusInt(index);
        if (const int code =
                AddEntityRecord(row, recordName, type + NS_OPEN_PAREN + value + NS_CLOSE_PAREN, type, 1))
            return code;
        NNFmtEntity& setting = *GetEntity(index);
        setting.IsSetting = 1;
        setting.Value = value;
        return 0;
    }

    // A value given to an entity's attribute replaces the argument of that type.
    FindEntityByName(value);
    if (!IsNumberText(value)) {
        AddErrorMessage(kBadArgumentType, line, value);
        return kBadArgumentType;
    }
    const int index = GetEntityCount();
    const NString recordName = (attribute + NS_UNDERSCORE).PlusInt(index);
    if (const int code = AddEntityRecord(row, recordName, attribute + NS_OPEN_PAREN + value + NS_CLOSE_PAREN,
                                         attribute, 1))
        return code;
    NNFmtEntity& ownerEntity = *GetEntity(ownerIndex);
    const int resolved = ownerEntity.ArgCount < ownerEntity.iArg.GetCount() ? ownerEntity.ArgCount
                                                                            : ownerEntity.iArg.GetCount();
    for (int k = 0; k < resolved; ++k) {
        const NNFmtEntity* argument = GetEntity(ownerEntity.iArg[k]);
        if (argument && argument->Type.IsEqual(attribute)) {
            ownerEntity.iArg[k] = index;
            break;
        }
    }
    return 0;
}

// ---- Lines appended by the checks and the SKELETON step ---------------------------------

int NNFmtData::AddRawCommandLine(const NString& text) {
    const int row = m_commands.AppendRow();
    if (row < 0) {
        // A full table would otherwise lose the line without a word.
        AddError(kTableFull,
                 NString("NNFmtData::AddRawCommandLine : command table full, line lost: ") + text);
        return -1;
    }
    m_commands.SetCell(row, 0, text);
    return row;
}

NString NNFmtData::BuildSkeletonCommand(const NString& a, const NString& b, const NString& c,
                                        const NString& d, const NString& e, const NString& f) {
    NString command;
    for (const NString* part : {&a, &b, &c, &d, &e, &f}) {
        if (part->IsEmpty()) continue;
        if (!command.IsEmpty()) command.AppendText(";");
        command.AppendText(part->GetText());
    }
    return command;
}
