// A window's message set: the language list from the file's country codes, the
// two tables read for a language, the fall-backs between them and the defaults.
#include "modeller/shell/NAppMessages.h"

#include <string>

#include "NMessageFolder.h"
#include "base/NVLibData.h"
#include "modeller/shell/NAppDirectory.h"

namespace {

// Drives the message set through two text files written to the fixture's folder, which SetUp makes
// the application directory so that the path functions lead there. Load builds the list of country
// codes; ReadMessageFile then takes an index into that list and fills the tables, from which the
// lookups by key or by id answer. The index file ties a key to a number, one pair a line with a
// tab between, and such a key is then looked up by its number. Error code and text come back
// through m_error and m_text.
const char* const kIndex =
    "MEN_OPEN\t11102\n"
    "MEN_CST_ONLY\t15108\n"
    "DAT_CONDUCTIVITY\t3502\n"
    "DAT_CAPACITY\t3503\n"
    "DAT_DENSITY\t3504";

// Italian first, then French, English, a sixth code, German and Spanish.
const char* const kMessages =
    "IT;APP;MSG_IDLE;Pronto\n"
    "IT;APP;MEN_OPEN;Apri;A;Apre un file;Aiuto\n"
    "FR;APP;MSG_IDLE;Pr\xEAt\n"
    "FR;APP;MEN_OPEN;Ouvrir;O;Ouvre un fichier;Aide\n"
    "FR;CST;MSG_CST_ONLY;Constante\n"
    "FR;CST;MEN_CST_ONLY;Vue 3D;;Commentaire CST;Aide CST\n"
    "FR;APP;DAT_CONDUCTIVITY;Conductivit\xE9\n"
    "FR;APP;DAT_CAPACITY;Capacit\xE9\n"
    "FR;CST;DAT_DENSITY;Masse volumique\n"
    "UK;APP;MSG_IDLE;Ready\n"
    "XX;APP;MSG_IDLE;Other\n"
    "DE;APP;MSG_IDLE;Bereit\n"
    "SP;APP;MSG_IDLE;Listo";

class NAppMessagesTest : public NMessageFolder {
protected:
    void SetUp() override {
        NMessageFolder::SetUp();
        // Saved before it is replaced: the directory is shared state outside the fixture, and read
        // after the next line it would be the test's own folder, which TearDown would then leave
        // in force.
        m_previous = GetAppDirectory();
        SetAppDirectory(Folder());
    }
    void TearDown() override {
        SetAppDirectory(m_previous);
        NMessageFolder::TearDown();
    }
    // Writes the files and no more: m_set keeps its list and tables until it is told to read
    // again. The failure test relies on this to change the file under a list already loaded.
    void Ship(const std::string& messages, const std::string& index = kIndex) {
        Write("FullMsg.txt", messages);
        Write("FullMsg_index.txt", index);
    }
    int ReadLanguage(int language) {
        return m_set.ReadMessageFile(language, GetMessageFilePath(), GetIndexFilePath(), m_error, m_text);
    }
    std::string Text(const char* key) const { return m_set.GetMessageText(NString(key)).GetText(); }

