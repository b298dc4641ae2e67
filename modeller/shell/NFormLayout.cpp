// The form dialog's layout and the values OK keeps.

#include "modeller/shell/NFormLayout.h"

#include "base/NUtilities.h"

namespace {

constexpr int kBoxLeft = 5;
constexpr int kBoxTop = 5;
constexpr int kBoxExtraWidth = 4;
constexpr int kBoxExtraHeight = 17;
constexpr int kBelowBox = 20;
constexpr int kButtonStep = 60;
constexpr int kRightMargin = 5;

}  // namespace

NFormLayout LayoutForm(const NFormShape& shape) {
    NFormLayout layout;
    const int count = static_cast<int>(shape.unitShown.size());
    const int boxWidth = shape.labelWidth + shape.fieldWidth + shape.unitWidth + kBoxExtraWidth;
    layout.groupBox = {kBoxLeft, kBoxTop, kBoxLeft + boxWidth, kBoxTop + kFieldRowHeight * count + kBoxExtraHeight};
    const NRect first = GetRowRect(layout.groupBox, false);
    for (int i = 0; i < count; ++i) {
        const NRect row{first.left, first.top + i * kFieldRowHeight, first.right, first.bottom + i * kFieldRowHeight};
        layout.rows.push_back(GetFormRowRects(row, shape.labelWidth, shape.fieldWidth, shape.unitShown[i]));
    }
    const int shown = (shape.showOk ? 1 : 0) + (shape.showCancel ? 1 : 0) + (shape.showHelp ? 1 : 0);
    int width = layout.groupBox.right + kRightMargin;
    if (width < kBoxLeft + shown * kButtonStep + kRightMargin) width = kBoxLeft + shown * kButtonStep + kRightMargin;
    layout.client = {width, layout.groupBox.bottom + kBelowBox};
    int right = width - kRightMargin;
    const struct {
        bool shown;
        NRect& rect;
    } buttons[] = {{shape.showOk, layout.ok}, {shape.showCancel, layout.cancel}, {shape.showHelp, layout.help}};
    for (const auto& button : buttons) {
        if (!button.shown) continue;
        button.rect = GetButtonRightRect(right, layout.groupBox.bottom);
        right -= kButtonStep;
    }
    return layout;
}

bool FormHasUnits(const NDataSet& set) {
    const NArray<NDataColumn>& columns = set.GetColumns();
    for (int i = 0; i < columns.GetCount(); ++i) {
        if (!columns[i].unit.IsEmpty()) return true;
    }
    return false;
}

std::vector<int> StoreFormValues(NDataSet& set, const std::vector<NString>& texts) {
    std::vector<int> refused;
    const NArray<NDataColumn>& columns = set.GetColumns();
    // Columns past the field ids have no field in the form.
    for (int i = 0; i < columns.GetCount() && i < kFormMaxColumns && i < static_cast<int>(texts.size()); ++i) {
        const NDataColumn& column = columns[i];
        // A read-only field holds the column's own value: nothing to check or store.
        if (column.leftOut || column.readOnly) continue;
        const NString& text = texts[i];
        if (text.GetLength() > column.rangeEnd || CheckValueByKind(text, column.rangeStart) != 0) {
            refused.push_back(i);
            continue;
        }
        set.SetColumnName(i, text);
    }
    return refused;
}
