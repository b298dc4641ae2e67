// The vocabulary of the neutral-format language: type words and their classes,
// type groups, mode codes, the parts of a line's value, and the searches of the
// command table by name and by type and arguments.
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/NConsole.h"
#include "base/NUtilities.h"
#include "converter/NNFmtData.h"
#include "model/NKeywords.h"

namespace {

// The view does not own its characters: it holds only while the NString lives unchanged. A
// negative length is taken as zero, since the cast would turn it into a huge size.
std::string_view View(const NString& text) {
    return std::string_view(text.GetText(), static_cast<size_t>(text.GetLength() > 0 ? text.GetLength() : 0));
}

// A view has no terminating zero of its own, so the characters go through a std::string before
// they are passed on as a C string.
NString FromView(std::string_view text) {
    return NString(std::string(text).c_str());
}

// Only the blank character is trimmed, tabs stay. For "  a b " first is 2 and last is 4, so the
// three characters "a b" remain.
std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of blanks only must leave here, because substr would throw with npos as its start.
    if (first == std::string_view::npos) return std::string_view();
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

using NKeywordSet = std::unordered_set<std::string_view>;

// The words come as pointers so that the views refer to the keyword constants themselves. Views
// into copies would dangle once the list is gone.
NKeywordSet MakeSet(std::initializer_list<const NString*> words) {
    NKeywordSet set;
    for (const NString* word : words) set.insert(View(*word));
    return set;
}

// The set is built at the first call, so the keyword constants have to be constructed before then
// and must stay unchanged afterwards.
const NKeywordSet& VariableWords() {
    static const NKeywordSet words =
        MakeSet({&NS_ACTIVITY, &NS_POWER, &NS_HUMIDITY, &NS_FLOWRATE, &NS_AIRCHANGE, &NS_TEMPERATURE});
    return words;
}

const NKeywordSet& GeometryWords() {
    static const NKeywordSet words =
        MakeSet({&NS_POLYGON, &NS_POLYLINE, &NS_LINE, &NS_UFLOOR_TYPE, &NS_IFLOOR_TYPE, &NS_LFLOOR_TYPE,
                 &NS_EWALL_TYPE, &NS_IWALL_TYPE, &NS_WINDOW_TYPE, &NS_DOOR_TYPE, &NS_SKELETON});
    return words;
}

// No word here is also in GeometryWords; IsObjectKeyword joins the two sets.
const NKeywordSet& ElementWords() {
    static const NKeywordSet words =
        MakeSet({&NS_GAIN, &NS_HEATER, &NS_COOLER, &NS_DRYER, &NS_WETTER, &NS_LIGHT, &NS_REGULATOR,
                 &NS_INFILTRATION, &NS_VOLUME, &NS_WALL, &NS_WINDOW, &NS_DOOR, &NS_ZONE});
    return words;
}

// Type word -> class: the three aliases and the words that are their own class.
const std::unordered_map<std::string_view, const NString*>& TypeClasses() {
    // Built once, at the first call. Keys and values both refer to the keyword constants, so
    // nothing is copied and GetKeywordClass can hand back the constant found.
    static const auto classes = [] {
        std::unordered_map<std::string_view, const NString*> map;
        const NString* own[] = {
            &NS_ABSORPTION, &NS_AZIMUTH, &NS_EMISSION, &NS_SLOPE, &NS_WIDTH, &NS_HEIGHT, &NS_LENGTH,
            &NS_POURCENTAGE, &NS_THERMAL_EXC_COEFF, &NS_GLASS_RATIO, &NS_UFACTOR, &NS_TRANSLATION, &NS_AREA,
            &NS_DIMENSION, &NS_VECTOR, &NS_VERTEX, &NS_REPARTITION, &NS_PERIOD,
            &NS_MATERIAL, &NS_COATING, &NS_AGREGAT, &NS_LAYER, &NS_PANEL, &NS_SANDWICH, &NS_MIRROR,
            &NS_ACTIVITY, &NS_POWER, &NS_HUMIDITY, &NS_FLOWRATE, &NS_AIRCHANGE, &NS_TEMPERATURE,
            &NS_POLYGON, &NS_POLYLINE, &NS_LINE, &NS_UFLOOR_TYPE, &NS_IFLOOR_TYPE, &NS_LFLOOR_TYPE,
            &NS_EWALL_TYPE, &NS_IWALL_TYPE, &NS_WINDOW_TYPE, &NS_DOOR_TYPE, &NS_SKELETON,
            &NS_GAIN, &NS_HEATER, &NS_COOLER, &NS_DRYER, &NS_WETTER, &NS_LIGHT, &NS_REGULATOR,
            &NS_INFILTRATION, &NS_VOLUME, &NS_WALL, &NS_WINDOW, &NS_DOOR, &NS_ZONE,
            &NS_ALBEDO, &NS_INITIALIZATION_DAYS, &NS_PRECISION, &NS_TIME_STEP, &NS_SCREEN_STEP,
            &NS_FILE_STEP, &NS_MAX_ITERATIONS, &NS_FIRST_DAY, &NS_LAST_DAY, &NS_CURRENT_ZONE, &NS_WEATHER,
        };
        for (const NString* word : own) map.emplace(View(*word), word);
        // The aliases are assigned after the loop because operator[] replaces an entry while
        // emplace keeps the one already there.
        map[View(NS_TYPREVT)] = &NS_COATING;
        map[View(NS_SURFACE)] = &NS_AREA;
        map[View(NS_VENTILATION)] = &NS_INFILTRATION;
        return map;
    }();
    return classes;
}

// The start of argument n (from 1) and the separator that ends it, found as the
// language always has: ';' first, ')' only when no ';' follows. False when either is missing.
bool FindArgument(std::string_view text, int n, size_t& start, size_t& end) {
    // With "T(a;b)" and n = 2 the first round gives start 2 and separator 3. The second gives
    // start 4, finds no ';' and takes the ')' at 5 as the end.
    size_t separator = text.find('(');
    if (separator == std::string_view::npos || n < 1) return false;
    for (int i = 0; i < n; ++i) {
        // start changes even when the search then fails, so callers may use start and end only
        // after a true result.
        start = separator + 1;
        separator = text.find(';', start);
        if (separator == std::string_view::npos) separator = text.find(')', start);
        if (separator == std::string_view::npos) return false;
    }
    end = separator;
    return true;
}

void PrintHasComment(const char* text, int times) {
    for (int i = 0; i < times; ++i) PrintConsoleRaw(text);
}

}  // namespace

