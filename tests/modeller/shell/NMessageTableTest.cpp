// Reading the message and index files: ids and keys, shortcuts, escapes, the
// field checks of every line, and each error with or without its line number.
#include "modeller/shell/NMessageTable.h"

#include <string>
#include <vector>

#include "NMessageFolder.h"

namespace {

// One, two and no further tabs lie between key and id here, and the last line carries a third
// field, which is accepted. The text ends without a line break because a final one makes the
// reading fail with 14403.
const char* const kIndex =
    "// ids of the menu items\n"
    "MEN_OPEN\t11102\n"
    "MEN_SAVE\t\t12\n"
    "MEN_QUIT\t122\textra";

// Each test gets a fresh fixture, so m_table starts unread. Several readings within one test share
// the table, the error and the text, which lets a test see what a later reading replaces.
class NMessageTableTest : public NMessageFolder {
protected:
    // Writes both files under fixed names, replacing those of an earlier call in the same test,
    // then reads them. The result is the reader's return code, 0 for success; the same reading
    // also fills m_error and m_text.
    int Read(const std::string& messages, const std::string& index, const char* country = "FR",
             const char* application = "APP") {
        return m_table.ReadFiles(Write("FullMsg.txt", messages), Write("FullMsg_index.txt", index),
                                 NString(country), NString(application), m_error, m_text);
    }
    std::string Label(int id) const {
        const NMessageTexts* texts = m_table.FindTexts(id);
        return texts ? texts->label.GetText() : "<none>";
    }
    // The found flag decides, not the text: for an unknown key GetLabelByKey still returns a text,
    // "Undefined Label".
    std::string KeyLabel(const char* key) const {
        bool found = false;
        const NString label = m_table.GetLabelByKey(NString(key), found);
        return found ? label.GetText() : "<none>";
    }

