// Message boxes with their icons, the file open and save dialogs, and the wait cursor.

#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// Opens modal dialogs, which block their caller, so a callback registered beforehand reads the
// dialog when it appears, answers it and lets the blocked call return. What the callback notes, in
// locals for message boxes and in fixture members for file dialogs, is compared after the call.
// The file dialog tests run in a temporary folder holding one empty file. The wait cursor is
// observed through the application's override cursor before, during and after a scope.
TEST(MessageBox, ShowsTheTextWithItsIconUntilOk) {
    struct Case {
        NMessageIcon icon;
        QMessageBox::Icon shown;
    };
    const Case cases[] = {{NMessageIcon::Stop, QMessageBox::Critical},
                          {NMessageIcon::Error, QMessageBox::Critical},
                          {NMessageIcon::Warning, QMessageBox::Warning},
                          {NMessageIcon::Information, QMessageBox::Information}};
    NWindow owner;
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a box that never appeared cannot pass.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        QString title;
        bool saved = false;
        uitest::WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
            icon = box->icon();
            text = box->text();
            title = box->windowTitle();
            if (c.icon == NMessageIcon::Stop) saved = uitest::SaveScreenshot(*box, "message_box_stop");
            // The click ends the blocked call, so everything wanted from the box is read before
            // it.
            box->button(QMessageBox::Ok)->click();
        });
        // The text is in a single-byte encoding: byte E8 has to arrive in the box as the character
        // U+00E8.
        ShowMessageBox(&owner, "Le chemin de l'application contient des caract\xE8res 'blanc'", c.icon);
        EXPECT_EQ(icon, c.shown);
        EXPECT_EQ(text,
                  QString::fromUtf16(u"Le chemin de l'application contient des caract\u00E8res 'blanc'"));
        EXPECT_EQ(title, QString("Mervan"));
        if (c.icon == NMessageIcon::Stop) {
            EXPECT_TRUE(saved);
        }
    }
}

class FileDialog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile f(dir_.filePath("house.dvx"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
    }
    // Types the name into the dialog that appears and accepts it, noting its filters.
    void Answer(const QString& name) {
        uitest::WhenModalAppears<QFileDialog>([this, name](QFileDialog* dialog) {
            filters_ = dialog->nameFilters();
            saving_ = dialog->acceptMode() == QFileDialog::AcceptSave;
            // An empty name stands for the user cancelling.
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // Finding the name field as a child widget works with Qt's own dialog; a native one
            // has no such children.
            dialog->findChild<QLineEdit*>()->setText(name);
            // QFileDialog declares accept as protected, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    QTemporaryDir dir_;
    QStringList filters_;
    bool saving_ = false;
};

TEST_F(FileDialog, OpenShowsTheFiltersAndGivesTheChosenFile) {
    Answer("house.dvx");
    // Labels and patterns alternate between bars. "Tous" lacks its pattern and is shown as "Tous
    // (*.*)", while labels that already carry one are not given it twice.
    const auto chosen = ChooseFileName(nullptr, true, "Mervan (*.mrv)|*.mrv|Dorvex (*.dvx)|*.dvx|Tous|*.*|",
                                       Path("house.dvx"), "dvx");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, Path("house.dvx"));
    EXPECT_FALSE(saving_);
    EXPECT_EQ(filters_, (QStringList{"Mervan (*.mrv)", "Dorvex (*.dvx)", "Tous (*.*)"}));
}

TEST_F(FileDialog, SaveAddsTheDefaultExtensionAndCancelGivesNothing) {
    // Typed without an extension, so the result gains ".dvx" from the last argument; the file need
    // not exist.
    Answer("new_house");
    const auto chosen =
        ChooseFileName(nullptr, false, "Dorvex (*.dvx)|*.dvx|", dir_.path().toStdString(), "dvx");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, Path("new_house.dvx"));
    EXPECT_TRUE(saving_);

    Answer(QString());
    EXPECT_FALSE(ChooseFileName(nullptr, true, "", Path("house.dvx"), "").has_value());
}

TEST(WaitCursor, ShowsWhileItLives) {
    // Qt returns a null pointer while no override cursor is set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        NWaitCursor wait;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
