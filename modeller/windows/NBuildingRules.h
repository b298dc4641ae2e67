// The building window's rules that need no display: its menu table, the file commands and
// the unnamed building, titles and child names, the usage level, which dialog an edit
// request opens, adding an entity of a family, and the material form's data set.
#pragma once

#include "base/NFileName.h"
#include "base/NString.h"
#include "model/NEntityData.h"
#include "modeller/shell/NMenuManager.h"

#include <vector>

class NBRepData;
class NDataSet;
class NOTypData;
class NVLibData;

// Commands.
constexpr int kBuildingNew = 11101;
constexpr int kBuildingOpen = 11102;
constexpr int kBuildingSave = 11103;
constexpr int kBuildingSaveAs = 11104;
constexpr int kBuildingClose = 11105;
constexpr int kBuildingReadAgain = 11106;
constexpr int kBuildingOpenExplorer = 10111;
constexpr int kBuildingOpenView = 10112;
constexpr int kBuildingSummary = 227;
constexpr int kBuildingFirstHelp = 21300;
constexpr int kBuildingLastHelp = 21309;
constexpr int kBuildingFirstLanguage = 21320;
constexpr int kBuildingLanguageCount = 5;
constexpr int kBuildingFirstUsage = 217;
constexpr int kBuildingLastUsage = 220;
constexpr int kBuildingEngineDialog = 102;

// The path of a building that has never been saved, and its model's file-name text.
constexpr char kUnnamedBuildingPath[] = "Sans Nom";
constexpr char kUnnamedModelFileName[] = "Sans_Nom.dvx";

// One row of the window's menu: value 30, or 15 for the help entries that say so.
struct NBuildingMenuRow {
    int popup;
    int command;  // 0 for a separator
    int captionId;
    int bitmap;
    int kind;
    int value;
};
const std::vector<NBuildingMenuRow>& GetBuildingMenuRows();
// Declares the popups ("MEN_APP_BUIL", "MEN_APP_VIEW", "MEN_APP_HELP", "MEN_APP_LANG",
// then empty keys) and the rows at usage level 1.
void DefineBuildingMenu(NMenuManager& manager);

bool IsUnnamedBuilding(const NFileName& file);
// Save of a building never saved becomes Save As; other commands stay.
int ResolveFileCommand(int command, const NFileName& file);
// The name the file dialog proposes: empty for the unnamed building.
NFileName FileProposal(const NFileName& file);
// The file dialog's filters: Mervan, Dorvex and every file under the given label.
NString BuildingFileFilter(const NString& allFilesLabel);

// caption + " - " + file name, and caption + " " + file name for the explorers.
NString BuildingTitle(const NString& caption, const NFileName& file);
NString ExplorerTitle(const NString& caption, const NFileName& file);
// "Explorer0", "View1" ...
NString ChildName(const char* prefix, int position);
// The reader's code as a decimal number, the reader's text right after it.
NString ReadFailureStatus(int code, const NString& errorText);
// A help command as the main window receives it: 21300 is the About box, 15502.
int HelpCommandForMainWindow(int command);

// Every usage command alike: level 1, and flag 6 of the first "OLFPAN" and the first
// "OLFGAS" object set to (level > 1).
void ApplyUsageLevel(NBRepData& model);

// What an edit request does with its entity.
enum class NEditRequest { NoEntity, Material, Object, Nothing };
NEditRequest ClassifyEditRequest(const NEntityData* entity);
// The data dialog an object opens.
enum class NObjectDialog { Surface, Equipment, None };
NObjectDialog ObjectDialogFor(const NEntityData& object);

// The selection state the window keeps while adding: the current group, the last group of
// each family and the last entity created.
struct NBuildingSelection {
    int currentGroup = 120;
    int materialGroup = 64;
    int objectGroup = 120;
    int variableGroup = 73;
    NEntityRef lastCreated;
};
// The outcome of an add: the entity (empty when nothing was made) and whether the explorers
// are to take the new entities.
struct NAddResult {
    NEntityRef entity;
    bool refresh = false;
};
// Family "M", "O" or "G" adds an entity of the class text in the group; another adds nothing.
NAddResult AddEntityOfFamily(NBRepData& model, NBuildingSelection& selection, int group, const NString& family,
                             const NString& classText);

// The material form: name, then conductivity, heat capacity and density (value texts 3, 4
// and 5) under the labels of variables 816, 817 and 818.
constexpr int kMaterialFormTitleId = 25101;
constexpr int kMaterialFormHelpId = 25102;
void BuildMaterialDataSet(NDataSet& set, const NVLibData* library, const NEntityData& material,
                          const NString& nameLabel, const NString& title);
// The form's texts back into the material: the name, and the three values for "BMT".
void ApplyMaterialDataSet(const NDataSet& set, NEntityData& material);
