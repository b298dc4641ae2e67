// NListCtrl: Mervan's list: owner-drawn rows shown as large icons, small icons, a list or a
// report, each row with its icon and, when the list has state images, its state image beside
// it; in the report rows are highlighted as whole rows and texts shortened with "...".
// Double clicks are told to the parent window (1975 left, 1976 right); in the report a
// second click on a cell of the row last clicked opens an edit popup over that cell, whose
// text goes back into the cell when the popup closes (also on message 1977). Rows that do not
// fit scroll: the report under its fixed header, the icon views by lines of cells, the list
// view sideways by columns; only the rows in sight are drawn.
#pragma once

#include "base/NString.h"
#include "modeller/shell/NListCells.h"
#include "modeller/shell/NListCtrlTexts.h"
#include "platform/ui/NEditPopup.h"
#include "platform/ui/NOwnerDrawnView.h"
#include "platform/ui/NUiPainter.h"

#include <deque>
#include <memory>
#include <vector>

namespace platform::ui {
class NImageList;
}

// Private messages of the list.
constexpr unsigned kListLeftDoubleClickMessage = 1975;
constexpr unsigned kListRightDoubleClickMessage = 1976;
constexpr unsigned kListCloseEditBoxMessage = 1977;

// The popup over the cell being edited: its row and column, the cell's rectangle on the
// screen and the text.
class NListEditPopup : public platform::ui::NEditPopup {
public:
    explicit NListEditPopup(QWidget* list) : NEditPopup(list) {}

    int m_row = -1;
    int m_column = -1;
    platform::ui::NRect m_rect;
    NString m_text;
};

class NListCtrl : public platform::ui::NOwnerDrawnView {
public:
    static constexpr int kHeaderHeight = NListViewLayout::kHeaderHeight;
    static constexpr int kRowHeight = NListViewLayout::kLineHeight;
    static constexpr int kSmallImageSize = 16;
    static constexpr int kLargeImageSize = 32;

    explicit NListCtrl(QWidget* parent = nullptr);
    ~NListCtrl() override;

    // The window told about double clicks.
    void SetParentWindow(platform::ui::NWindowHandle parent) { m_parent = parent; }

    int InsertColumn(int column, const NString& title, int width,
                     platform::ui::NHorizontalAlign format = platform::ui::NHorizontalAlign::Left);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    int GetColumnWidth(int column) const { return m_columns[column].width; }

    // Inserts a row with its first text and image (the same index in the small and the
    // large image list); gives its index.
    int InsertItem(int row, const NString& text, int image = -1);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    void SetItemText(int row, int column, const NString& text);
    NString GetItemText(int row, int column) const;
    void SetItemData(int row, uintptr_t data) { m_rows[row].data = data; }
    uintptr_t GetItemData(int row) const { return m_rows[row].data; }
    // A row the program selects is scrolled into view.
    void SetItemSelected(int row, bool selected);
    bool IsItemSelected(int row) const { return m_rows[row].selected; }
    void SetFocusedItem(int row) { m_focusedRow = row; }
    // The list's images (not owned): small ones for the small-icon, list and report views,
    // large ones for the icon view.
    void SetSmallImageList(const platform::ui::NImageList* images);
    void SetNormalImageList(const platform::ui::NImageList* images);
    // The state images (not owned; null: none drawn). A row's state 1 is the list's first
    // image, 2 the second; 0 draws none.
    void SetStateImageList(const platform::ui::NImageList* images);
    const platform::ui::NImageList* GetStateImageList() const { return m_stateImages; }
    void SetItemStateImage(int row, int state);
    int GetItemStateImage(int row) const;

    void SetViewStyle(NListViewStyle style);
    NListViewStyle GetViewStyle() const { return m_style; }
    // Where the rows lie for the list's style, size and scroll position.
    NListViewLayout Layout() const;
    // Scrolls the least that shows the whole row (its start when it does not fit).
    void EnsureVisible(int row);

