// The list: owner-drawn rows in four view styles, clicks, double clicks and the cell-edit
// popup of the report view.

#include "modeller/shell/NListCtrl.h"

#include "platform/ui/NBitmapOps.h"
#include "platform/ui/NImageList.h"

#include <algorithm>

using platform::ui::NBrush;
using platform::ui::NColourRef;
using platform::ui::NHorizontalAlign;
using platform::ui::NMouseAction;
using platform::ui::NMouseEvent;
using platform::ui::NPainter;
using platform::ui::NPen;
using platform::ui::NPenStyle;
using platform::ui::NPoint;
using platform::ui::NRect;
using platform::ui::NVerticalAlign;

namespace {

// The system colours of the windows the lists were designed for.
constexpr NColourRef kWindowText = 0x000000;
constexpr NColourRef kWindow = 0xFFFFFF;
constexpr NColourRef kHighlight = 0x800000;
constexpr NColourRef kHighlightText = 0xFFFFFF;
constexpr NColourRef kButtonFace = 0xC0C0C0;
constexpr NColourRef kButtonShadow = 0x808080;

}  // namespace

// Both backgrounds start white but are used apart: m_background fills the client area and lies
// behind the images, m_textBackground lies behind the texts.
NListCtrl::NListCtrl(QWidget* parent)
    : NOwnerDrawnView(parent), m_textColour(kWindowText), m_textBackground(kWindow), m_background(kWindow) {}

NListCtrl::~NListCtrl() = default;

// An index outside 0 to the column count appends: with three columns, -1 and 7 both become 3. The
// index really used is returned. m_columns already holds the new column when the text store is
// reset below.
int NListCtrl::InsertColumn(int column, const NString& title, int width, NHorizontalAlign format) {
    if (column < 0 || column > GetColumnCount()) column = GetColumnCount();
    m_columns.insert(m_columns.begin() + column, Column{title, width, format});
    // Every row's texts from the column on move one column right.
    if (m_rows.empty())
        m_texts.Reset(std::max(m_texts.GetStride(), m_columns.size()));
    else
        m_texts.InsertColumn(static_cast<size_t>(column));
    // In the report the columns' widths add up to the line width, so a new column changes how far
    // the list scrolls.
    UpdateScrollBars();
    Redraw();
    return column;
}

// Appends when the index is negative or past the end, and returns the index used. Texts for the
// further columns follow through SetItemText.
int NListCtrl::InsertItem(int row, const NString& text, int image) {
    if (row < 0 || row > GetItemCount()) row = GetItemCount();
    Row r;
    r.image = image;
    m_rows.insert(m_rows.begin() + row, r);
    // m_rows and m_texts run in parallel: both must get the new row at the same index, or texts
    // would stand beside another row's image and selection.
    m_texts.InsertRow(static_cast<size_t>(row));
    m_texts.Set(static_cast<size_t>(row), 0, text);
    UpdateScrollBars();
    Redraw();
    return row;
}

// The popup closes first, while its row still exists; after the clear, SetItemText would drop the
// typed text as out of range. The reset also brings the text store back to one text per column if
// SetItemText had widened it.
void NListCtrl::DeleteAllItems() {
    CloseEditBox();
    m_rows.clear();
    m_texts.Reset(m_columns.size());
    m_focusedRow = -1;
    UpdateScrollBars();
    Redraw();
}

// A row out of range or a negative column is ignored. A column past the last is stored by widening
// every row, though the drawing code reads only the columns that exist.
void NListCtrl::SetItemText(int row, int column, const NString& text) {
    if (row < 0 || row >= GetItemCount() || column < 0) return;
    m_texts.Widen(static_cast<size_t>(column) + 1);
    m_texts.Set(static_cast<size_t>(row), static_cast<size_t>(column), text);
    Redraw();
}

NString NListCtrl::GetItemText(int row, int column) const {
    if (row < 0 || row >= GetItemCount() || column < 0) return NString();
    return m_texts.Get(static_cast<size_t>(row), static_cast<size_t>(column));
}

