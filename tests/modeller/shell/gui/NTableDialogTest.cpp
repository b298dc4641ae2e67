// The table editing dialog on screen: a grid of texts, check boxes and swatches drawn and
// laid out with its buttons, clicks that select and tick, a double click that edits, the
// refusal of a command without a selection, the read-only form with one button, and a table
// taller than the screen that fits it and scrolls under its header.
#include "modeller/shell/NTableDialog.h"

#include "NUiTestSupport.h"

#include <QMessageBox>
#include <QScreen>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui;

// Row 0 holds the titles and rows 1 to 3 the materials, so the row numbers in the tests are grid
// rows: 1 is Brique, 3 is Laine de verre.
class MaterialTable : public NTableDialog {
public:
    MaterialTable() {
        // Accented letters are written as single Latin-1 bytes. A hex escape swallows every hex
        // digit after it, so it may only be followed by a letter such as r or t; before a letter
        // from a to f the literal would have to be split.
        SetTableTitle("Mat\xE9riaux");
        NGridCtrl& grid = GetGrid();
        grid.SetSelectionMode(1);
        // Both counts are set before the loops below, which index cells and columns up to them.
        grid.SetColumnCount(4);
        grid.SetRowCount(4);
        const char* titles[] = {"Nom", "Conductivit\xE9\n(W/m.K)", "Actif", "Couleur"};
        const char* names[] = {"Brique", "B\xE9ton", "Laine de verre"};
        const char* lambdas[] = {"0.84", "1.75", "0.04"};
        const NColourRef colours[] = {0x3050C0, 0x909090, 0x40E0F0};
        for (int c = 0; c < 4; ++c) {
            grid.Cell(0, c).SetText(titles[c]);
            grid.Column(c).flags |= NGridLine::kAutomaticWidth;
            grid.Column(c).minimum = 40;
        }
        for (int r = 1; r < 4; ++r) {
            grid.Cell(r, 0).SetText(names[r - 1]);
            grid.Cell(r, 1).SetText(lambdas[r - 1]);
            grid.Cell(r, 2).kind = NGridCell::kCheckBox;
            grid.Cell(r, 3).kind = NGridCell::kColour;
            grid.Cell(r, 3).colour = colours[r - 1];
        }
        // Only row 1 starts ticked, so a click on the box of row 3 has to turn it on.
        grid.Cell(1, 2).flags |= NGridCell::kTicked;
    }
    // Recording the request instead of opening an editor lets a test read which cell was asked
    // for, with nothing modal in the way.
    void EditRow(int row, int column) override { edits.emplace_back(row, column); }

