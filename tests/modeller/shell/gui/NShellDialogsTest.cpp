// The shell's dialogs on screen: the message popup sized to its text, the form dialog's
// fields, checks, stores and help messages, the About box in both languages, and the
// field helpers over real controls.

#include "base/NDataSet.h"
#include "base/NVLibData.h"
#include "modeller/shell/NAboutBox.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "modeller/shell/NFormDialog.h"
#include "modeller/shell/NMessagePopup.h"
#include "platform/ui/NUiText.h"

#include "NUiTestSupport.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::ui::FromQString;
using platform::ui::NWindow;

// Messages of the shipped files in a language: 0 French, 1 English.
class ShippedMessages : public testing::Test {
protected:
    void SetUp() override {
        // The application directory is shared by the whole process, so the old one is kept here
        // and put back in TearDown. Googletest calls TearDown even when an ASSERT in SetUp fails,
        // so later tests find the directory as it was.
        m_previous = GetAppDirectory();
        SetAppDirectory(NString(SHIPPED_DATA_DIR));
        // The sets are read only after the directory is switched, because Read asks for its two
        // file paths without naming a folder.
        ASSERT_EQ(Read(m_french, 0), 0);
        ASSERT_EQ(Read(m_english, 1), 0);
    }
    void TearDown() override { SetAppDirectory(m_previous); }

    // Returns 0 on success. Load has to succeed before the message file is read; when it fails,
    // the error it reported is the result and no file is read.
    static int Read(NAppMessages& messages, int language) {
        int error = 0;
        NString text;
        if (messages.Load(error, text) != 0) return error;
        return messages.ReadMessageFile(language, GetMessageFilePath(), GetIndexFilePath(), error, text);
    }

    NString m_previous;
    NAppMessages m_french;
    NAppMessages m_english;
};

// Runs the action once the event loop runs again (inside a modal run).
void Soon(std::function<void()> act) {
    // A zero timer fires at the next pass of the event loop, so call this before the blocking
    // modal call. Whatever the action captures by reference must live until that modal call has
    // returned.
    QTimer::singleShot(0, std::move(act));
}

// ----- Message popup -----

using MessagePopup = ShippedMessages;

TEST_F(MessagePopup, TakesCaptionTextAndButtonFromTheMessageSet) {
    NWindow parent;
    NMessagePopup popup(&parent, &parent);
    popup.SetMessages(&m_french);
    popup.SetMessageId(21102);
    ASSERT_TRUE(uitest::ShowAndWait(popup));
    EXPECT_EQ(popup.Title(), std::string(m_french.GetMessageTextById(21102).GetText()));
    EXPECT_EQ(popup.ControlText(NMessagePopup::kTextId), std::string(m_french.GetHelpText(21102).GetText()));
    EXPECT_EQ(popup.ControlText(NMessagePopup::kCloseId), "OK");
    const NMessagePopupLayout& layout = popup.GetLayout();
    // The layout is what the popup computed, the control rectangles are what is on screen.
    // Comparing the two shows that the computed places were applied.
    EXPECT_EQ(popup.ControlRect(NMessagePopup::kTextId), layout.text);
    EXPECT_EQ(popup.ControlRect(NMessagePopup::kCloseId), layout.button);
    EXPECT_EQ(popup.ClientSize(), layout.client);
    EXPECT_TRUE(uitest::SaveScreenshot(popup, "message_popup"));
}

