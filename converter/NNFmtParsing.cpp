// Entity parsing of the neutral-format language: one record per accepted line,
// with its multiplier, flags, argument texts, plain value, resolved arguments,
// argument-count check and derived product; the time-series code of variable
// entities; the debug dump of a record; and the vertex text of a stepped point.
#include <vector>

#include "base/NConsole.h"
#include "converter/NNFmtData.h"
#include "model/NKeywords.h"
#include "geometry/NVec3.h"

namespace {

// Codes 18225 to 18227 match those in converter/NNFmtOrders.cpp. ParseVariableValue reports what
// is wrong with a series, then AddEntityRecord adds kNoSeriesCode, so one bad variable can leave
// two messages.
constexpr int kUnknownArgument = 18225;
constexpr int kBadArgumentCount = 18226;
constexpr int kBadArgumentType = 18227;
constexpr int kEmptyArgument = 18228;
constexpr int kNoSeriesCode = 18235;
constexpr int kSameNameAsArgument = 18236;
constexpr int kNoPeriodLength = 18237;
constexpr int kPeriodWithoutValue = 18239;
constexpr int kPeriodTooWide = 18240;
constexpr int kBadPeriodLength = 18241;
constexpr int kBadPeriodTime = 18242;

// REGULATOR and GAIN arguments, and the arguments of a variable, are read from
// these positions only.
constexpr int kMaxPositionalArguments = 9;

// For these types the first argument is the value itself and is not looked up as a name.
const NString* const kBasicTypes[] = {
    &NS_ABSORPTION, &NS_AZIMUTH,     &NS_EMISSION,          &NS_SLOPE,       &NS_WIDTH,   &NS_HEIGHT,
    &NS_LENGTH,     &NS_POURCENTAGE, &NS_THERMAL_EXC_COEFF, &NS_GLASS_RATIO, &NS_UFACTOR,
};

// The angle is kept as text because it replaces the text of the entity's value, so SLOPE(VERTICAL)
// ends up with the value 90.
struct NAngleWord {
    const NString* word;
    const char* angle;
};

const NAngleWord kAngleWords[] = {
    {&NS_SOUTH, "0"},     {&NS_WEST, "90"},   {&NS_NORTH, "180"}, {&NS_EAST, "-90"},
    {&NS_VERTICAL, "90"}, {&NS_CEILING, "0"}, {&NS_FLOOR, "180"},
};

// Arguments allowed per type; the other types are not counted.
struct NArgumentCount {
    // Both limits are included: a DOOR may have 5, 6 or 7 arguments.
    const NString* type;
    int least;
    int most;
};

// Compared like an ordinary upper limit, which spares ArgumentCountFits a special case for
// open-ended types.
constexpr int kAny = 32767;

const NArgumentCount kArgumentCounts[] = {
    {&NS_POLYGON, 3, kAny},
    {&NS_COATING, 3, 3},
    {&NS_VOLUME, 1, kAny},
    {&NS_MIRROR, 1, kAny},
    {&NS_ZONE, 0, 2},
    {&NS_DIMENSION, 3, 3},
    {&NS_PANEL, 2, 3},
    {&NS_DOOR, 5, 7},
    {&NS_WINDOW, 3, kAny},
    {&NS_VERTEX, 3, 3},
    // A product of no length would be the area 1.
    {&NS_AREA, 1, kAny},
};

// Types whose arguments name earlier entities and are then counted.
const NString* const kResolvedTypes[] = {
    &NS_AREA,        &NS_DIMENSION,   &NS_COATING,     &NS_AGREGAT,     &NS_LAYER,        &NS_PANEL,
    &NS_SANDWICH,    &NS_ZONE,        &NS_VOLUME,      &NS_MIRROR,      &NS_POLYGON,      &NS_POLYLINE,
    &NS_LINE,        &NS_UFLOOR_TYPE, &NS_IFLOOR_TYPE, &NS_LFLOOR_TYPE, &NS_EWALL_TYPE,   &NS_IWALL_TYPE,
    &NS_WINDOW_TYPE, &NS_DOOR_TYPE,   &NS_SKELETON,    &NS_WALL,        &NS_WINDOW,       &NS_DOOR,
    &NS_HEATER,      &NS_COOLER,      &NS_DRYER,       &NS_WETTER,      &NS_INFILTRATION, &NS_LIGHT,
    &NS_VECTOR,      &NS_VERTEX,
};

const NString* const kBuildingSettings[] = {
    &NS_ALBEDO,      &NS_INITIALIZATION_DAYS, &NS_PRECISION,      &NS_TIME_STEP,
    &NS_SCREEN_STEP, &NS_FILE_STEP,           &NS_MAX_ITERATIONS, &NS_FIRST_DAY,
    &NS_LAST_DAY,    &NS_CURRENT_ZONE,        &NS_WEATHER,
};

// Takes the array by reference so that its size is deduced; a bare pointer would not compile.
template <size_t N>
bool IsOneOf(const NString& type, const NString* const (&list)[N]) {
    for (const NString* word : list)
        if (type.IsEqual(*word)) return true;
    return false;
}

// Goes by the name alone, not by the predefined flag, so a line that defines an entity under one
// of these names is treated as a boundary too.
bool IsPredefinedExterior(const NString& name) {
    return name.IsEqual(NS_EXTERIOR) || name.IsEqual(NS_EXTERIOR_WITH_NO_SOLAR_FLUX) ||
           name.IsEqual(NS_EXTERIOR_WITH_NO_FLUX);
}

bool ArgumentCountFits(const NString& type, int count) {
    for (const NArgumentCount& allowed : kArgumentCounts)
        if (type.IsEqual(*allowed.type)) return count >= allowed.least && count <= allowed.most;
    return true;
}

// A number as a value is written; "-" alone, which the reader takes for 0, is none.
bool IsPlainNumber(const NString& text) {
    bool ok = false;
    text.GetReal(&ok);
    if (!ok) return false;
    // An empty text has no digit either, so it is refused whatever GetReal says of it.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text.GetText()[i] >= '0' && text.GetText()[i] <= '9') return true;
    return false;
}

// New entries beyond the nine of a fresh record end the list like theirs.
bool EnsureArgumentSlots(NNFmtEntity& entity, int n) {
    // Existing entries stay as they are and the new ones get -1, which RequireArgument reads as a
    // missing argument and Print as the end of the list. Going from 9 to 10 writes entry 9 alone.
    const int before = entity.iArg.GetCount();
    if (before >= n) return true;
    if (!entity.iArg.SetCountKeep(n)) return false;
    for (int i = before; i < n; ++i) entity.iArg[i] = -1;
    return true;
}

// The value a series takes for a text of a variable of that type; false when the
// text is no value. An activity is on or off, and may be written YES or NO.
bool SeriesValue(const NString& type, const NString& text, NString& value) {
    // Value is written on success only. YES and NO are tried for an activity before the number
    // test, which would refuse them; a number given for an activity is kept as it was written.
    NString trimmed(text);
    trimmed.TrimSpaces();
    if (type.IsEqual(NS_ACTIVITY)) {
        if (trimmed.IsEqual(NS_NO)) {
            value = "0";
            return true;
        }
        if (trimmed.IsEqual(NS_YES)) {
            value = "1";
            return true;
        }
    }
    if (!IsPlainNumber(trimmed)) return false;
    value = trimmed;
    return true;
}

}  // namespace

