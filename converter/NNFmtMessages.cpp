// The bilingual message table of the neutral-format language and the two
// operations that add its messages to the conversion's error list.
#include <algorithm>
#include <iterator>
#include <string>

#include "converter/NNFmtData.h"

namespace {

// In a template '\x01' stands for the subject and '\x02' for the detail; the
// texts are the system's own, typos included.
struct NNFmtMessageText {
    // Key of the binary search in SetMessage, so a new row must go in at its sorted place. With
    // two rows of one code only the first could be reached.
    int code;
    // A plain template, not a printf format: a '%' has no meaning here, and only the bytes '\x01'
    // and '\x02' are replaced.
    const char* english;
    // Accented letters are one-byte hex escapes. Such an escape takes in every hex digit that
    // follows it, so a literal is cut in two where the next letter is one of a to f, as in
    // "ind\xE9" "fini".
    const char* french;
};

// Sorted by code.
const NNFmtMessageText kMessages[] = {
    {3456, "Open line(s) with 'free' end point has been removed for \x01",
     "Open line(s) with 'free' end point has been removed for \x01"},
    {12499, "Points don't share the same plan for \x01", "Des points ne partagent pas le m\xEAme plan pour \x01"},
    {12500, "Lines don't share the same plan for \x01", "Deux lignes ne partagent pas le m\xEAme plan pour \x01"},
    {18201, "unknown argument \x01 (only LET or ADD are allowed)",
     "argument inconnu \x01 (seuls LET ou ADD sont permis)"},
    {18202, "syntax error in line \x01\n", "erreur de syntaxe dans la ligne \x01\n"},
    {18203, "Blank(s) found in name for \x01", "Blanc(s) trouv\xE9 dans le nom pour \x01"},
    {18204, "nom inconnu (\x01)", "nom inconnu (\x01)"},
    {18205, "two identical names (\x01)", "deux noms identiques (\x01)"},
    {18206, "undefined type in command line \x01", "type ind\xE9" "fini dans la ligne \x01"},
    {18224, "unkown type for \x01", "type inconnu pour \x01"},
    {18225, "argument \x02 is unknowwn for entity \x01", "l'argument \x02 est inconnu pour l'entit\xE9 \x01"},
    {18226, "bad number of arguments for entity \x01", "nombre d'arguments incorrects pour \x01"},
    {18227, "bad argument type for entity \x01 and argument \x02",
     "type d'argument incorrect pour l'entit\xE9 \x01 et l'argument \x02"},
    {18228, "An argument is empty for \x02", "Un argument est vide pour \x02"},
    {18230, "two mirrors for wall \x01", "deux miroirs pour la paroi \x01"},
    {18231, "error of 'mirror' volume for\x01", "erreur de volume 'miroir' pour \x01"},
    {18232, "no reference for \x02 in line \x01", "pas de r\xE9" "f\xE9" "rence pour \x02 dans la ligne \x01"},
    {18236, "Entity has same name as argument \x01", "l'entit\xE9 a le m\xEAme nom que l'argument \x01"},
    {18237, "Lack of period length in line \x01", "Absence d'une longueur de p\xE9riode dans la ligne \x01"},
    {18239, "A period has no value in line \x01", "Une p\xE9riode n'a pas de valeur dans la ligne \x01"},
    {18240, "Too wide period for \x01", "Longueur de p\xE9riode trop grande pour \x01"},
    {18241, "Bad period length for \x01", "Longueur de p\xE9riode incorrecte pour  \x01"},
    {18242, "Bad period time argument in \x01", "Argument de p\xE9riode incorrect dans la ligne \x01"},
    {18243, "Bad period type argument (\x02) in \x01", "Argument de p\xE9riode incorrecte (\x02) in \x01"},
    {18244, "Various period types in \x01", "Diff\xE9rents types de p\xE9riode dans \x01"},
    {18245, "Undefined error in\x01", "Erreur ind\xE9" "finie dans \x01"},
    {18246, "an argument has not a LENGTH type\x01", "un argument n'est pas de type LENGTH\x01"},
    {18247, "Bad repartition keyword for \x01", "Mot-cl\xE9 de r\xE9partition incorrect pour \x01"},
    {18248, "Bad repartition value for \x01", "Valeur de r\xE9partition incorrecte pour \x01"},
    {18249, "Error while opening the default data file \x01",
     "Erreur \xE0 l'ouverture du fichier de donn\xE9" "es par d\xE9" "faut \x01"},
    {18250, "The default data file contains tabs\x01",
     "le fichier de donn\xE9" "es par d\xE9" "faut contient des tabulations\x01"},
    {18251, "internal error in command execution\x01", "erreur interne \xE0 l'ex\xE9" "cution d'une commande\x01"},
    {18252, "Hit any key to continue\x01", "Appuyer sur une touche pour continuer\x01"},
    {18253, "Internal error \x01", "Erreur interne \x01"},
    {18256, "No variable for \x01", "Absence de variable pour \x01"},
    {18259, "\x01 is ignored for \x02", "\x01 est ignor\xE9(e) pour \x02"},
    {18260, "An element-type is located outside a segment for \x01",
     "Un \xE9l\xE9ment est situ\xE9 en dehors d'un segment pour \x01"},
    {18261, "An internal window is not allowed\x01", "Une fen\xEAtre interne n'est pas autoris\xE9" "e\x01"},
    {18262, "Two identical element types (only one is allowed) ->  \x01",
     "Deux \xE9l\xE9ment-types identiques (un seul est autoris\xE9 -> \x01"},
    {18264, "Not a numerical value for \x01", "Valeur non num\xE9rique pour \x01"},
    {18265, "missing vector for \x01", "vecteur manquant pour \x01"},
    {18471, "Missing argument for \x01(\x02)", "Argument manquant pour \x01(\x02)"},
};

// SetMessage stores this text before it searches, so a code without a row still gives a readable
// message instead of the old content of the result.
const char kUndefined[] = "Undefined text in NNFmtData::SetMessage";

// Subject and detail are inserted as they are, never read as placeholders themselves.
std::string Expand(const char* text, const NString& subject, const NString& detail) {
    // The text is built in one pass over the template and inserted parts are not scanned again, so
    // a name that contains a placeholder byte cannot start a second replacement.
    std::string result;
    // Placeholders may come in either order, or be absent. For code 18225 in English, subject W1
    // and detail X give "argument X is unknowwn for entity W1".
    for (const char* c = text; *c; ++c) {
        if (*c == '\x01')
            result += subject.GetText();
        else if (*c == '\x02')
            result += detail.GetText();
        else
            result += *c;
    }
    return result;
}

}  // namespace