TEST_F(MessagePopup, WrappedTextFitsItsStatic) {
    // A help text long enough for the widest limit, in one line, and one of several lines.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The literals hold Latin-1 bytes. The first one is cut after \xE9 because a hex escape takes
    // in every hex digit that follows: without the cut, the "c" of "crites" would become part of
    // the escape.
    const std::string words =
        "Les parois sont d\xE9" "crites couche par couche, de l'ext\xE9rieur vers l'int\xE9rieur, chaque couche "
        "porte un mat\xE9riau et une \xE9paisseur, et la conductivit\xE9, la capacit\xE9 et la masse volumique du "
        "mat\xE9riau donnent la r\xE9ponse dynamique de la paroi au pas de temps du calcul.";
    // One record a line, with fields parted by semicolons and the help text last. The doubled
    // backslash writes a backslash and an n into the file, not a line break; the popup has to turn
    // the two of them into three lines.
    const std::string message = "FR;APP;MEN_POP_CLOSE;OK;;OK\r\nFR;APP;HLP_LONG;Parois;;Parois;" + words +
                                "\r\nFR;APP;HLP_LINES;Lignes;;Lignes;Premi\xE8re ligne\\nDeuxi\xE8me ligne\\n"
                                "Troisi\xE8me ligne";
    // The index ties each code to its number with a tab, so 30001 leads to HLP_LONG and 30002 to
    // HLP_LINES.
    const std::string index = "MEN_POP_CLOSE\t19500\r\nHLP_LONG\t30001\r\nHLP_LINES\t30002";
    const std::string messagePath = dir.filePath("msg.txt").toStdString();
    const std::string indexPath = dir.filePath("idx.txt").toStdString();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before ReadMessageFile opens it. Binary mode keeps the \r\n as written on every
    // platform.
    std::ofstream(messagePath, std::ios::binary) << message;
    std::ofstream(indexPath, std::ios::binary) << index;
    NAppMessages messages;
    int error = 0;
    NString errorText;
    ASSERT_EQ(messages.Load(error, errorText), 0);
    ASSERT_EQ(messages.ReadMessageFile(0, NString(messagePath.c_str()), NString(indexPath.c_str()), error, errorText), 0)
        << errorText.GetText();

    // A line count of 0 means the count is not fixed: where the long text wraps depends on the
    // font, so that case checks the width and asks only for more than one line.
    const struct {
        int id;
        const char* shot;
        int lines;
    } cases[] = {{30001, "message_popup_long", 0}, {30002, "message_popup_lines", 3}};
    for (const auto& c : cases) {
        NMessagePopup popup(nullptr, nullptr);
        popup.SetMessages(&messages);
        popup.SetMessageId(c.id);
        ASSERT_TRUE(uitest::ShowAndWait(popup));
        auto* text = qobject_cast<QLabel*>(popup.Control(NMessagePopup::kTextId));
        ASSERT_NE(text, nullptr);
        const NMessagePopupLayout& layout = popup.GetLayout();
        if (c.lines > 0) {
            EXPECT_EQ(layout.lineCount, c.lines) << c.id;
        } else {
            // The limit and the width of the static are separate figures: a limit of 500 goes with
            // a text 650 wide.
            EXPECT_EQ(layout.widthLimit, 500);
            EXPECT_EQ(layout.text.Width(), 650);
            EXPECT_GT(layout.lineCount, 1);
        }
        // The wrapped text needs no more height than the static has.
        EXPECT_LE(text->heightForWidth(layout.text.Width()), layout.text.Height()) << c.id;
        EXPECT_TRUE(uitest::SaveScreenshot(popup, c.shot));
    }
}

TEST_F(MessagePopup, ItsButtonEndsTheModalRun) {
    NWindow parent;
    NMessagePopup popup(&parent, &parent);
    popup.SetMessages(&m_english);
    popup.SetMessageId(21101);
    // Queued before RunModal, which returns only once the popup is closed. The click then comes
    // from inside the modal loop, as a user's would.
    Soon([&popup] { qobject_cast<QPushButton*>(popup.Control(NMessagePopup::kCloseId))->click(); });
    EXPECT_EQ(popup.RunModal(), platform::ui::kModalOk);
}

// ----- Form dialog -----

// The owner of a form: keeps the help messages it receives.
class FormOwner : public NWindow {
public:
    // Records the two parameters of a help message and answers 0 to every message, without passing
    // any on to NWindow.
    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override {
        if (message == NFormDialog::kHelpMessage) helps.push_back({static_cast<int>(wParam), static_cast<int>(lParam)});
        return 0;
    }
    // Pairs of wParam and lParam in the order they arrived.
    std::vector<std::pair<int, int>> helps;
};