// ---- Predefined entities and records ----------------------------------------------

int NNFmtData::AddPredefinedEntities() {
    // The arguments "x" of the exteriors name nothing: they pass because AddEntityRecord skips
    // value and argument checks for boundaries. The building is no boundary and goes through the
    // normal ZONE check, which accepts zero arguments.
    const struct {
        const NString* name;
        const NString* type;
        const char* command;
    } predefined[] = {
        {&NS_BUILDING, &NS_ZONE, "ZONE()"},
        {&NS_EXTERIOR, &NS_VOLUME, "VOLUME(x;x)"},
        {&NS_EXTERIOR_WITH_NO_FLUX, &NS_VOLUME, "VOLUME(x;x)"},
        {&NS_EXTERIOR_WITH_NO_SOLAR_FLUX, &NS_VOLUME, "VOLUME(x;x)"},
    };
    // No source line stands behind these records; ParseVariableValue tests for a row below 0 and
    // then quotes the command instead.
    const int row = -1;
    for (const auto& entity : predefined)
        if (const int code = AddEntityRecord(row, *entity.name, NString(entity.command), *entity.type, 1))
            return code;
    return 0;
}

// Appends the record, fills its plain fields, then settles its value and finally its arguments.
// Names are looked up as the record is read, so an entity must come after those it names. The
// result is 0 or the first error code; on an error the record stays in the list, filled as far as
// it got.
int NNFmtData::AddEntityRecord(const int& row, const NString& name, const NString& command,
                               const NString& type, uint8_t predefined) {
    const int n = AppendEntities(1);
    // A deque keeps its records in place while it grows.
    NNFmtEntity& entity = *GetEntity(n);
    entity.Row = row;
    entity.Name = name;
    entity.Command = command;
    entity.Type = type;

    NString unblanked(command);
    unblanked.TrimLeadingChar(' ');
    // The multiplier is the number before the star: "3*PANEL(a;b)" gives 3, and a command without
    // a star gives 1.
    const int star = unblanked.FindChar('*');
    entity.Count = star >= 0 ? unblanked.SubString(0, star).GetInt() : 1;

    entity.Used = 0;
    entity.IsSetting = 0;
    entity.IsBoundary = IsPredefinedExterior(name) ? 1 : 0;
    entity.ToCreate = (IsMaterialOrVariableKeyword(type) || IsObjectKeyword(type)) && predefined == 0 ? 1 : 0;
    entity.Basic = IsOneOf(type, kBasicTypes) ? 1 : 0;
    // Means no order yet; AddEntityOrder replaces it with the position of the ADD order.
    entity.iComm = -1;
    GetArgumentList(command, entity.Arg);

    // Panels and skeletons keep their multiplier. Elsewhere, as in "3*WALL(...)", it costs a
    // warning and the entity is taken once.
    if (entity.Count > 1 && !type.IsEqual(NS_PANEL) && !type.IsEqual(NS_SKELETON)) {
        AddWarning(0, NString("Caution : the multiplier is replaced by 1 for ") + type);
        entity.Count = 1;
    }

    entity.Name.TrimSpaces();
    // Done before the argument checks, which compare each argument with the name. One counter
    // serves the nameless entities of all types, so the numbers within one type may have gaps.
    if (entity.Name.IsEmpty()) {
        entity.Name = type + NS_UNDERSCORE;
        entity.Name = entity.Name.PlusInt(s_unnamedEntityCount++);
    }

    // Remembers that the value is still to be computed from the arguments, which can happen only
    // once they are resolved further down.
    bool product = type.IsEqual(NS_AREA) || type.IsEqual(NS_DIMENSION);
    const int argumentTexts = entity.Arg.GetCount();
    if (!entity.IsBoundary) {
        if (entity.Basic) {
            entity.Value = GetNthArgument(command, 1);
        } else if (product && argumentTexts == 1) {
            NString argument(entity.Arg[0]);
            argument.TrimSpaces();
            const int named = FindEntityByName(argument);
            if (named >= 0) {
                // An area given by another entity measures what that one does.
                entity.Value = GetEntity(named)->Value;
            } else {
                entity.Value = argument;
                // Marking it basic keeps the text away from the name lookup below: in AREA(12) the
                // 12 would otherwise be refused as an unknown argument.
                entity.Basic = 1;
            }
            // The value is settled, so the multiplication at the end must not replace it.
            product = false;
        } else if (IsVariableKeyword(type) && argumentTexts == 1 &&
                   IsPlainNumber(GetNthArgument(command, 1))) {
            // A variable of one constant value is read like a plain value.
            entity.Value = GetNthArgument(command, 1);
        } else {
            entity.Value = NS_EMPTY;
        }
    }

    // NS_MARK_A is what GetNthArgument gives for a position that has no argument, so a basic type
    // written without one stops here.
    if (entity.Value.IsEqual(NS_MARK_A)) {
        AddErrorMessage(kBadArgumentType, entity.Name, entity.Value);
        return kBadArgumentType;
    }

    if (!entity.IsBoundary) {
        if (entity.Basic) {
            // Applies to any basic value, whatever the type; a text that is not in the table stays
            // unchanged.
            for (const NAngleWord& angle : kAngleWords)
                if (entity.Value.IsEqual(*angle.word)) {
                    entity.Value = angle.angle;
                    break;
                }
            // Only noted on the console: the first argument has been taken as the value and the
            // record is accepted.
            if (argumentTexts != 1)
                PrintConsoleText(NString("basic and n arg != 1 -> ") + entity.Name + NS_NEWLINE);
        } else if (type.IsEqual(NS_PERIOD)) {
            // Its items are plain texts that nothing resolves.
        } else if (IsVariableKeyword(type)) {
            if (argumentTexts == 0) {
                AddErrorMessage(kBadArgumentCount, entity.Name);
                return kBadArgumentCount;
            }
            // Reads the value settled above as well as the command, so it has to come after that
            // step.
            const NString code = ParseVariableValue(entity);
            if (code.IsEqual(NS_MARK_NOT_CF)) {
                AddErrorMessage(kNoSeriesCode, entity.Name);
                return kNoSeriesCode;
            }
            entity.Series.SetCodeText(code);
        } else if (type.IsEqual(NS_REGULATOR) || type.IsEqual(NS_GAIN)) {
            // Positions count from 1 in the command and from 0 in iArg.
            for (int p = 1; p <= kMaxPositionalArguments; ++p) {
                const NString argument = GetNthArgument(command, p);
                if (argument.IsEqual(NS_MARK_A)) break;
                EnsureArgumentSlots(entity, p);
                int position = FindEntityByName(argument);
                // A text that names no entity may still be a mode word of this type; its code then
                // goes into iArg in place of a position. A result of -1 means it is neither.
                if (position < 0) position = GetModeCode(type, argument);
                if (position == -1) {
                    AddErrorMessage(kUnknownArgument, entity.Name, argument);
                    return kUnknownArgument;
                }
                entity.iArg[p - 1] = position;
                ++entity.ArgCount;
            }
            // Arguments past the last position read would be lost without a word.
            if (!GetNthArgument(command, kMaxPositionalArguments + 1).IsEqual(NS_MARK_A)) {
                AddErrorMessage(kBadArgumentCount, entity.Name);
                return kBadArgumentCount;
            }
        } else if (IsOneOf(type, kBuildingSettings)) {
            // The argument is not resolved here; AddSettingOrder looks it up when the order is
            // made.
            entity.IsSetting = 1;
        } else if (type.IsEqual(NS_TRANSLATION)) {
            if (const int code = CheckEntityArguments(n, true)) return code;
            // The record itself is in the list, so a target is always found.
            entity.iTarget = FindEntityByName(entity.Name);
        } else if (IsOneOf(type, kResolvedTypes)) {
            if (const int code = CheckEntityArguments(n, true)) return code;
            // Counts the argument texts, and comes after the check of each one, so an unknown name
            // is reported ahead of a wrong count.
            if (!ArgumentCountFits(type, entity.Arg.GetCount())) {
                AddErrorMessage(kBadArgumentCount, entity.Name);
                return kBadArgumentCount;
            }
        }
    }

    // An area of two lengths worth 4 and 2.5 gets the value 10. The product starts at 1 and is
    // computed in single precision.
    if (product) {
        entity.Basic = 1;
        float value = 1.0f;
        const int resolved =
            entity.ArgCount < entity.iArg.GetCount() ? entity.ArgCount : entity.iArg.GetCount();
        for (int k = 0; k < resolved; ++k)
            if (const NNFmtEntity* factor = GetEntity(entity.iArg[k])) value *= factor->Value.GetReal();
        entity.Value.SetFromReal(value);
    }
    return 0;
}

