// The program-wide application directory text.
#include "modeller/shell/NAppDirectory.h"

namespace {

// Keeps one program-wide text in a function-local static, built empty on first use and replaced by
// assignment.
NString& AppDirectory() {
    static NString directory;
    return directory;
}

}  // namespace

const NString& GetAppDirectory() {
    return AppDirectory();
}

void SetAppDirectory(const NString& directory) {
    AppDirectory() = directory;
}