// Reduces a value to its bare type word before the lookup: " 2*WORD (a;b)" loses its count, then
// its arguments, then its blanks, and WORD is looked up.
NString NNFmtData::GetKeywordClass(const NString& value) {
    std::string_view word = View(value);
    const size_t first = word.find_first_not_of(' ');
    word = first == std::string_view::npos ? std::string_view() : word.substr(first);
    const size_t star = word.find('*');
    if (star != std::string_view::npos) word = word.substr(star + 1);
    const size_t open = word.find('(');
    if (open != std::string_view::npos) word = word.substr(0, open);
    word = TrimBlanks(word);
    const auto& classes = TypeClasses();
    const auto found = classes.find(word);
    // An unlisted word gives NS_MARK_T. For an alias the class comes back, not the word that was
    // written.
    return found == classes.end() ? NS_MARK_T : *found->second;
}

// The codes are negative so that they can stand in an entity's iArg beside entity positions;
// NObjectOrders compares iArg entries with them.
int NNFmtData::GetModeCode(const NString& type, const NString& value) {
    if (type.IsEqual(NS_REGULATOR) || type.IsEqual(NS_GAIN)) {
        // These four modes count for a REGULATOR or a GAIN only; with another type they end at -1.
        // The two output switches below hold for every type.
        if (value.IsEqual(NS_ADDITION)) return -12;
        if (value.IsEqual(NS_EXTRACTION)) return -13;
        if (value.IsEqual(NS_FIXATION)) return -14;
        if (value.IsEqual(NS_CONSTANT)) return -15;
    }
    if (value.IsEqual(NS_RESULT_OUTPUT)) return -17;
    if (value.IsEqual(NS_NO_RESULT_OUTPUT)) return -16;
    return -1;
}

NString NNFmtData::GetCommandFromName(const NString& name) const {
    UpdateCommandCache();
    auto found = m_nameRows.find(std::string(View(name)));
    // The table may have been edited behind the cache: take it apart again once.
    if (found != m_nameRows.end() && !m_lineCache[static_cast<size_t>(found->second)].text.IsEqual(
                                         GetCommandText(found->second))) {
        // After the rebuild the earlier iterator must not be used any more, so the name is looked
        // up again.
        InvalidateCommandCache();
        UpdateCommandCache();
        found = m_nameRows.find(std::string(View(name)));
    }
    // The number of rows a search from the top would pass: a hit in row 4 gives 5, a miss gives
    // all rows. m_commentRowsBefore therefore needs one entry more than m_lineCache.
    const int scanned = found == m_nameRows.end() ? static_cast<int>(m_lineCache.size()) : found->second + 1;
    PrintHasComment("NNFmtData::GetCommandFromName HasComment\n", m_commentRowsBefore[static_cast<size_t>(scanned)]);
    if (found == m_nameRows.end()) return NS_MARK_C;
    return m_lineCache[static_cast<size_t>(found->second)].value;
}

