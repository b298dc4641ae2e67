// The list on screen: a cell edited through the popup, the popup's text kept for the cell
// it was opened for when it moves, message 1977, double clicks told to the parent, and the
// four view styles with their icons and state images, and a long list that scrolls in each
// style, clicked, double-clicked and edited where it was scrolled to.
#include "modeller/shell/NListCtrl.h"
#include "platform/ui/NImageList.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;

class Host : public NWindow {
public:
    struct Message {
        unsigned message;
        NWParam wParam;
        NLParam lParam;
    };
    NMessageResult OnMessage(unsigned message, NWParam wParam, NLParam lParam) override {
        received.push_back({message, wParam, lParam});
        return 0;
    }
    std::vector<Message> received;
};

class ListOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        host.SetClientSize(400, 200);
        list = new NListCtrl(host.ClientArea());
        list->setGeometry(0, 0, 400, 200);
        list->SetParentWindow(host.Handle());
        list->InsertColumn(0, "Nom", 120);
        list->InsertColumn(1, "Valeur", 80);
        list->InsertColumn(2, "Unit\xE9", 60);
        for (const char* name : {"Mur", "Plancher", "Toiture tr\xE8s longue \xE0 couper ici"}) {
            const int row = list->InsertItem(list->GetItemCount(), name);
            list->SetItemText(row, 1, "1.5");
            list->SetItemText(row, 2, "m");
        }
        ASSERT_TRUE(uitest::ShowAndWait(host));
        // The list closes its popup when it takes the focus from elsewhere: let the window's
        // activation and the list's focus settle before the clicks.
        (void)QTest::qWaitForWindowActive(&host);
        list->setFocus();
        QCoreApplication::processEvents();
    }

    // Clicks far enough apart not to make a double click.
    void ClickCell(int row, int column) {
        const NRect r = list->GetCellRect(row, column);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2),
                          QApplication::doubleClickInterval() + 100);
    }

    void Type(const char* text) {
        ASSERT_NE(list->GetEditPopup(), nullptr);
        QLineEdit* edit = list->GetEditPopup()->Edit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    Host host;
    NListCtrl* list = nullptr;
};

TEST_F(ListOnScreen, SecondClickEditsTheCellAndTheTextGoesBack) {
    ClickCell(1, 1);
    EXPECT_EQ(list->GetEditPopup(), nullptr) << "a first click opens nothing";
    ClickCell(1, 1);
    ASSERT_NE(list->GetEditPopup(), nullptr);
    EXPECT_TRUE(list->GetEditPopup()->IsShown());
    EXPECT_EQ(list->GetEditPopup()->Text(), "1.5");
    const NPoint origin = list->ScreenOrigin();
    const NRect cell = list->GetCellRect(1, 1);
    EXPECT_EQ(list->GetEditPopup()->geometry().topLeft(), QPoint(cell.left + origin.x, cell.top + origin.y));
    uitest::SaveScreenshot(host, "list_edit_popup_open");

    Type("2.25");
    // Moving to another cell of the row keeps the typed text in the cell it was typed for.
    ClickCell(1, 2);
    EXPECT_STREQ(list->GetItemText(1, 1).GetText(), "2.25");
    EXPECT_EQ(list->GetEditPopup()->Text(), "m");
    Type("cm");
    SendWindowMessage(list->Handle(), kListCloseEditBoxMessage, 0, 0);
    EXPECT_EQ(list->GetEditPopup(), nullptr);
    EXPECT_STREQ(list->GetItemText(1, 2).GetText(), "cm");
    EXPECT_STREQ(list->GetItemText(1, 1).GetText(), "2.25");

    // A click on another row closes the popup, writing its text back, and opens nothing.
    ClickCell(0, 1);
    ClickCell(0, 1);
    Type("9");
    ClickCell(2, 1);
    EXPECT_EQ(list->GetEditPopup(), nullptr);
    EXPECT_STREQ(list->GetItemText(0, 1).GetText(), "9");
    // Enter closes the popup and writes its text back.
    ClickCell(2, 1);
    Type("7");
    QTest::keyClick(list->GetEditPopup()->Edit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->GetEditPopup(), nullptr);
    EXPECT_STREQ(list->GetItemText(2, 1).GetText(), "7");
    // The first column never opens a popup.
    ClickCell(2, 0);
    ClickCell(2, 0);
    EXPECT_EQ(list->GetEditPopup(), nullptr);
    uitest::SaveScreenshot(host, "list_after_edits");
}

