// The error list: counting, the console report in both languages with its flags,
// the title box layout and the step texts, as they reach the console.
#include "base/NErrorList.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>

#include "base/NVLibData.h"

namespace {

// Runs the action with the console in the given mode ("oem" or "utf8") and
// returns what reached standard output.
std::string Printed(const char* mode, const std::function<void()>& action) {
    const char* old = std::getenv("TESSIV_CONSOLE");
    // The text is copied because setenv may overwrite the storage that getenv points to; after
    // that, old only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("TESSIV_CONSOLE", mode, 1);
    testing::internal::CaptureStdout();
    action();
    const std::string out = testing::internal::GetCapturedStdout();
    // An unset variable is removed again instead of being set to "", since getenv tells these two
    // states apart and later tests would inherit the difference.
    if (old)
        setenv("TESSIV_CONSOLE", saved.c_str(), 1);
    else
        unsetenv("TESSIV_CONSOLE");
    return out;
}

// The list and its errors list each hold their own French flag, so both defaults are checked.
TEST(NErrorListTest, NewListIsFrenchPrintsEverythingAndOwnsALibrary) {
    NErrorList list;
    EXPECT_EQ(list.GetFrenchFlag(), 1);
    EXPECT_EQ(list.GetErrors().GetFrenchFlag(), 1);
    EXPECT_EQ(list.GetPrintFlag(), 1);
    EXPECT_EQ(list.GetShowErrors(), 1);
    EXPECT_EQ(list.GetShowWarnings(), 1);
    EXPECT_EQ(list.GetErrorCount(), 0);
    // ASSERT stops the test here on null, because the next line dereferences the pointer.
    ASSERT_NE(list.GetVLibData(), nullptr);
    EXPECT_GT(list.GetVLibData()->GetVariableCount(), 0);
}

// AddError returns a running count of its calls, kept apart from the stored lines. Here it goes 1,
// 2, stays 2 while duplicates and then all lines are removed, and continues with 3.
TEST(NErrorListTest, ErrorCountCountsCallsAndSurvivesClearing) {
    NErrorList list;
    EXPECT_EQ(list.AddError(3, NString("a")), 1);
    list.AddWarning(3, NString("w"));
    // The result is 2, not 3: the warning in between does not count, while the repeated error
    // does.
    EXPECT_EQ(list.AddError(3, NString("a")), 2);
    list.RemoveDuplicates();
    EXPECT_EQ(list.GetErrors().GetCount(), 1);
    EXPECT_EQ(list.GetErrorCount(), 2);

    list.ClearMessages();
    EXPECT_EQ(list.GetErrors().GetCount(), 0);
    EXPECT_EQ(list.GetWarnings().GetCount(), 0);
    EXPECT_EQ(list.GetErrorCount(), 2);
    EXPECT_EQ(list.AddError(4, NString("b")), 3);
}

// Each row holds the complete expected output, so an empty string means that not even the heading
// is printed.
TEST(NErrorListTest, ReportFollowsFlagsAndLanguages) {
    const std::string en = "\nList of Errors and Warnings :\n";
    const std::string fr = "\nListe des erreurs et avertissements :\n";
    struct Case {
        const char* name;
        std::function<void(NErrorList&)> setup;
        std::string expected;
    };
    // Both flags are needed for English: the list's own flag picks the heading, that of the errors
    // list picks "Error" or "Erreur". Warnings read "Warning" under either heading.
    const auto english = [](NErrorList& l) {
        l.SetFrenchFlag(0);
        l.GetErrors().SetFrenchFlag(0);
    };
    const Case cases[] = {
        {"english error and warning",
         [&](NErrorList& l) {
             english(l);
             l.AddError(12101, NString("t"));
             // Code 0 leaves the number out, giving "## Warning : w" where code 7 gives "##
             // Warning 7 : y".
             l.AddWarning(0, NString("w"));
         },
         en + "## Error 12101 : t\n\n## Warning : w\n\n"},
        {"french by default", [](NErrorList& l) { l.AddError(1, NString("e")); }, fr + "## Erreur 1 : e\n\n"},
        {"error word by the errors list, heading by the error list",
         [](NErrorList& l) {
             l.SetFrenchFlag(0);
             l.AddError(1, NString("e"));
         },
         en + "## Erreur 1 : e\n\n"},
        {"error word fixed when added",
         [](NErrorList& l) {
             l.AddError(1, NString("e"));
             // The switch comes between two additions: the line already stored keeps "Erreur 1",
             // the next one becomes "Error 2".
             l.GetErrors().SetFrenchFlag(0);
             l.AddError(2, NString("e"));
         },
         fr + "## Erreur 1 : e\n## Error 2 : e\n\n"},
        {"same code and text once, other code twice",
         [&](NErrorList& l) {
             english(l);
             // Lines are duplicates only if code and text both match. From (5, x), (6, x), (5, x)
             // the report keeps 5 and 6, in the order of their first appearance.
             l.AddError(5, NString("x"));
             l.AddError(6, NString("x"));
             l.AddError(5, NString("x"));
             l.AddWarning(7, NString("y"));
             l.AddWarning(7, NString("y"));
         },
         en + "## Error 5 : x\n## Error 6 : x\n\n## Warning 7 : y\n\n"},
        {"warnings only", [](NErrorList& l) { l.AddWarning(2, NString("w")); }, fr + "## Warning 2 : w\n\n"},
        {"errors hidden, warnings shown",
         [](NErrorList& l) {
             // The heading still appears, because one visible warning is enough to need it.
             l.SetShowErrors(0);
             l.AddError(1, NString("e"));
             l.AddWarning(2, NString("w"));
         },
         fr + "## Warning 2 : w\n\n"},
        {"no errors and warnings hidden",
         [](NErrorList& l) {
             l.SetShowWarnings(0);
             l.AddWarning(2, NString("w"));
         },
         ""},
        {"errors hidden, no warnings",
         [](NErrorList& l) {
             // The only line is hidden, so the heading goes as well.
             l.SetShowErrors(0);
             l.AddError(1, NString("e"));
         },
         ""},
        {"print flag off",
         [](NErrorList& l) {
             l.SetPrintFlag(0);
             l.AddError(1, NString("e"));
             l.AddWarning(2, NString("w"));
         },
         ""},
        {"nothing collected", [](NErrorList&) {}, ""},
        {"cleared",
         [](NErrorList& l) {
             l.AddError(1, NString("e"));
             l.ClearMessages();
         },
         ""},
        {"accented text in its console form",
         [](NErrorList& l) {
             // The literal is split because a hex escape takes every hex digit that follows, and
             // the letter e is one. Byte E9 is expected as 82 in the OEM output.
             l.AddWarning(3, NString("donn\xE9"
                                     "e"));
         },
         fr + "## Warning 3 : donn\x82"
              "e\n\n"},
    };
    for (const Case& c : cases) {
        // A new list per row keeps flags and lines from leaking into the next case.
        NErrorList list;
        c.setup(list);
        EXPECT_EQ(Printed("oem", [&] { list.PrintReport(); }), c.expected) << c.name;
    }
}

// With the print flag off, PrintReport must still do its work on the lines, so code that reads the
// list afterwards sees the same content as after a printed report.
TEST(NErrorListTest, SilentReportStillCollectsAndRemovesDuplicates) {
    NErrorList list;
    list.SetPrintFlag(0);
    list.AddError(1, NString("e"));
    EXPECT_EQ(list.AddError(1, NString("e")), 2);
    // This call has to come before the line count below, which expects the two equal errors to be
    // merged into one.
    EXPECT_EQ(Printed("oem", [&] { list.PrintReport(); }), "");
    EXPECT_EQ(list.GetErrors().GetCount(), 1);
    EXPECT_TRUE(list.GetErrors().HasCode(1));
}

// Builds the expected middle line: a border, the padding, and one fixed space on each side of the
// text. For length 10 that is 33 + 1 + 10 + 1 + 32 = 77 columns, the width of the bars.
std::string BoxLine2(int leading, const std::string& text, int trailing) {
    return "\xB3" + std::string(leading, ' ') + " " + text + " " + std::string(trailing, ' ') + "\xB3\n";
}

TEST(NErrorListTest, TitleBoxCentresTheTextAndWidensForLongOnes) {
    // The bars keep 77 columns for every length in the table; only the text line grows, to 79
    // columns between its borders for length 77.
    const std::string top = "\xDA" + std::string(77, '\xC4') + "\xBF\n";
    const std::string bottom = "\xC0" + std::string(77, '\xC4') + "\xD9\n\n";
    struct Case {
        int length;
        int leading;
        int trailing;
    };
    // The leading padding fits 38 - length / 2 in integer division, and the trailing one takes
    // what is left of 75 - length, neither going below 0. Length 11 gives 38 - 5 = 33, then 64 -
    // 33 = 31.
    const Case cases[] = {
        {10, 33, 32}, {11, 33, 31}, {0, 38, 37}, {74, 1, 0}, {75, 1, 0}, {77, 0, 0}, {90, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'T');
        NErrorList list;
        EXPECT_EQ(Printed("oem", [&] { list.PrintTitle(NString(text.c_str())); }),
                  top + BoxLine2(c.leading, text, c.trailing) + bottom)
            << "length " << c.length;
    }
}

TEST(NErrorListTest, TitleLettersSharingBoxBytesStayLetters) {
    // 0xC4 is both a Windows-1252 letter and the OEM horizontal bar.
    NErrorList list;
    const std::string out = Printed("utf8", [&] {
        list.PrintTitle(
            NString("\xC4"
                    "b"));
    });
    EXPECT_NE(out.find(" \xC3\x84"
                       "b "),
              std::string::npos)
        << out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the output must open with the UTF-8 form of the top left corner.
    EXPECT_EQ(out.rfind("\xE2\x94\x8C", 0), 0u) << out;

    const std::string oem = Printed("oem", [&] { list.PrintTitle(NString("caf\xE9")); });
    EXPECT_NE(oem.find(" caf\x82 "), std::string::npos);
    // No box character uses byte E9, so finding one would mean that the title went out
    // unconverted.
    EXPECT_EQ(oem.find('\xE9'), std::string::npos);
}

TEST(NErrorListTest, PrintTextUsesConsoleFormAndPrintFlag) {
    NErrorList list;
    EXPECT_EQ(Printed("oem",
                      [&] {
                          list.PrintText(
                              NString("Fichier entr\xE9"
                                      "e\n"));
                      }),
              "Fichier entr\x82"
              "e\n");
    list.SetPrintFlag(0);
    EXPECT_EQ(Printed("oem",
                      [&] {
                          // Both calls share one capture: texts and titles must obey the same
                          // print flag.
                          list.PrintText(NString("x"));
                          list.PrintTitle(NString("x"));
                      }),
              "");
}

}  // namespace

TEST(NErrorListTest, AddErrorCountTakesOverAnotherListsCountWithoutLines) {
    NErrorList list;
    list.AddError(1, NString("a"));
    list.AddErrorCount(3);
    // A negative count is ignored: the total stays 1 + 3 = 4 instead of dropping to 2.
    list.AddErrorCount(-2);
    EXPECT_EQ(list.GetErrorCount(), 4);
    EXPECT_EQ(list.GetErrors().GetCount(), 1);
    // Adding to 4 would overflow int, so the total has to stop at INT_MAX.
    list.AddErrorCount(INT_MAX);
    EXPECT_EQ(list.GetErrorCount(), INT_MAX);
}