// Resolves the argument texts in order into iArg and stops at the first error, leaving those
// already resolved in place. An index without a record gives 0, the same as success. Without
// reset, new positions are added after the ArgCount entries already there.
int NNFmtData::CheckEntityArguments(int index, bool reset) {
    NNFmtEntity* entity = GetEntity(index);
    if (!entity) return 0;
    if (reset) {
        entity->ArgCount = 0;
        // Clears positions of an earlier pass, which would otherwise remain behind a shorter new
        // list.
        entity->iArg.Fill(-1);
    }
    // Vertices and vectors hold coordinates, not names.
    const bool numbers = entity->Type.IsEqual(NS_VERTEX) || entity->Type.IsEqual(NS_VECTOR);
    for (int a = 0; a < entity->Arg.GetCount(); ++a) {
        const NString& argument = entity->Arg[a];
        // Catches a gap in the list, as in WALL(a;;b), before it reaches the name lookup.
        if (argument.IsEmpty()) {
            AddErrorMessage(kEmptyArgument, entity->Command, entity->Name);
            return kEmptyArgument;
        }
        // The record is already in the list, so looking up its own name could find itself and make
        // it its own argument.
        if (argument.IsEqual(entity->Name)) {
            AddErrorMessage(kSameNameAsArgument, argument);
            return kSameNameAsArgument;
        }
        if (!numbers) {
            // Makes room for one more entry before it is written; a fresh record has nine, so the
            // tenth name is the first to lengthen the list.
            if (!EnsureArgumentSlots(*entity, entity->ArgCount + 1)) {
                AddErrorMessage(kBadArgumentCount, entity->Name);
                return kBadArgumentCount;
            }
            int position = FindEntityByName(argument);
            if (position < 0) position = GetModeCode(entity->Type, argument);
            if (position == -1) {
                AddErrorMessage(kUnknownArgument, entity->Name, argument);
                return kUnknownArgument;
            }
            entity->iArg[entity->ArgCount] = position;
        }
        ++entity->ArgCount;
    }
    return 0;
}

