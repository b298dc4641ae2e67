// NVLibData: the variable library, built once per edition from the tables below and
// shared by every library object until one of them is changed.
#include "base/NVLibData.h"

#include <atomic>
#include <iterator>
#include <string>
#include <unordered_map>

#include "base/NConsole.h"
#include "base/NConstants.h"
#include "base/NLaw.h"

namespace {

// One unit group as written in the table. The SI unit is more than a label: AddUnitGroup compares
// its text with kImperialUnits to find the imperial unit, so a change of spelling can lose the
// match.
struct UnitGroupRow {
    int code;
    const char* french;
    const char* english;
    const char* name;
    const char* siUnit;
};

// A row without an English label belongs to the modeller's edition only.
struct VariableRow {
    int code;
    // The code of a row of kUnitGroupRows, not its position; Build turns it into a position once
    // the variables are in.
    int group;
    int first;
    int second;
    const char* name;
    // May be empty. Only abbreviations that are not empty take part in the duplicate count of
    // Build.
    const char* abbreviation;
    const char* french;
    const char* english;
    // Null when the row gives no description; TableText then makes it the empty text.
    const char* frenchDescription = nullptr;
    const char* englishDescription = nullptr;
};

// The position of a row becomes the index of its group, so the order matters to the indexes but
// the codes need not be sorted: code 9 stands at index 1. A hex escape takes in every hex digit
// that follows it, which is why a literal is cut in two where the next letter is one of a to f, as
// in the label of code 26.
constexpr UnitGroupRow kUnitGroupRows[] = {
    {1, "NULL", "NULL", "d_none", "---"},
    {9, "Temps", "Time", "d_time", "s"},
    {21, "Angle", "Angle", "d_gang", "deg."},
    {26,
     "D\xE9"
     "bit volumique horaire",
     "Flow rate pro hour", "d_none", "m3/h"},
    {27, "Taux de renouvellement horaire", "Air change pro hour", "d_none", "vol/h"},
    {3, "Pourcentage", "Percent", "d_g100", "%"},
    {4, "Fraction", "Fraction", "d_gfrc", "---"},
    {5, "Efficacit\xE9", "Efficiency", "d_geff", "---"},
    {6, "Note", "Note", "d_gnot", "---"},
    {2, "0/1", "0/1", "d_gtor", "---"},
    {11, "Longueur", "Length", "d_glen", "m"},
    {12, "Surface", "Surface", "d_none", "m\xB2"},
    {31, "Temp\xE9rature", "Temperature", "d_gthm",
     "\xB0"
     "C"},
    {32, "Pression", "Pressure", "d_gprs", "Pa"},
    {13, "Volume", "Volume", "d_gvol", "m3"},
    {33, "Hum. Relative", "Rel. Hum", "d_glat", "%"},
    {38, "Concentration", "Concentration", "d_none", "mg/m3"},
    {36, "Masse", "Mass", "d_none", "TODO"},
    {39, "Vitesse", "Velocity", "d_none", "m/s"},
    {74, "Puissance", "Power", "d_gpow", "W"},
    {61,
     "Coeff. \xE9"
     "change th.",
     "Th. exchange coeff.", "d_none",
     "W/m\xB2.\xB0"
     "C"},
    {62, "R\xE9sistance th.", "Th. resistance", "d_none",
     "m\xB2.\xB0"
     "C/K"},
    {71,
     "D\xE9"
     "bit",
     "Flow rate", "d_gvpw", "m3/h"},
    {51, "Flux Surfacique", "Unitary Surface Flux", "d_gfls", "W/m\xB2"},
    {52, "Flux Volumique", "Unitary Volume Flux", "d_gflv", "W/m3"},
    {55, "Coefficient de Flux Temp\xE9rature", "Unitary Temperature Flux", "d_gflt", "W/K"},
    {56, "Coefficient de Flux Humidit\xE9", "Unitary Humidity Flux", "d_gflh", "W/XXX"},
    {57, "Coefficient de Flux Pressure", "Unitary Pressure Flux", "d_gflp", "m3/h.Pa^n"},
    {81, "Metabolisme", "Metabolism", "d_none", "met"},
    {82, "V\xE9ture", "Clothes", "d_none", "clo"},
    {84, "Indice PMV", "PMV note", "d_gnot", "---"},
    {91, "Devise", "Currency", "d_gcur", "---"},
    {93, "Prix du kWh", "Price of kWh", "d_none", "---"},
    {94,
     "Devise instantan\xE9"
     "e",
     "Currency per time unit", "d_gcpt", "U/h.100"},
    {87, "Facteur d'\xE9mission CO2", "CO2 emission facteur", "d_none", "kg CO2/kWh"},
    {88,
     "Production de CO2 instantan\xE9"
     "e",
     "Instantaneous CO2 production", "d_gicp", "g CO2/h"},
    {43, "Conductivit\xE9", "Conductivity", "d_none", "W/m.K"},
    {44, "Capacit\xE9", "Capacity", "d_none", "J/kg.K"},
    {45, "Densit\xE9", "Density", "d_none", "kg/m3"},
};

// Variables in the order the library holds them; look-ups take the first of a code.
constexpr VariableRow kVariableRows[] = {
    {816, 43, 4, 7, "d_none", "", "Conductivit\xE9", "Conductivity"},
    {817, 44, 4, 7, "d_none", "", "Capacit\xE9 calorifique", "Capacity"},
    {818, 45, 4, 7, "d_none", "", "Masse volumique", "Density"},
    {9, 9, 4, 7, "d_time", "", "Temps", "Time"},
    {11, 11, 4, 7, "d_vlen", "", "Longueur", "Length"},
    {2, 2, 4, 7, "d_vact", "", "Activit\xE9", "Activity"},
    {3, 3, 4, 7, "d_vprc", "", "Pourcentage", "Percent"},
    {4, 3, 4, 7, "d_veff", "", "Efficacit\xE9", "Efficiency"},
    {6, 21, 4, 7, "d_vang", "", "Angle", "Angle"},
    {110, 11, 4, 7, "d_none", "", "Largeur", "Width"},
    {120, 11, 4, 7, "d_none", "", "Hauteur", "Height"},
    {130, 11, 4, 7, "d_none", "", "Profondeur", "Depth"},
    {140, 12, 4, 7, "d_none", "", "Surface", "Surface"},
    {150, 13, 4, 7, "d_none", "", "Volume", "Volume"},
    {315, 31, 2, 4, "d_vtmp", "", "Temp\xE9rature", "Temperature"},
    {310, 31, 2, 4, "d_vtai", "TAI", "Temp\xE9rature d'Air", "Air Temperature",
     "Temp\xE9rature de l'air d'un volume d'air.", "Air temperature of an air volume"},
    {340, 32, 7, 7, "d_vpai", "PAI", "Pression d'Air", "Air Pressure", "Pression d'Air d'un volume d'air",
     "Air Pressure of an air volume"},
    {350, 36, 4, 7, "d_vmai", "MAI", "Masse d'Air", "Air Mass", "Masse d'air d'un volume d'air",
     "Air mass of an air volume"},
    {353, 27, 4, 7, "d_vach", "", "Taux de renouvellement d'air", "Air Change per Hour"},
    {355, 26, 4, 7, "d_vfrt", "",
     "D\xE9"
     "bit volumique",
     "Flow rate"},
    {631, 57, 4, 7, "d_vfrp", "",
     "Constante de d\xE9"
     "bit",
     "Flow rate data"},
    {930, 84, 3, 7, "d_vpmv", "PMV", "Indice PMV", nullptr,
     "L'indice PMV est le vote moyen pr\xE9visible (Predicted Mean Vote)"},
    {931, 84, 3, 7, "d_vpmv", "PM0", "Indice PMV Mini", nullptr,
     "Valeur minimale de l'indice PMV sur la p\xE9riode"},
    {932, 84, 3, 7, "d_vpmv", "PM1", "Indice PMV Maxi", nullptr,
     "Valeur maximale de l'indice PMV sur la p\xE9riode"},
    {933, 3, 1, 7, "d_vppd", "PPD", "Indice PPD", nullptr,
     "L'indice PPD est le pourcentage pr\xE9visible d'insatisfaits (Predicted Percentage of Dissatified)"},
    {974, 93, 1, 7, "d_vecj", "ECJ", "Prix du kWh", "Energy kWh price", "Price of kWh", "Price of kWh"},
    {975, 94, 2, 4, "d_vipc", "IPC", "Co\xFBt \xE9nerg\xE9tique instantan\xE9", "Instantaneous power cost",
     "Co\xFBt instantan\xE9 de l'\xE9nergie consomm\xE9"
     "e",
     "Instantaneous cost of the energy used"},
    {977, 87, 1, 7, "d_vco2", "CO2", "Facteur d'\xE9mission CO2", "CO2 Emission factor",
     "Masse de CO2 \xE9mise par kWh d'\xE9nergie consomm\xE9"
     "e",
     "Mass of CO2 emitted per kWh of energy used"},
    {978, 88, 7, 7, "d_vicp", "ICP",
     "Production de CO2 instantan\xE9"
     "e",
     "Instantaneous CO2 production",
     "Production instantan\xE9"
     "e de CO2 de l'\xE9nergie consomm\xE9"
     "e",
     "Instantaneous CO2 production of the energy used"},
    {370, 38, 4, 7, "d_none", "", "Concentration", "Concentration"},
    {360, 39, 4, 7, "d_none", "", "Vitesse", "Air Velocity"},
    {320, 31, 2, 4, "d_vtrd", "TRD", "Temp\xE9rature Radiante", "Radiant Temperature",
     "Temp\xE9rature radiante moyenne d'un volume d'air", "Mean radiant temperature of an air volume"},
    {410, 31, 2, 4, "d_vtsk", "TSK", "Temp\xE9rature de Ciel", "Sky Temperature"},
    {490, 31, 2, 4, "d_vtrs", "TRS", "Temperature r\xE9sultante", "Resultant temperature",
     "Temp\xE9rature r\xE9sultante d'un volume d'air", "Resultant temperature of an air volume"},
    {330, 33, 1, 4, "d_vlat", "HRE", "Humidit\xE9 d'Air", "Air Relative Humidity",
     "Humidit\xE9 relative de l'air d'un volume d'air", "Relative humidity of the air of an air volume"},
    {420, 39, 2, 7, "d_vwis", "WIS", "Vitesse du vent", "Wind velocity"},
    {430, 21, 2, 7, "d_vwid", "WID", "Direction du vent", "Wind direction"},
    {700, 74, 1, 7, "d_vpow", "POW", "Puissance", "Power"},
    {710, 74, 1, 3, "d_vtpw", "", "Puissance Thermique", "Thermal Power"},
    {720, 74, 1, 3, "d_vhpw", "", "Puissance Latente", "Latent Power"},
    {400, 71, 4, 7, "d_vvpw", "", "Puissance Volumique", "Volume Power"},
    {510, 51, 1, 3, "d_vfdf", "FDF", "Flux Diffus Horizontal", "Hor. Diffuse F.",
     "Flux solaire diffus horizontal apr\xE8s prise en compte des masques proches et lointains",
     "Horizontal diffuse solar flux after near and far shading"},
    {520, 51, 1, 3, "d_vfdr", "FDR", "Flux Direct Horizontal", "Hor. Direct F.",
     "Flux solaire direct horizontal apr\xE8s prise en compte des masques proches et lointains",
     "Horizontal direct solar flux after near and far shading"},
    {512, 74, 1, 3, "d_vadf", "ADF", "Flux diffus absorb\xE9", "Received diffuse flux",
     "Flux solaire diffus absorb\xE9 par la paroi apr\xE8s prise en compte des masques proches et lointains",
     "Diffuse solar flux absorbed by the surface after near and far shading"},
    {522, 74, 1, 3, "d_vabf", "ABF", "Flux direct absorb\xE9", "Received direct flux",
     "Flux solaire direct absorb\xE9 par la paroi apr\xE8s prise en compte des masques proches et lointains",
     "Direct solar flux absorbed by the surface after near and far shading"},
    {513, 74, 1, 3, "d_vtdf", "TDF", "Flux diffus transmis", "Transmitted diffuse flux",
     "Flux solaire diffus transmis par la fen\xEAtre apr\xE8s prise en compte des masques proches et "
     "lointains",
     "Diffuse solar flux transmitted by the window after near and far shading"},
    {523, 74, 1, 3, "d_vtbf", "TBF", "Flux direct transmis", "Transmitted direct flux",
     "Flux solaire direct transmis par la fen\xEAtre apr\xE8s prise en compte des masques proches et "
     "lointains",
     "Direct solar flux transmitted by the window after near and far shading"},
    {210, 21, 1, 7, "d_vazs", "AZS", "Azimut S.", "Sun Azimuth"},
    {220, 21, 1, 7, "d_vhes", "HES", "Hauteur S.", "Sun Height"},
    {211, 21, 4, 7, "d_none", "", "Azimut B\xE2t.", "Building Azimuth"},
    {290, 1, 4, 7, "d_none", "",
     "Alb\xE9"
     "do",
     "Albedo"},
    {270, 1, 4, 7, "d_vanh", "", "Hauteur Solaire", "Angular Height"},
    {730, 74, 4, 3, "d_vipw", "IPW", "Puissance CLO Globale", "Global Volume SWR Power",
     "Puissance de courtes longueurs d'onde re\xE7ue par un volume d'air",
     "Short-wave radiation power received by an air volume"},
    {750, 74, 4, 3, "d_vepw", "EPW", "Puissance CLO Solaire", "Solar SWR Power",
     "Puissance solaire de courtes longueurs d'onde re\xE7ue par un volume d'air",
     "Solar short-wave radiation power received by an air volume"},
    {760, 74, 4, 7, "d_vspw", "SPW", "Puissance Sensible", "Sensible Power"},
    {770, 74, 4, 7, "d_vlpw", "LPW", "Puissance Latente", "Latent Power"},
    {780, 74, 1, 3, "d_vspw", "XPW", "Puissance Sensible", "Sensible Power",
     "Puissance sensible fournie \xE0 un volume d'air", "Sensible power supplied to an air volume"},
    {790, 74, 1, 3, "d_vlpw", "YPW", "Puissance Latente", "Latent Power",
     "Puissance latente fournie \xE0 un volume d'air", "Latent power supplied to an air volume"},
    {811, 4, 2, 7, "d_vfrc", "MTR", "Transmision", "Transmision"},
    {812, 4, 4, 7, "d_vfrc", "", "Absorption", "Absorption"},
    {804, 4, 3, 7, "d_vbdt", "BDT", "Coefficient de Transmission Direct-Diffus de la fen\xEAtre (BdT)",
     nullptr,
     "Coefficient de transmission direct-diffus de la fen\xEAtre, pond\xE9r\xE9 par la couverture de la "
     "protection solaire"},
    {805, 4, 3, 7, "d_vbht", "BHT",
     "Coefficient de Transmission Direct-Direct+Direct-Diffus de la fen\xEAtre (BDT+BdT)", nullptr,
     "Coefficient de transmission direct-direct et direct-diffus de la fen\xEAtre, pond\xE9r\xE9 par la "
     "couverture de la protection solaire"},
    {803, 4, 3, 7, "d_vbtr", "BTR", "Coefficient de Transmission Direct-Direct de la fen\xEAtre (BDT)",
     nullptr,
     "Coefficient de transmission direct-direct de la fen\xEAtre, pond\xE9r\xE9 par la couverture de la "
     "protection solaire"},
    {806, 4, 3, 7, "d_vbab", "BAB", "Coefficient d'Absorption Direct de la fen\xEAtre (BDA)", nullptr,
     "Coefficient d'absorption directe de la fen\xEAtre, pond\xE9r\xE9 par la couverture de la protection "
     "solaire"},
    {807, 4, 3, 7, "d_vdts", "DTS",
     "Coefficient de Transmission Diffus de la fen\xEAtre \xE0 partir du ciel (dT)", nullptr,
     "Coefficient de transmission diffuse de la fen\xEAtre \xE0 partir du ciel, pond\xE9r\xE9 par la "
     "couverture de la protection solaire"},
    {808, 4, 3, 7, "d_vdtg", "DTG",
     "Coefficient de Transmission Diffuse de la fen\xEAtre \xE0 partir du sol (dT)", nullptr,
     "Coefficient de transmission diffuse de la fen\xEAtre \xE0 partir du sol, pond\xE9r\xE9 par la "
     "couverture de la protection solaire"},
    {809, 4, 3, 7, "d_vdas", "DAS",
     "Coefficient d'Absorption Diffuse de la fen\xEAtre \xE0 partir du ciel (dA)", nullptr,
     "Coefficient d'absorption diffuse de la fen\xEAtre \xE0 partir du ciel, pond\xE9r\xE9 par la couverture "
     "de la protection solaire"},
    {810, 4, 3, 7, "d_vdag", "DAG",
     "Coefficient d'Absorption Diffuse de la fen\xEAtre \xE0 partir du sol (dA)", nullptr,
     "Coefficient d'absorption diffuse de la fen\xEAtre \xE0 partir du sol, pond\xE9r\xE9 par la couverture "
     "de la protection solaire"},
    {544, 4, 3, 7, "d_vdtc", "DTC", "Coefficient de Transmission Diffus", nullptr,
     "Coefficient de transmission diffuse du vitrage"},
    {546, 4, 3, 7, "d_vgtc", "GTC", "Coefficient de Transmission Global", nullptr,
     "Coefficient de transmission globale du vitrage"},
    {545, 4, 3, 7, "d_vdac", "DAC", "Coefficient d'Absorption Diffus", nullptr,
     "Coefficient d'absorption diffuse du vitrage"},
    {547, 4, 3, 7, "d_vgac", "GAC", "Coefficient d'Absorption Global", nullptr,
     "Coefficient d'absorption globale du vitrage"},
    {857, 4, 3, 7, "d_vgbf", "GBF", "Facteur G direct du vitrage", "Glazing Beam G Factor",
     "Facteur solaire direct du vitrage", "Beam solar factor of the glazing"},
    {858, 4, 3, 7, "d_vgdf", "GDF", "Facteur G diffus du vitrage", nullptr,
     "Facteur solaire diffus du vitrage"},
    {859, 4, 3, 7, "d_vgaf", "GAF", "Facteur G moyen du vitrage (pond\xE9r\xE9 par les flux)", nullptr,
     "Facteur solaire moyen du vitrage, pond\xE9r\xE9 par les flux direct et diffus"},
    {651, 81, 4, 7, "d_vmet", "", "M\xE9tabolisme", nullptr},
    {652, 82, 4, 7, "d_vclo", "", "V\xEAture", nullptr},
    {801, 21, 2, 7, "d_vban", "BAN", "Angle des lamelles du store v\xE9nitien", nullptr,
     "Angle d'inclinaison des lamelles du store v\xE9nitien"},
    {802, 4, 2, 7, "d_vbcv", "BCV", "Couverture de la protection solaire", nullptr,
     "Fraction de la fen\xEAtre couverte par la protection solaire"},
    {851, 4, 3, 7, "d_vwbf", "", "Facteur G direct de la fen\xEAtre", nullptr,
     "Facteur solaire direct de la fen\xEAtre, pond\xE9r\xE9 par la couverture de la protection solaire"},
    {852, 4, 3, 7, "d_vwdf", "", "Facteur G diffus de la fen\xEAtre", nullptr,
     "Facteur solaire diffus de la fen\xEAtre, pond\xE9r\xE9 par la couverture de la protection solaire"},
    {856, 4, 3, 7, "d_vwaf", "", "Facteur G moyen de la fen\xEAtre (pond\xE9r\xE9 par les flux)", nullptr,
     "Facteur solaire moyen de la fen\xEAtre, pond\xE9r\xE9 par les flux et la couverture de la protection "
     "solaire"},
    {961, 1, 4, 7, "d_vbln", "", "Protection solaire", "Shading device"},
    {971, 1, 4, 7, "d_vnrj", "", "Energie", "Energy"},
    {951, 1, 4, 7, "d_vrcl", "",
     "Classe de pi\xE8"
     "ce",
     "Room class"},
    {641, 55, 4, 7, "d_vthe", "",
     "Coeff. d'\xE9"
     "change th.",
     "Th. Exchange Coeff."},
    {642, 56, 4, 7, "d_vhse", "",
     "Coeff. d'\xE9"
     "change hum.",
     "Hum. Exchange Coeff."},
    {611, 61, 4, 7, "d_vhex", "",
     "Coeff. d'\xE9"
     "change th. surfacique ext\xE9rieur",
     "External Surface Exchange Coeff."},
    {612, 61, 4, 7, "d_vhin", "",
     "Coeff. d'\xE9"
     "change th. surfacique int\xE9rieur",
     "Internal Surface Exchange Coeff."},
    {621, 61, 4, 7, "d_none", "", "K moyen", "Glob. Exchange C."},
    {622, 62, 4, 7, "d_vter", "", "R\xE9sistance thermique", "Thermal resistance"},
    {910, 2, 4, 7, "d_vvis", "", "Visibilit\xE9 du Soleil", "Sun Visibility"},
    {990, 1, 4, 7, "d_none", "", "Sans Signification", "No Matter"},
};

// The SI units that have an imperial counterpart; any other unit stays as it is.
struct ImperialUnit {
    const char* si;
    const char* imperial;
};
// A unit must match a row as a whole text, never in part. "m3/h" therefore has a row of its own
// beside "m3", and "W/K", which has none, reads the same in both unit systems.
constexpr ImperialUnit kImperialUnits[] = {
    {"W", "BTU"},
    {"m", "ft"},
    {"m\xB2", "ft3"},
    {"\xB0"
     "C",
     "\xB0"
     "F"},
    {"m3", "vol"},
    {"m3/h", "vpw"},
    {"W/m\xB2", "fls"},
    {"W/m3", "flv"},
};

// The one variable to which Build attaches conversion functions.
constexpr int kHumidityCode = 330;
// Returned by AddUnitGroup and AddVariable when the array refuses another item.
constexpr int kTooManyItems = 9999;

// Read only when a library is constructed without an explicit edition. Being atomic, it may be set
// in one thread while another constructs a library.
std::atomic<NVLibEdition> g_edition{NVLibEdition::Converter};

// The modeller's edition takes every row, the converter's only those with an English label. Build
// uses this test both to count the rows and to add them, so the two passes agree on the number.
bool InEdition(const VariableRow& row, NVLibEdition edition) {
    return edition == NVLibEdition::Modeller || row.english != nullptr;
}

// Table rows leave out texts by a null pointer; the library holds the empty text instead, so its
// readers have no null to deal with.
NString TableText(const char* text) {
    return NString(text ? text : "");
}

const NString& NoVariableName() {
    static const NString name("d_none", NString::kStatic);
    return name;
}

}  // namespace