// Rows are selected independently: selecting one leaves the others as they are. Deselecting does
// not scroll.
void NListCtrl::SetItemSelected(int row, bool selected) {
    if (row < 0 || row >= GetItemCount()) return;
    m_rows[row].selected = selected;
    if (selected) EnsureVisible(row);
    Redraw();
}

void NListCtrl::SetSmallImageList(const platform::ui::NImageList* images) {
    m_smallImages = images;
    Redraw();
}

void NListCtrl::SetNormalImageList(const platform::ui::NImageList* images) {
    m_normalImages = images;
    Redraw();
}

void NListCtrl::SetStateImageList(const platform::ui::NImageList* images) {
    m_stateImages = images;
    // Unlike the other two image lists, this one changes the layout: its image width is part of
    // the line width in the small-icon and list views.
    UpdateScrollBars();
    Redraw();
}

// The number is stored as given; DrawStateImage draws nothing for zero or below.
void NListCtrl::SetItemStateImage(int row, int state) {
    if (row < 0 || row >= GetItemCount()) return;
    m_rows[row].state = state;
    Redraw();
}

int NListCtrl::GetItemStateImage(int row) const {
    return row >= 0 && row < GetItemCount() ? m_rows[row].state : 0;
}

// The same figure serves as width and height. It is reserved on each row while a state list is
// set, even for rows in state 0, so that icons and labels line up.
int NListCtrl::StateImageWidth() const { return m_stateImages ? m_stateImages->Size() : 0; }

// Setting the current style again changes nothing, so the scroll position and an open popup
// survive. Otherwise the style must change before the scroll bars are updated, since their extent
// is computed from m_style.
void NListCtrl::SetViewStyle(NListViewStyle style) {
    if (style == m_style) return;
    // The popup belongs to a report cell.
    if (style != NListViewStyle::Report) CloseEditBox();
    m_style = style;
    // The contents start again at their top-left corner in the new style.
    ScrollTo(0, 0);
    UpdateScrollBars();
    Redraw();
}

bool NListCtrl::SetFullRowSelection(bool full) {
    const bool changed = full != m_fullRowSelection;
    m_fullRowSelection = full;
    if (changed) Redraw();
    return changed;
}

std::vector<int> NListCtrl::ColumnWidths() const {
    std::vector<int> widths;
    widths.reserve(m_columns.size());
    for (const Column& c : m_columns) widths.push_back(c.width);
    return widths;
}

// The width of all columns in unscrolled contents; 0 without columns. Callers subtract the scroll
// position themselves.
int NListCtrl::RowsRight() const {
    int right = 0;
    for (const Column& c : m_columns) right += c.width;
    return right;
}

// Outside the report a line holds state image, small icon and a label as wide as the first column:
// with 16-pixel state images and a first column of 100, 16 + 16 + 100 = 132. The icon's 16 count
// even without a small image list. The client size is a parameter because ScrollExtent asks about
// sizes handed to it.
NListViewLayout NListCtrl::LayoutFor(int clientWidth, int clientHeight, int scrollX, int scrollY) const {
    const int firstWidth = m_columns.empty() ? 0 : m_columns[0].width;
    const int lineWidth = m_style == NListViewStyle::Report
                              ? RowsRight()
                              : StateImageWidth() + kSmallImageSize + firstWidth;
    return NListViewLayout(m_style, clientWidth, clientHeight, lineWidth, scrollX, scrollY);
}

// Built afresh at each call from the current size, scroll position and columns, so a result kept
// across a scroll no longer matches the screen.
NListViewLayout NListCtrl::Layout() const { return LayoutFor(ClientWidth(), ClientHeight(), ScrollX(), ScrollY()); }

platform::ui::NScrollExtent NListCtrl::ScrollExtent(int clientWidth, int clientHeight) const {
    return LayoutFor(clientWidth, clientHeight, 0, 0).Extent(GetItemCount());
}

// The popup stands at a fixed screen rectangle and would stay behind while its cell moved. Closing
// it also stores the typed text.
void NListCtrl::OnScroll() { CloseEditBox(); }