TEST_F(ListOnScreen, AListNotEditableOpensNoPopupAndClosesTheOneOpen) {
    ClickCell(1, 1);
    ClickCell(1, 1);
    ASSERT_NE(list->GetEditPopup(), nullptr);
    Type("3");
    list->SetEditable(false);
    EXPECT_EQ(list->GetEditPopup(), nullptr);
    EXPECT_STREQ(list->GetItemText(1, 1).GetText(), "3");
    ClickCell(1, 2);
    ClickCell(1, 2);
    EXPECT_EQ(list->GetEditPopup(), nullptr);
    list->SetEditable(true);
    ClickCell(1, 2);
    EXPECT_NE(list->GetEditPopup(), nullptr);
}

TEST_F(ListOnScreen, RowsDrawTheirTextsShortenedToTheirColumns) {
    list->SetItemText(0, 1, "0123456789abcdef");
    NRecordingPainter painter;
    list->DrawRows(painter);
    const auto& calls = painter.Calls();
    const auto has = [&calls](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    // 6 pixels a character: 16 characters and the dots fit 120 pixels with the first
    // column's margin of 4; 8 and the dots fit 80 with the margin of 12.
    EXPECT_TRUE(has("text in 2 52 118 69 left centre Toiture tr\xE8s lon..."));
    EXPECT_TRUE(has("text in 126 18 194 35 left centre 01234567..."));
    EXPECT_TRUE(has("text in 206 18 254 35 left centre m"));
}

TEST(ListTexts, CellsFollowTheirRowsAndColumns) {
    // The rows' texts share one store: rows inserted at the top and in the middle, a column
    // inserted before the others and a text set beyond the columns must each leave every
    // cell with its own row and column.
    NListCtrl list;
    list.InsertColumn(0, "A", 50);
    list.InsertColumn(1, "B", 50);
    for (const char* name : {"r2", "r0"}) {
        const int row = list.InsertItem(0, name);
        list.SetItemText(row, 1, NString(name) + "b");
    }
    const int middle = list.InsertItem(1, "r1");
    list.SetItemText(middle, 1, "r1b");
    list.SetItemText(2, 4, "r2e");
    list.InsertColumn(0, "New", 50);
    const auto row = [&list](int r) {
        std::string texts;
        for (int c = 0; c < 6; ++c) texts += std::string(list.GetItemText(r, c).GetText()) + "|";
        return texts;
    };
    EXPECT_EQ(row(0), "|r0|r0b||||");
    EXPECT_EQ(row(1), "|r1|r1b||||");
    EXPECT_EQ(row(2), "|r2|r2b|||r2e|");
    const int last = list.InsertItem(-1, "r3");
    EXPECT_EQ(row(last), "r3||||||");
    list.DeleteAllItems();
    EXPECT_EQ(list.InsertItem(0, "s0"), 0);
    EXPECT_EQ(row(0), "s0||||||");
}

TEST_F(ListOnScreen, DoubleClicksOnRowsAreToldToTheParent) {
    const NRect r = list->GetCellRect(2, 1);
    QTest::mouseDClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(r.left + 5, r.top + 5));
    QTest::mouseDClick(list, Qt::RightButton, Qt::NoModifier, QPoint(r.left + 5, r.top + 5));
    ASSERT_EQ(host.received.size(), 2u);
    EXPECT_EQ(host.received[0].message, kListLeftDoubleClickMessage);
    EXPECT_EQ(host.received[0].wParam, 1u);
    EXPECT_EQ(host.received[0].lParam, 0);
    EXPECT_EQ(host.received[1].message, kListRightDoubleClickMessage);
    EXPECT_EQ(host.received[1].lParam, ((r.top + 5) << 16) | (r.left + 5));
    EXPECT_EQ(list->GetDoubleClickRow(), 2);

    QTest::mouseDClick(list, Qt::RightButton, Qt::NoModifier, QPoint(10, 190));
    EXPECT_EQ(list->GetDoubleClickRow(), -1);
    EXPECT_EQ(host.received.size(), 2u) << "a double click on no row sends nothing";
}

// Rows with icon 0 and the states 1, 2 and none, over image lists of plain colours.
class StyledListOnScreen : public ListOnScreen {
protected:
    void SetUp() override {
        ListOnScreen::SetUp();
        small.AddBlank(0x00C000, std::nullopt);
        large.AddBlank(0xC00000, std::nullopt);
        states.AddBlank(0x0000FF, std::nullopt);
        states.AddBlank(0x00FFFF, std::nullopt);
        list->SetSmallImageList(&small);
        list->SetNormalImageList(&large);
        list->SetStateImageList(&states);
        list->DeleteAllItems();
        const int stateOf[] = {1, 2, 0};
        for (int row = 0; row < 3; ++row) {
            list->InsertItem(row, row == 0 ? "Mur" : row == 1 ? "Plancher" : "Toiture", 0);
            list->SetItemStateImage(row, stateOf[row]);
        }
    }
    std::vector<std::string> Bitmaps() {
        NRecordingPainter painter;
        list->DrawRows(painter);
        std::vector<std::string> out;
        for (const std::string& call : painter.Calls())
            if (call.rfind("bitmap ", 0) == 0) out.push_back(call);
        return out;
    }

