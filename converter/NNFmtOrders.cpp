// Entity orders: the ADD order that creates an entity's object, the SET orders of
// the building settings, of argument links and of argument values, and the check
// of which variables an element may be tied to.
#include <iterator>

#include "base/NConsole.h"
#include "converter/NNFmtData.h"
#include "model/NKeywords.h"

namespace {

// These codes go both into the error list and back to the caller as the result, where 0 means
// success. The codes 18225 to 18227 are defined again with the same values in
// converter/NNFmtParsing.cpp, so a change has to be made in both places.
constexpr int kRestrictedVariable = 18255;
constexpr int kUnknownArgument = 18225;
constexpr int kBadArgumentCount = 18226;
constexpr int kBadArgumentType = 18227;

// Holds addresses of the keyword strings, not copies, so filling the tables reads no string that
// another source file may not have constructed yet.
struct NTypeCode {
    const NString* type;
    const NString* code;
};

// Type code of the ADD order; REGULATOR is decided by its arguments.
const NTypeCode kObjectCodes[] = {
    {&NS_ACTIVITY, &NS_GAY},     {&NS_HUMIDITY, &NS_GHM}, {&NS_POWER, &NS_GPW},    {&NS_TEMPERATURE, &NS_GTM},
    {&NS_AIRCHANGE, &NS_GAC},    {&NS_FLOWRATE, &NS_GFR}, {&NS_MATERIAL, &NS_BMT}, {&NS_COATING, &NS_PNT},
    {&NS_POLYGON, &NS_PLG},      {&NS_VERTEX, &NS_VTX},   {&NS_WALL, &NS_WAL},     {&NS_WINDOW, &NS_WND},
    {&NS_DOOR, &NS_WAL},         {&NS_ZONE, &NS_ZON},     {&NS_VOLUME, &NS_IVL},   {&NS_GAIN, &NS_EQUIPMENT},
    {&NS_HEATER, &NS_TRG},       {&NS_COOLER, &NS_TRG},   {&NS_DRYER, &NS_HRG},    {&NS_WETTER, &NS_HRG},
    {&NS_INFILTRATION, &NS_VRG}, {&NS_LIGHT, &NS_LIG},
};

// Settings written as a study value; the others (PRECISION, CURRENT_ZONE) name a zone.
const NTypeCode kSettingCodes[] = {
    {&NS_FIRST_DAY, &NS_FDY},   {&NS_LAST_DAY, &NS_LDY},  {&NS_INITIALIZATION_DAYS, &NS_IDY},
    {&NS_ALBEDO, &NS_ALB},      {&NS_WEATHER, &NS_WEA},   {&NS_TIME_STEP, &NS_TST},
    {&NS_SCREEN_STEP, &NS_SST}, {&NS_FILE_STEP, &NS_FST}, {&NS_MAX_ITERATIONS, &NS_ITR},
};

// These texts exist in French only, whatever the conversion's language.
struct NVariableRestriction {
    const NString* element;
    const NString* forbidden;
    const char* suffix;
};

// The escape \xE9 is one byte, e acute in Latin-1. A hex escape swallows the hex digits that
// follow it, so the next character must not be one; here ")" and "r" end it.
const NVariableRestriction kRestrictions[] = {
    {&NS_HEATER, &NS_HUMIDITY, " (car de type Humidit\xE9)"},
    {&NS_COOLER, &NS_HUMIDITY, " (car de type Humidit\xE9)"},
    {&NS_DRYER, &NS_TEMPERATURE, " (car de type Temp\xE9rature)"},
    {&NS_WETTER, &NS_TEMPERATURE, " (car de type Temp\xE9rature)"},
};
// With the suffix, a heater H1 given a humidity is reported as "xVariable incorrecte pour H1 (car
// de type ...)"; the blank before the bracket comes from the suffix.
const char kRestrictionPrefix[] = "xVariable incorrecte pour ";

// Elements whose ADD order takes the object of their first argument (their volume) as owner.
const NString* const kOwnedElements[] = {
    &NS_HEATER, &NS_COOLER, &NS_DRYER, &NS_WETTER, &NS_INFILTRATION, &NS_REGULATOR, &NS_GAIN, &NS_LIGHT,
};

const NString kSettingText("X");
const NString kBuildingZone("BLD");

// Returns a pointer to the keyword string itself, or null when the type is not in the table.
// Several types share a code, as WALL and DOOR do, so a code does not lead back to one type.
const NString* FindCode(const NTypeCode* table, size_t size, const NString& type) {
    for (size_t i = 0; i < size; ++i)
        if (type.IsEqual(*table[i].type)) return table[i].code;
    return nullptr;
}

bool IsOwnedElement(const NString& type) {
    for (const NString* element : kOwnedElements)
        if (type.IsEqual(*element)) return true;
    return false;
}

// Sets argument k, lengthening the list when it is too short.
void SetOrderArgument(NNFmtOrder& order, int k, const NString& text) {
    // Slots between the old end and k are created but not written, so callers fill from the low
    // index upwards, as the coating and vertex loops do.
    if (k >= order.Args.GetCount()) order.Args.SetCountKeep(k + 1);
    order.Args[k] = text;
}

}  // namespace