void NListCtrl::EnsureVisible(int row) {
    if (row < 0 || row >= GetItemCount()) return;
    // Content coordinates, not client ones: the scroll position is passed to ScrollToShow
    // separately and must not be subtracted twice.
    const NListViewLayout::Cell cell = Layout().ContentCell(row);
    int x = ScrollX();
    int y = ScrollY();
    // A report row spans every column: only its line is brought into view.
    if (m_style != NListViewStyle::Report) x = platform::ui::ScrollToShow(cell.left, cell.right, x, HorizontalAxis());
    y = platform::ui::ScrollToShow(cell.top, cell.bottom, y, VerticalAxis());
    ScrollTo(x, y);
}

int NListCtrl::ItemAt(const NPoint& point) const { return Layout().ItemAt(point.x, point.y, GetItemCount()); }

// Row and column are found independently, so one may be -1 without the other. With widths 100 and
// 80 scrolled by 30, the second column runs from 70 to 150: x = 100 gives column 1, while x = 70
// still counts as the first column and gives -1.
void NListCtrl::HitTestCell(const NPoint& point, int& row, int& column) const {
    row = ItemAt(point);
    column = m_style == NListViewStyle::Report ? HitTestCellColumn(point.x, -ScrollX(), ColumnWidths()) : -1;
}

// With widths 100, 80 and 60 scrolled by 30, column 2 runs from -30 + 100 + 80 = 150 to 210. A
// column out of range gives a rectangle of zero width. The result holds only until the next
// scroll.
NRect NListCtrl::GetCellRect(int row, int column) const {
    if (m_style != NListViewStyle::Report) {
        const NListViewLayout::Cell cell = Layout().ItemCell(row);
        return {cell.left, cell.top, cell.right, cell.bottom};
    }
    int left = -ScrollX();
    for (int c = 0; c < column && c < GetColumnCount(); ++c) left += m_columns[c].width;
    const int width = column >= 0 && column < GetColumnCount() ? m_columns[column].width : 0;
    const int top = Layout().ItemCell(row).top;
    return {left, top, left + width, top + kRowHeight};
}

void NListCtrl::CommitEditText() {
    // A popup that is no longer shown is not committed, so this must run before the popup is
    // hidden.
    if (!m_popup || !m_popup->IsShown()) return;
    m_popup->m_text = NString(m_popup->Text().c_str());
    SetItemText(m_popup->m_row, m_popup->m_column, m_popup->m_text);
}

// One popup serves all cells: it is created on first use and moved if still there. Its old text
// must be committed before m_row and m_column are overwritten, or it would land in the new cell.
void NListCtrl::DisplayEditBox(const NRect& cellRect, int row, int column) {
    const bool isNew = !m_popup;
    if (isNew) {
        m_popup = std::make_unique<NListEditPopup>(this);
        m_popup->onEnter = [this] { CloseEditBox(); };
    } else {
        // The text typed so far belongs to the cell the popup was opened for.
        CommitEditText();
    }
    const NPoint origin = ScreenOrigin();
    // The popup is placed in screen coordinates: a cell starting at x = 150 in a list whose origin
    // is at 400 puts it at 550.
    m_popup->m_rect = {cellRect.left + origin.x, cellRect.top + origin.y, cellRect.right + origin.x,
                       cellRect.bottom + origin.y};
    m_popup->m_row = row;
    m_popup->m_column = column;
    // Read after the commit above, so reopening the popup on the same cell shows the text just
    // typed.
    m_popup->m_text = GetItemText(row, column);
    m_popup->SetText(m_popup->m_text.GetText());
    if (!isNew) m_popup->BringToTop();
    m_popup->MoveToScreenRect(m_popup->m_rect);
    m_popup->ShowPopup();
}

// Does nothing without a popup. The commit comes before the hiding because CommitEditText skips a
// popup that is not shown.
void NListCtrl::CloseEditBox() {
    if (!m_popup) return;
    if (m_popup->IsShown()) {
        CommitEditText();
        m_popup->HidePopup();
    }
    m_popup.reset();
}