// The whole state of a library apart from its unit system, held through a shared pointer so that
// many objects can use one copy. Reading methods go straight to m_content; a method that changes
// something must go through Own, or the change would show in every object that shares the content.
// Items are only appended and keep their places, which is what lets the two maps store plain
// positions.
struct NVLibData::Content {
    NVLibUnitGroupArray groups;
    NVLibVariableArray variables;
    // Filled with emplace, which leaves an existing entry alone. A second variable with a code
    // already present is held in the array but is reached by its index only.
    std::unordered_map<int, int> variableIndex;  // code -> first index
    std::unordered_map<int, int> groupIndex;     // code -> first index
    // Set once the group fields of the variables hold indexes.
    bool complete = false;
    // Counts pairs, not texts: an abbreviation borne by three variables adds 0 + 1 + 2 = 3.
    int duplicateAbbreviations = 0;
};

// Affects only libraries constructed later without an explicit edition; those that exist keep the
// content they hold.
void NVLibData::SetEdition(NVLibEdition edition) {
    g_edition = edition;
}

NVLibEdition NVLibData::GetEdition() {
    return g_edition;
}

NVLibData::NVLibData() : NVLibData(GetEdition()) {}

// Takes the shared content of the edition, so constructing a library after the first costs no
// build. The message is printed here, from the stored count, and so appears for each library
// constructed this way, although the count itself is made just once per edition.
NVLibData::NVLibData(NVLibEdition edition) : m_content(GetBuiltContent(edition)) {
    for (int i = 0; i < m_content->duplicateAbbreviations; ++i)
        PrintConsoleRaw("NVLibData::NVLibData : 2 codes identiques!\n");
}