void NNFmtData::MakeVertexText(const NVec3& origin, int n, const NVec3& step, NString& text, NVec3& point) {
    // The product is rounded to single precision before the origin is added.
    const auto stepped = [n](float s) { return static_cast<float>(static_cast<double>(n) * s); };
    point = NVec3(stepped(step.x) + origin.x, stepped(step.y) + origin.y, stepped(step.z) + origin.z);
    NString x, y, z;
    x.SetFromReal(point.x);
    y.SetFromReal(point.y);
    z.SetFromReal(point.z);
    // The text is built from the finished point, so both results describe the same position.
    text = BuildSkeletonCommand(x, y, z);
}

// ---- Variable values ------------------------------------------------------------------

int NNFmtData::GetPeriodField(const NString& item, int field, bool* ok) {
    // Cleared first, so that the early return below reports failure; ok may be null if the caller
    // does not need it.
    if (ok) *ok = false;
    const int open = item.FindChar('[');
    // Each sign is searched for after the one before, and a missing one passes -1 on, so a single
    // test of close covers all three. In "[8:18]20" they stand at 0, 2 and 5, giving the fields
    // "8" and "18".
    const int colon = open < 0 ? -1 : item.FindChar(':', open + 1);
    const int close = colon < 0 ? -1 : item.FindChar(']', colon + 1);
    if (close < 0 || (field != 1 && field != 2)) return 0;
    NString text = field == 1 ? item.SubString(open + 1, colon - open - 1)
                              : item.SubString(colon + 1, close - colon - 1);
    text.TrimSpaces();
    return text.GetInt(ok);
}