platform::ui::NMessageResult NListCtrl::OnMessage(unsigned message, platform::ui::NWParam,
                                                 platform::ui::NLParam) {
    if (message == kListCloseEditBoxMessage) CloseEditBox();
    return 0;
}

// Left presses drive the click memory and the popup; double clicks of the left and right buttons
// are reported to the parent window. Other mouse events are ignored.
void NListCtrl::OnMouse(const NMouseEvent& event) {
    const NPoint point{event.x, event.y};
    if (event.action == NMouseAction::Down && event.button == platform::ui::kLeftButton) {
        int row = -1;
        int column = -1;
        HitTestCell(point, row, column);
        // The click memory is updated even when the list is not editable, so it is current if
        // editing is switched on later.
        switch (m_clicks.OnLeftButtonDown(row, column)) {
            case NListClickAction::CloseAndRemember:
                CloseEditBox();
                break;
            case NListClickAction::OpenEditBox:
                if (!m_editable) break;
                // A row the header hides in part is shown whole under the popup.
                EnsureVisible(row);
                // The rectangle is taken after EnsureVisible, since scrolling moves the cell. The
                // column found earlier still holds, as the report is not scrolled sideways there.
                DisplayEditBox(GetCellRect(row, column), row, column);
                break;
            case NListClickAction::Remember:
                break;
        }
        return;
    }
    if (event.action != NMouseAction::DoubleClick) return;
    const bool left = event.button == platform::ui::kLeftButton;
    if (!left && event.button != platform::ui::kRightButton) return;
    // Stored before the message goes out, so the parent can read GetDoubleClickRow while handling
    // it. A miss stores -1 and sends nothing.
    m_doubleClickRow = ItemAt(point);
    if (m_doubleClickRow < 0) return;
    if (left) {
        platform::ui::SendWindowMessage(m_parent, kListLeftDoubleClickMessage, 1, 0);
    } else {
        // The point packed as the system packs one: x in the low word, y in the high word.
        const platform::ui::NLParam packed = static_cast<platform::ui::NLParam>(
            (static_cast<uint32_t>(point.y & 0xFFFF) << 16) | static_cast<uint32_t>(point.x & 0xFFFF));
        // The point is in the list's client coordinates: x = 20, y = 35 is packed as 0x00230014.
        // Only the low 16 bits of each are kept.
        platform::ui::SendWindowMessage(m_parent, kListRightDoubleClickMessage, 1, packed);
    }
}

// Switching editing off while the popup is open still stores the typed text.
void NListCtrl::SetEditable(bool editable) {
    m_editable = editable;
    if (!editable) CloseEditBox();
}

void NListCtrl::OnSize(int width, int) {
    // Kept for DrawRow, which extends the highlight to this width.
    m_clientWidth = width;
}

// Focus coming back from one of the list's own widgets leaves the popup open; focus from elsewhere
// closes it and stores its text.
void NListCtrl::OnFocusGained(bool fromOwnWidget) {
    if (!fromOwnWidget) CloseEditBox();
}

void NListCtrl::OnPaint(NPainter& painter) {
    painter.SetPen({NPenStyle::Null, 1, 0});
    painter.SetBrush(NBrush::Solid(m_background));
    painter.Rectangle({0, 0, ClientWidth(), ClientHeight()});
    DrawRows(painter);
    // Over the row the header hides in part.
    if (m_style == NListViewStyle::Report) DrawHeader(painter);
}

void NListCtrl::DrawHeader(NPainter& painter) {
    // The strip right of the last column, then the columns moved with the rows.
    painter.SetPen({NPenStyle::Null, 1, 0});
    painter.SetBrush(NBrush::Solid(kButtonFace));
    painter.Rectangle({0, 0, ClientWidth(), kHeaderHeight});
    int left = -ScrollX();
    painter.SetTextBackground(true, kButtonFace);
    painter.SetTextColour(kWindowText);
    for (const Column& c : m_columns) {
        // A title has kFirstColumnMargin free on both sides: in a column of 100 it is shortened to
        // fit 92 and drawn from 4 to 96.
        const NRect cell{left, 0, left + c.width, kHeaderHeight};
        painter.SetPen({NPenStyle::Solid, 1, kButtonShadow});
        painter.SetBrush(NBrush::Solid(kButtonFace));
        painter.Rectangle(cell);
        painter.DrawAlignedText({cell.left + kFirstColumnMargin, cell.top, cell.right - kFirstColumnMargin,
                                 cell.bottom},
                                ShortenCellText(c.title, c.width, 2 * kFirstColumnMargin,
                                                [&painter](const NString& t) {
                                                    return painter.MeasureText(t.GetText()).width;
                                                })
                                    .GetText(),
                                c.format, NVerticalAlign::Centre);
        left += c.width;
    }
}

