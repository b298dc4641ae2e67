// The program-wide texts.
#include "modeller/shell/NProgramTexts.h"

namespace {

// Keeps two process-wide texts as function-local statics, each created empty on first use, so
// callers need no set-up; the getters return references that show later changes.
NString& CommandLine() {
    static NString text;
    return text;
}

NString& FileToOpen() {
    static NString text;
    return text;
}

}  // namespace

const NString& GetConverterCommandLine() {
    return CommandLine();
}

void SetConverterCommandLine(const NString& text) {
    CommandLine() = text;
}

const NString& GetFileToOpen() {
    return FileToOpen();
}

void SetFileToOpen(const NString& text) {
    FileToOpen() = text;
}

void ClearProgramTexts() {
    CommandLine() = NString();
    FileToOpen() = NString();
}
