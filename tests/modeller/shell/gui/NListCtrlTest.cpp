// The list on screen: a cell edited through the popup, the popup's text kept for the cell
// it was opened for when it moves, message 1977, double clicks told to the parent, and the
// four view styles with their icons and state images.
#include "modeller/shell/NListCtrl.h"
#include "platform/ui/NImageList.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <QApplication>
#include <QLineEdit>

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

}  // namespace