void NListCtrl::DrawRows(NPainter& painter) {
    const NListViewLayout::RowWindow shown = Layout().VisibleRows(GetItemCount());
    for (int row = shown.first; row < shown.last; ++row) {
        if (m_style == NListViewStyle::Report)
            DrawRow(painter, row);
        else
            DrawItem(painter, row);
    }
}

void NListCtrl::DrawStateImage(NPainter& painter, const Row& r, int x, int y) {
    if (!m_stateImages || r.state <= 0) return;
    // States count from 1 and images from 0, so state 1 draws image 0.
    painter.DrawBitmap(x, y, platform::ui::IconBitmap(*m_stateImages, r.state - 1, m_background));
}

void NListCtrl::DrawItem(NPainter& painter, int row) {
    const Row& r = m_rows[row];
    const bool focused = HasFocus();
    // A selected row looks like any other while the list lacks the focus; the selection itself is
    // kept.
    const bool selected = r.selected && focused;
    const NListViewLayout::Cell cell = Layout().ItemCell(row);
    const auto measure = [&painter](const NString& t) { return painter.MeasureText(t.GetText()).width; };
    const int stateWidth = StateImageWidth();

    NRect label;
    NHorizontalAlign align = NHorizontalAlign::Left;
    if (m_style == NListViewStyle::Icon) {
        // The large icon centred at the top of the cell, the state image left of its foot,
        // the label centred below.
        const int iconLeft = cell.left + (NListViewLayout::kIconCellWidth - kLargeImageSize) / 2;
        const int iconTop = cell.top + 2;
        if (m_normalImages && r.image >= 0)
            painter.DrawBitmap(iconLeft, iconTop, platform::ui::IconBitmap(*m_normalImages, r.image, m_background));
        // The feet of both images are level: in a cell at 0, 0 the icon starts at 22, 2, so a
        // 16-pixel state image goes to 6, 18.
        DrawStateImage(painter, r, iconLeft - stateWidth, iconTop + kLargeImageSize - stateWidth);
        // In a cell starting at 0 the icon takes 2 to 34 and the label 38 to 55, within the cell's
        // height of 60.
        label = {cell.left + 1, iconTop + kLargeImageSize + 4, cell.right - 1,
                 iconTop + kLargeImageSize + 4 + kRowHeight};
        align = NHorizontalAlign::Centre;
    } else {
        // The state image, the small icon, then the label.
        const int imageTop = cell.top + (kRowHeight - kSmallImageSize) / 2;
        DrawStateImage(painter, r, cell.left, imageTop);
        const int iconLeft = cell.left + stateWidth;
        if (m_smallImages && r.image >= 0)
            painter.DrawBitmap(iconLeft, imageTop, platform::ui::IconBitmap(*m_smallImages, r.image, m_background));
        label = {iconLeft + kSmallImageSize, cell.top, cell.right, cell.bottom};
    }
    const NString shown = ShortenCellText(GetItemText(row, 0), label.Width(), kFirstColumnMargin, measure);
    const int textWidth = measure(shown) + kFirstColumnMargin;
    // Only the label is highlighted, as wide as its text.
    NRect fill = label;
    // A centred label 74 wide with a text of 40 has textWidth 44, so the highlight starts (74 -
    // 44) / 2 = 15 into the label and ends at 59. A text filling the label keeps the whole label.
    if (textWidth < label.Width()) {
        if (align == NHorizontalAlign::Centre) fill.left = label.left + (label.Width() - textWidth) / 2;
        fill.right = fill.left + textWidth;
    }
    if (selected) {
        painter.SetPen({NPenStyle::Null, 1, 0});
        painter.SetBrush(NBrush::Solid(kHighlight));
        painter.Rectangle(fill);
    }
    // The text paints its own background, so it must take the highlight's colour or it would leave
    // a box in the fill.
    painter.SetTextBackground(true, selected ? kHighlight : m_textBackground);
    painter.SetTextColour(selected ? kHighlightText : m_textColour);
    painter.DrawAlignedText({label.left + kFirstColumnMargin / 2, label.top, label.right - kFirstColumnMargin / 2,
                             label.bottom},
                            shown.GetText(), align, NVerticalAlign::Centre);
    if (focused && row == m_focusedRow) {
        painter.SetPen({NPenStyle::Dot, 1, selected ? kHighlightText : kWindowText});
        painter.SetBrush(NBrush::Null());
        painter.Rectangle(fill);
    }
}