// Used by GetBuiltContent alone, to make the content that the others share. It must start from a
// fresh Content: asking GetBuiltContent for one would enter the initialisation of its statics
// again while that is still running.
NVLibData::NVLibData(BuildTag, NVLibEdition edition) : m_content(std::make_shared<Content>()) {
    Build(edition);
}

NVLibData::~NVLibData() = default;

// Both editions are built on the first call, whichever is asked for, and the language guarantees
// that this happens once even if several threads arrive together. The library object made for each
// build is a temporary, and its content lives on through the static pointer. That pointer also
// counts as an owner, so a library that shares the content never finds itself alone in Own and
// copies before changing, which keeps the built content as the tables gave it.
std::shared_ptr<NVLibData::Content> NVLibData::GetBuiltContent(NVLibEdition edition) {
    static const std::shared_ptr<Content> converter =
        NVLibData(BuildTag{}, NVLibEdition::Converter).m_content;
    static const std::shared_ptr<Content> modeller = NVLibData(BuildTag{}, NVLibEdition::Modeller).m_content;
    return edition == NVLibEdition::Modeller ? modeller : converter;
}

// Fills an empty content in a fixed order: groups, variables, conversions, then the change from
// group codes to group indexes, and last the count of duplicate abbreviations. It is meant for one
// run on a fresh content.
void NVLibData::Build(NVLibEdition edition) {
    // The modeller's edition takes the French texts, the converter's the English ones.
    const bool french = edition == NVLibEdition::Modeller;
    // This reference stays good through the calls below because the content has a single owner
    // during the build: Own then returns the same object instead of a copy.
    Content& content = *m_content;

    // Both arrays get their final size at once, so the appends never reallocate.
    int variableCount = 0;
    // Counts with the same test as the adding loop below, since the number of variables depends on
    // the edition.
    for (const VariableRow& row : kVariableRows) variableCount += InEdition(row, edition) ? 1 : 0;
    content.groups.SetCount(static_cast<int>(std::size(kUnitGroupRows)));
    content.groups.SetCountKeep(0);
    content.variables.SetCount(variableCount);
    content.variables.SetCountKeep(0);
    content.groupIndex.reserve(std::size(kUnitGroupRows));
    content.variableIndex.reserve(variableCount);

    for (const UnitGroupRow& row : kUnitGroupRows)
        AddUnitGroup(row.code, TableText(row.name), TableText(french ? row.french : row.english),
                     TableText(row.siUnit));
    for (const VariableRow& row : kVariableRows) {
        if (!InEdition(row, edition)) continue;
        // The group is handed over as a code. While complete is false, AddVariable stores it
        // unchanged, and the loop further down translates it.
        AddVariable(row.code, TableText(row.name), TableText(french ? row.french : row.english), row.group,
                    row.first, row.second, TableText(french ? row.frenchDescription : row.englishDescription),
                    TableText(row.abbreviation));
    }

    // The position has to be looked up, as it differs by edition: this variable is at index 30 for
    // the converter and at 34 for the modeller, whose four PMV and PPD rows come before it.
    const int humidity = GetVariableIndex(kHumidityCode);
    if (humidity >= 0) SetConversions(humidity, &NLaw::GetRelativeHumidity, &NLaw::GetHumidityRatio);

    // Replaces each group code by the position of the group, so that GetVariableUnit needs no
    // search: variable 310 goes from code 31 to index 12. The loop must run only once, because an
    // index can be taken for a code: a second pass would find 12 as the code of the surface group
    // and turn it into 11.
    for (int i = 0; i < content.variables.GetCount(); ++i) {
        NVLibVariable& variable = content.variables[i];
        const auto group = content.groupIndex.find(variable.group);
        if (group != content.groupIndex.end()) variable.group = group->second;
    }
    // Set only after the loop. If it were true while the variables were being added, AddVariable
    // would store indexes and the loop would translate them a second time.
    content.complete = true;

    // Maps each abbreviation to the number of times it has been met so far. The postfix increment
    // adds the earlier occurrences to the total, so a first occurrence adds 0.
    std::unordered_map<std::string, int> abbreviations;
    for (int i = 0; i < content.variables.GetCount(); ++i) {
        const NString& abbreviation = content.variables[i].abbreviation;
        if (!abbreviation.IsEmpty())
            content.duplicateAbbreviations += abbreviations[abbreviation.GetText()]++;
    }
}

