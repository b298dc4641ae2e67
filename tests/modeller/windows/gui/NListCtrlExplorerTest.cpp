// The explorer's lists scroll: the materials of an example that do not fit the explorer,
// scrolled to their end in each view, and a double click on a scrolled row acting on that
// row's material.
#include "modeller/windows/BExplorer.h"

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NRing.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NListCtrl.h"
#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace platform::ui;

// Owns the model and the messages as the building window does; counts edit requests.
class Host : public NWindow {
public:
    // Counts the request and still passes the message on, so the base class handling is unchanged.
    NMessageResult OnMessage(unsigned message, NWParam wParam, NLParam lParam) override {
        if (message == kExplorerEditMessage) ++edits;
        return NWindow::OnMessage(message, wParam, lParam);
    }
    // The explorer is given pointers to the model and the messages, so the host must outlive it.
    NBRepData model;
    NAppMessages messages;
    int edits = 0;
};

class ScrolledExplorer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CreateSharedFonts();
        CreateSharedBrushes();
        RegisterIconListsFrom(NString((std::string(SHIPPED_DATA_DIR) + "/Bitmaps").c_str()));
    }
    static void TearDownTestSuite() { ReleaseSharedIcons(); }

    void SetUp() override {
        // The edition and the application folder are process-wide; TearDown puts both back. They
        // are set before the messages and the model are loaded.
        NVLibData::SetEdition(NVLibEdition::Modeller);
        m_previous = GetAppDirectory();
        SetAppDirectory(NString(SHIPPED_DATA_DIR));
        host = std::make_unique<Host>();
        int error = 0;
        NString text;
        ASSERT_EQ(host->messages.Load(error, text), 0) << text.GetText();
        ASSERT_EQ(host->messages.ReadMessageFile(0, GetMessageFilePath(), GetIndexFilePath(), error, text), 0)
            << text.GetText();
        NString readError;
        ASSERT_EQ(host->model.ReadDataFromFile(NString(EXAMPLE_DVX), readError), 0) << readError.GetText();
        // Marks every entity that the walk over these three rings visits, before the explorer is
        // created.
        for (int ring : {0, 1, 3})
            WalkRing(host->model.GetRing(ring), [&](NEntityData* e) { host->model.AddToMarkedList(e); });
        explorer = std::make_unique<BExplorer>(host->Handle());
        explorer->SetModel(&host->model);
        explorer->SetMessages(&host->messages);
        explorer->SetExplorerName(NString("Explorer1"));
        ASSERT_TRUE(explorer->Create());
        ASSERT_TRUE(uitest::ShowAndWait(*explorer));
        SendWindowMessage(explorer->Handle(), kExplorerUsageLevelMessage, 0, 0);
        SendWindowMessage(explorer->Handle(), kExplorerInsertNewMessage, 120, 0);
        // The materials' group.
        explorer->LvMoveAlongTree(1, 64);
        // Too small for the materials in any view.
        explorer->resize(430, 150);
        // Lets the resize take effect, so the tests measure the small window and not the one first
        // shown.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // Goes before the host, whose handle, model and messages it was given.
        explorer.reset();
        host.reset();
        SetAppDirectory(m_previous);
        NVLibData::SetEdition(NVLibEdition::Converter);
    }

    NString m_previous;
    std::unique_ptr<Host> host;
    std::unique_ptr<BExplorer> explorer;
};

TEST_F(ScrolledExplorer, TheMaterialsScrollToTheirLastRowInEveryView) {
    ASSERT_EQ(explorer->GetVisibleList(), 0);
    NListCtrl& materials = explorer->List(0);
    const int last = materials.GetItemCount() - 1;
    // With a single row the last row would also be the first, and scrolling to it would prove
    // nothing.
    ASSERT_GT(last, 0);
    const char* names[] = {"icons", "small_icons", "list", "report"};
    for (int command = 221; command <= 224; ++command) {
        // Commands 221 to 224 select the views in the order of the names, so 223 gives index 2,
        // "list".
        const char* name = names[command - 221];
        explorer->SendCommand(command);
        QCoreApplication::processEvents();
        // The example's materials do not fit the explorer in any view.
        EXPECT_TRUE(materials.HasVerticalScrollBar() || materials.HasHorizontalScrollBar()) << name;
        materials.setFocus();
        QTest::keyClick(&materials, Qt::Key_End);
        // The rectangle is compared with the client area, so a last row still below the visible
        // part would have a bottom beyond ClientHeight.
        const NRect cell = materials.GetCellRect(last, 0);
        EXPECT_LE(cell.bottom, materials.ClientHeight()) << name;
        EXPECT_GE(cell.top, 0) << name;
        // The report view is exempt from the right-edge check, so its first column may be wider
        // than the window.
        if (command != 224) {
            EXPECT_LE(cell.right, materials.ClientWidth()) << name;
        }
        uitest::SaveScreenshot(*explorer, std::string("explorer_scrolled_end_") + name);

        // A right double click on the scrolled last row edits that row's material.
        const int edits = host->edits;
        // Clicks 20 to the right of the cell's left edge at half its height; a cell from 100 to
        // 116 is hit at 108. A list that ignored its scroll position would take this point for an
        // earlier row.
        QTest::mouseDClick(&materials, Qt::RightButton, Qt::NoModifier,
                           QPoint(cell.left + 20, (cell.top + cell.bottom) / 2));
        QCoreApplication::processEvents();
        EXPECT_EQ(materials.GetDoubleClickRow(), last) << name;
        // Exactly one more request than before the click, so a double click reported twice would
        // fail as well.
        EXPECT_EQ(host->edits, edits + 1) << name;
        EXPECT_EQ(explorer->GetSelection().entity, explorer->RowEntity(0, last)) << name;
        // Returns to the first row, so that End has to scroll again in the next view.
        QTest::keyClick(&materials, Qt::Key_Home);
    }
}

}  // namespace