    // Gives the centre of a cell as a point in the grid view. The rectangle is read at each call,
    // so the point follows a move of the grid; take it again after scrolling.
    QPoint InCell(int row, int column) {
        const NRect r = GetGrid().GetCellRect(row, column);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    std::vector<std::pair<int, int>> edits;
};

TEST(TableDialogOnScreen, DrawsTheGridAndEditsItsRows) {
    MaterialTable dialog;
    ASSERT_TRUE(uitest::ShowAndWait(dialog));
    dialog.FitToGrid();
    EXPECT_EQ(dialog.Title(), "Mat\xE9riaux");
    EXPECT_EQ(dialog.ControlText(kTableOkButton), "Valider");
    EXPECT_EQ(dialog.ControlText(kTableCancelButton), "Annuler");
    // The expected places are computed from the same grid after the fit, so the test checks that
    // the dialog applied its layout without fixing pixel numbers that vary with the font.
    const NTableLayout layout = LayOutTable(dialog.GetGrid(), true);
    EXPECT_EQ(dialog.ControlRect(kTableCancelButton), layout.cancel);
    EXPECT_EQ(dialog.ClientSize(), layout.client);

    EXPECT_FALSE(dialog.GetGridView().HasVerticalScrollBar());
    EXPECT_FALSE(dialog.GetGridView().HasHorizontalScrollBar());
    QWidget* client = &dialog.GetGridView();
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, dialog.InCell(2, 0));
    EXPECT_EQ(dialog.GetSelectedRow(), 2);
    // The wait of 500 ms sets this click apart from the one before, which could otherwise be taken
    // with it for a double click.
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, dialog.InCell(3, 2), 500);
    EXPECT_TRUE(dialog.HasChanged());
    EXPECT_TRUE(dialog.GetGrid().Cell(3, 2).flags & NGridCell::kTicked);
    // Ticking a box in row 3 must not move the selection away from row 2.
    EXPECT_EQ(dialog.GetSelectedRow(), 2);
    QCoreApplication::processEvents();
    uitest::SaveScreenshot(dialog, "table_dialog_row_selected");

    // The selection is painted in the palette's blue.
    const QImage picture = client->grab().toImage();
    // The sample is moved 20 pixels left of the centre to miss the digits. At the minimum width of
    // 40 that would be the cell's left edge, so the test needs the column to be wider.
    const QPoint inSelected = dialog.InCell(2, 1) + QPoint(-20, 0);
    EXPECT_EQ(picture.pixelColor(inSelected), QColor(0, 0, 255));

    // Row 2, selected above, changes places with row 1, so the name of the second material is now
    // read from row 1.
    dialog.SendCommand(kTableMoveRowUpCommand);
    EXPECT_STREQ(dialog.GetGrid().GetCellText(1, 0).GetText(), "B\xE9ton");
    QTest::mouseDClick(client, Qt::LeftButton, Qt::NoModifier, dialog.InCell(3, 1));
    ASSERT_FALSE(dialog.edits.empty());
    EXPECT_EQ(dialog.edits.back(), std::make_pair(3, 1));
    dialog.SendCommand(kTableEditRowCommand);
    // The command passes column 0, unlike the double click, which passes its own cell. The row is
    // asked of the dialog, since the double click may have changed the selection.
    EXPECT_EQ(dialog.edits.back(), std::make_pair(dialog.GetSelectedRow(), 0));
}

TEST(TableDialogOnScreen, CommandWithoutSelectionIsRefused) {
    MaterialTable dialog;
    ASSERT_TRUE(uitest::ShowAndWait(dialog));
    QString text;
    // The handler must be in place before the command is sent, because the modal box holds up the
    // call until it is closed. If no box appears, the text stays empty and the comparison fails.
    uitest::WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    dialog.SendCommand(kTableDeleteRowCommand);
    EXPECT_EQ(text, QString::fromUtf8("Aucune ligne selectionnée ..."));
    // The count takes in the title row: 1 + 3, so no row was removed.
    EXPECT_EQ(dialog.GetGrid().GetRowCount(), 4);
}

TEST(TableDialogOnScreen, ReadOnlyFormShowsOneOkButton) {
    MaterialTable dialog;
    dialog.SetMode(NTableDialog::kReadOnlyMode);
    ASSERT_TRUE(uitest::ShowAndWait(dialog));
    EXPECT_FALSE(dialog.IsControlShown(kTableOkButton));
    EXPECT_TRUE(dialog.IsControlShown(kTableCancelButton));
    EXPECT_EQ(dialog.ControlText(kTableCancelButton), "OK");

    // The other way to a form without Valider: not editable, but in the default mode. The
    // remaining button then reads Fermer instead of OK.
    MaterialTable closing;
    closing.SetEditable(false);
    ASSERT_TRUE(uitest::ShowAndWait(closing));
    closing.FitToGrid();
    EXPECT_FALSE(closing.IsControlShown(kTableOkButton));
    EXPECT_EQ(closing.ControlText(kTableCancelButton), "Fermer");
}

// A long list of materials: many more rows than the screen's height holds.
class LongTable : public NTableDialog {
public:
    // Counts the data rows only. The grid has one row more for the titles, so kRows is also the
    // index of the last row.
    static constexpr int kRows = 120;

    LongTable() {
        SetTableTitle("Mat\xE9riaux");
        NGridCtrl& grid = GetGrid();
        grid.SetSelectionMode(1);
        grid.SetColumnCount(3);
        grid.SetRowCount(kRows + 1);
        const char* titles[] = {"Nom", "Conductivit\xE9\n(W/m.K)", "Actif"};
        for (int c = 0; c < 3; ++c) grid.Cell(0, c).SetText(titles[c]);
        for (int r = 1; r <= kRows; ++r) {
            grid.Cell(r, 0).SetText(NString(("Mat\xE9riau " + std::to_string(r)).c_str()));
            // std::to_string writes six decimals and the cut keeps four characters: row 1 gives
            // 0.010000 and shows 0.01, row 120 gives 1.200000 and shows 1.20.
            grid.Cell(r, 1).SetText(NString(std::to_string(r * 0.01).substr(0, 4).c_str()));
            grid.Cell(r, 2).kind = NGridCell::kCheckBox;
        }
    }
    void EditRow(int row, int column) override { edits.emplace_back(row, column); }