// The material form of a building window: the name, then conductivity, capacity and
// density labelled by the variable library.
class FormDialog : public ShippedMessages {
protected:
    // The base SetUp comes first so that both message sets are loaded. The library is attached
    // before the columns are added; no unit is passed for 816 to 818, yet the layout test expects
    // "W/m.K" beside the first of them.
    void SetUp() override {
        ShippedMessages::SetUp();
        m_set.SetVariableLibrary(&m_library);
        m_set.SetWindowTitle(NString("Mat\xE9riau"));
        m_set.SetColumnWidths(100, 80, 50);
        m_set.SetHelpId(25102);
        m_set.AddColumn(-1, NString("Brique"), NString("Nom"), NString("-"), 0, 25102, 12);
        int lower = 2;
        m_set.AddColumnWithRange(816, NString("0.84"), NString(""), lower, 4, 0);
        m_set.AddColumnWithRange(817, NString("1000"), NString(""), lower, 4, 0);
        m_set.AddColumnWithRange(818, NString("1800"), NString(""), lower, 4, 0);
        NArray<NDataColumn>& columns = m_set.GetColumns();
        columns[0].rangeStart = 12;
        columns[0].rangeEnd = 30;
        // A conductivity is above 0.
        columns[1].rangeStart = 4;
    }

    // Field ids run from the base by column index. The result is null when the column has no
    // field, as for one that is left out, so callers must know that the field exists.
    QLineEdit* Field(NFormDialog& form, int column) {
        return qobject_cast<QLineEdit*>(form.Control(kFormFieldIdBase + column));
    }
    // A column keeps its value as text in the member called name; its caption is in label. The
    // pointer leads into the data set, so read it again after each store.
    const char* Value(int column) const { return m_set.GetColumns()[column].name.GetText(); }

    // Selects the field's text and types over it as the user does.
    static void TypeOver(QLineEdit& edit, const char* text) {
        // Keys are sent one at a time because setText would bypass the check on typing. Each text
        // on the way is judged: "1750" passes through "1", "17" and "175". The first key replaces
        // the selection.
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(text));
    }

    // Declared before m_set, which is given its address: members are destroyed in reverse order,
    // so the library outlives the data set.
    NVLibData m_library{NVLibEdition::Modeller};
    NDataSet m_set;
    FormOwner m_owner;
};