    void SetTextColour(platform::ui::NColourRef c) { m_textColour = c; }
    void SetTextBackgroundColour(platform::ui::NColourRef c) { m_textBackground = c; }
    void SetBackgroundColour(platform::ui::NColourRef c) { m_background = c; }

    // Whether rows are drawn as whole rows; gives whether the choice changed.
    bool SetFullRowSelection(bool full);
    bool IsFullRowSelection() const { return m_fullRowSelection; }

    // The row under the point (-1 when none) and the editable column (-1 when none; always
    // outside the report view).
    void HitTestCell(const platform::ui::NPoint& point, int& row, int& column) const;
    // The rectangle of a cell's label in client coordinates; outside the report view the
    // row's cell, whatever the column.
    platform::ui::NRect GetCellRect(int row, int column) const;
    void DisplayEditBox(const platform::ui::NRect& cellRect, int row, int column);
    void CloseEditBox();
    NListEditPopup* GetEditPopup() const { return m_popup.get(); }

    // Whether a second click on a cell opens the edit popup (it does by default).
    void SetEditable(bool editable);
    bool IsEditable() const { return m_editable; }

    // The row of the last double click, -1 when it hit no row.
    int GetDoubleClickRow() const { return m_doubleClickRow; }

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                          platform::ui::NLParam lParam) override;

    // Paints the rows; public so that a test can record it.
    void DrawRows(platform::ui::NPainter& painter);

protected:
    void OnPaint(platform::ui::NPainter& painter) override;
    void OnMouse(const platform::ui::NMouseEvent& event) override;
    void OnSize(int width, int height) override;
    void OnFocusGained(bool fromOwnWidget) override;
    platform::ui::NScrollExtent ScrollExtent(int clientWidth, int clientHeight) const override;
    // The popup belongs to the cell where it opened: it closes when the rows move.
    void OnScroll() override;

private:
    struct Column {
        NString title;
        int width;
        platform::ui::NHorizontalAlign format;
    };
    struct Row {
        int image = -1;
        int state = 0;
        uintptr_t data = 0;
        bool selected = false;
    };

    int ItemAt(const platform::ui::NPoint& point) const;
    std::vector<int> ColumnWidths() const;
    int RowsRight() const;
    NListViewLayout LayoutFor(int clientWidth, int clientHeight, int scrollX, int scrollY) const;
    void DrawHeader(platform::ui::NPainter& painter);
    void DrawRow(platform::ui::NPainter& painter, int row);
    // A row of the icon, small-icon and list views: images and label in the row's cell.
    void DrawItem(platform::ui::NPainter& painter, int row);
    // The state image of the row with its top-left corner there; nothing without one.
    void DrawStateImage(platform::ui::NPainter& painter, const Row& r, int x, int y);
    int StateImageWidth() const;
    // The popup's text goes into the cell it was opened for.
    void CommitEditText();

    std::unique_ptr<NListEditPopup> m_popup;
    NListClickState m_clicks;
    int m_doubleClickRow = -1;
    bool m_fullRowSelection = true;
    bool m_editable = true;
    bool m_clientWidthSelection = true;
    int m_clientWidth = 0;
    platform::ui::NColourRef m_textColour;
    platform::ui::NColourRef m_textBackground;
    platform::ui::NColourRef m_background;

    platform::ui::NWindowHandle m_parent = 0;
    std::vector<Column> m_columns;
    // Rows are inserted at the top as often as at the end.
    std::deque<Row> m_rows;
    // The rows' texts, at least one per column for each row.
    NListCtrlTexts m_texts;
    int m_focusedRow = -1;
    NListViewStyle m_style = NListViewStyle::Report;
    const platform::ui::NImageList* m_smallImages = nullptr;
    const platform::ui::NImageList* m_normalImages = nullptr;
    const platform::ui::NImageList* m_stateImages = nullptr;
};
