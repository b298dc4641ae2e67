// The explorer's tools: the table of the kinds of entity the user may add (one radio button
// each on the explorer's bottom tool bar), the window menu's items, and the rules that
// enable and check the tools for the group being shown.
#pragma once

#include "base/NString.h"

class NMenuManager;

struct NExplorerTool {
    int popup;
    int command;
    int captionId;
    int bitmap;
    int usageLevel;
    const char* family;     // empty: the button has no handler
    const char* classText;  // set by the tool
    const char* typeCode;   // the class text of an add request
    int group;              // the material group it opens, 0 for none
};

// The tool of a command 2001 to 2024 (2006 included, though no button carries it); null
// for any other.
const NExplorerTool* FindExplorerTool(int command);

// The type code column of the tool table; the empty text for any other command.
NString CommandTypeCode(int command);

// Fills the managers with their popups and items.
void DefineExplorerWindowMenu(NMenuManager& manager);
void DefineExplorerToolMenu(NMenuManager& manager);

// What the object of the shown group is, as the tool rules read it.
struct NExplorerGroupObject {
    bool exists = false;
    NString classCode;
    NString typeCode;
};

// Enables and checks the tools for the group (nothing for a group of 0 or below) and gives
// whether adding is allowed there.
bool UpdateExplorerTools(NMenuManager& tools, int group, const NExplorerGroupObject& object);