    NMessageTable m_table;
    // Starts at -1, a value no reading is expected to give, so that a 0 afterwards proves the
    // reader wrote it.
    int m_error = -1;
    NString m_text;
};

TEST_F(NMessageTableTest, StoresIdsWithTheirThreeTextsAndOtherKeysByKey) {
    // The UK line repeats the key MSG_IDLE after the French one, so it would show if a line of
    // another country replaced the text.
    ASSERT_EQ(Read("FR;APP;MEN_OPEN;Ouvrir;O;Ouvre un fichier;Aide ouvrir\n"
                   "FR;APP;MEN_SAVE;Enregistrer\n"
                   "FR;APP;MSG_IDLE;Pr\xEAt;o;ignored\n"
                   "UK;APP;MSG_IDLE;Ready\n"
                   "FR;CST;MSG_OTHER;Autre",
                   kIndex),
              0)
        << m_text.GetText();
    EXPECT_EQ(m_error, 0);
    // The label of an id with a shortcut is composed: "Ouvrir" and the field "O" become "Ouvrir",
    // a tab and "Ctrl+O". FindShortcut gives the bare letter.
    EXPECT_EQ(Label(11102), "Ouvrir\tCtrl+O");
    EXPECT_STREQ(m_table.FindTexts(11102)->comment.GetText(), "Ouvre un fichier");
    EXPECT_STREQ(m_table.FindTexts(11102)->help.GetText(), "Aide ouvrir");
    ASSERT_NE(m_table.FindShortcut(11102), nullptr);
    EXPECT_STREQ(m_table.FindShortcut(11102)->GetText(), "O");
    // The id after two tabs; comment and help empty without their fields.
    EXPECT_EQ(Label(12), "Enregistrer");
    EXPECT_TRUE(m_table.FindTexts(12)->comment.IsEmpty() && m_table.FindTexts(12)->help.IsEmpty());
    EXPECT_EQ(m_table.FindShortcut(12), nullptr);
    // A key without an id: label only, its shortcut field not checked.
    EXPECT_EQ(KeyLabel("MSG_IDLE"), "Pr\xEAt");
    // Other countries and applications are not taken; a key with an id has no key text.
    EXPECT_EQ(KeyLabel("MSG_OTHER"), "<none>");
    EXPECT_EQ(KeyLabel("MEN_OPEN"), "<none>");
    EXPECT_EQ(Label(122), "<none>");
    // Set to true beforehand so that the check below shows the call itself clears the flag.
    bool found = true;
    EXPECT_STREQ(m_table.GetLabelByKey(NString("NONE"), found).GetText(), "Undefined Label");
    EXPECT_FALSE(found);
    EXPECT_STREQ(m_table.GetCountryCode().GetText(), "FR");
    EXPECT_STREQ(m_table.GetApplicationCode().GetText(), "APP");
}

TEST_F(NMessageTableTest, TurnsEscapesIntoCharactersAndAcceptsCrLf) {
    // The doubled backslashes put a backslash and a letter into the file, two characters that the
    // reader must turn into one. Neither file ends with a break, since CR LF at the end is refused
    // as well.
    ASSERT_EQ(Read("FR;APP;MSG_TWO;Ligne 1\\nLigne 2\r\nFR;APP;MSG_TAB;a\\tb\r\n// last\r\nFR;APP;MEN_SAVE;x\\ny",
                   "MEN_SAVE\t12\r\n// end"),
              0)
        << m_text.GetText();
    EXPECT_EQ(KeyLabel("MSG_TWO"), "Ligne 1\nLigne 2");
    EXPECT_EQ(KeyLabel("MSG_TAB"), "a\tb");
    EXPECT_EQ(Label(12), "x\ny");
}

TEST_F(NMessageTableTest, EmptyCodesTakeEveryLine) {
    // An empty country or application code switches off that filter, so the FR;APP and the UK;CST
    // line are both taken.
    ASSERT_EQ(Read("FR;APP;MSG_A;fr\nUK;CST;MSG_B;uk", "MEN_SAVE\t12", "", ""), 0);
    EXPECT_EQ(KeyLabel("MSG_A"), "fr");
    EXPECT_EQ(KeyLabel("MSG_B"), "uk");
}

TEST_F(NMessageTableTest, ReportsEachMessageFileError) {
    struct Case {
        const char* name;
        std::string messages;
        int error;
        const char* text;
    };
    // 16 characters of leading fields and 1240 of label make a line of 1256 characters.
    const std::string longLine = "FR;APP;MSG_LONG;" + std::string(1240, 'x');
    const Case cases[] = {
        {"final newline", "FR;APP;MSG_A;a\n", 14411, "Empty line in message file (final line ?)"},
        {"empty line inside", "FR;APP;MSG_A;a\n\nFR;APP;MSG_B;b", 14411, "Empty line in message file (final line ?)"},
        {"final CR LF", "FR;APP;MSG_A;a\r\n", 14411, "Empty line in message file (final line ?)"},
        {"empty file", "", 14411, "Empty line in message file (final line ?)"},
        {"line too long", longLine, 14403, "Line decoding error in message file"},
        {"lower-case shortcut", "// c\nFR;APP;MSG_A;a\nFR;APP;MEN_OPEN;Ouvrir;o", 14410,
         "CTRL data must be a uppercase letter only, line 3"},
        {"two-letter shortcut", "FR;APP;MEN_OPEN;Ouvrir;OK", 14409, "CTRL data must be a uppercase letter only, line 1"},
        {"accented shortcut", "FR;APP;MEN_OPEN;Ouvrir;\xC9", 14410, "CTRL data must be a uppercase letter only, line 1"},
        {"three-letter country", "FR;APP;MSG_A;a\nFRA;APP;MSG_B;b", 14405, "Bad country data in message file, line 2"},
        {"two-letter application", "FR;AP;MSG_A;a", 14406, "Bad application data in message file, line 1"},
        {"eight fields", "FR;APP;MSG_A;a;;c;h;x", 14404, "Bad message structure (no 4 parts in a line), line 1"},
        {"three fields", "FR;APP;MSG_A", 14404, "Bad message structure (no 4 parts in a line), line 1"},
        // Every line is checked, whatever its language: a German fault stops the French.
        {"bad German line", "FR;APP;MSG_A;a\nDE;APP;MSG_A", 14404,
         "Bad message structure (no 4 parts in a line), line 2"},
    };
    for (const Case& c : cases) {
        // A new table and an error reset to -1 keep one case from passing on what the case before
        // it left.
        NMessageTable table;
        m_error = -1;
        EXPECT_EQ(table.ReadFiles(Write("FullMsg.txt", c.messages), Write("FullMsg_index.txt", kIndex), NString("FR"),
                                  NString("APP"), m_error, m_text),
                  c.error)
            << c.name;
        EXPECT_EQ(m_error, c.error) << c.name;
        EXPECT_STREQ(m_text.GetText(), c.text) << c.name;
    }
}

TEST_F(NMessageTableTest, ReportsEachIndexFileError) {
    struct Case {
        const char* name;
        std::string index;
        int error;
        const char* text;
    };
    // The code 14403 also stands for an overlong message line, so only the text tells which file
    // failed. Consecutive tabs count as one separator, hence "MEN_OPEN" with two tabs and nothing
    // behind them has no id.
    const Case cases[] = {
        {"final newline", "MEN_OPEN\t11102\n", 14403, "Error while index lines decoding"},
        {"key alone on line 3", "// c\nMEN_OPEN\t11102\nMEN_SAVE", 14408,
         "Bad data count in index files (no tab ?) in line 3"},
        {"tabs without id", "MEN_OPEN\t\t", 14408, "Bad data count in index files (no tab ?) in line 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read("FR;APP;MEN_OPEN;Ouvrir", c.index), c.error) << c.name;
        EXPECT_STREQ(m_text.GetText(), c.text) << c.name;
    }
}

TEST_F(NMessageTableTest, MissingFilesAndWhatAFailureLeaves) {
    // The third line splits into ten fields, above the maximum of seven, so reading fails there
    // after two good lines.
    const NString messages = Write("FullMsg.txt", "FR;APP;MEN_OPEN;Ouvrir\nFR;APP;MSG_A;a\nFR;APP;MSG_B;b;;;;;;");
    EXPECT_EQ(m_table.ReadFiles(messages, PathOf("none.txt"), NString("FR"), NString("APP"), m_error, m_text), 1);
    EXPECT_STREQ(m_text.GetText(), "Error while index lines counting");
    const NString index = Write("FullMsg_index.txt", "MEN_OPEN\t5\nMEN_SAVE");
    // Both files are at fault here. Getting 14408 and not 14402 shows that the index is read
    // before the message file is opened.
    EXPECT_EQ(m_table.ReadFiles(PathOf("none.txt"), index, NString("FR"), NString("APP"), m_error, m_text), 14408);
    // The index keeps the entries before the failing line.
    ASSERT_EQ(m_table.GetIndex().GetCount(), 1);
    EXPECT_EQ(m_table.GetIndex().GetAt(0)->key, 5);

    // Rewrites the file under the same path, so the path held in index now leads to a valid index.
    Write("FullMsg_index.txt", "MEN_OPEN\t5");
    EXPECT_EQ(m_table.ReadFiles(PathOf("none.txt"), index, NString("FR"), NString("APP"), m_error, m_text), 14402);
    EXPECT_STREQ(m_text.GetText(), "Error in opening messages file");
    // The texts read before a line that fails stay.
    EXPECT_EQ(m_table.ReadFiles(messages, index, NString("FR"), NString("APP"), m_error, m_text), 14404);
    EXPECT_EQ(Label(5), "Ouvrir");
    EXPECT_EQ(KeyLabel("MSG_A"), "a");
    // A later reading renews the texts.
    EXPECT_EQ(Read("FR;APP;MSG_C;c", "MEN_SAVE\t12"), 0);
    EXPECT_EQ(Label(5), "<none>");
    EXPECT_EQ(KeyLabel("MSG_A"), "<none>");
    EXPECT_EQ(KeyLabel("MSG_C"), "c");
}

TEST_F(NMessageTableTest, CountryCodesInOrderOfFirstAppearance) {
    NStringArray codes;
    codes.Add(NString("old"));
    // Unlike ReadFiles, this reading accepts an empty line and a final break. Repeated codes are
    // listed once, the application plays no part, and the "old" entry is dropped.
    ASSERT_EQ(ReadCountryCodes(Write("m.txt", "// x\nIT;APP;A;a\nFR;APP;A;a\n\nIT;CST;B;b\nXX;APP;A;a\nFR;APP;C;c\n"),
                               codes),
              0);
    ASSERT_EQ(codes.GetCount(), 3);
    EXPECT_STREQ(codes.GetAt(0).GetText(), "IT");
    EXPECT_STREQ(codes.GetAt(1).GetText(), "FR");
    EXPECT_STREQ(codes.GetAt(2).GetText(), "XX");
    EXPECT_EQ(ReadCountryCodes(PathOf("none.txt"), codes), 14402);
}

TEST(NMessageFields, ChecksCountsAndCodesAfterEscapes) {
    struct Case {
        std::vector<const char*> fields;
        bool full;
        int result;
    };
    // With full set, four to seven fields are required and the code lengths are checked; without
    // it, three fields pass and a single empty field still gives 14411. The last case has a
    // country of two characters in the file, but the escape shrinks it to one, hence 14405.
    const Case cases[] = {
        {{""}, false, 14411},
        {{""}, true, 14411},
        {{"FR", "APP", "K"}, false, 0},
        {{"FR", "APP", "K"}, true, 14404},
        {{"FR", "APP", "K", "a", "", "", "", ""}, true, 14404},
        {{"FR", "APP", "K", "a", "", "", ""}, true, 0},
        {{"FRA", "AP", "K", "a"}, true, 14406},  // the application is checked first
        {{"F", "APP", "K", "a"}, true, 14405},
        {{"\\n", "APP", "K", "a"}, true, 14405},
    };
    for (const Case& c : cases) {
        NStringArray fields;
        for (const char* f : c.fields) fields.Add(NString(f));
        EXPECT_EQ(CheckMessageFields(fields, c.full), c.result) << c.fields.size() << " fields, full " << c.full;
    }
    NStringArray fields;
    fields.Add(NString("a\\nb\\tc"));
    // The call converts the escapes in the caller's array itself, which is why its result is not
    // needed here.
    CheckMessageFields(fields, false);
    EXPECT_STREQ(fields.GetAt(0).GetText(), "a\nb\tc");
}

}  // namespace
