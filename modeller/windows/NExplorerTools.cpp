// The explorer's menu and tool tables and the rules of its tools.

#include "modeller/windows/NExplorerTools.h"

#include "modeller/shell/NMenuManager.h"

namespace {

// Two constant tables drive this code: one holds the window menu's rows, the other the tool
// buttons with their popup, type code and material group. The Define functions first hand the
// manager its popup names, then add the items in table order. UpdateExplorerTools later addresses
// the tool items by command or by popup number, so it expects a manager that
// DefineExplorerToolMenu has filled. No state is kept here between calls; what is enabled or
// checked lives in the manager.
struct WindowRow {
    int popup;
    int command;  // 0 for a separator
    int captionId;
    int bitmap;
    int kind;
};

constexpr WindowRow kWindowRows[] = {
    {0, 11205, 10101, 4, 0},   {1, 221, 10152, 5, 2},     {1, 222, 10151, 6, 2},     {1, 223, 10154, 7, 2},
    {1, 224, 10153, 8, 2},     {1, 276, 10155, 9, 1},     {2, 11141, 11141, -1, 0},  {2, 11142, 11142, 18, 0},
    {2, 11143, 11143, -1, 0},  {2, 11147, 11147, 20, 0},  {2, 11144, 11144, 21, 0},  {2, 11145, 11145, 22, 0},
    {2, 11146, 11146, 23, 0},  {3, 21401, 21401, -1, 0},  {3, 0, 0, -1, 0},          {3, 21400, 15502, 47, 0},
};

const char* const kWindowPopups[NMenuManager::kPopupKeyCount] = {
    "MEN_APP_WIND", "MEN_APP_DISP", "MEN_SFT_BEXPLORER_MOVE", "MEN_APP_HELP", "", "", "", "", "",
};
const char* const kToolPopups[NMenuManager::kPopupKeyCount] = {
    "Fen\xEAtre", "Edition", "Affichage", "D\xE9placement vers", "", "", "", "", "",
};

// The popup number also decides when a tool is enabled: UpdateExplorerTools switches popup 0 for
// the material groups, 2 and 3 for a VL object, 1 for some LF objects and 4 for group 73. Moving a
// tool to another popup therefore changes where it is offered.
constexpr NExplorerTool kTools[] = {
    {0, 2001, 2001, 37, 1, "M", "BMT", "BMT", 64},
    {0, 2002, 2002, 38, 1, "M", "GLS", "GLS", 65},
    {0, 2003, 2003, 39, 2, "M", "Gaz", "GAS", 62},
    {0, 2004, 2004, 40, 4, "M", "Liquide", "LIQ", 61},
    {0, 2005, 2005, 41, 2, "M", "Rev\xEAtement", "PAN", 63},
    {1, 2007, 2007, 26, 1, "O", "Zone", "ZON", 0},
    {1, 2008, 2008, 27, 1, "O", "Int\xE9rieur", "VIN", 0},
    {1, 2009, 2009, 28, 1, "O", "WAL", "WAL", 0},
    {1, 2010, 2010, 29, 1, "O", "Fen\xEAtre", "WND", 0},
    {2, 2011, 2011, 30, 1, "O", "HRE", "TAI", 0},
    {2, 2012, 2012, 31, 1, "O", "HRE", "HRE", 0},
    {2, 2013, 2013, 32, 1, "O", "HRE", "MAI", 0},
    {2, 2014, 2014, 33, 1, "O", "HRE", "PAI", 0},
    {3, 2015, 2015, 34, 1, "O", "BOD", "BOD", 0},
    {3, 2016, 2016, 35, 1, "O", "LMP", "LMP", 0},
    {3, 2017, 2017, 36, 1, "O", "EQP", "EQP", 0},
    {4, 2020, 2020, 50, 1, "G", "HRE", "TOR", 0},
    {4, 2025, 2020, 55, 1, "", "", "", 0},
    {4, 2021, 2021, 51, 1, "G", "HRE", "ANG", 0},
    {4, 2022, 2022, 52, 1, "G", "HRE", "FLT", 0},
    {4, 2019, 2019, 49, 1, "G", "HRE", "POW", 0},
    {4, 2018, 2018, 48, 1, "G", "TAI", "TAI", 0},
    {4, 2026, 2023, 88, 1, "", "", "", 0},
    {4, 2023, 2023, 53, 1, "G", "HRE", "ACH", 0},
    {4, 2024, 2024, 54, 1, "G", "HRE", "FLT", 0},
    {4, 2027, 2023, 89, 1, "", "", "", 0},
};
// Handled, though no button carries it.
constexpr NExplorerTool kPhaseChangeTool = {0, 2006, 2006, -1, 1, "M", "Mat\xE9riau \xE0 Changement de Phase",
                                            "PCM", 66};

constexpr int kCommandValue = 30;
constexpr int kSeparatorValue = -1;
constexpr int kRadioKind = 2;

// The array parameter is really a pointer, so its length is not checked: the loop reads
// kPopupKeyCount names whatever is passed.
void DefinePopups(NMenuManager& manager, const char* const names[NMenuManager::kPopupKeyCount]) {
    NString keys[NMenuManager::kPopupKeyCount];
    for (int i = 0; i < NMenuManager::kPopupKeyCount; ++i) keys[i] = names[i];
    manager.DefinePopups(keys);
}

// Goes by the tool table, so the buttons 2025 to 2027, which have no type code, are switched along
// with the rest of popup 4.
void EnablePopup(NMenuManager& tools, int popup, bool enable) {
    for (const NExplorerTool& tool : kTools)
        if (tool.popup == popup) tools.EnableItem(nullptr, tool.command, enable);
}

// 66 is the group of kPhaseChangeTool, which is not in kTools: it counts as a material group, but
// no button gets checked for it.
bool IsMaterialGroup(int group) { return group >= 61 && group <= 66; }

bool IsAddVariableGroup(int group) {
    for (int handle : {71, 72, 73, 75, 76, 77, 81})
        if (group == handle) return true;
    return false;
}

}  // namespace