    QPoint InCell(int row, int column) {
        const NRect r = GetGrid().GetCellRect(row, column);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    std::vector<std::pair<int, int>> edits;
};

TEST(TableDialogOnScreen, ATallTableFitsTheScreenAndScrollsToItsLastRow) {
    LongTable dialog;
    ASSERT_TRUE(uitest::ShowAndWait(dialog));
    dialog.FitToGrid();
    QCoreApplication::processEvents();
    const QRect room = dialog.screen()->availableGeometry();
    // The frame is compared, not the client area, so the title bar has to fit as well.
    EXPECT_LE(dialog.frameGeometry().height(), room.height());
    NOwnerDrawnView& view = dialog.GetGridView();
    ASSERT_TRUE(view.HasVerticalScrollBar());
    EXPECT_FALSE(view.HasHorizontalScrollBar());
    EXPECT_TRUE(dialog.IsControlShown(kTableCancelButton));
    // A button can be shown and still lie below the window's edge, so its place is checked too.
    EXPECT_LE(dialog.ControlRect(kTableCancelButton).bottom, dialog.ClientSize().height);
    uitest::SaveScreenshot(dialog, "table_dialog_tall_top");

    // End brings the last row above the view's bottom, the header staying on top.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.ScrollY(), view.VerticalAxis().Maximum());
    const NGridCtrl& grid = dialog.GetGrid();
    const NRect last = grid.GetCellRect(LongTable::kRows, 0);
    EXPECT_GT(last.top, grid.GetHeaderEnd());
    EXPECT_LT(last.bottom, view.ClientHeight());
    // The title cell keeps its place one pixel under the grid's origin although the view is
    // scrolled to its end.
    EXPECT_EQ(grid.GetCellRect(0, 0).top, grid.GetOrigin().y + 1);

    // Clicks land on the scrolled rows: a tick, a selection and an edit of the last row.
    const int below = LongTable::kRows - 1;
    // Row 119 is hit at its scrolled place; row 1 is then read as a row that must stay untouched.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, dialog.InCell(below, 2));
    EXPECT_TRUE(grid.Cell(below, 2).flags & NGridCell::kTicked);
    EXPECT_FALSE(grid.Cell(1, 2).flags & NGridCell::kTicked);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, dialog.InCell(LongTable::kRows, 0), 500);
    EXPECT_EQ(dialog.GetSelectedRow(), LongTable::kRows);
    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, dialog.InCell(LongTable::kRows, 1), 500);
    ASSERT_FALSE(dialog.edits.empty());
    EXPECT_EQ(dialog.edits.back(), std::make_pair(LongTable::kRows, 1));
    QCoreApplication::processEvents();
    uitest::SaveScreenshot(dialog, "table_dialog_tall_end");

    // The last row's text is drawn where its cell is, white on the selection's blue.
    const QImage picture = view.grab().toImage();
    const NRect cell = grid.GetCellRect(LongTable::kRows, 0);
    // One pixel inside the corner is background, clear of the text.
    EXPECT_EQ(picture.pixelColor(cell.left + 1, cell.top + 1), QColor(0, 0, 255));
    // Looks for one light pixel along the middle of the cell. Pure blue has a lightness of about
    // half of 255, which does not pass the test of more than 128, so the background alone cannot
    // count as text.
    bool ink = false;
    for (int x = cell.left; x < cell.right; ++x) {
        const QColor c = picture.pixelColor(x, (cell.top + cell.bottom) / 2);
        if (c.lightness() > 128 && c.blue() > 128) ink = true;
    }
    EXPECT_TRUE(ink);

    // Home goes back to the first row.
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.ScrollY(), 0);
    EXPECT_EQ(grid.GetCellRect(1, 0).top, grid.GetHeaderEnd() + 1);
}

}  // namespace