TEST_F(FormDialog, LaysOutOneRowAColumnWithCaptionsFromTheMessageSet) {
    NFormDialog form(&m_owner, &m_owner);
    form.SetDataSet(&m_set);
    form.SetMessages(&m_english);
    ASSERT_TRUE(uitest::ShowAndWait(form));
    EXPECT_EQ(form.Title(), "Mat\xE9riau");
    const NFormLayout& layout = form.GetLayout();
    // NRect is left, top, right, bottom. The box is 234 wide around columns of 100, 80 and 50,
    // which make 230.
    EXPECT_EQ(form.ControlRect(NFormDialog::kGroupBoxId), (NRect{5, 5, 239, 102}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form.ControlRect(kFormFieldIdBase + i), layout.rows[i].field) << i;
        EXPECT_EQ(form.ControlRect(kFormLabelIdBase + i), layout.rows[i].label) << i;
        EXPECT_TRUE(form.IsControlShown(kFormLabelIdBase + i)) << i;
        EXPECT_EQ(form.ControlText(kFormLabelIdBase + i), std::string(m_set.GetColumns()[i].label.GetText())) << i;
        EXPECT_EQ(form.ControlText(kFormFieldIdBase + i), std::string(Value(i))) << i;
        EXPECT_EQ(form.ControlText(kFormUnitIdBase + i), std::string(m_set.GetColumns()[i].unit.GetText())) << i;
    }
    EXPECT_EQ(form.ControlText(kFormUnitIdBase + 1), "W/m.K");
    EXPECT_EQ(form.ClientSize(), layout.client);
    const struct {
        int id;
        const char* caption;
        NRect rect;
    } buttons[] = {{NFormDialog::kOkId, "OK", layout.ok},
                   {NFormDialog::kCancelId, "Cancel", layout.cancel},
                   {NFormDialog::kHelpId, "Help", layout.help}};
    for (const auto& b : buttons) {
        EXPECT_TRUE(form.IsControlShown(b.id)) << b.caption;
        EXPECT_EQ(form.ControlText(b.id), b.caption);
        EXPECT_EQ(form.ControlRect(b.id), b.rect) << b.caption;
    }
    // Editable fields are typed on yellow.
    EXPECT_EQ(Field(form, 0)->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_TRUE(uitest::SaveScreenshot(form, "form_dialog"));
}

TEST_F(FormDialog, LeftOutColumnKeepsItsEmptyRowAndHiddenButtonsLeaveOkAtTheRight) {
    // A left-out column gets no label, field or unit, but its row still counts: column 2 stays at
    // rows[2] and does not move up.
    m_set.GetColumns()[1].leftOut = true;
    m_set.GetColumns()[2].readOnly = true;
    NFormDialog form(&m_owner, &m_owner);
    form.SetDataSet(&m_set);
    form.SetMessages(&m_french);
    form.SetShowCancel(false);
    form.SetShowHelp(false);
    ASSERT_TRUE(uitest::ShowAndWait(form));
    EXPECT_EQ(form.Control(kFormFieldIdBase + 1), nullptr);
    EXPECT_EQ(form.Control(kFormLabelIdBase + 1), nullptr);
    EXPECT_EQ(form.Control(kFormUnitIdBase + 1), nullptr);
    EXPECT_EQ(form.ControlRect(kFormFieldIdBase + 2), form.GetLayout().rows[2].field);
    EXPECT_TRUE(Field(form, 2)->isReadOnly());
    EXPECT_NE(Field(form, 2)->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_FALSE(form.IsControlShown(NFormDialog::kCancelId));
    EXPECT_FALSE(form.IsControlShown(NFormDialog::kHelpId));
    // With Cancel and Help hidden, OK ends flush with the right edge of the group box.
    EXPECT_EQ(form.ControlRect(NFormDialog::kOkId).right, form.GetLayout().groupBox.right);
    EXPECT_TRUE(uitest::SaveScreenshot(form, "form_dialog_left_out"));
}

TEST_F(FormDialog, TypingRefusesWhatCanBeNoValueAndKeepsWhatCanStillBecomeOne) {
    NFormDialog form(&m_owner, &m_owner);
    form.SetDataSet(&m_set);
    form.SetMessages(&m_french);
    ASSERT_TRUE(uitest::ShowAndWait(form));
    QLineEdit& density = *Field(form, 3);
    TypeOver(density, "18");
    // The caret is put inside the text so that its place after a refusal can be seen. A character
    // that can never be part of a number leaves both text and caret alone.
    density.setCursorPosition(1);
    QTest::keyClick(&density, Qt::Key_X);
    EXPECT_EQ(density.text(), "18");
    EXPECT_EQ(density.cursorPosition(), 1);
    // One character too many for the length of 4: the caret goes to the maximum.
    TypeOver(density, "1800");
    // A 5 typed here would make "15800", five characters where four are allowed.
    density.setCursorPosition(1);
    QTest::keyClick(&density, Qt::Key_5);
    EXPECT_EQ(density.text(), "1800");
    EXPECT_EQ(density.cursorPosition(), 4);

    QLineEdit& conductivity = *Field(form, 1);
    // The steps build on each other. "0" is kept although it is no valid conductivity, since "0.5"
    // begins with it; "-" can lead to no value above 0, so the "0.5" of the step before stays.
    const struct {
        const char* typed;
        const char* kept;
    } steps[] = {{"0", "0"}, {"0.", "0."}, {"0.5", "0.5"}, {"-", "0.5"}};
    for (const auto& s : steps) {
        TypeOver(conductivity, s.typed);
        EXPECT_EQ(conductivity.text(), QString::fromLatin1(s.kept)) << s.typed;
    }
    // The name takes anything up to 30 characters.
    TypeOver(*Field(form, 0), "Brique creuse (20 cm)");
    // These 21 characters are more than the 12 given to AddColumn but within the rangeEnd of 30.
    EXPECT_EQ(Field(form, 0)->text(), "Brique creuse (20 cm)");
}

TEST_F(FormDialog, OkReportsARefusedValueStoresTheGoodOnesAndStaysOpen) {
    NFormDialog form(&m_owner, &m_owner);
    form.SetDataSet(&m_set);
    form.SetMessages(&m_french);
    ASSERT_TRUE(uitest::ShowAndWait(form));
    TypeOver(*Field(form, 0), "Brique pleine");
    TypeOver(*Field(form, 1), "0");
    TypeOver(*Field(form, 3), "1750");
    QString report;
    // The answer has to be set up before the command is sent, since SendCommand does not return
    // while the message box is open.
    uitest::WhenModalAppears<QMessageBox>([&report](QMessageBox* box) {
        report = box->text();
        uitest::SaveScreenshot(*box, "form_dialog_refused");
        box->button(QMessageBox::Ok)->click();
    });
    form.SendCommand(NFormDialog::kOkId);
    EXPECT_TRUE(report.startsWith(platform::ui::ToQString(m_french.GetMessageText(NString("MSG_FORM_VALUE_REFUSED")).GetText())))
        << report.toStdString();
    EXPECT_TRUE(report.contains(platform::ui::ToQString(m_set.GetColumns()[1].label.GetText()) + " : 0"));
    // The good values on both sides of the refused one are stored: columns 0 and 3 change, while
    // column 1 keeps its 0.84.
    EXPECT_STREQ(Value(0), "Brique pleine");
    EXPECT_STREQ(Value(1), "0.84");
    EXPECT_STREQ(Value(3), "1750");
    EXPECT_TRUE(form.isVisible());
    // The caret should be in the refused field. A widget has the focus only while its window is
    // active, so the check lets an inactive form pass.
    EXPECT_TRUE(Field(form, 1)->hasFocus() || !form.isActiveWindow());
}

TEST_F(FormDialog, OkWithGoodValuesEndsTheModalRunAndCancelStoresNothing) {
    {
        NFormDialog form(&m_owner, &m_owner);
        form.SetDataSet(&m_set);
        form.SetMessages(&m_french);
        // The form is not shown beforehand; RunModal shows it, so the typing and the click wait
        // for its event loop.
        Soon([&] {
            TypeOver(*Field(form, 1), "1.2");
            qobject_cast<QPushButton*>(form.Control(NFormDialog::kOkId))->click();
        });
        EXPECT_EQ(form.RunModal(), platform::ui::kModalOk);
        EXPECT_STREQ(Value(1), "1.2");
    }
    {
        NFormDialog form(&m_owner, &m_owner);
        form.SetDataSet(&m_set);
        form.SetMessages(&m_french);
        Soon([&] {
            TypeOver(*Field(form, 1), "2.5");
            qobject_cast<QPushButton*>(form.Control(NFormDialog::kCancelId))->click();
        });
        EXPECT_EQ(form.RunModal(), platform::ui::kModalCancel);
        // Still the 1.2 stored by the first form, neither the 2.5 typed here nor the 0.84 of the
        // fixture.
        EXPECT_STREQ(Value(1), "1.2");
    }
}

TEST_F(FormDialog, HelpGoesToTheOwnerWithTheFieldOrTheFormsId) {
    // Help reaches the window given first; the second argument is null here.
    NFormDialog form(&m_owner, nullptr);
    form.SetDataSet(&m_set);
    form.SetMessages(&m_french);
    ASSERT_TRUE(uitest::ShowAndWait(form));
    Field(form, 2)->setFocus();
    QTest::keyClick(Field(form, 2), Qt::Key_F1);
    qobject_cast<QPushButton*>(form.Control(NFormDialog::kHelpId))->click();
    // Delivers anything still queued, so the count holds whether the form sends its help messages
    // or posts them.
    QCoreApplication::processEvents();
    ASSERT_EQ(m_owner.helps.size(), 2u);
    // F1 in a field sends that field's id, the Help button the 25102 set on the data set. The
    // second number is 0 in both cases.
    EXPECT_EQ(m_owner.helps[0], (std::pair<int, int>{18002, 0}));
    EXPECT_EQ(m_owner.helps[1], (std::pair<int, int>{25102, 0}));
}

// ----- About box -----

using AboutBox = ShippedMessages;

TEST_F(AboutBox, SpeaksTheLanguageOfTheWindowThatOpensIt) {
    const struct {
        const NAppMessages* messages;
        const char* caption;
        const char* contact;
        const char* shot;
    } cases[] = {{&m_french, "\xC0 propos de Mervan", "T\xE9l\xE9phone", "about_box_fr"},
                 {&m_english, "About Mervan", "Web: www.", "about_box_uk"}};
    for (const auto& c : cases) {
        NWindow owner;
        NAboutDialog box(&owner, *c.messages);
        ASSERT_TRUE(uitest::ShowAndWait(box));
        EXPECT_EQ(box.Title(), c.caption);
        const std::string notice = box.ControlText(NAboutDialog::kNoticeId);
        EXPECT_NE(notice.find("Mervan version"), std::string::npos);
        EXPECT_NE(notice.find(c.contact), std::string::npos) << notice;
        // The notice ends with its own line break and fits its static.
        EXPECT_EQ(notice.back(), '\n');
        auto* label = qobject_cast<QLabel*>(box.Control(NAboutDialog::kNoticeId));
        // The wrapped text must need no more height than the label has, or its last lines would be
        // cut off.
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        EXPECT_TRUE(uitest::SaveScreenshot(box, c.shot));
    }
}

TEST_F(AboutBox, OpensModallyFromItsOwnerAndOkClosesIt) {
    NWindow owner;
    ASSERT_TRUE(uitest::ShowAndWait(owner));
    bool ownerDisabled = false;
    Soon([&] {
        // Read while the box is open, because the owner is enabled again by the time ShowAboutBox
        // returns. The flag starts false, so the test also fails if this action never runs.
        ownerDisabled = !owner.isEnabled();
        NAboutDialog* box = nullptr;
        // ShowAboutBox creates the dialog itself and hands out no pointer, so it is looked up
        // among the visible top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* b = dynamic_cast<NAboutDialog*>(w); b && b->isVisible()) box = b;
        }
        ASSERT_NE(box, nullptr);
        qobject_cast<QPushButton*>(box->Control(NAboutDialog::kOkId))->click();
    });
    ShowAboutBox(&owner, m_english);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(owner.isEnabled());
}

// ----- Field helpers over controls -----

TEST(DialogFields, TextsCombosAndRadioButtons) {
    NWindow dialog;
    dialog.AddControl(10, platform::ui::NControlKind::Edit, {0, 0, 80, 20}, "");
    SetControlText(dialog, 10, NString("B\xE9ton"));
    // No control has id 99: writing to it does nothing, and reading it gives an empty text.
    SetControlText(dialog, 99, NString("nowhere"));
    EXPECT_STREQ(GetControlText(dialog, 10).GetText(), "B\xE9ton");
    EXPECT_TRUE(GetControlText(dialog, 99).IsEmpty());
    SetWindowTextFromControl(dialog, 10, NString("Mat\xE9riau : "));
    EXPECT_EQ(dialog.Title(), "Mat\xE9riau : B\xE9ton");

    QComboBox box;
    NStringArray texts;
    texts.SetCount(2);
    texts.GetAt(0) = "Brique";
    texts.GetAt(1) = "Pl\xE2tre";
    // An index of -1 puts "Aucune" in front and selects it, which moves each text down by one:
    // "Pl\xE2tre", at 1 in the array, is item 2.
    FillComboBox(texts, box, -1);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), "Aucune");
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(FromQString(box.itemText(2)), "Pl\xE2tre");
    // A real index adds no "Aucune". The count of 2 also shows that the three earlier items were
    // cleared first.
    FillComboBox(texts, box, 1);
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 1);

    for (int id = 1; id <= 6; ++id) {
        dialog.AddControl(id, platform::ui::NControlKind::RadioButton, {0, 20 * id, 80, 20 * id + 20}, "r");
        // All six start checked, so a button the helper leaves alone can be told from one it
        // clears.
        dialog.SetControlChecked(id, true);
    }
    // The first id is checked and the others are cleared: 2 goes on, 1, 3 and 5 go off. The zeros
    // name no button, and 4 and 6, which are not listed, keep their check.
    CheckRadioButtons(dialog, 2, 1, 3, 0, 5, 0);
    const bool expected[] = {false, true, false, true, false, true};
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(dialog.IsControlChecked(id), expected[id - 1]) << id;
}