// Gives the resolved entity behind argument k, counted from 0, and marks it as used. With both
// types empty any entity will do; otherwise its type must equal one of those given. On failure the
// error is already reported, code holds it and the result is null; on success code is left as it
// was.
NNFmtEntity* NNFmtData::RequireArgument(const NNFmtEntity& entity, int k, int& code, const NString& type,
                                        const NString& otherType) {
    // ArgCount and the length of iArg can differ, since iArg may hold spare entries of -1, so k
    // must lie within both before it is read.
    const bool listed = k >= 0 && k < entity.ArgCount && k < entity.iArg.GetCount();
    const int position = listed ? entity.iArg[k] : -1;
    if (position == -1) {
        code = kBadArgumentCount;
        AddErrorMessage(code, entity.Name);
        return nullptr;
    }
    NNFmtEntity* argument = GetEntity(position);
    const bool fits = argument && ((type.IsEmpty() && otherType.IsEmpty()) ||
                                   (!type.IsEmpty() && argument->Type.IsEqual(type)) ||
                                   (!otherType.IsEmpty() && argument->Type.IsEqual(otherType)));
    if (!fits) {
        code = kBadArgumentType;
        AddErrorMessage(code, entity.Name, k < entity.Arg.GetCount() ? entity.Arg[k] : NS_EMPTY);
        return nullptr;
    }
    // Set after the checks have passed, so a refused argument is not marked.
    argument->Used = 1;
    return argument;
}

// Appends the order first and fills it in afterwards through its position. The checks along the
// way can still refuse the entity, so callers must look at the result before relying on iComm.
int NNFmtData::AddEntityOrder(NNFmtEntity& entity) {
    const int position = AppendOrder(-1, NS_ADD);

    // Remains the code of a type missing from the table, and of a regulator with none of the four
    // variables below.
    NString code = NS_MARK_T;
    if (entity.Type.IsEqual(NS_REGULATOR)) {
        bool temperature = false, humidity = false, flowrate = false, airchange = false;
        int volumes = 0;
        for (int k = 0; k < entity.iArg.GetCount(); ++k) {
            const NNFmtEntity* argument = GetEntity(entity.iArg[k]);
            if (!argument) continue;
            temperature |= argument->Type.IsEqual(NS_TEMPERATURE);
            humidity |= argument->Type.IsEqual(NS_HUMIDITY);
            flowrate |= argument->Type.IsEqual(NS_FLOWRATE);
            airchange |= argument->Type.IsEqual(NS_AIRCHANGE);
            // Counts entries, not distinct volumes: the same volume named twice gives 2, which
            // turns a flow-rate regulator from VRG into PRG.
            if (argument->Type.IsEqual(NS_VOLUME)) ++volumes;
        }
        // The order of the tests is the priority: a regulator with both a temperature and a flow
        // rate becomes TRG, and the volume count matters for a flow rate alone.
        if (temperature)
            code = NS_TRG;
        else if (humidity)
            code = NS_HRG;
        else if (flowrate)
            code = volumes > 1 ? NS_PRG : NS_VRG;
        else if (airchange)
            code = NS_VRG;
    } else if (const NString* found = FindCode(kObjectCodes, std::size(kObjectCodes), entity.Type)) {
        code = *found;
    }
    GetOrder(position)->TypeCode = code;

    // Runs before the entity is marked as used and before the name is written, so a refused
    // element gets neither.
    for (const NVariableRestriction& restriction : kRestrictions) {
        if (!entity.Type.IsEqual(*restriction.element)) continue;
        for (int k = 0; k < entity.iArg.GetCount(); ++k) {
            const NNFmtEntity* argument = GetEntity(entity.iArg[k]);
            if (!argument || !argument->Type.IsEqual(*restriction.forbidden)) continue;
            NString text(kRestrictionPrefix);
            text.AppendText(entity.Name.GetText());
            text.AppendText(restriction.suffix);
            AddError(kRestrictedVariable, text);
            return kRestrictedVariable;
        }
    }

    entity.Used = 1;
    // The reference is kept to the end of the method, which appends no further order that could
    // move it.
    NNFmtOrder& order = *GetOrder(position);
    order.Args[0] = code;
    order.Args[1] = entity.Name;

    const NString& type = entity.Type;
    if (type.IsEqual(NS_MATERIAL)) {
        const int n = entity.Arg.GetCount();
        order.Args.SetCountKeep(order.Args.GetCount() + n);
        for (int i = 0; i < n; ++i) order.Args[2 + i] = entity.Arg[i];
    } else if (type.IsEqual(NS_COATING)) {
        // Slots 2 to 5 are fixed zeros and the values of the arguments follow them, so the three
        // arguments of a coating land in slots 6, 7 and 8.
        order.Args.SetCountKeep(order.Args.GetCount() + 4);
        for (int k = 2; k <= 5; ++k) order.Args[k] = NS_ZERO;
        for (int k = 0; k < entity.ArgCount; ++k) {
            int failure = 0;
            const NNFmtEntity* value = RequireArgument(entity, k, failure);
            if (!value) return failure;
            SetOrderArgument(order, 6 + k, value->Value);
        }
    } else if (type.IsEqual(NS_VERTEX)) {
        // Coordinates are taken from the argument texts, because the parser does not resolve them
        // and leaves their iArg entries at -1.
        for (int i = 0; i < entity.Arg.GetCount(); ++i) SetOrderArgument(order, 2 + i, entity.Arg[i]);
    } else if (IsVariableKeyword(type)) {
        order.Args[2] = entity.Series.GetCodeText();
    } else if (IsOwnedElement(type)) {
        // Without a volume to own it the element would be added nowhere: refuse it here.
        int failure = 0;
        const NNFmtEntity* volume = RequireArgument(entity, 0, failure, NS_VOLUME);
        if (!volume) return failure;
        // A record starts with iComm at -1 and gets its order position at the end of this method,
        // so the volume has to pass through here before the elements it owns.
        order.Links[2] = volume->iComm;
    }

    // Later orders refer to this entity by this position; it is written last, so an entity refused
    // above keeps its former iComm.
    entity.iComm = position;
    return 0;
}