// Any nonzero french selects the French text. The result is overwritten before subject and detail
// are read, so it must not be the same object as either of them.
void NNFmtData::SetMessage(uint8_t french, const int& code, const NString& subject, const NString& detail,
                           NString& result) {
    result = kUndefined;
    // The search yields the first row whose code is not smaller than the one asked for, which need
    // not be a match: 18229 lands on the row of 18230.
    const auto found = std::lower_bound(std::begin(kMessages), std::end(kMessages), code,
                                        [](const NNFmtMessageText& m, int c) { return m.code < c; });
    // The end test must come first, because a code above 18471 yields the end of the table, which
    // has no row to read.
    if (found == std::end(kMessages) || found->code != code) return;
    result = Expand(french ? found->french : found->english, subject, detail).c_str();
}

// The language flag is read at each call and AddWarning receives finished text. An unknown code is
// still reported, with the undefined text as its message.
void NNFmtData::AddWarningMessage(const int& code, const NString& subject, const NString& detail) {
    NString text;
    SetMessage(GetFrenchFlag(), code, subject, detail, text);
    AddWarning(code, text);
}

// Takes the same path as the warnings but ends in AddError. It returns nothing, so a caller that
// must stop has to return the code itself, as Fail does in NObjectOrders.
void NNFmtData::AddErrorMessage(const int& code, const NString& subject, const NString& detail) {
    NString text;
    SetMessage(GetFrenchFlag(), code, subject, detail, text);
    AddError(code, text);
}