const NExplorerTool* FindExplorerTool(int command) {
    if (command == kPhaseChangeTool.command) return &kPhaseChangeTool;
    // 2025 to 2027 are in kTools but lie above this range, so they give null here and the empty
    // text in CommandTypeCode.
    if (command < 2001 || command > 2024) return nullptr;
    for (const NExplorerTool& tool : kTools)
        if (tool.command == command) return &tool;
    return nullptr;
}

NString CommandTypeCode(int command) {
    const NExplorerTool* tool = FindExplorerTool(command);
    return tool ? NString(tool->typeCode) : NString();
}

void DefineExplorerWindowMenu(NMenuManager& manager) {
    DefinePopups(manager, kWindowPopups);
    for (const WindowRow& row : kWindowRows) {
        const int value = row.command == 0 ? kSeparatorValue : kCommandValue;
        // The cell-editing switch stays out of the radio group of the list views.
        const int group = row.command == 276 ? 1 : 0;
        manager.AddItem(row.popup, 0, group, row.command, row.captionId, row.bitmap, row.kind, value, 1);
    }
}

void DefineExplorerToolMenu(NMenuManager& manager) {
    DefinePopups(manager, kToolPopups);
    for (const NExplorerTool& tool : kTools)
        manager.AddItem(tool.popup, 0, 0, tool.command, tool.captionId, tool.bitmap, kRadioKind, kCommandValue,
                        tool.usageLevel);
}

// The first branch that matches is the only one to run: group 62 takes the material branch
// whatever the object is. When none matches, the tools keep their state and only the return value
// is worked out.
bool UpdateExplorerTools(NMenuManager& tools, int group, const NExplorerGroupObject& object) {
    if (group <= 0) return false;
    if (IsMaterialGroup(group)) {
        // Only the checks are cleared here. Without a DisableAll, tools outside popup 0 stay as
        // the previous group left them.
        tools.UncheckAll(nullptr);
        EnablePopup(tools, 0, true);
        for (const NExplorerTool& tool : kTools)
            if (tool.group == group) tools.CheckRadioItem(nullptr, tool.command, true);
    } else if (group == 73) {
        tools.UncheckAll(nullptr);
        tools.DisableAll(nullptr);
        EnablePopup(tools, 4, true);
    } else if (object.exists && object.classCode.IsEqual(NString("VL"))) {
        tools.UncheckAll(nullptr);
        tools.DisableAll(nullptr);
        EnablePopup(tools, 3, true);
        EnablePopup(tools, 2, true);
        // Must follow the two EnablePopup calls: 2014 sits in popup 2 and is taken out again,
        // while 2009 is the one tool of popup 1 offered here.
        tools.EnableItem(nullptr, 2014, false);
        tools.EnableItem(nullptr, 2009, true);
    } else if (object.exists && object.typeCode.IsEqual(NString("WAL"))) {
        tools.UncheckAll(nullptr);
        tools.DisableAll(nullptr);
    } else if (object.exists && object.classCode.IsEqual(NString("LF"))) {
        tools.UncheckAll(nullptr);
        tools.DisableAll(nullptr);
        // An LF object gets 2014, 2011 and popup 1 only in group 120 or with type ZON; otherwise
        // all its tools stay disabled.
        const bool allowed = group == 120 || object.typeCode.IsEqual(NString("ZON"));
        tools.EnableItem(nullptr, 2014, allowed);
        tools.EnableItem(nullptr, 2011, allowed);
        if (allowed) EnablePopup(tools, 1, true);
    }
    // This does not depend on the branch taken above: a WAL object shown in group 150 gives true
    // although its tools were just disabled. Group 103 and the groups below 100 must pass one of
    // the two tests that follow.
    if (group >= 100 && group != 103) return true;
    if (IsMaterialGroup(group) || IsAddVariableGroup(group)) return true;
    return object.exists && object.classCode.IsEqual(NString("VL"));
}