NString NNFmtData::GetNameFromTypeAndCommand(const NString& type, const NString& arguments) const {
    UpdateCommandCache();
    std::string key(View(type));
    // The zero byte keeps the two parts apart: without it type AB with argument C and type A with
    // argument BC would share one key. The keys stored in the cache must be formed in the same
    // way.
    key.push_back('\0');
    key += View(arguments);
    auto found = m_typeArgumentRows.find(key);
    if (found != m_typeArgumentRows.end() && !m_lineCache[static_cast<size_t>(found->second)].text.IsEqual(
                                                 GetCommandText(found->second))) {
        InvalidateCommandCache();
        UpdateCommandCache();
        found = m_typeArgumentRows.find(key);
    }
    const int scanned =
        found == m_typeArgumentRows.end() ? static_cast<int>(m_lineCache.size()) : found->second + 1;
    PrintHasComment("NNFmtData::GetNameFromTypeAndCommand HasComment\n",
                    m_commentRowsBefore[static_cast<size_t>(scanned)]);
    // NS_MARK_N tells the caller that no row has this type with these arguments; the arguments
    // must match as text, blanks included.
    if (found == m_typeArgumentRows.end()) return NS_MARK_N;
    return m_lineCache[static_cast<size_t>(found->second)].name;
}

NString NNFmtData::GetFirstArgumentFromName(const NString& name) const {
    return GetNthArgument(GetCommandFromName(name), 1);
}

// For "a = T(b)" the value is "T(b)". Only a line without '=' falls back to its second word, and
// only that path can give NS_MARK_C.
NString GetValueAfterEqualSign(const NString& line) {
    NString value;
    const int equal = line.FindChar('=');
    if (equal >= 0) {
        value = line.SubString(equal + 1, NString::kToEnd);
    } else {
        value = GetNthWord(line, 2);
        // A line without any word has no value either.
        if (value.IsEqual(NS_MARK_W) || value.IsEmpty()) return NS_MARK_C;
    }
    value.TrimLeadingChar(' ');
    return value;
}

NString GetArgumentText(const NString& value) {
    if (value.IsEqual(NS_MARK_C)) return NS_MARK_CA;
    const std::string_view text = View(value);
    const size_t open = text.find('(');
    if (open == std::string_view::npos) return NS_MARK_CA;
    // The text ends at the first ')' after the '('. "T( a;b )" gives "a;b", and "T()" gives an
    // empty text, not the mark.
    const size_t close = text.find(')', open + 1);
    if (close == std::string_view::npos) return NS_MARK_CA;
    return FromView(TrimBlanks(text.substr(open + 1, close - open - 1)));
}

int GetArgumentList(const NString& text, NStringArray& list) {
    // The list is emptied first, so entries of an earlier call never remain. The return value is 0
    // on both paths; the number of arguments has to be read from the list.
    list.SetCount(0);
    if (text.FindChar('(') < 0) return 0;
    const NString arguments = GetArgumentText(text);
    if (!arguments.IsEmpty()) SplitString(arguments, ';', list);
    return 0;
}

NString GetNthArgument(const NString& text, int n) {
    size_t start = 0;
    size_t end = 0;
    if (!FindArgument(View(text), n, start, end)) return NS_MARK_A;
    const std::string_view argument = TrimBlanks(View(text).substr(start, end - start));
    // A blank argument counts as a missing one: for "T(a; )" the second argument is NS_MARK_A.
    return argument.empty() ? NS_MARK_A : FromView(argument);
}

NString SetNthArgument(const NString& text, int n, const NString& argument) {
    size_t start = 0;
    size_t end = 0;
    const std::string_view view = View(text);
    if (!FindArgument(view, n, start, end)) return text;
    // In "T(a;b)" the second argument runs from 4 to 5, so "T(a;", the new text and ")" are
    // joined. Blanks around the old argument go with it, and the separator stays.
    std::string result(view.substr(0, start));
    result += View(argument);
    result += view.substr(end);
    return NString(result.c_str());
}

// "a+b" gives "a". NS_MARK_O means there is no plus, which differs from the empty text that a
// leading plus gives.
NString GetTextBeforePlus(const NString& text) {
    const int plus = text.FindChar('+');
    return plus < 0 ? NS_MARK_O : text.SubString(0, plus);
}

// The word must match exactly, since nothing is trimmed here; pass a bare type word such as
// GetKeywordClass returns.
bool IsVariableKeyword(const NString& type) {
    return VariableWords().count(View(type)) > 0;
}

bool IsGeometryKeyword(const NString& type) {
    return GeometryWords().count(View(type)) > 0;
}

// AddDVXObject spells out the same test to leave early, so a type added here has to be added there
// too.
bool IsMaterialOrVariableKeyword(const NString& type) {
    return type.IsEqual(NS_COATING) || type.IsEqual(NS_VECTOR) || type.IsEqual(NS_VERTEX) ||
           type.IsEqual(NS_MATERIAL) || IsVariableKeyword(type);
}

bool IsObjectKeyword(const NString& type) {
    return IsGeometryKeyword(type) || ElementWords().count(View(type)) > 0;
}