    NAppMessages m_set;
    NString m_previous;
    // Starts at a value other than 0, so a check for 0 after Load shows that Load has set it.
    int m_error = -1;
    NString m_text;
};

TEST_F(NAppMessagesTest, GivesDefaultsBeforeAnyReading) {
    EXPECT_TRUE(m_set.GetCountryCode().IsEmpty());
    EXPECT_EQ(Text("MSG_IDLE"), "Undefined Label");
    EXPECT_STREQ(m_set.GetMessageTextById(11102).GetText(), "Undefined Label");
    EXPECT_STREQ(m_set.GetLabelById(11102).GetText(), "Undefined Label");
    EXPECT_STREQ(m_set.GetComment(11102).GetText(), "Undefined Comment");
    EXPECT_STREQ(m_set.GetHelpText(11102).GetText(), "Undefined Help");
    EXPECT_STREQ(m_set.GetComment(57345).GetText(), "IdleMessage");
}

TEST_F(NAppMessagesTest, NumbersKnownCountriesInFileOrder) {
    Ship(kMessages);
    ASSERT_EQ(m_set.Load(m_error, m_text), 0);
    EXPECT_EQ(m_error, 0);
    const char* const expected[] = {"IT", "FR", "UK", "DE", "SP"};
    // XX stands between UK and DE in the file but takes no number, so DE is 3 and not 4; FR, on
    // several lines, counts once.
    ASSERT_EQ(m_set.GetLanguageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(m_set.FindLanguageCode(i), nullptr) << i;
        EXPECT_STREQ(m_set.FindLanguageCode(i)->GetText(), expected[i]) << i;
    }
    EXPECT_EQ(m_set.FindLanguageCode(5), nullptr);

    ASSERT_EQ(ReadLanguage(0), 0) << m_text.GetText();
    EXPECT_STREQ(m_set.GetCountryCode().GetText(), "IT");
    EXPECT_EQ(Text("MSG_IDLE"), "Pronto");
    ASSERT_EQ(ReadLanguage(3), 0) << m_text.GetText();
    EXPECT_EQ(Text("MSG_IDLE"), "Bereit");
    // German has no MEN_OPEN line, so the Italian "Apri" must be gone: a reading replaces the
    // tables and does not add to them.
    EXPECT_STREQ(m_set.GetLabelById(11102).GetText(), "Undefined Label");
}

TEST_F(NAppMessagesTest, LooksUpByKeyAndByIdWithFallBacks) {
    Ship(kMessages);
    ASSERT_EQ(m_set.Load(m_error, m_text), 0);
    ASSERT_EQ(ReadLanguage(1), 0) << m_text.GetText();
    EXPECT_EQ(Text("MSG_IDLE"), "Pr\xEAt");
    // A key only in the second table is found by key.
    EXPECT_EQ(Text("MSG_CST_ONLY"), "Constante");
    // An id only in the second table: found by id, but not for a menu item.
    EXPECT_STREQ(m_set.GetMessageTextById(15108).GetText(), "Vue 3D");
    EXPECT_STREQ(m_set.GetLabelById(15108).GetText(), "Undefined Label");
    EXPECT_STREQ(m_set.GetComment(15108).GetText(), "Commentaire CST");
    EXPECT_STREQ(m_set.GetHelpText(15108).GetText(), "Aide CST");
    // Put together from two fields of the line: the text "Ouvrir", a tab, then "Ctrl+" before the
    // letter O.
    EXPECT_STREQ(m_set.GetLabelById(11102).GetText(), "Ouvrir\tCtrl+O");
    EXPECT_STREQ(m_set.GetComment(11102).GetText(), "Ouvre un fichier");
    EXPECT_STREQ(m_set.GetHelpText(11102).GetText(), "Aide");
    // A key that has an id is reached only through the id.
    EXPECT_EQ(Text("MEN_OPEN"), "Undefined Label");
    EXPECT_STREQ(m_set.GetComment(57345).GetText(), "IdleMessage");
    EXPECT_STREQ(m_set.GetComment(4242).GetText(), "Undefined Comment");
}

TEST_F(NAppMessagesTest, GivesVariablesTheirLabelsFromIds) {
    Ship(kMessages);
    ASSERT_EQ(m_set.Load(m_error, m_text), 0);
    ASSERT_EQ(ReadLanguage(1), 0) << m_text.GetText();
    NVLibData library(NVLibEdition::Modeller);
    EXPECT_EQ(m_set.SetVariableLabels(library), 0);
    EXPECT_STREQ(library.GetVariableLabel(816).GetText(), "Conductivit\xE9");
    EXPECT_STREQ(library.GetVariableLabel(817).GetText(), "Capacit\xE9");
    // DAT_DENSITY is a CST line and the other two are APP lines, so the labels too are sought in
    // the second table.
    EXPECT_STREQ(library.GetVariableLabel(818).GetText(), "Masse volumique");
}

TEST_F(NAppMessagesTest, ReportsFailuresAndKeepsTheLanguageList) {
    // No message file: the prefix alone.
    EXPECT_EQ(m_set.Load(m_error, m_text), 9999);
    EXPECT_STREQ(m_text.GetText(), "Error while reading application message file : ");
    EXPECT_EQ(m_set.GetLanguageCount(), 0);

    Ship("FR;APP;MSG_IDLE;Pr\xEAt\nUK;APP;MSG_IDLE;Ready");
    ASSERT_EQ(m_set.Load(m_error, m_text), 0);
    ASSERT_EQ(ReadLanguage(0), 0);
    // An index without a code changes nothing.
    EXPECT_EQ(ReadLanguage(3), 9999);
    EXPECT_STREQ(m_text.GetText(), "Unexpected error while reading application message file");
    EXPECT_STREQ(m_set.GetCountryCode().GetText(), "FR");
    EXPECT_EQ(Text("MSG_IDLE"), "Pr\xEAt");

    // A bad line of the sixth code is checked too; the country code still follows.
    Ship("FR;APP;MSG_IDLE;Pr\xEAt\nUK;APP;MSG_IDLE;Ready\nXX;APP;MSG_IDLE");
    // The list still comes from the earlier Load, so 1 is UK. UK's own line is good; the line with
    // three parts fails the reading.
    EXPECT_EQ(ReadLanguage(1), 14404);
    EXPECT_STREQ(m_text.GetText(),
                 "Error while reading application message file : Bad message structure (no 4 parts in a line), line 3");
    EXPECT_STREQ(m_set.GetCountryCode().GetText(), "UK");
    EXPECT_EQ(m_set.GetLanguageCount(), 2);

    Write("FullMsg.txt", "");
    // An empty file is a success with no languages and clears the old list, while a missing file
    // gives 9999.
    EXPECT_EQ(m_set.Load(m_error, m_text), 0);
    EXPECT_EQ(m_set.GetLanguageCount(), 0);
}

TEST(NAppMessagePaths, FilesLieInTheApplicationDirectory) {
    // This test stands outside the fixture and restores the directory itself. Its checks are
    // EXPECT, since a failed ASSERT would return before the last line.
    const NString previous = GetAppDirectory();
    SetAppDirectory(NString("/opt/mervan"));
    EXPECT_STREQ(GetMessageFilePath().GetText(), "/opt/mervan/FullMsg.txt");
    EXPECT_STREQ(GetIndexFilePath().GetText(), "/opt/mervan/FullMsg_index.txt");
    SetAppDirectory(previous);
}

}  // namespace
