// The core of the XML converter: construction, messages, keyword checks, value
// lists, document reading and writing, and the wall-to-room walker.
#include "xml/NLinkXML.h"

#include <vector>

#include "base/NConsole.h"
#include "model/NBRepData.h"

namespace {

const char* const kVertexKeys[] = {"X", "Y", "Z"};
const char* const kWindowKeys[] = {"ID",   "Name",   "Window_Type", "Solar_Protection",
                                   "Left", "Bottom", "Height",      "Width"};
// Positions follow the order of a Wall's values in the document, which the
// writers take from this list.
const char* const kWallKeys[] = {"ID",
                                 "Name",
                                 "Wall_Type",
                                 "Category",
                                 "Hb",
                                 "Hf",
                                 "Front",
                                 "Orientation",
                                 "Area",
                                 "Geosurf",
                                 "Boundary_Temperature",
                                 "Slope",
                                 "Adjacent_Wall",
                                 "Fictive",
                                 "Windows",
                                 "Doors"};
// Without a Solar_Protection entry the positions shift against kWindowKeys: Left is index 3 here
// and 4 there, so a value array filled for one list does not fit the other.
const char* const kDoorKeys[] = {"ID", "Name", "Door_Type", "Left", "Bottom", "Height", "Width"};

struct MessageText {
    int code;
    const char* french;
    const char* english;
    int arguments;  // 0: none, 1: text1, 2: text1 + " ID=" + text2
};

// A hex escape swallows every hex digit after it, so a literal is closed behind \xE9 where the
// next letter is 'e'. Written in one piece, "calcul\xE9es" would be read as one overlong escape.
const MessageText kMessages[] = {
    {18134, "Surface trop petite pour ", "Too small area for ", 1},
    {18136, "Valeur ID incorrecte pour ", "Bad ID value for ", 1},
    {18141, "Les portes ne sont pas prises en compte dans cette version ",
     "Doors are not taken into account in this version", 0},
    {18142,
     "Diff\xE9rence entre surfaces calcul\xE9"
     "es ",
     "Difference in areas calculation ", 2},
    {18143,
     "Diff\xE9rence entre donn\xE9"
     "e AREA et surface du polygone pour l'\xE9l\xE9ment ID=",
     "Difference in AREA data and polygone surface for element ID=", 1},
};

constexpr int kDoorsIgnored = 18141;
constexpr int kMissingKeyword = 18102;
constexpr int kEmptyName = 18111;

bool IsValueSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The walker neither enters these sections nor lists anything found in them.
bool IsSkippedSection(const NString& name) {
    return name.IsEqualText("Layers") || name.IsEqualText("Wall_Types") || name.IsEqualText("Window_Types") ||
           name.IsEqualText("Door_Types");
}

}  // namespace

NLinkXML::NLinkXML() {
    DefineKeyLists();
}

NLinkXML::~NLinkXML() = default;

void NLinkXML::DefineKeyLists() {
    VertexKeys = NStringArray::FromTexts(kVertexKeys);
    WindowKeys = NStringArray::FromTexts(kWindowKeys);
    WallKeys = NStringArray::FromTexts(kWallKeys);
    DoorKeys = NStringArray::FromTexts(kDoorKeys);
}

// The table is searched by code and the first hit wins; an unknown code leaves the placeholder
// text set at the start. English 18142 with "Wall" and "12" gives "Difference in areas calculation
// Wall ID=12". The output is overwritten before the texts are read, so it must not be the same
// object as text1 or text2.
void NLinkXML::GetMessageText(uint8_t french, int code, const NString& text1, const NString& text2,
                              NString& output) const {
    output = "Undefined text in NLinkXML::GetMessageText";
    for (const MessageText& message : kMessages) {
        if (message.code != code) continue;
        output = french ? message.french : message.english;
        if (message.arguments >= 1) output = output + text1;
        if (message.arguments == 2) output = output + " ID=" + text2;
        return;
    }
}

// The doors message goes out as a warning with code 0. Any other code becomes an error, even one
// that has no entry in the table.
void NLinkXML::IssueMessage(int code, const NString& text1, const NString& text2) {
    NString text;
    GetMessageText(GetFrenchFlag(), code, text1, text2, text);
    if (code == kDoorsIgnored)
        AddWarning(0, text);
    else
        AddError(code, text);
}

void NLinkXML::PrintText(const NString& text) const {
    PrintConsoleText(text);
}

void NLinkXML::WarnUnhandledKeyword(const NString& keyword, const NString& context) {
    AddWarning(0, keyword + " est un mot-cl\xE9 non trait\xE9 (" + context + ")");
}

// The return value does not tell a missing keyword from a good one, since both give 0. A caller
// that needs the value must test for its presence itself.
int NLinkXML::CheckKeyword(const NString& keyword, const NString& owner, bool found, const NString& value,
                           int code) {
    if (!found) {
        AddWarning(kMissingKeyword, NString("No '") + keyword + "' keyword for " + owner);
        return 0;
    }
    if (value.IsEmpty()) {
        AddError(code, keyword + " is  empty for " + owner);
        return code;
    }
    return 0;
}