    NImageList small{16};
    NImageList large{32};
    NImageList states{16};
};

TEST_F(StyledListOnScreen, StateImagesLieBesideTheIconInEveryStyle) {
    // Small-icon and list cells are 16 + 16 + 120 wide: two a line in 400, eleven a column in 200.
    struct Case {
        NListViewStyle style;
        std::vector<std::string> bitmaps;  // state and icon of each row, top row first
    };
    const Case cases[] = {
        {NListViewStyle::Report,
         {"bitmap 0 18 16 16", "bitmap 16 18 16 16", "bitmap 0 35 16 16", "bitmap 16 35 16 16",
          "bitmap 16 52 16 16"}},
        {NListViewStyle::SmallIcon,
         {"bitmap 0 0 16 16", "bitmap 16 0 16 16", "bitmap 152 0 16 16", "bitmap 168 0 16 16",
          "bitmap 16 17 16 16"}},
        {NListViewStyle::List,
         {"bitmap 0 0 16 16", "bitmap 16 0 16 16", "bitmap 0 17 16 16", "bitmap 16 17 16 16",
          "bitmap 16 34 16 16"}},
        // The large icon centred in its cell of 76, the state image left of its foot.
        {NListViewStyle::Icon,
         {"bitmap 22 2 32 32", "bitmap 6 18 16 16", "bitmap 98 2 32 32", "bitmap 82 18 16 16",
          "bitmap 174 2 32 32"}},
    };
    for (const Case& c : cases) {
        list->SetViewStyle(c.style);
        EXPECT_EQ(Bitmaps(), c.bitmaps) << static_cast<int>(c.style);
    }
    // Without state images the icons move to the row's start.
    list->SetStateImageList(nullptr);
    list->SetViewStyle(NListViewStyle::Report);
    EXPECT_EQ(Bitmaps(), (std::vector<std::string>{"bitmap 0 18 16 16", "bitmap 0 35 16 16", "bitmap 0 52 16 16"}));
}

TEST_F(StyledListOnScreen, EveryStyleFindsTheRowsItDraws) {
    for (NListViewStyle style :
         {NListViewStyle::Icon, NListViewStyle::SmallIcon, NListViewStyle::List, NListViewStyle::Report}) {
        list->SetViewStyle(style);
        host.received.clear();
        const NRect r = list->GetCellRect(1, 0);
        QTest::mouseDClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(r.right - 2, r.bottom - 2));
        EXPECT_EQ(list->GetDoubleClickRow(), 1) << static_cast<int>(style);
        EXPECT_EQ(host.received.size(), 1u) << static_cast<int>(style);
        // Only report cells are edited: a second click elsewhere opens no popup.
        ClickCell(1, 1);
        ClickCell(1, 1);
        EXPECT_EQ(list->GetEditPopup() != nullptr, style == NListViewStyle::Report) << static_cast<int>(style);
        list->CloseEditBox();
    }
    // Leaving the report closes its popup.
    ClickCell(0, 1);
    ClickCell(0, 1);
    ASSERT_NE(list->GetEditPopup(), nullptr);
    list->SetViewStyle(NListViewStyle::List);
    EXPECT_EQ(list->GetEditPopup(), nullptr);
}