// A period item "[first:end]value" gives the value to the series' values first to
// end - 1, counted from 0 at the start of the period (hours); values that no item
// covers keep the default of the series' mode.
NString NNFmtData::ParseVariableValue(NNFmtEntity& entity) {
    // Three forms are read: a value already settled by AddEntityRecord, a single argument, or a
    // period length followed by period items. Success gives the code text of the series and
    // failure gives NS_MARK_NOT_CF.
    NCodedString series;
    series.SetKindS();
    const int mode = entity.Type.IsEqual(NS_ACTIVITY) ? series.SetModeL() : series.SetModeR();
    if (mode != 0) return NS_MARK_NOT_CF;
    // Used in messages only: the source line where there is one, otherwise the command.
    const NString line = entity.Row >= 0 ? NString(GetCommandText(entity.Row)) : entity.Command;

    NString value;
    if (entity.Basic || !entity.Value.IsEmpty()) {
        series.SetPeriodPreset(1);
        if (!SeriesValue(entity.Type, entity.Value, value)) value = "-1";
        return series.SetAllValues(value) == 0 ? series.GetCodeText() : NS_MARK_NOT_CF;
    }

    std::vector<NString> arguments;
    // The first argument of a period form is its length, which leaves room for eight period items.
    for (int p = 1; p <= kMaxPositionalArguments; ++p) {
        const NString argument = GetNthArgument(entity.Command, p);
        if (argument.IsEqual(NS_MARK_A)) break;
        arguments.push_back(argument);
    }
    // A tenth argument is refused, since the loop above would have dropped it silently.
    if (!GetNthArgument(entity.Command, kMaxPositionalArguments + 1).IsEqual(NS_MARK_A)) {
        AddErrorMessage(kBadArgumentCount, entity.Name);
        return NS_MARK_NOT_CF;
    }
    if (arguments.empty()) return NS_MARK_NOT_CF;
    // Reached by an activity written YES or NO, because AddEntityRecord settles only plain numbers
    // beforehand.
    if (arguments.size() == 1) {
        if (!SeriesValue(entity.Type, arguments[0], value)) {
            AddErrorMessage(kBadArgumentType, entity.Name, arguments[0]);
            return NS_MARK_NOT_CF;
        }
        return series.SetAllValues(value) == 0 ? series.GetCodeText() : NS_MARK_NOT_CF;
    }

    bool ok = false;
    const int days = arguments[0].GetInt(&ok);
    if (!ok) {
        AddErrorMessage(kNoPeriodLength, line);
        return NS_MARK_NOT_CF;
    }
    const struct {
        int days;
        int preset;
    } periods[] = {{365, 5}, {7, 2}, {1, 1}};
    // Starts at 0 to mean no match: lengths of 365, 7 and 1 days are accepted, and 30 is reported
    // as a bad length.
    int preset = 0;
    for (const auto& period : periods)
        if (days == period.days) preset = period.preset;
    if (preset == 0) {
        AddErrorMessage(kBadPeriodLength, entity.Name);
        return NS_MARK_NOT_CF;
    }
    series.SetPeriodPreset(preset);
    // Multiplied as long long so that the product cannot overflow an int before the limit is
    // tested, and tested before any memory is taken.
    const long long count = static_cast<long long>(series.GetValuesPerPeriod()) * series.GetPeriodCount();
    if (count <= 0 || count > NCodedString::kMaxValues) return NS_MARK_NOT_CF;

    NList<NString> values;
    values.SetCount(static_cast<int>(count));
    // Pointers to the list's items let a period write straight to value v without walking the
    // list. They hold because the list is not resized after this.
    std::vector<NString*> slots;
    slots.reserve(static_cast<size_t>(count));
    // Stops at the tail itself and so does not depend on what GetNext gives there.
    for (auto* node = values.GetHead(); node; node = node == values.GetTail() ? nullptr : node->GetNext())
        slots.push_back(node->GetItem());
    // Hours that no item covers are therefore on for an activity and 0 for the other variables.
    const NString fallback(entity.Type.IsEqual(NS_ACTIVITY) ? "1" : "0");
    for (NString* slot : slots) *slot = fallback;

    for (size_t i = 1; i < arguments.size(); ++i) {
        const NString& item = arguments[i];
        bool firstOk = false;
        bool endOk = false;
        const int first = GetPeriodField(item, 1, &firstOk);
        const int end = GetPeriodField(item, 2, &endOk);
        // An empty or reversed range such as [8:8] or [18:8] is refused here, as is an item
        // without its brackets or colon.
        if (!firstOk || !endOk || first < 0 || first >= end) {
            AddErrorMessage(kBadPeriodTime, line);
            return NS_MARK_NOT_CF;
        }
        // The end is not itself written, so it may equal the count: with 24 values, [20:24] fits
        // and [20:25] is too wide.
        if (end > count) {
            AddErrorMessage(kPeriodTooWide, entity.Name);
            return NS_MARK_NOT_CF;
        }
        NString text = item.SubString(item.FindChar(']') + 1, NString::kToEnd);
        text.TrimSpaces();
        // Tested before the value is read, so that a missing value gets its own message and not
        // the one for a bad type.
        if (text.IsEmpty()) {
            AddErrorMessage(kPeriodWithoutValue, line);
            return NS_MARK_NOT_CF;
        }
        if (!SeriesValue(entity.Type, text, value)) {
            AddErrorMessage(kBadArgumentType, entity.Name, item);
            return NS_MARK_NOT_CF;
        }
        // Items are applied in order and a later one overwrites an earlier one: after [0:10]1 and
        // [5:8]0, values 5 to 7 are 0 and the rest of the first ten are 1.
        for (int v = first; v < end; ++v) *slots[static_cast<size_t>(v)] = value;
    }
    // The slots wrote into this same list, so it now holds the defaults with the periods laid over
    // them.
    return series.SetValues(values, true) == 0 ? series.GetCodeText() : NS_MARK_NOT_CF;
}