// kNone fills the value argument when there is no node; CheckKeyword returns before looking at it,
// because found is then false.
int NLinkXML::CheckKeywordNode(const NString& keyword, const NString& owner, const NXMLNode* valueNode,
                               int code) {
    static const NString kNone;
    return CheckKeyword(keyword, owner, valueNode != nullptr, valueNode ? valueNode->GetValue() : kNone,
                        code);
}

void NLinkXML::GetDataArray(const NString& text, NStringArray& values) {
    values.SetCount(0);
    const char* chars = text.GetText();
    const int length = text.GetLength();
    int pos = 0;
    while (pos < length && IsValueSeparator(chars[pos])) ++pos;
    // On entry to each round pos stands on the first character of an entry, so the raw entry has
    // at least one character. A text of blanks alone never gets here and leaves the array empty.
    // "0.20  1.50" gives "0.2" and "1.5".
    while (pos < length) {
        const int start = pos;
        while (pos < length && !IsValueSeparator(chars[pos])) ++pos;
        NString entry = text.SubString(start, pos - start);
        while (pos < length && IsValueSeparator(chars[pos])) ++pos;
        entry.TrimSpaces();
        StripDecimalZeros(entry);
        if (entry.IsEmpty()) {
            // A value such as ".0" strips to nothing; the entry is kept so the
            // positions of the following values stay.
            NString line;
            line.FormatWithString("NLinkXML::GetDataArray : pb, Code = <%s>\n", text);
            PrintConsoleText(line);
        }
        // When the array refuses an entry, the ones already taken stay in it and the rest of the
        // text is dropped. The caller gets no return code for this, just the console line.
        if (!values.Add(entry)) {
            NString line;
            line.FormatWithString("Too much values for extraction in the string %s\n", text);
            PrintConsoleText(line);
            return;
        }
    }
}

// The archive keeps its own message lists. They are copied here on failure alone, followed by an
// error that names the file; after a good read they stay in the archive.
int NLinkXML::ReadXMLFile(const NString& fileName) {
    const int code = Archive.Read(fileName);
    if (code == 0) return 0;
    GetErrors().AppendList(Archive.GetErrors());
    GetWarnings().AppendList(Archive.GetWarnings());
    AddErrorCount(Archive.GetErrorCount());
    AddError(code, NString(GetFrenchFlag() ? "Erreur en lecture du fichier " : "Error while reading file ") +
                       fileName);
    return code;
}

// Records the converter's own error but not the archive's messages; a caller that wants those
// appends them itself, as ConvertDorvexToNBDM does.
int NLinkXML::WriteXMLFormat(const NString& fileName) {
    const int code = Archive.Write(fileName);
    if (code != 0) AddError(code, NString("NLinkXML::WriteXMLFormat"));
    return code;
}

// The null test is made once here, so the recursive walk can rely on a node. Results are added to
// what the lists already hold; call ClearWallRoomLists first for a fresh start.
void NLinkXML::CollectWallRooms(const NXMLNode* node, const NString& roomName) {
    if (node) CollectWallRoomsAt(node, roomName);
}

// The two lists are paired by position and must be emptied together.
void NLinkXML::ClearWallRoomLists() {
    WallNameList.RemoveAll();
    WallRoomList.RemoveAll();
}

void NLinkXML::CollectWallRoomsAt(const NXMLNode* node, const NString& roomName) {
    static const NString kNoRoom;
    for (int i = 0, n = node->GetChildCount(); i < n; ++i) {
        // Any error already counted ends the walk, including one from before the call. An empty
        // name found below takes effect at the next child, so the wall that caused it is still
        // listed.
        if (GetErrorCount() != 0) return;
        const NXMLNode* child = node->GetChild(i);
        if (!child->IsElement() || IsSkippedSection(child->GetName())) continue;
        const NString& name = child->GetName();
        if (name.IsEqualText("Room")) {
            const NXMLNode* nameNode = child->FindChild(NString("Name"));
            CheckKeywordNode(NString("Name"), NString("undefined room name"), nameNode, kEmptyName);
            const NXMLNode* walls = child->FindChild(NString("Walls"));
            // Just the Walls child of a room is followed, and it carries the room's name down. A
            // Room "Kitchen" with walls W1 and W2 adds W1, W2 to one list and Kitchen, Kitchen to
            // the other.
            if (walls) CollectWallRoomsAt(walls, nameNode ? nameNode->GetValue() : kNoRoom);
        } else if (name.IsEqualText("Wall")) {
            const NXMLNode* nameNode = child->FindChild(NString("Name"));
            CheckKeywordNode(NString("Name"), NString("undefined wall name"), nameNode, kEmptyName);
            // Both lists grow in the same step, even for a wall without a Name, so that equal
            // positions keep meaning the same wall.
            WallNameList.InsertBeforeNode(nullptr, nameNode ? nameNode->GetValue() : kNoRoom);
            WallRoomList.InsertBeforeNode(nullptr, roomName);
        } else {
            // Any other element is searched with no room name, so a wall inside a further
            // container is listed without a room, even below a room's Walls.
            CollectWallRoomsAt(child, kNoRoom);
        }
    }
}