TEST(DialogFields, PlacingSizingAndCentring) {
    NWindow dialog;
    dialog.AddControl(1, platform::ui::NControlKind::Label, {}, "");
    dialog.AddControl(2, platform::ui::NControlKind::Edit, {}, "");
    dialog.AddControl(3, platform::ui::NControlKind::Label, {}, "");
    // Hidden first, so that the check below proves that placing the pair shows the label again.
    dialog.ShowControl(1, false);
    SetAndPlaceLabelPair(dialog, 1, 2, 3, {10, 40, 330, 60}, 100, NString("\xC9paisseur"), NString("(mm)"));
    EXPECT_TRUE(dialog.IsControlShown(1));
    EXPECT_EQ(dialog.ControlText(1), "\xC9paisseur");
    EXPECT_EQ(dialog.ControlText(3), "(mm)");
    // The field starts 100 to the right of the area's left edge, 10 + 100 = 110, and is 80 wide.
    EXPECT_EQ(dialog.ControlRect(2), (NRect{110, 53, 190, 73}));
    SetControlWidth(dialog, 2, 50);
    EXPECT_EQ(dialog.ControlRect(2), (NRect{110, 53, 160, 73}));
    PlaceStatusLine(dialog, 1, 200, 300);
    // The line fills the full width of 300 and the lowest 22 of the height of 200, hence a top of
    // 178.
    EXPECT_EQ(dialog.ControlRect(1), (NRect{0, 178, 300, 200}));
    ASSERT_TRUE(uitest::ShowAndWait(dialog));
    dialog.MoveTo(30, 40);
    PlaceBelow(dialog, 2);
    QCoreApplication::processEvents();
    // The client area ends at the right edge of control 2, at 160, and 23 below its bottom, 73 +
    // 23 = 96. The window keeps its position.
    EXPECT_EQ(dialog.ClientSize(), (NSize{160, 96}));
    EXPECT_EQ(dialog.Position(), (platform::ui::NPoint{30, 40}));

    NWindow big;
    big.MoveTo(100, 100);
    big.SetClientSize(600, 400);
    ASSERT_TRUE(uitest::ShowAndWait(big));
    CentreOnWindow(dialog, &big);
    const QRect onto = big.frameGeometry();
    const QRect placed = dialog.frameGeometry();
    // The centre of a QRect is rounded to whole pixels, so the two may differ by one.
    EXPECT_LE(std::abs(placed.center().x() - onto.center().x()), 1);
    EXPECT_LE(std::abs(placed.center().y() - onto.center().y()), 1);
}

