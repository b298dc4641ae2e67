// NErrorList: collecting errors and warnings, and the console output of a
// conversion (title box, step texts, final report).
#include "base/NErrorList.h"

#include <climits>
#include <string>

#include "base/NConsole.h"
#include "base/NVLibData.h"

namespace {

// Box bytes of the console's code page.
constexpr char kTopLeft = '\xDA';
constexpr char kHorizontal = '\xC4';
constexpr char kTopRight = '\xBF';
constexpr char kVertical = '\xB3';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';

constexpr int kBoxWidth = 79;

const char* const kHeadingFrench = "Liste des erreurs et avertissements";
const char* const kHeadingEnglish = "List of Errors and Warnings";

NString Blanks(int n) {
    return NString(std::string(static_cast<size_t>(n > 0 ? n : 0), ' ').c_str());
}

NString BorderLine(char left, char right, const char* end) {
    std::string line(1, left);
    line.append(kBoxWidth - 2, kHorizontal);
    line.push_back(right);
    line.append(end);
    return NString(line.c_str());
}

void PrintLines(const NMessageList& list) {
    const NList<NMessageItem>& items = list.GetItems();
    const NList<NMessageItem>::Node* node = items.GetHead();
    for (int left = items.GetCount(); left > 0; --left, node = node->GetNext())
        PrintConsoleText(node->GetItem()->line + "\n");
    PrintConsoleText(NString("\n"));
}

}  // namespace

// One library for the object's whole life: the classes built on the list read
// their variable names from it.
NErrorList::NErrorList() : m_vlib(new NVLibData()) {}

NErrorList::~NErrorList() = default;

void NErrorList::AddErrorCount(int n) {
    if (n <= 0) return;
    m_errorCount = n > INT_MAX - m_errorCount ? INT_MAX : m_errorCount + n;
}

int NErrorList::AddError(const int& code, const NString& text) {
    m_errors.AddMessage(NMessageList::kError, code, text);
    // Saturates rather than wrapping over; the count only has to stay non-zero.
    if (m_errorCount < INT_MAX) ++m_errorCount;
    return m_errorCount;
}

void NErrorList::AddWarning(const int& code, const NString& text) {
    m_warnings.AddMessage(NMessageList::kWarning, code, text);
}

void NErrorList::ClearMessages() {
    m_errors.RemoveAll();
    m_warnings.RemoveAll();
}

void NErrorList::RemoveDuplicates() {
    m_errors.RemoveDuplicates();
    m_warnings.RemoveDuplicates();
}

void NErrorList::PrintTitle(const NString& text) const {
    if (!m_print) return;
    const int n = text.GetLength();
    const int q = (kBoxWidth - n) / 2;
    const int qTail = q < 1 ? 1 : q;

    PrintConsoleBoxLine(BorderLine(kTopLeft, kTopRight, "\n"));
    // The title goes out as text of its own: its accented letters may share
    // their bytes with the box characters.
    std::string left(1, kVertical);
    if (q >= 2) left.append(static_cast<size_t>(q - 1), ' ');
    PrintConsoleBoxLine(NString(left.c_str()));
    PrintConsoleText(NString(" ") + text + " " + Blanks(76 - n - qTail));
    PrintConsoleBoxLine(NString(std::string(1, kVertical).append("\n").c_str()));
    PrintConsoleBoxLine(BorderLine(kBottomLeft, kBottomRight, "\n\n"));
}

void NErrorList::PrintText(const NString& text) const {
    if (m_print) PrintConsoleText(text);
}

void NErrorList::PrintReport() {
    RemoveDuplicates();
    if (!m_print) return;
    const bool errors = m_errors.GetCount() > 0 && m_showErrors;
    const bool warnings = m_warnings.GetCount() > 0 && m_showWarnings;
    if (!errors && !warnings) return;
    PrintConsoleText(NString("\n") + (m_french ? kHeadingFrench : kHeadingEnglish) + " :\n");
    if (errors) PrintLines(m_errors);
    if (warnings) PrintLines(m_warnings);
}