// ---- Debug dump -----------------------------------------------------------------------

void NNFmtEntity::Print() const {
    NString text;
    text.FormatWithString("Name   = %s\n", Name);
    PrintConsoleText(text);
    text.FormatWithInt("Row    = %d\n", Row);
    PrintConsoleText(text);
    text.FormatWithString("Type   = %s\n", Type);
    PrintConsoleText(text);
    text.FormatWithString("Command= %s\n", Command);
    PrintConsoleText(text);
    text.FormatWithString("Value  = %s\n", Value);
    PrintConsoleText(text);
    text.FormatWithInt("Count  = %d\n", Count);
    PrintConsoleText(text);
    text.FormatWithInt("iComm  = %d\n", iComm);
    PrintConsoleText(text);
    PrintConsoleText(NString(Basic ? "Basic  = YES\n" : "Basic  = NO\n"));
    // Prints the argument texts as read, while the list further down shows what they were resolved
    // to, so the two can be compared.
    for (int a = 0; a < Arg.GetCount(); ++a) {
        NString line("Arg[");
        line = line.PlusInt(a);
        line.AppendText("] = ");
        line.AppendText(Arg[a].GetText());
        line.AppendText("\n");
        PrintConsoleText(line);
    }
    // "empty" means that there are no entries at all; nine unused entries of -1 print a bare "iArg
    // =" instead.
    if (iArg.GetCount() == 0) {
        PrintConsoleText(NString("iArg   = empty\n"));
        return;
    }
    NString list("iArg   =");
    // Ends at the first negative entry, so 4, 7, -1 prints as "iArg   = 4 7".
    for (int k = 0; k < iArg.GetCount() && iArg[k] >= 0; ++k) {
        list.AppendText(" ");
        list = list.PlusInt(iArg[k]);
    }
    list.AppendText("\n");
    PrintConsoleText(list);
}
