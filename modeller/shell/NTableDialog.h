// NTableDialog: the base of Mervan's list editors: a dialog that shows one grid and lets the
// user select a row, move it up or down, insert and delete rows, tick check boxes and open a
// row for editing. Derived dialogs fill the grid and edit a row (EditRow); the base does the
// selection, the row commands, the layout around the grid and its buttons' texts. The grid
// is drawn in a view of its own that scrolls it when the table does not fit the screen.
#pragma once

#include "base/NString.h"
#include "modeller/shell/NGridCtrl.h"
#include "modeller/shell/NTableRows.h"
#include "platform/ui/NOwnerDrawnView.h"
#include "platform/ui/NWindow.h"

// Commands of the table dialogs' menus.
constexpr int kTableCancelCommand = 32775;
constexpr int kTableOkCommand = 32777;
constexpr int kTableEditRowCommand = 32778;
constexpr int kTableMoveRowDownCommand = 32779;
constexpr int kTableMoveRowUpCommand = 32780;
constexpr int kTableInsertRowCommand = 32783;
constexpr int kTableDeleteRowCommand = 32784;

// The buttons of the dialog.
constexpr int kTableOkButton = 1;
constexpr int kTableCancelButton = 2;

class NTableGridView;

class NTableDialog : public platform::ui::NWindow {
public:
    // The read-only form: one button reading "OK".
    static constexpr int kReadOnlyMode = 11;
    static constexpr int kDefaultMode = 14;

    explicit NTableDialog(platform::ui::NWindow* parent = nullptr);

    NGridCtrl& GetGrid() { return m_grid; }
    // The view that draws the grid and hears its clicks.
    platform::ui::NOwnerDrawnView& GetGridView();
    // The caption the dialog takes at its first showing.
    void SetTableTitle(const NString& title) { m_title = title; }
    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    void SetEditable(bool editable) { m_editable = editable; }
    // Whether the last click ticked or cleared a check box.
    bool HasChanged() const { return m_changed; }

    int GetSelectedRow() const { return m_rows.GetSelectedRow(); }
    void SelectRow(int row);
    int InsertRow();
    void DeleteRow();
    void MoveRowDown();
    void MoveRowUp();
    void EditSelectedRow();
    void FitToGrid();

    // Edits a data row; what that means is the derived dialog's.
    virtual void EditRow(int row, int column) = 0;

protected:
    // Captions and, in the modes without buttons, the layout; at the first showing.
    virtual void OnInitDialog();
    void OnShow() override;
    void OnCommand(int command) override;

private:
    friend class NTableGridView;

    bool ShowsButtons() const;
    void Apply(const NTableCommandResult& result);
    // The client the screen leaves the dialog, frame and menu bar taken off.
    platform::ui::NSize AvailableClientSize() const;
    void RedrawGrid();
    // Scrolls the row into view below the header.
    void ShowRow(int row);
    void OnGridPaint(platform::ui::NPainter& painter);
    void OnGridMouse(const platform::ui::NMouseEvent& event);

    NString m_title;
    int m_mode = kDefaultMode;
    bool m_changed = false;
    bool m_editable = true;
    bool m_initialised = false;
    NGridCtrl m_grid;
    NTableRows m_rows{m_grid};
    // A child of the client area, which deletes it.
    NTableGridView* m_view = nullptr;
};
