// Tessiv, the console converter: one run reads its command file (conversion
// code, input, output, language), runs the conversion the code names, prints
// the elapsed time and waits twice for ENTER. The exit code is always 0.
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/NConsole.h"
#include "base/NString.h"
#include "base/NTableFile.h"
#include "converter/NNFmtData.h"
#include "nfmt/NVec3.h"
#include "platform/NPlatform.h"
#include "trnsys/NLinkTRNSYS.h"
#include "xml/NLinkXML.h"

namespace {

// What the command file asks for.
struct NConversionRequest {
    NString directory;  // working directory + '/', where the NBDM converters find their data files
    NString input;
    NString output;
    bool french = false;  // row 4 exactly "FR"; only the NBDM and Zolt conversions follow it
};

void ConvertNeutralFile(const NConversionRequest& request) {
    NNFmtData data;
    data.ConvertNeutralToDORVEXFormat(request.input, request.output);
}

void ConvertNBDMFile(const NConversionRequest& request) {
    NLinkXML link;
    link.SetFrenchFlag(request.french ? 1 : 0);
    link.GetErrors().SetFrenchFlag(request.french ? 1 : 0);
    link.ConvertNBDMToDorvex(request.directory, request.input, request.output);
}

// The TRNSYS converter keeps its French reports whatever the command file asks.
void ConvertTRNSYSFile(const NConversionRequest& request) {
    NLinkTRNSYS link;
    link.ConvertTRNSYSToDorvex(request.input, request.output);
}

// The converters of these codes are not part of this build yet.
void ReportNotAvailable(const char* code, const char* conversion) {
    PrintConsoleText(NString("Conversion code ") + code + " (" + conversion +
                     ") is not available in this build\n");
}

struct NConversion {
    const char* code;
    const char* conversion;  // what the code converts
    void (*run)(const NConversionRequest&);
};

// In the order the codes are compared; a null run is a converter still to come.
const NConversion kConversions[] = {
    {"1", "NBDM XML to Dorvex data", ConvertNBDMFile},
    {"12", "NBDM XML to Dorvex data", ConvertNBDMFile},
    {"2", "Dorvex data to NBDM XML", nullptr},
    {"3", "TRNSYS building to Dorvex data", ConvertTRNSYSFile},
    {"4", "Zolt XML to Dorvex data", nullptr},
    {"5", "Zolt XML to Dorvex data", nullptr},
    {"6", "Zolt XML to NBDM XML", nullptr},
    {"7", "Zolt XML to NBDM XML", nullptr},
    {"8", "neutral format to Dorvex data", ConvertNeutralFile},
    {"9", "neutral format to Dorvex data", ConvertNeutralFile},
};

const char kUnreadableCommandFile[] =
    "\nErreur en lecture du fichier de commande\n\n"
    "V\xE9rifiez que le r\xE9pertoire n'est pas en lecture seule\n\n"
    "Is the folder 'read only' ?\n\n";

void RunCommandFile(const NString& path, const NString& directory) {
    PrintConsoleText(NString("Command file : ") + path + "\n\n");
    // Paths keep their commas: the command file is read without the decimal-comma rule.
    NTableFile commands;
    // A folder would read as an empty table; it is no more readable than a missing file.
    const bool folder = platform::FileExists(std::string(path.GetText()) + platform::kPathSeparator + ".");
    if (folder || commands.ReadDataFromFile(path, -1, false) != 0) {
        PrintConsoleText(NString(kUnreadableCommandFile));
        return;
    }
    // Missing rows and cells read as empty texts.
    const NString code = commands.GetCellText(0, 0);
    NConversionRequest request;
    request.directory = directory;
    request.input = commands.GetCellText(1, 0);
    request.output = commands.GetCellText(2, 0);
    request.french = commands.GetCellText(3, 0).IsEqualText("FR");

    for (const NConversion& conversion : kConversions) {
        if (!code.IsEqualText(conversion.code)) continue;
        if (conversion.run)
            conversion.run(request);
        else
            ReportNotAvailable(conversion.code, conversion.conversion);
        return;
    }
    PrintConsoleText(NString("Bad Code -> ") + code + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    g_NStringCount = 0;
    NVec3::ResetLiveCount();
    const int64_t start = platform::MonotonicMilliseconds();

    const std::string current = platform::GetCurrentDirectory();
    if (current.empty()) PrintConsoleText(NString("Unable to get the current directory !\n"));
    const NString directory =
        current.empty() ? NString() : NString((current + platform::kPathSeparator).c_str());

    if (argc != 0) {
        if (argc != 2) {
            char line[64];
            std::snprintf(line, sizeof line, "Bad arguments count (%d)\n", argc);
            PrintConsoleText(NString(line));
        } else {
            // Blanks of the path come as '*', which the command interpreter does not split.
            RunCommandFile(StarsToBlanks(NString(argv[1])), directory);
        }
    }

    platform::WaitForKey();
    char elapsed[64];
    std::snprintf(elapsed, sizeof elapsed, "\nGlobal Elapsed Time : %.2f s\n",
                  static_cast<double>(platform::MonotonicMilliseconds() - start) * 0.001);
    PrintConsoleText(NString(elapsed));
    PrintConsoleText(NString("Hit key ENTER to continue ...\n"));
    platform::WaitForKey();
    return 0;
}