// Gives a content that this object may change, copying the shared one first when it has other
// owners. Positions are the same in the copy, so an index found before the call still holds after
// it, but a pointer or reference taken before still leads to the old content. Call it only when
// there is something to change, since a copy takes in both arrays and both maps.
NVLibData::Content& NVLibData::Own() {
    if (m_content.use_count() > 1) m_content = std::make_shared<Content>(*m_content);
    return *m_content;
}

// Null for an unknown code, and the first variable when several have the same code. The pointer
// leads into the content held now, so it should be used at once and not kept across a call that
// changes the library.
const NVLibVariable* NVLibData::FindVariable(int code) const {
    const auto found = m_content->variableIndex.find(code);
    return found == m_content->variableIndex.end() ? nullptr : &m_content->variables[found->second];
}

int NVLibData::GetUnitGroupCount() const {
    return m_content->groups.GetCount();
}

int NVLibData::GetVariableCount() const {
    return m_content->variables.GetCount();
}

// An unknown code gives "d_none", a name that many known variables bear too, such as 110. To learn
// whether a code exists, test GetVariableIndex for -1 instead.
NString NVLibData::GetVariableName(int code) const {
    const NVLibVariable* variable = FindVariable(code);
    return variable ? variable->name : NoVariableName();
}

// The index suits GetVariableAt and SetConversions. It belongs to one edition and should not be
// carried over to a library of the other.
int NVLibData::GetVariableIndex(int code) const {
    const auto found = m_content->variableIndex.find(code);
    return found == m_content->variableIndex.end() ? -1 : found->second;
}