void NListCtrl::DrawRow(NPainter& painter, int row) {
    const Row& r = m_rows[row];
    const bool focused = HasFocus();
    const bool selected = r.selected && focused;
    const int top = Layout().ItemCell(row).top;
    const int bottom = top + kRowHeight;
    const int x0 = -ScrollX();
    const int stateWidth = StateImageWidth();
    // The icon's width is reserved whenever there is a small image list, even for a row without an
    // image, so the labels start at one x.
    const int imageWidth = stateWidth + (m_smallImages ? kSmallImageSize : 0);
    const int firstWidth = m_columns.empty() ? 0 : m_columns[0].width;

    // Whole rows from the first column's label to the end of the row (the client width when
    // highlighting reaches it); otherwise the first column's label alone.
    const int fillLeft = x0 + imageWidth;
    // Columns of 240 scrolled by 30 end at 210; in a client 400 wide the highlight then reaches
    // 400.
    const int fillRight = m_fullRowSelection
                              ? RowHighlightRight(x0 + RowsRight(), m_clientWidth, m_clientWidthSelection)
                              : x0 + firstWidth;
    painter.SetPen({NPenStyle::Null, 1, 0});
    painter.SetBrush(NBrush::Solid(selected ? kHighlight : m_textBackground));
    painter.Rectangle({fillLeft, top, fillRight, bottom});

    const int imageTop = top + (kRowHeight - kSmallImageSize) / 2;
    DrawStateImage(painter, r, x0, imageTop);
    if (m_smallImages && r.image >= 0)
        painter.DrawBitmap(x0 + stateWidth, imageTop, platform::ui::IconBitmap(*m_smallImages, r.image, m_background));

    painter.SetTextBackground(true, selected ? kHighlight : m_textBackground);
    painter.SetTextColour(selected ? kHighlightText : m_textColour);
    const auto measure = [&painter](const NString& t) { return painter.MeasureText(t.GetText()).width; };
    int left = x0;
    for (int column = 0; column < GetColumnCount(); ++column) {
        const Column& c = m_columns[column];
        const int textLeft = column == 0 ? left + imageWidth : left;
        const int margin = column == 0 ? kFirstColumnMargin : kOtherColumnMargin;
        // The images take their width from the first column only: 100 wide with 32 of images
        // leaves 68, less the margin of 4 makes 64 for the text. Another column 80 wide leaves 68
        // after its margin of 12.
        const NString shown = ShortenCellText(GetItemText(row, column), left + c.width - textLeft, margin, measure);
        painter.DrawAlignedText({textLeft + margin / 2, top, left + c.width - margin / 2, bottom}, shown.GetText(),
                                c.format, NVerticalAlign::Centre);
        left += c.width;
    }

    // Drawn last and with a null brush, so the dotted frame lies over the row without covering its
    // texts.
    if (focused && row == m_focusedRow) {
        painter.SetPen({NPenStyle::Dot, 1, selected ? kHighlightText : kWindowText});
        painter.SetBrush(NBrush::Null());
        painter.Rectangle({fillLeft, top, fillRight, bottom});
    }
}