// A setting found in the table becomes a text with no link. The others need their first argument
// to name a known entity, whose order the new one refers to.
int NNFmtData::AddSettingOrder(NNFmtEntity& entity) {
    const NString argument = GetNthArgument(entity.Command, 1);
    const int found = FindEntityByName(argument);

    if (const NString* code = FindCode(kSettingCodes, std::size(kSettingCodes), entity.Type)) {
        NNFmtOrder& order = *GetOrder(AppendOrder(-1, NS_SET, *code, kSettingText));
        order.Args[1] = entity.Value;
        order.Links[1] = -1;
        return 0;
    }

    if (found < 0) {
        PrintConsoleRaw("NI_ERR_UNKNOWN_ARGUMENT 4\n");
        AddErrorMessage(kUnknownArgument, entity.Command, argument);
        return kUnknownArgument;
    }
    // The building is a predefined record, which the parser does not mark for creation, so it is
    // written as a fixed text with link -1 instead of an order position.
    const NNFmtEntity& zone = *GetEntity(found);
    if (zone.Name.IsEqual(NS_BUILDING)) {
        NNFmtOrder& order = *GetOrder(AppendOrder(-1, NS_SET, NS_ZON));
        order.Args[1] = kBuildingZone;
        order.Links[1] = -1;
    } else {
        // The zone's own ADD order must exist by now, since its position is what the new order
        // refers to.
        AppendOrder(zone.iComm, NS_SET, NS_ZON);
    }
    return 0;
}

// Appends one SET order on the reference order per argument of the given type, linking it to that
// argument's order. Finding no such argument is not an error, and the result is 0 either way.
int NNFmtData::AddArgumentLinkOrders(NNFmtEntity& entity, int reference, int start, const NString& type,
                                     const NString& code) {
    const auto isOfType = [&](int p) {
        const NNFmtEntity* argument = GetEntity(entity.iArg[p]);
        return argument && argument->Type.IsEqual(type);
    };
    const int count = entity.iArg.GetCount();
    // The first match is looked for in the nine first entries only, the others up to the end.
    const int scanEnd = count < 9 ? count : 9;
    // A match at index 2 and another at 10 give two links, but a match at 10 alone gives none,
    // because the search for the first one stops at index 8.
    int first = start < 0 ? 0 : start;
    while (first < scanEnd && !isOfType(first)) ++first;
    if (first >= scanEnd) return 0;

    for (int p = first; p < count; ++p) {
        if (!isOfType(p)) continue;
        // isOfType has just found this entity present and of the right type, so it can be read
        // without another test.
        const int linked = GetEntity(entity.iArg[p])->iComm;
        GetOrder(AppendOrder(reference, NS_SET, NS_CMD_INDX, code))->Links[3] = linked;
    }
    return 0;
}

// Writes the value of an argument as text where AddArgumentLinkOrders writes a link. NS_MARK_T
// stands for no value: no order is appended and the result is still 0.
int NNFmtData::AddArgumentValueOrder(NNFmtEntity& entity, int reference, const NString& type,
                                     const NString& code) {
    const NString value = GetArgumentValueOfType(entity, 3, type);
    if (!value.IsEqual(NS_MARK_T)) AppendOrder(reference, NS_SET, NS_CMD_INDX, code, value);
    return 0;
}