// 30000 rows "Ligne n" (n from 0), with columns wider together than the list.
class LongListOnScreen : public ListOnScreen {
protected:
    static constexpr int kRows = 30000;
    void SetUp() override {
        ListOnScreen::SetUp();
        small.AddBlank(0x00C000, std::nullopt);
        large.AddBlank(0xC00000, std::nullopt);
        list->SetSmallImageList(&small);
        list->SetNormalImageList(&large);
        list->DeleteAllItems();
        list->InsertColumn(3, "Commentaire", 200);
        for (int row = 0; row < kRows; ++row) {
            const std::string n = std::to_string(row);
            list->InsertItem(row, ("Ligne " + n).c_str(), 0);
            list->SetItemText(row, 1, n.c_str());
        }
        QCoreApplication::processEvents();
    }
    // The first-column texts drawn, in order.
    std::vector<std::string> DrawnNames() {
        NRecordingPainter painter;
        list->DrawRows(painter);
        std::vector<std::string> names;
        for (const std::string& call : painter.Calls()) {
            const size_t at = call.find("Ligne ");
            if (call.rfind("text in ", 0) == 0 && at != std::string::npos) names.push_back(call.substr(at));
        }
        return names;
    }
    bool CellInClient(int row) {
        const NRect r = list->GetCellRect(row, 0);
        return r.top >= (list->GetViewStyle() == NListViewStyle::Report ? NListCtrl::kHeaderHeight : 0) &&
               r.bottom <= list->ClientHeight() && r.left >= 0 &&
               (list->GetViewStyle() == NListViewStyle::Report || r.right <= list->ClientWidth());
    }
    void Wheel(int angle) {
        const QPointF at(50, 50);
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }

    NImageList small{16};
    NImageList large{32};
};

TEST_F(LongListOnScreen, EveryStyleScrollsToItsLastRowAndDrawsOnlyTheRowsInSight) {
    struct Case {
        NListViewStyle style;
        const char* name;
        bool horizontal, vertical;
    };
    const Case cases[] = {
        {NListViewStyle::Report, "report", true, true},
        {NListViewStyle::SmallIcon, "small_icons", false, true},
        {NListViewStyle::List, "list", true, false},
        {NListViewStyle::Icon, "icons", false, true},
    };
    for (const Case& c : cases) {
        list->SetViewStyle(c.style);
        EXPECT_EQ(list->HasHorizontalScrollBar(), c.horizontal) << c.name;
        EXPECT_EQ(list->HasVerticalScrollBar(), c.vertical) << c.name;
        std::vector<std::string> names = DrawnNames();
        ASSERT_FALSE(names.empty()) << c.name;
        EXPECT_EQ(names.front(), "Ligne 0") << c.name;
        EXPECT_LT(names.size(), 100u) << c.name;
        QTest::keyClick(list, Qt::Key_End);
        EXPECT_TRUE(CellInClient(kRows - 1)) << c.name;
        names = DrawnNames();
        ASSERT_FALSE(names.empty()) << c.name;
        EXPECT_EQ(names.back(), "Ligne 29999") << c.name;
        EXPECT_LT(names.size(), 100u) << c.name;
        list->update();
        uitest::SaveScreenshot(*list, "long_list_end_" + std::string(c.name));
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_EQ(list->ScrollX(), 0) << c.name;
        EXPECT_EQ(list->ScrollY(), 0) << c.name;
    }
}

TEST_F(LongListOnScreen, TheReportHeaderStaysAndMovesSidewaysWithItsColumns) {
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(list->ScrollX(), NListCtrl::kRowHeight);
    QCoreApplication::processEvents();
    const QImage picture = list->grab().toImage();
    // Grey header at the top of a list scrolled to its last row; the row below it white.
    EXPECT_EQ(picture.pixelColor(60, 5), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(picture.pixelColor(list->ClientWidth() - 5, 5), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(picture.pixelColor(60, NListCtrl::kHeaderHeight + 8), QColor(0xFF, 0xFF, 0xFF));
    // The last column's right edge reachable: the whole report scrolled sideways.
    for (int i = 0; i < 40; ++i) QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(list->ScrollX(), list->HorizontalAxis().Maximum());
    EXPECT_EQ(list->GetCellRect(0, 3).right, list->ClientWidth());
    uitest::SaveScreenshot(*list, "long_list_report_right");
}

TEST_F(LongListOnScreen, KeysAndTheWheelScrollByLinesAndPages) {
    const int line = NListCtrl::kRowHeight;
    const int page = list->ClientHeight() - NListCtrl::kHeaderHeight;
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ScrollY(), line);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->ScrollY(), 0);
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_EQ(list->ScrollY(), page - line);
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_EQ(list->ScrollY(), 0);
    // A notch away from the user goes back, towards the user forward: three lines a notch.
    Wheel(-120);
    EXPECT_EQ(list->ScrollY(), QApplication::wheelScrollLines() * line);
    Wheel(120);
    EXPECT_EQ(list->ScrollY(), 0);
    // A fine wheel's parts of a notch add up.
    for (int i = 0; i < 8; ++i) Wheel(-15);
    EXPECT_EQ(list->ScrollY(), QApplication::wheelScrollLines() * line);
    Wheel(120);
    // The list view's columns take the wheel and the keys sideways.
    list->SetViewStyle(NListViewStyle::List);
    const int column = list->HorizontalAxis().line;
    Wheel(-120);
    EXPECT_EQ(list->ScrollX(), QApplication::wheelScrollLines() * column);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ScrollX(), column);
    EXPECT_EQ(list->ScrollY(), 0);
}

