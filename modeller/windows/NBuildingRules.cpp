// The building window's display-free rules: menu table, file commands, titles, usage
// level, edit and add requests, the material form's data set.

#include "modeller/windows/NBuildingRules.h"

#include "base/NDataSet.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "modeller/shell/NDialogLayout.h"

#include <algorithm>

namespace {

// Turns menu, file, edit and add requests into plain results that a window can act on, without
// touching a display. One row table feeds the menu manager, file commands are decided by comparing
// the path with the unnamed one, and entities are sorted by key or class. The model and the
// selection belong to the caller and are changed in place; the state kept here is the row table,
// built once. The material form is a round trip: one function fills the columns and another reads
// them back by position, so both depend on the same value table.
constexpr int kItemValue = 30;
constexpr int kHelpItemValue = 15;
// Used both for the menu rows and for the model, so a change here moves the two together.
constexpr int kUsageLevel = 1;
// Also the caption id of the About row in the menu table, besides being the command sent on to the
// main window.
constexpr int kAboutCommand = 15502;
constexpr int kLevelFlag = 6;
// No message code when the model refuses an add: the explorers stay as they are.
constexpr int kAddRefused = 50;

// The position in this list is the popup number of the menu rows: 0 is the building popup, 3 the
// languages. The empty strings fill the list up, because DefineBuildingMenu turns every entry into
// an NString and a missing one would be a null pointer.
const char* const kPopupKeys[NMenuManager::kPopupKeyCount] = {
    "MEN_APP_BUIL", "MEN_APP_VIEW", "MEN_APP_HELP", "MEN_APP_LANG", "", "", "", "", "",
};

// The objects whose level flag the usage commands set.
const char* const kLevelObjectKeys[] = {"OLFPAN", "OLFGAS"};

// The material form: its column widths, then each value's variable and value text.
constexpr int kLabelWidth = 100;
constexpr int kFieldWidth = 80;
constexpr int kUnitWidth = 50;
struct MaterialValue {
    int variable;
    int text;
};
// Row i is column i + 1 of the form, since column 0 holds the name. Variable 817, for example,
// shows text 4 in column 2.
constexpr MaterialValue kMaterialValues[] = {{816, 3}, {817, 4}, {818, 5}};
// The kind and length of the name field, and of the value fields.
constexpr int kNameKind = 12;
constexpr int kNameLength = 30;
constexpr int kValueKind = 2;
constexpr int kValueLength = 4;

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<NBuildingMenuRow>& GetBuildingMenuRows() {
    static const std::vector<NBuildingMenuRow> rows = [] {
        std::vector<NBuildingMenuRow> out = {
            {0, kBuildingNew, 11101, 1, 0, kItemValue},
            {0, kBuildingOpen, 11102, 2, 0, kItemValue},
            {0, kBuildingSave, 11103, 3, 0, kItemValue},
            {0, kBuildingSaveAs, 11104, -1, 0, kItemValue},
            {0, 0, 0, -1, 0, -1},
            {0, kBuildingClose, 11105, 4, 0, kItemValue},
            {1, kBuildingOpenExplorer, 10111, 22, 0, kItemValue},
            {1, kBuildingOpenView, 10112, 84, 0, kItemValue},
            {2, 21301, 21301, -1, 0, kHelpItemValue},
            {2, 21302, 21302, -1, 0, kHelpItemValue},
            {2, 0, 0, -1, 0, -1},
            {2, kBuildingSummary, 227, 43, 0, kHelpItemValue},
            {2, 0, 0, -1, 0, -1},
            {2, kBuildingFirstHelp, kAboutCommand, 47, 0, kItemValue},
        };
        // Command, caption and bitmap advance together: i = 0 gives 21320, 11301 and 56, and i = 4
        // gives 21324, 11305 and 60.
        for (int i = 0; i < kBuildingLanguageCount; ++i)
            out.push_back({3, kBuildingFirstLanguage + i, 11301 + i, 56 + i, 2, kItemValue});
        return out;
    }();
    return rows;
}

void DefineBuildingMenu(NMenuManager& manager) {
    NString keys[NMenuManager::kPopupKeyCount];
    for (int i = 0; i < NMenuManager::kPopupKeyCount; ++i) keys[i] = NString(kPopupKeys[i]);
    manager.DefinePopups(keys);
    for (const NBuildingMenuRow& row : GetBuildingMenuRows())
        manager.AddItem(row.popup, 0, 0, row.command, row.captionId, row.bitmap, row.kind, row.value, kUsageLevel);
}

// Compares the full path, not the name alone, so a file of that name inside a folder counts as a
// named building.
bool IsUnnamedBuilding(const NFileName& file) {
    return file.GetFullPath().IsEqualText(kUnnamedBuildingPath);
}

int ResolveFileCommand(int command, const NFileName& file) {
    return command == kBuildingSave && IsUnnamedBuilding(file) ? kBuildingSaveAs : command;
}

NFileName FileProposal(const NFileName& file) {
    return IsUnnamedBuilding(file) ? NFileName() : file;
}

NString BuildingFileFilter(const NString& allFilesLabel) {
    return BuildFileFilterList({{NString("Mervan"), NString("mrv")}, {NString("Dorvex"), NString("dvx")}}) +
           BuildFileFilter(allFilesLabel);
}

NString BuildingTitle(const NString& caption, const NFileName& file) {
    return caption + " - " + file.GetName();
}

NString ExplorerTitle(const NString& caption, const NFileName& file) {
    return caption + " " + file.GetName();
}

NString ChildName(const char* prefix, int position) {
    return NString(prefix) + NString(position);
}

NString ReadFailureStatus(int code, const NString& errorText) {
    return NString(code) + errorText;
}

int HelpCommandForMainWindow(int command) {
    return command == kBuildingFirstHelp ? kAboutCommand : command;
}

// The flag follows the level read back from the model: at level 1 the test "> 1" is false and the
// flag is cleared. An object the model does not have is skipped.
void ApplyUsageLevel(NBRepData& model) {
    model.SetUsageLevel(kUsageLevel);
    for (const char* key : kLevelObjectKeys) {
        if (NOTypData* object = model.FindObjectByKey(NString(key), 1))
            object->SetFlag(kLevelFlag, model.GetUsageLevel() > 1);
    }
}

// The first letter of the key decides, in capitals only: "OLFPAN" is an Object. The empty key must
// be ruled out before its first character is read.
NEditRequest ClassifyEditRequest(const NEntityData* entity) {
    if (!entity) return NEditRequest::NoEntity;
    const NString& key = entity->GetKey();
    if (key.IsEmpty()) return NEditRequest::Nothing;
    switch (key.GetText()[0]) {
        case 'M':
            return NEditRequest::Material;
        case 'O':
            return NEditRequest::Object;
        default:
            return NEditRequest::Nothing;
    }
}

// The surface tests come first, so they win if an object also answers to the equipment test.
NObjectDialog ObjectDialogFor(const NEntityData& object) {
    if (object.IsClassSF() || object.IsClassVL() || object.IsZON()) return NObjectDialog::Surface;
    if (object.IsClassSRorCR()) return NObjectDialog::Equipment;
    return NObjectDialog::None;
}

NAddResult AddEntityOfFamily(NBRepData& model, NBuildingSelection& selection, int group, const NString& family,
                             const NString& classText) {
    NAddResult result;
    // Set before the family is looked at, because the "M" and "G" calls below take no class text
    // of their own. An unknown family therefore still changes it, but leaves the selection alone.
    model.SetCurrentClassText(classText);
    int code = 0;
    NString text;
    if (family.IsEqualText("M")) {
        selection.currentGroup = selection.materialGroup = group;
        result.entity = model.AddNewMateOfClass(nullptr);
        result.refresh = true;
    } else if (family.IsEqualText("O")) {
        selection.currentGroup = selection.objectGroup = group;
        result.entity = model.AddNewOtypOfClass(classText, group, -1, NString(), NString(), nullptr, -1, code, text);
        // Depends on the code alone, not on whether an entity came back; code 50 is the one value
        // that holds the refresh back.
        result.refresh = code != kAddRefused;
    } else if (family.IsEqualText("G")) {
        selection.currentGroup = selection.variableGroup = group;
        result.entity = model.AddNewGrafOfClass(nullptr, code, text);
        result.refresh = code != kAddRefused;
    } else {
        return result;
    }
    // An add that yields nothing also replaces the previous entity here, but does not mark the
    // model as modified.
    selection.lastCreated = result.entity;
    if (!result.entity.IsEmpty()) model.SetModified(true);
    return result;
}

void BuildMaterialDataSet(NDataSet& set, const NVLibData* library, const NEntityData& material,
                          const NString& nameLabel, const NString& title) {
    // Null when the entity is not an NMateData; the form then still gets its three value columns,
    // with empty texts.
    const auto* values = dynamic_cast<const NMateData*>(&material);
    set.SetVariableLibrary(library);
    set.SetColumnWidths(kLabelWidth, kFieldWidth, kUnitWidth);
    set.SetWindowTitle(title);
    set.SetHelpId(kMaterialFormHelpId);
    set.AddColumn(-1, material.GetName(), nameLabel, NString("-"), 0, kMaterialFormHelpId, 12);
    for (const MaterialValue& value : kMaterialValues) {
        // Declared inside the loop so that each column starts from 2, whatever the call does with
        // the variable.
        int lower = kValueKind;
        set.AddColumnWithRange(value.variable, values ? values->GetText(value.text) : NString(), NString(), lower,
                               kValueLength, 0);
    }
    NArray<NDataColumn>& columns = set.GetColumns();
    // Sets the limits of all columns once they exist. In a value column, name holds the value's
    // text: five characters give a limit of 5, three give 4. The material's name keeps its limit
    // of 30.
    for (int i = 0; i < columns.GetCount(); ++i) {
        NDataColumn& column = columns.GetAt(i);
        column.rangeStart = i == 0 ? kNameKind : kValueKind;
        // A value longer than the field's length stays acceptable: the form would refuse
        // the material's own text otherwise.
        column.rangeEnd = i == 0 ? kNameLength : std::max(kValueLength, column.name.GetLength());
    }
}

void ApplyMaterialDataSet(const NDataSet& set, NEntityData& material) {
    const NArray<NDataColumn>& columns = set.GetColumns();
    if (columns.GetCount() < 1) return;
    // Done before the type test, so an entity of another type still takes its new name.
    material.SetName(columns[0].name);
    auto* values = dynamic_cast<NMateData*>(&material);
    if (!values || !material.IsBMT()) return;
    // Stops at the shorter of the two lists: with three columns, texts 3 and 4 are written and
    // text 5 stays as it was.
    for (int i = 0; i < static_cast<int>(std::size(kMaterialValues)) && i + 1 < columns.GetCount(); ++i)
        values->SetText(kMaterialValues[i].text, columns[i + 1].name);
}