// The reference leads into the content, or to the shared empty text for an unknown code. Copy the
// text if it must outlast a change to the library.
const NString& NVLibData::GetVariableLabel(int code) const {
    const NVLibVariable* variable = FindVariable(code);
    return variable ? variable->label : NS_EMPTY;
}

void NVLibData::SetVariableLabel(int code, const NString& label) {
    const int index = GetVariableIndex(code);
    // The test comes before Own, so an unknown code changes nothing and causes no copy.
    if (index >= 0) Own().variables[index].label = label;
}

const NString& NVLibData::GetVariableUnit(int code) const {
    const NVLibVariable* variable = FindVariable(code);
    // A variable added with an unknown group keeps the code, which is no valid index.
    if (!variable || !m_content->complete || variable->group < 0 || variable->group >= GetUnitGroupCount())
        return NS_EMPTY;
    // Index 0 holds the SI unit and index 1 the imperial one, as AddUnitGroup fills them. Variable
    // 310, in the temperature group, gives degrees C or degrees F.
    return m_content->groups[variable->group].units[m_unitSystem];
}

// Gives the abbreviation, not a label: "TAI" for variable 310. The empty text means either an
// unknown code or a variable without an abbreviation, such as 315.
const NString& NVLibData::GetVariableLabel3(int code) const {
    const NVLibVariable* variable = FindVariable(code);
    return variable ? variable->abbreviation : NS_EMPTY;
}