TEST_F(LongListOnScreen, ARowTheProgramSelectsIsScrolledIntoView) {
    for (NListViewStyle style :
         {NListViewStyle::Report, NListViewStyle::SmallIcon, NListViewStyle::List, NListViewStyle::Icon}) {
        list->SetViewStyle(style);
        list->SetItemSelected(20000, true);
        EXPECT_TRUE(CellInClient(20000)) << static_cast<int>(style);
        // One already in sight does not move the list.
        const int x = list->ScrollX();
        const int y = list->ScrollY();
        list->SetItemSelected(19999, true);
        EXPECT_EQ(list->ScrollX(), x) << static_cast<int>(style);
        EXPECT_EQ(list->ScrollY(), y) << static_cast<int>(style);
        list->SetItemSelected(5, true);
        EXPECT_TRUE(CellInClient(5)) << static_cast<int>(style);
    }
    list->SetViewStyle(NListViewStyle::Report);
    list->SetItemSelected(29990, true);
    uitest::SaveScreenshot(*list, "long_list_selected_scrolled_into_view");
}

TEST_F(LongListOnScreen, DoubleClicksAndTheEditPopupHitTheScrolledRow) {
    QTest::keyClick(list, Qt::Key_End);
    for (NListViewStyle style :
         {NListViewStyle::Icon, NListViewStyle::SmallIcon, NListViewStyle::List, NListViewStyle::Report}) {
        list->SetViewStyle(style);
        QTest::keyClick(list, Qt::Key_End);
        host.received.clear();
        const NRect r = list->GetCellRect(kRows - 2, 0);
        QTest::mouseDClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(r.right - 2, r.bottom - 2));
        EXPECT_EQ(list->GetDoubleClickRow(), kRows - 2) << static_cast<int>(style);
        EXPECT_EQ(host.received.size(), 1u) << static_cast<int>(style);
    }
    // Report: two clicks on a cell of a scrolled row open the popup over that cell.
    ClickCell(kRows - 3, 1);
    ClickCell(kRows - 3, 1);
    NListEditPopup* popup = list->GetEditPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_row, kRows - 3);
    EXPECT_EQ(popup->m_column, 1);
    const NRect cell = list->GetCellRect(kRows - 3, 1);
    const NPoint origin = list->ScreenOrigin();
    EXPECT_EQ(popup->m_rect.top, cell.top + origin.y);
    EXPECT_EQ(popup->m_rect.left, cell.left + origin.x);
    EXPECT_STREQ(popup->m_text.GetText(), "29997");
    Type("7.5");
    // The popup is a window of its own: the screen shows it over the list.
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral("ui_screenshots"));
    QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x, origin.y, list->width(), list->height())
        .save(QStringLiteral("ui_screenshots/long_list_edit_popup_scrolled.png"));
    // Scrolling moves the cell from under the popup: it closes, its text kept for its cell.
    Wheel(120);
    EXPECT_EQ(list->GetEditPopup(), nullptr);
    EXPECT_STREQ(list->GetItemText(kRows - 3, 1).GetText(), "7.5");
    // A row the header hides in part comes whole into view under the popup.
    list->ScrollTo(0, 17 * 100 + 10);
    const NRect half = list->GetCellRect(100, 1);
    ASSERT_LT(half.top, NListCtrl::kHeaderHeight);
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(half.left + 10, half.bottom - 3),
                          QApplication::doubleClickInterval() + 100);
    ASSERT_NE(list->GetEditPopup(), nullptr);
    EXPECT_EQ(list->GetEditPopup()->m_row, 100);
    EXPECT_EQ(list->GetCellRect(100, 1).top, NListCtrl::kHeaderHeight);
    EXPECT_EQ(list->GetEditPopup()->m_rect.top, NListCtrl::kHeaderHeight + origin.y);
}

TEST_F(LongListOnScreen, DrawingTakesOnlyTheRowsInSight) {
    // Drawn at the top and at the end in about the same time: not a walk through every row.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 50; ++i) (void)DrawnNames();
    const qint64 top = timer.nsecsElapsed();
    QTest::keyClick(list, Qt::Key_End);
    timer.restart();
    for (int i = 0; i < 50; ++i) (void)DrawnNames();
    const qint64 end = timer.nsecsElapsed();
    EXPECT_LT(end, 4 * top + 20000000) << "top " << top << " ns, end " << end << " ns";
}

}  // namespace
