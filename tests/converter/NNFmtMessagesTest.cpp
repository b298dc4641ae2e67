// The neutral-format message table in both languages, its fallback, and the two
// operations that add its messages to the object's error list.
#include <gtest/gtest.h>

#include <string>

#include "converter/NNFmtData.h"

namespace {

// One message code with the complete text expected in each language, so a lost blank or a changed
// accent fails a row just as a wrong code does.
struct MessageCase {
    // Goes to SetMessage as it stands and also names the row in the failure output.
    int code;
    // Expected with language flag 0. Some rows hold French here, such as 18204; the comparison is
    // literal, so a correction of the wording in the table must be made here too.
    const char* english;
    // Expected with language flag 1. Accents are single Latin-1 bytes written as hex escapes. A
    // literal is split where the next letter is also a hex digit: without the break in "ind\xE9"
    // "fini" the escape would take in the f and no longer fit one byte.
    const char* french;
};

// Subject "S", detail "D"; the texts as the system writes them, typos included.
const MessageCase kMessageCases[] = {
    {3456, "Open line(s) with 'free' end point has been removed for S",
     "Open line(s) with 'free' end point has been removed for S"},
    {12499, "Points don't share the same plan for S", "Des points ne partagent pas le m\xEAme plan pour S"},
    {12500, "Lines don't share the same plan for S", "Deux lignes ne partagent pas le m\xEAme plan pour S"},
    {18201, "unknown argument S (only LET or ADD are allowed)", "argument inconnu S (seuls LET ou ADD sont permis)"},
    {18202, "syntax error in line S\n", "erreur de syntaxe dans la ligne S\n"},
    {18203, "Blank(s) found in name for S", "Blanc(s) trouv\xE9 dans le nom pour S"},
    {18204, "nom inconnu (S)", "nom inconnu (S)"},
    {18205, "two identical names (S)", "deux noms identiques (S)"},
    {18206, "undefined type in command line S", "type ind\xE9" "fini dans la ligne S"},
    {18224, "unkown type for S", "type inconnu pour S"},
    {18225, "argument D is unknowwn for entity S", "l'argument D est inconnu pour l'entit\xE9 S"},
    {18226, "bad number of arguments for entity S", "nombre d'arguments incorrects pour S"},
    {18227, "bad argument type for entity S and argument D",
     "type d'argument incorrect pour l'entit\xE9 S et l'argument D"},
    {18228, "An argument is empty for D", "Un argument est vide pour D"},
    {18230, "two mirrors for wall S", "deux miroirs pour la paroi S"},
    {18231, "error of 'mirror' volume forS", "erreur de volume 'miroir' pour S"},
    {18232, "no reference for D in line S", "pas de r\xE9" "f\xE9" "rence pour D dans la ligne S"},
    {18236, "Entity has same name as argument S", "l'entit\xE9 a le m\xEAme nom que l'argument S"},
    {18237, "Lack of period length in line S", "Absence d'une longueur de p\xE9riode dans la ligne S"},
    {18239, "A period has no value in line S", "Une p\xE9riode n'a pas de valeur dans la ligne S"},
    {18240, "Too wide period for S", "Longueur de p\xE9riode trop grande pour S"},
    {18241, "Bad period length for S", "Longueur de p\xE9riode incorrecte pour  S"},
    {18242, "Bad period time argument in S", "Argument de p\xE9riode incorrect dans la ligne S"},
    {18243, "Bad period type argument (D) in S", "Argument de p\xE9riode incorrecte (D) in S"},
    {18244, "Various period types in S", "Diff\xE9rents types de p\xE9riode dans S"},
    {18245, "Undefined error inS", "Erreur ind\xE9" "finie dans S"},
    {18246, "an argument has not a LENGTH typeS", "un argument n'est pas de type LENGTHS"},
    {18247, "Bad repartition keyword for S", "Mot-cl\xE9 de r\xE9partition incorrect pour S"},
    {18248, "Bad repartition value for S", "Valeur de r\xE9partition incorrecte pour S"},
    {18249, "Error while opening the default data file S",
     "Erreur \xE0 l'ouverture du fichier de donn\xE9" "es par d\xE9" "faut S"},
    {18250, "The default data file contains tabsS",
     "le fichier de donn\xE9" "es par d\xE9" "faut contient des tabulationsS"},
    {18251, "internal error in command executionS", "erreur interne \xE0 l'ex\xE9" "cution d'une commandeS"},
    {18252, "Hit any key to continueS", "Appuyer sur une touche pour continuerS"},
    {18253, "Internal error S", "Erreur interne S"},
    {18256, "No variable for S", "Absence de variable pour S"},
    {18259, "S is ignored for D", "S est ignor\xE9(e) pour D"},
    {18260, "An element-type is located outside a segment for S",
     "Un \xE9l\xE9ment est situ\xE9 en dehors d'un segment pour S"},
    {18261, "An internal window is not allowedS", "Une fen\xEAtre interne n'est pas autoris\xE9" "eS"},
    {18262, "Two identical element types (only one is allowed) ->  S",
     "Deux \xE9l\xE9ment-types identiques (un seul est autoris\xE9 -> S"},
    {18264, "Not a numerical value for S", "Valeur non num\xE9rique pour S"},
    {18265, "missing vector for S", "vecteur manquant pour S"},
    {18471, "Missing argument for S(D)", "Argument manquant pour S(D)"},
};

// Builds one message and returns it as std::string, so that EXPECT_EQ compares characters and not
// pointers. The copy is made before the local NString goes away.
std::string Message(uint8_t french, int code, const char* subject, const char* detail) {
    // Starts with text in it, so a SetMessage that appended, or returned without writing, would
    // show up in each comparison.
    NString result("left over");
    NNFmtData::SetMessage(french, code, NString(subject), NString(detail), result);
    return result.GetText();
}

TEST(NNFmtMessages, EveryCodeInBothLanguages) {
    // Both languages are read from the same row, which keeps the two texts of a code side by side.
    for (const MessageCase& c : kMessageCases) {
        SCOPED_TRACE(c.code);
        // The subject "S" and the detail "D" are single letters, so a swap of the two shows at
        // once, for example in 18225, which holds both.
        EXPECT_EQ(Message(0, c.code, "S", "D"), c.english);
        EXPECT_EQ(Message(1, c.code, "S", "D"), c.french);
    }
}

// A code without an entry gives the same sentence whatever the flag and leaves out subject and
// detail. That the result is replaced matters here too: "left over" must not survive.
TEST(NNFmtMessages, CodesWithoutTextGiveTheFallback) {
    // Result codes of the pipeline that carry no text of their own, and a stranger.
    for (int code : {9999, 18229, 18233, 18235, 18254, 18255, 18257, 18258, 0, -1}) {
        // The codes share the two expectations below, so the trace is what tells them apart on
        // failure.
        SCOPED_TRACE(code);
        EXPECT_EQ(Message(0, code, "S", "D"), "Undefined text in NNFmtData::SetMessage");
        EXPECT_EQ(Message(1, code, "S", "D"), "Undefined text in NNFmtData::SetMessage");
    }
}

TEST(NNFmtMessages, PartsAreInsertedAsTheyStand) {
    // An empty subject takes nothing else away with it: the blank before it and the blank after it
    // both stay, hence two blanks in a row.
    EXPECT_EQ(Message(0, 18201, "", ""), "unknown argument  (only LET or ADD are allowed)");
    EXPECT_EQ(Message(1, 18201, "GET", ""), "argument inconnu GET (seuls LET ou ADD sont permis)");
    // The line break of 18202 belongs to the message and follows the subject, so it has to be the
    // last character.
    EXPECT_EQ(Message(0, 18202, "SET FOO = 1", "").back(), '\n');
    // Bytes that could be taken for placeholders stay in the subject as they are.
    EXPECT_EQ(Message(0, 18225, "\x01\x02", "\x02"), "argument \x02 is unknowwn for entity \x01\x02");
}

// No flag is set before the first message, so its French text also fixes the language a new object
// starts with.
TEST(NNFmtMessages, AddedInTheObjectsLanguage) {
    NNFmtData data;
    data.AddErrorMessage(18205, NString("W1"));
    // The object and its warning list have separate flags. Both are switched before the warning is
    // added; the error line above is already built and stays French.
    data.SetFrenchFlag(0);
    data.GetWarnings().SetFrenchFlag(0);
    data.AddWarningMessage(18259, NString("ZONE"), NString("H1"));

    // Stops the test when the list is empty, because the next lines dereference its first entry.
    ASSERT_EQ(data.GetErrors().GetCount(), 1);
    EXPECT_EQ(data.GetErrors().GetAt(0)->code, 18205);
    EXPECT_STREQ(data.GetErrors().GetAt(0)->line.GetText(), "## Erreur 18205 : deux noms identiques (W1)");
    ASSERT_EQ(data.GetWarnings().GetCount(), 1);
    EXPECT_EQ(data.GetWarnings().GetAt(0)->code, 18259);
    // The first argument is the subject and the second the detail: ZONE is what is ignored, H1 the
    // entity it is ignored for.
    EXPECT_STREQ(data.GetWarnings().GetAt(0)->line.GetText(), "## Warning 18259 : ZONE is ignored for H1");
}

}  // namespace
