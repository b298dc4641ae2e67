// Entity orders on hand-built entity lists: the type code and arguments of an
// entity's ADD order, regulator kinds, the variables an element may not use, the
// checked look-up of an element's volume, building settings, and the SET IDX
// orders that tie an object to its arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "converter/NNFmtData.h"

namespace {

using Lines = std::vector<std::string>;

// An order as the executor receives it: a linked argument shows "<-" and the name
// of the entity whose object the linked order makes (its position without one);
// trailing arguments that stay empty are left out.
std::string Render(const NNFmtData& data, const NNFmtOrder& order) {
    // Each argument becomes one word, and the verb goes in front at the end. Links may be shorter
    // than Args; an argument beyond its end counts as unlinked, the same as a stored -1.
    std::vector<std::string> words;
    for (int k = 0; k < order.Args.GetCount(); ++k) {
        // A link is the number of an order, compared below with iComm, and not a position in the
        // entity list. With V1 at iComm 30, a link of 30 is written "<-V1"; if no entity had that
        // iComm it would stay "<-#30".
        const int link = k < order.Links.GetCount() ? order.Links[k] : -1;
        std::string word = order.Args[k].GetText();
        if (link >= 0) {
            word = "<-#" + std::to_string(link);
            // The search runs on after a match, so of two entities with the same iComm the later
            // one would give its name. Tests that compare rendered links therefore give each
            // linked entity an iComm of its own. Entities without an object hold -1 and cannot
            // match, because link is at least 0 here.
            for (int i = 0; i < data.GetEntityCount(); ++i)
                if (data.GetEntity(i)->iComm == link)
                    word = std::string("<-") + data.GetEntity(i)->Name.GetText();
        }
        words.push_back(word);
    }
    while (!words.empty() && (words.back().empty() || words.back() == "A0")) words.pop_back();
    // Empty words in the middle are kept and show up as two spaces in a row, so an expected text
    // also fixes the position of each argument, not just its value.
    std::string text = order.Verb.GetText();
    for (const std::string& word : words) text += " " + word;
    return text;
}

// A start position lets a test that adds orders in several steps compare just the latest ones.
Lines Orders(const NNFmtData& data, int from = 0) {
    Lines lines;
    for (int i = from; i < data.GetOrderCount(); ++i) lines.push_back(Render(data, *data.GetOrder(i)));
    return lines;
}

// Tests compare this whole list with the expected one, so a second, unexpected error fails them as
// well as a wrong text.
Lines Errors(const NNFmtData& data) {
    Lines lines;
    for (int i = 0; i < data.GetErrors().GetCount(); ++i)
        lines.push_back(data.GetErrors().GetAt(i)->line.GetText());
    return lines;
}

// Appends an entity as the parser leaves it: each argument names an earlier entity
// or is a mode word; iComm, when given, is the order that made its object.
NNFmtEntity& Add(NNFmtData& data, const char* name, const char* type, const Lines& arguments = {},
                 const char* value = "", int iComm = -1) {
    // AppendEntities gives the position of the new entity. Callers keep the returned reference
    // while they append more entities, as ArgumentsOfTheAddOrder does with its coating, so the
    // list must not move existing entities when it grows.
    NNFmtEntity& entity = *data.GetEntity(data.AppendEntities(1));
    entity.Name = name;
    entity.Type = type;
    entity.Value = value;
    // The number is set by hand and needs no matching order in the list. The first order a test
    // adds still gets position 0, whatever iComm its volumes carry.
    entity.iComm = iComm;
    for (const std::string& argument : arguments) {
        const NString text(argument.c_str());
        entity.Arg.SetCountKeep(entity.Arg.GetCount() + 1);
        entity.Arg[entity.Arg.GetCount() - 1] = text;
        // Entities come first, so a mode word that was also the name of an entity would resolve to
        // that entity. Positions are 0 or more and mode words have negative codes, which keeps the
        // two apart in iArg. An argument must therefore be added before the entity that uses it.
        int position = data.FindEntityByName(text);
        if (position < 0) position = NNFmtData::GetModeCode(entity.Type, text);
        // iArg starts with slots of its own, so it grows just when ArgCount has used them up, as
        // with the eleven arguments in ArgumentLinks. Arg, by contrast, grows with each argument.
        if (entity.ArgCount >= entity.iArg.GetCount()) {
            entity.iArg.SetCountKeep(entity.ArgCount + 1);
            entity.iArg[entity.ArgCount] = -1;
        }
        entity.iArg[entity.ArgCount++] = position;
    }
    return entity;
}

// Several types share a code: DOOR is ordered as WAL like WALL, HEATER and COOLER both as TRG,
// DRYER and WETTER both as HRG. LAYER and SKELETON get "?T", yet the call still answers 0 and adds
// an order, so a return of 0 does not prove that the type has a code.
TEST(NNFmtOrders, TypeCodes) {
    const struct {
        const char* type;
        const char* code;
    } cases[] = {
        {"ACTIVITY", "GAY"},     {"HUMIDITY", "GHM"}, {"POWER", "GPW"},    {"TEMPERATURE", "GTM"},
        {"AIRCHANGE", "GAC"},    {"FLOWRATE", "GFR"}, {"MATERIAL", "BMT"}, {"COATING", "PNT"},
        {"POLYGON", "PLG"},      {"VERTEX", "VTX"},   {"WALL", "WAL"},     {"WINDOW", "WND"},
        {"DOOR", "WAL"},         {"ZONE", "ZON"},     {"VOLUME", "IVL"},   {"GAIN", "EQUIPMENT"},
        {"HEATER", "TRG"},       {"COOLER", "TRG"},   {"DRYER", "HRG"},    {"WETTER", "HRG"},
        {"INFILTRATION", "VRG"}, {"LIGHT", "LIG"},    {"LAYER", "?T"},     {"SKELETON", "?T"},
    };
    for (const auto& c : cases) {
        // All cases run in one test, so the trace is what tells which type failed.
        SCOPED_TRACE(c.type);
        NNFmtData data;
        // The volume sits at position 0 but has iComm 7. A link of 7 below thus proves that the
        // order uses the number of the order that made the volume and not its place in the entity
        // list.
        Add(data, "V", "VOLUME", {}, "", 7);
        // Elements belong to the volume of their first argument.
        const Lines owners = {"GAIN", "HEATER", "COOLER", "DRYER", "WETTER", "INFILTRATION", "LIGHT"};
        const bool owned = std::find(owners.begin(), owners.end(), c.type) != owners.end();
        // Types outside the owners list get no arguments at all, and their order must be accepted
        // without any.
        NNFmtEntity& entity = Add(data, "E1", c.type, owned ? Lines{"V"} : Lines{});
        ASSERT_EQ(data.AddEntityOrder(entity), 0);
        const NNFmtOrder& order = *data.GetOrder(0);
        EXPECT_STREQ(order.Verb.GetText(), "ADD");
        EXPECT_STREQ(order.Args[0].GetText(), c.code);
        EXPECT_STREQ(order.TypeCode.GetText(), c.code);
        EXPECT_STREQ(order.Args[1].GetText(), "E1");
        // Arguments 0 and 1 are the type code and the name, so the owning volume comes at index 2.
        // It is passed as a link, and types without an owner must leave -1 there.
        EXPECT_EQ(order.Links[2], owned ? 7 : -1);
        // Adding the order also writes back to the entity: iComm takes the position of the new
        // order, 0 in a list that was empty, so that later orders can link to the object.
        EXPECT_EQ(entity.iComm, 0);
        EXPECT_EQ(entity.Used, 1);
    }
}

// A flow rate gives PRG with two volumes but VRG with one, while an air change gives VRG even with
// two. Where two variables follow the volume, the code fits the first: T before H gives TRG, H
// before F gives HRG. ADDITION between the volumes changes nothing, and a regulator with no
// variable gets "?T" and is still accepted.
TEST(NNFmtOrders, RegulatorKindFollowsItsVariables) {
    const struct {
        Lines arguments;
        const char* code;
    } cases[] = {
        {{"V1", "V2", "F"}, "PRG"},
        {{"V1", "F"}, "VRG"},
        {{"V1", "T", "H"}, "TRG"},
        {{"V1", "H", "F"}, "HRG"},
        {{"V1", "V2", "A"}, "VRG"},
        {{"V1", "ADDITION", "V2", "F"}, "PRG"},
        {{"V1"}, "?T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NNFmtData data;
        Add(data, "V1", "VOLUME", {}, "", 0);
        Add(data, "V2", "VOLUME", {}, "", 1);
        Add(data, "F", "FLOWRATE");
        Add(data, "T", "TEMPERATURE");
        Add(data, "H", "HUMIDITY");
        Add(data, "A", "AIRCHANGE");
        // The regulator is appended last because its arguments are looked up by name at this
        // moment. Each case uses some of the six entities; the others stand in the list unused.
        NNFmtEntity& regulator = Add(data, "R1", "REGULATOR", c.arguments);
        ASSERT_EQ(data.AddEntityOrder(regulator), 0);
        EXPECT_STREQ(data.GetOrder(0)->Args[0].GetText(), c.code);
        EXPECT_STREQ(data.GetOrder(0)->TypeCode.GetText(), c.code);
    }
}

TEST(NNFmtOrders, ForbiddenVariables) {
    // The messages hold accented letters as single bytes, such as \xE9. A hex escape in C++ takes
    // in all hex digits that follow, so a letter from a to f straight after one would have to go
    // into a separate string literal.
    const struct {
        const char* element;
        const char* variable;
        const char* error;  // empty: accepted
    } cases[] = {
        {"HEATER", "HUMIDITY", "## Erreur 18255 : xVariable incorrecte pour H1 (car de type Humidit\xE9)"},
        {"COOLER", "HUMIDITY", "## Erreur 18255 : xVariable incorrecte pour H1 (car de type Humidit\xE9)"},
        {"DRYER", "TEMPERATURE",
         "## Erreur 18255 : xVariable incorrecte pour H1 (car de type Temp\xE9rature)"},
        {"WETTER", "TEMPERATURE",
         "## Erreur 18255 : xVariable incorrecte pour H1 (car de type Temp\xE9rature)"},
        {"HEATER", "TEMPERATURE", ""},
        {"DRYER", "HUMIDITY", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.variable);
        NNFmtData data;
        Add(data, "V1", "VOLUME", {}, "", 0);
        Add(data, "X1", c.variable);
        // Both variables have the same type, so a check that went on after its first hit would
        // report two errors and fail the comparison below.
        Add(data, "X2", c.variable);
        // A mode word before the variables is no entity and is passed over.
        NNFmtEntity& element = Add(data, "H1", c.element, {"V1", "RESULT_OUTPUT", "X1", "X2"});
        const int code = data.AddEntityOrder(element);
        if (*c.error) {
            EXPECT_EQ(code, 18255);
            // Only the first offending variable is reported, and the element has no object.
            EXPECT_EQ(Errors(data), Lines{c.error});
            EXPECT_EQ(element.iComm, -1);
        } else {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(Errors(data), Lines{});
        }
        // The count is 1 in both outcomes: a refused element also leaves its order in the list.
        // Whether the element has an object is told by the return code and by iComm, not by the
        // number of orders.
        EXPECT_EQ(data.GetOrderCount(), 1);
    }
}

// Each type fills its order from another source: the coating from the values of the entities it
// names, after four zeros, the material and the vertex from their own argument texts, the power
// from the code text of its series, and the light from a link to its volume.
TEST(NNFmtOrders, ArgumentsOfTheAddOrder) {
    NNFmtData data;
    Add(data, "ABS1", "ABSORPTION", {}, "0.6");
    Add(data, "EMI1", "EMISSION", {}, "0.9");
    Add(data, "HEX1", "THERMAL_EXC_COEFF", {}, "4");
    // 30 lies outside the positions 0 to 4 that the five orders below take. A smaller number would
    // be shared with one of the ordered entities, and the link could then be rendered with the
    // wrong name.
    Add(data, "V1", "VOLUME", {}, "", 30);
    NNFmtEntity& coating = Add(data, "C1", "COATING", {"ABS1", "EMI1", "HEX1"});
    NNFmtEntity& material = Add(data, "M1", "MATERIAL");
    // Numbers name no entity, so they are written straight to Arg and not passed to Add, which
    // would look them up. ArgCount stays 0; the order has to be built from the texts alone.
    for (const char* value : {"1.75", "1000", "800", "0", "0.7", "0.9", "8"}) {
        material.Arg.SetCountKeep(material.Arg.GetCount() + 1);
        material.Arg[material.Arg.GetCount() - 1] = value;
    }
    NNFmtEntity& vertex = Add(data, "X1", "VERTEX");
    for (const char* value : {"1.5", "2", "-3"}) {
        vertex.Arg.SetCountKeep(vertex.Arg.GetCount() + 1);
        vertex.Arg[vertex.Arg.GetCount() - 1] = value;
    }
    NNFmtEntity& power = Add(data, "P1", "POWER");
    power.Series.SetCodeText(NString("CODE"));
    NNFmtEntity& light = Add(data, "L1", "LIGHT", {"V1", "P1"});

    // The expected list follows the sequence of these calls, which differs from a sort by type or
    // name. Each call appends one order and sets the iComm of its entity.
    for (NNFmtEntity* entity : {&coating, &material, &vertex, &power, &light})
        ASSERT_EQ(data.AddEntityOrder(*entity), 0);
    EXPECT_EQ(Orders(data), (Lines{
                                "ADD PNT C1 0 0 0 0 0.6 0.9 4",
                                "ADD BMT M1 1.75 1000 800 0 0.7 0.9 8",
                                "ADD VTX X1 1.5 2 -3",
                                "ADD GPW P1 CODE",
                                "ADD LIG L1 <-V1",
                            }));
}

// An element without a volume to belong to, or a coating without its values,
// is refused before anything reads outside the entity list.
TEST(NNFmtOrders, ArgumentsThatAreNoEntityAreRefused) {
    // No argument at all gives 18226, while an argument of the wrong kind gives 18227 and is named
    // in the message. The volume has to be the first argument: GAIN(ADDITION;V1) is refused for
    // ADDITION although V1 follows. An existing entity of another type, such as the LENGTH L1
    // given to LIGHT, is refused the same way.
    const struct {
        const char* type;
        Lines arguments;
        int code;
        const char* error;
    } cases[] = {
        {"HEATER", {}, 18226, "## Erreur 18226 : nombre d'arguments incorrects pour E1"},
        {"GAIN", {}, 18226, "## Erreur 18226 : nombre d'arguments incorrects pour E1"},
        {"INFILTRATION", {}, 18226, "## Erreur 18226 : nombre d'arguments incorrects pour E1"},
        {"GAIN",
         {"ADDITION", "V1"},
         18227,
         "## Erreur 18227 : type d'argument incorrect pour l'entit\xE9 E1 et l'argument ADDITION"},
        {"LIGHT",
         {"L1"},
         18227,
         "## Erreur 18227 : type d'argument incorrect pour l'entit\xE9 E1 et l'argument L1"},
        {"COATING",
         {"RESULT_OUTPUT", "L1", "L1"},
         18227,
         "## Erreur 18227 : type d'argument incorrect pour l'entit\xE9 E1 et l'argument RESULT_OUTPUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        NNFmtData data;
        Add(data, "V1", "VOLUME", {}, "", 0);
        Add(data, "L1", "LENGTH", {}, "2");
        NNFmtEntity& entity = Add(data, "E1", c.type, c.arguments);
        EXPECT_EQ(data.AddEntityOrder(entity), c.code);
        EXPECT_EQ(Errors(data), Lines{c.error});
        EXPECT_EQ(entity.iComm, -1);
    }
}

// A setting becomes one SET order with a three-letter key. The plain values are followed by a
// fixed X; the three accepted zone cases end with the zone itself, either as a link or, for
// BUILDING, as the word BLD. PRECISION is refused although its argument is a number, because the
// type decides.
TEST(NNFmtOrders, BuildingSettings) {
    const struct {
        const char* type;
        const char* command;
        const char* value;
        const char* order;  // empty: refused with the error below
        const char* error;
    } cases[] = {
        {"ALBEDO", "ALBEDO(0.2)", "0.2", "SET ALB 0.2 X", ""},
        {"FIRST_DAY", "FIRST_DAY(10)", "10", "SET FDY 10 X", ""},
        {"LAST_DAY", "LAST_DAY(300)", "300", "SET LDY 300 X", ""},
        {"INITIALIZATION_DAYS", "INITIALIZATION_DAYS(5)", "5", "SET IDY 5 X", ""},
        {"WEATHER", "WEATHER(paris)", "paris", "SET WEA paris X", ""},
        {"TIME_STEP", "TIME_STEP(6)", "6", "SET TST 6 X", ""},
        {"SCREEN_STEP", "SCREEN_STEP(2)", "2", "SET SST 2 X", ""},
        {"FILE_STEP", "FILE_STEP(3)", "3", "SET FST 3 X", ""},
        {"MAX_ITERATIONS", "MAX_ITERATIONS(40)", "40", "SET ITR 40 X", ""},
        // The current zone's record has the type of the entity it names.
        {"ZONE", "ZONE(BUILDING)", "BUILDING", "SET ZON BLD", ""},
        {"ZONE", "ZONE(Z1)", "Z1", "SET ZON <-Z1", ""},
        {"VOLUME", "VOLUME(V1)", "V1", "SET ZON <-V1", ""},
        {"ZONE", "ZONE(Q)", "Q", "", "## Erreur 18225 : l'argument Q est inconnu pour l'entit\xE9 ZONE(Q)"},
        {"PRECISION", "PRECISION(2)", "2", "",
         "## Erreur 18225 : l'argument 2 est inconnu pour l'entit\xE9 PRECISION(2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        NNFmtData data;
        // BUILDING has no iComm, so there is no order to link to, and it must be recognised by
        // name to give BLD. Z1 and V1 have the numbers 4 and 6, which become the links.
        Add(data, "BUILDING", "ZONE");
        Add(data, "Z1", "ZONE", {}, "", 4);
        Add(data, "V1", "VOLUME", {}, "", 6);
        NNFmtEntity& setting = Add(data, "S_3", c.type, {}, c.value);
        // The error text quotes Command, not Name: the message says ZONE(Q), while the entity
        // itself is called S_3.
        setting.Command = c.command;
        setting.IsSetting = 1;
        testing::internal::CaptureStdout();
        const int code = data.AddSettingOrder(setting);
        // Reading the output ends the capture. It comes before the checks because gtest prints
        // failures to stdout as well, and it must happen in each pass, since a second capture
        // cannot start while one is running.
        const std::string printed = testing::internal::GetCapturedStdout();
        if (*c.order) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(Orders(data), Lines{c.order});
            EXPECT_EQ(printed, "");
        } else {
            EXPECT_EQ(code, 18225);
            EXPECT_EQ(Orders(data), Lines{});
            EXPECT_EQ(Errors(data), Lines{c.error});
            EXPECT_EQ(printed, "NI_ERR_UNKNOWN_ARGUMENT 4\n");
        }
    }
}

// One order is added for each argument of the wanted type, linking the object to it; other
// entities and mode words are passed over. The start counts arguments from 0: with Z1, L, Z2 and a
// start of 1, Z1 at index 0 is left out and Z2 at index 2 is kept. Finding nothing is no error, so
// 0 is returned with no orders.
TEST(NNFmtOrders, ArgumentLinks) {
    const struct {
        const char* what;
        Lines arguments;
        int start;
        Lines orders;
    } cases[] = {
        {"every zone", {"Z1", "L", "Z2"}, 0, {"SET IDX <-W ZON <-Z1", "SET IDX <-W ZON <-Z2"}},
        {"from the start", {"Z1", "L", "Z2"}, 1, {"SET IDX <-W ZON <-Z2"}},
        {"none after the start", {"Z1", "L", "Z2"}, 3, {}},
        {"mode words between",
         {"Z1", "RESULT_OUTPUT", "Z2"},
         0,
         {"SET IDX <-W ZON <-Z1", "SET IDX <-W ZON <-Z2"}},
        {"no zone", {"L", "L"}, 0, {}},
        // The first zone is looked for among the nine first arguments only; once
        // found, later ones count up to the end.
        {"first in ninth",
         {"L", "L", "L", "L", "L", "L", "L", "L", "Z1", "L", "Z2"},
         0,
         {"SET IDX <-W ZON <-Z1", "SET IDX <-W ZON <-Z2"}},
        {"first in tenth", {"L", "L", "L", "L", "L", "L", "L", "L", "L", "Z1"}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NNFmtData data;
        Add(data, "Z1", "ZONE", {}, "", 1);
        Add(data, "Z2", "ZONE", {}, "", 2);
        Add(data, "L", "LENGTH", {}, "3");
        NNFmtEntity& wall = Add(data, "W", "WALL", c.arguments, "", 5);
        // The number of the object's order is passed separately, here 5 like the wall's iComm, and
        // it is this number that shows as "<-W".
        EXPECT_EQ(data.AddArgumentLinkOrders(wall, 5, c.start, NString("ZONE"), NString("ZON")), 0);
        EXPECT_EQ(Orders(data), c.orders);
    }
}

// At most one order results, holding the value of the first match from index 3 on. U0 at indexes 1
// and 2 is not looked at, and U1 and U2 after the match are ignored.
TEST(NNFmtOrders, ArgumentValueFromTheFourthArgumentOn) {
    NNFmtData data;
    Add(data, "P", "PANEL");
    Add(data, "U0", "UFACTOR", {}, "9");
    Add(data, "U1", "UFACTOR", {}, "1.4");
    Add(data, "U2", "UFACTOR", {}, "2");
    NNFmtEntity& window = Add(data, "N1", "WINDOW", {"P", "U0", "U0", "U0", "U1", "U2"}, "", 0);
    EXPECT_EQ(data.AddArgumentValueOrder(window, 0, NString("UFACTOR"), NString("WUF")), 0);
    // None of the window's arguments has this type. The call still answers 0 and adds nothing,
    // which the list of one order below confirms.
    EXPECT_EQ(data.AddArgumentValueOrder(window, 0, NString("POURCENTAGE"), NString("WGR")), 0);
    // U0 at the fourth position is the first one taken.
    EXPECT_EQ(Orders(data), Lines{"SET IDX <-N1 WUF 9"});

    // Index 3 is now a PANEL, so the search moves on to U1 at index 4 and takes 1.4. The two U0
    // before it, with value 9, must still be left out.
    NNFmtEntity& other = Add(data, "N2", "WINDOW", {"P", "U0", "U0", "P", "U1", "U2"}, "", 1);
    data.AddArgumentValueOrder(other, 1, NString("UFACTOR"), NString("WUF"));
    EXPECT_EQ(Orders(data, 1), Lines{"SET IDX <-N2 WUF 1.4"});
}

}  // namespace