// Runs the second conversion of the variable. Without one, or for an unknown code, the value comes
// back unchanged, so value must point to a number in either case; second and third are only passed
// on to the function.
float NVLibData::CallConversion(int code, float* value, float* second, float* third) const {
    const NVLibConversion conversion = GetConversion2(code);
    return conversion ? static_cast<float>(conversion(value, second, third)) : *value;
}

// Null for an unknown code as well as for a variable without this conversion, so test the result
// before calling it.
NVLibConversion NVLibData::GetConversion1(int code) const {
    const NVLibVariable* variable = FindVariable(code);
    return variable ? variable->conversion1 : nullptr;
}

// The function that CallConversion runs; for variable 330 this is NLaw::GetHumidityRatio. Null
// under the same conditions as above.
NVLibConversion NVLibData::GetConversion2(int code) const {
    const NVLibVariable* variable = FindVariable(code);
    return variable ? variable->conversion2 : nullptr;
}

// Works by position, not by code; Build gets the position from GetVariableIndex. An index out of
// range changes nothing and makes no copy. A null second conversion makes CallConversion hand the
// value back as it is.
bool NVLibData::SetConversions(int index, NVLibConversion conversion1, NVLibConversion conversion2) {
    if (index >= 0 && index < GetVariableCount()) {
        NVLibVariable& variable = Own().variables[index];
        variable.conversion1 = conversion1;
        variable.conversion2 = conversion2;
    }
    return false;
}

