// The form dialog's rules without its window: where the group box, the rows of label,
// field and unit and the buttons go, and which typed values OK stores into the data set.
#pragma once

#include "base/NDataSet.h"
#include "base/NString.h"
#include "modeller/shell/NDialogLayout.h"

#include <vector>

// Control ids of a column's field, label and unit: these bases + the column index.
constexpr int kFormFieldIdBase = 18000;
constexpr int kFormLabelIdBase = 18200;
constexpr int kFormUnitIdBase = 18300;
constexpr int kFormMaxColumns = 100;

struct NFormLayout {
    NRect groupBox;
    // One row a column of the data set, left-out columns included, so that the rows
    // below keep their places.
    std::vector<NRowRects> rows;
    NSize client;
    // Empty for a button that is not shown.
    NRect ok;
    NRect cancel;
    NRect help;
};

struct NFormShape {
    int labelWidth = 0;
    int fieldWidth = 0;
    int unitWidth = 0;
    // Per column: whether it gets a unit label.
    std::vector<bool> unitShown;
    bool showOk = true;
    bool showCancel = true;
    bool showHelp = true;
};

// The group box spans the three widths + 4 and is 20 pixels a column + 17 high; the rows
// go one per 20 pixels inside it; the client area ends 20 pixels below it, where the shown
// buttons stand at the right, right to left OK, Cancel, Help, 60 pixels apart.
NFormLayout LayoutForm(const NFormShape& shape);

// Whether any column of the set has a unit; a column gets a unit label only then and when
// it has one itself.
bool FormHasUnits(const NDataSet& set);

// OK: the typed text of every column that has an editable field (texts holds one per column;
// left-out and read-only columns are skipped) is checked strictly for the column's data kind and length; an
// acceptable text becomes the column's value, a refused one is not stored. Gives the
// indexes of the refused columns.
std::vector<int> StoreFormValues(NDataSet& set, const std::vector<NString>& texts);