// Types the name into the file dialog that appears, or cancels it for an empty name.
void AnswerFileDialog(const QString& name, bool& saving) {
    // Call this before the dialog opens. The name is captured by value because this function
    // returns before the handler runs; saving is captured by reference and must outlive the
    // dialog.
    uitest::WhenModalAppears<QFileDialog>([name, &saving](QFileDialog* dialog) {
        // Noted before the answer, so a cancelled dialog reports its mode too.
        saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>()->setText(name);
        // accept is protected in QFileDialog, so it is invoked by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(DialogFields, SavingTakesANewNameWithTheFilesExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    NFileName file(NString(dir.filePath("Sans Nom.dvx").toStdString().c_str()));
    const NString filter =
        BuildFileFilterList({{NString("Mervan"), NString("mrv")}, {NString("Dorvex"), NString("dvx")}});
    bool saving = false;
    AnswerFileDialog("maison", saving);
    // False asks for a save dialog. "maison" is typed without an extension and takes the .dvx of
    // the file passed in, although mrv comes first in the filter.
    ASSERT_TRUE(ChooseFileName(nullptr, false, filter, file));
    EXPECT_TRUE(saving);
    EXPECT_EQ(std::string(file.GetFullPath().GetText()), dir.filePath("maison.dvx").toStdString());
    EXPECT_STREQ(file.GetName().GetText(), "maison");

    // Cancel leaves the file as it was.
    AnswerFileDialog(QString(), saving);
    EXPECT_FALSE(ChooseFileName(nullptr, true, NString(""), file));
    // The flag was true after the first dialog, so false shows that the second one ran and was an
    // open dialog.
    EXPECT_FALSE(saving);
    EXPECT_STREQ(file.GetName().GetText(), "maison");
}

}  // namespace