// Appends one group with its unit in both systems. The position it gets is the one that variables
// refer to, so groups must not be reordered afterwards.
int NVLibData::AddUnitGroup(const int& code, const NString& name, const NString& label,
                            const NString& siUnit) {
    NVLibUnitGroup group;
    group.code = code;
    group.label = label;
    group.name = name;
    group.units[0] = siUnit;
    // The SI unit serves as the imperial one too, unless the loop below finds a counterpart.
    group.units[1] = siUnit;
    for (const ImperialUnit& unit : kImperialUnits) {
        if (siUnit.IsEqualText(unit.si)) {
            group.units[1] = unit.imperial;
            break;
        }
    }
    Content& content = Own();
    // Taken before the append, when the count equals the position the new item will have.
    const int index = content.groups.GetCount();
    // The map is filled only after a successful append, so it holds no position without an item.
    if (!content.groups.Add(group)) return kTooManyItems;
    content.groupIndex.emplace(code, index);
    return 0;
}

// Serves both Build and later additions; the complete flag decides whether the group is stored as
// a code or as an index. A variable whose code is already present is appended all the same, but
// look-ups by code go on finding the earlier one.
int NVLibData::AddVariable(int code, const NString& name, const NString& label, int groupCode, int first,
                           int second, const NString& description, const NString& abbreviation) {
    Content& content = Own();
    NVLibVariable variable;
    variable.code = code;
    variable.group = groupCode;
    if (content.complete) {
        // The library is already complete: the field must hold an index like the others.
        const auto group = content.groupIndex.find(groupCode);
        // With the built groups, code 31 is stored as 12. An unknown code stays as given, and
        // GetVariableUnit then relies on its range check.
        if (group != content.groupIndex.end()) variable.group = group->second;
    }
    variable.first = first;
    variable.second = second;
    variable.label = label;
    variable.description = description;
    variable.abbreviation = abbreviation;
    variable.name = name;
    const int index = content.variables.GetCount();
    if (!content.variables.Add(variable)) return kTooManyItems;
    // Has no effect when the code is already in the map, which keeps the first variable of a code
    // in place.
    content.variableIndex.emplace(code, index);
    return 0;
}

// An index out of range gives one shared default group, so the caller always gets a valid
// reference and can walk from 0 to the count without a null test. A reference to a real group
// leads into the content and should not be kept across a change.
const NVLibUnitGroup& NVLibData::GetUnitGroupAt(const int& index) const {
    static const NVLibUnitGroup none;
    return index >= 0 && index < GetUnitGroupCount() ? m_content->groups[index] : none;
}

// Follows the same rule as GetUnitGroupAt. The group field of the result is an index for
// GetUnitGroupAt and not a group code, unless the variable was added with an unknown group.
const NVLibVariable& NVLibData::GetVariableAt(const int& index) const {
    static const NVLibVariable none;
    return index >= 0 && index < GetVariableCount() ? m_content->variables[index] : none;
}
